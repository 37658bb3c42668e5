// Reads arbitrary bytes as an object-tree file (a scene, a level, a skin) through the asset database
// the game loads them with, every component type of the binary registered, then builds what was read
// into the world and runs a frame, as a level load does. The file sits in a copy of the project's
// assets (the database refuses files that links lead to outside its folder), so that its asset
// references reach the real files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/RegisterTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

std::filesystem::path MakeRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stackrise-asset-fuzz-XXXXXX").string();
    std::filesystem::path root = mkdtemp(pattern.data());
    std::filesystem::copy(STACKRISE_ASSETS_DIR, root, std::filesystem::copy_options::recursive);
    return root;
}

struct Harness {
    Harness() : root(MakeRoot()), world(engine::WorldConfig{root}) {
        engine::Log::SetConsole(false);
        app::RegisterTypes(world.Assets().Reflection());
    }
    ~Harness() { std::filesystem::remove_all(root); }
    std::filesystem::path root;
    engine::World world;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    std::ofstream(harness.root / "Fuzz.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (auto tree = harness.world.Assets().Load<const engine::ObjectTemplate>("Fuzz")) {
        engine::InstantiateAll(harness.world, *tree, nullptr);
        harness.world.Frame(1.0 / 60.0);
        harness.world.ClearScene();
        harness.world.Frame(1.0 / 60.0);
    }
    harness.world.Assets().UnloadUnused();
    return 0;
}
