/*
 * Teaches the asset database how to load each kind of render asset. Materials and controllers
 * arrive as parsed documents, figures and motions as text that their readers parse. Results are
 * handed back as shared_ptr<void>, which still destroys the real type, and the typeid given at
 * registration says what that type is. The loaders keep a reference to the database, so they must
 * not be called after it is gone.
 */
#include "engine/render/RenderAssets.h"

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/FieldDecoder.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Material.h"
#include "engine/render/RenderReaders.h"

namespace engine {

namespace {

// Drops the folders only: "enemies/knight" gives "knight", and an extension, if there is one,
// stays.
std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

void RegisterRenderAssets(AssetDatabase& assets) {
    assets.AddDocumentKind(typeid(Material), "material", ".mat.json",
                           [&assets](auto& path, auto& source, auto& document) {
                               FieldDecoder decoder(assets.Reflection(), source, &assets);
                               return std::shared_ptr<void>(ReadMaterial(document, FileName(path), decoder));
                           });
    assets.AddDocumentKind(
        typeid(AnimatorController), "animator controller", ".controller.json",
        [&assets](auto& path, auto& source, auto& document) {
            auto controller = std::make_shared<AnimatorController>();
            controller->name = FileName(path);
            // A faulty field keeps its default; a document that is no object gives nothing.
            bool clean = ReadRecord(assets.Reflection(), document, *controller, source, &assets);
            return clean || document.is_object() ? std::shared_ptr<void>(controller) : nullptr;
        });
    assets.AddKind(typeid(CharacterFigure), "figure", ".figure.json",
                   [&assets](auto& path, auto& source, auto& text) {
                       return std::shared_ptr<void>(
                           ReadFigure(text, FileName(path), source, assets.Reflection(), &assets));
                   });
    // The path goes unused, as ReadMotions takes no name.
    assets.AddKind(typeid(CharacterMotions), "motions", ".motions.json",
                   [&assets](auto&, auto& source, auto& text) {
                       return std::shared_ptr<void>(ReadMotions(text, source, assets.Reflection(), &assets));
                   });
}

}  // namespace engine
