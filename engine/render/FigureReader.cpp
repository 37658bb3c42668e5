#include "engine/assets/AssetReaders.h"
#include "engine/assets/ReadRecord.h"
#include "engine/core/Log.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/RenderReaders.h"

namespace engine {

std::shared_ptr<CharacterFigure> ReadFigure(const std::string& text, std::string name,
                                            const std::string& source, const Reflection& types,
                                            AssetDatabase* assets) {
    std::optional<nlohmann::json> document = ParseJson(text, source);
    if (!document) return CharacterFigure::Plain();
    auto figure = std::make_shared<CharacterFigure>();
    figure->name = std::move(name);
    // A faulty field has had its error line; half a figure would draw limbs in the air.
    if (!ReadRecord(types, *document, *figure, source, assets)) return CharacterFigure::Plain();
    if (std::string problem = figure->Check(); !problem.empty()) {
        Log::Error("{}: {}; the plain figure stands in", source, problem);
        return CharacterFigure::Plain();
    }
    return figure;
}

std::shared_ptr<CharacterMotions> ReadMotions(const std::string& text, const std::string& source,
                                              const Reflection& types, AssetDatabase* assets) {
    auto motions = std::make_shared<CharacterMotions>();
    std::optional<nlohmann::json> document = ParseJson(text, source);
    // Returns a new object because `motions` may be partly filled by now. Without clips, Find
    // gives null for every name and figures stay at rest.
    if (!document || !ReadRecord(types, *document, *motions, source, assets))
        return std::make_shared<CharacterMotions>();
    if (std::string problem = motions->Check(); !problem.empty()) {
        Log::Error("{}: {}; the figures stand at rest", source, problem);
        return std::make_shared<CharacterMotions>();
    }
    return motions;
}

}  // namespace engine
