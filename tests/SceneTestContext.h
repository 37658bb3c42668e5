#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"

namespace testing_support {

/// A world stepped with a fixed frame time, for tests that count frames and physics steps. Its
/// headless audio keeps the sounds played, for the tests to check.
class SceneTestContext {
public:
    explicit SceneTestContext(double frameSeconds = 1.0 / 60.0, engine::WorldConfig config = {})
        : world(std::move(config)), frame(frameSeconds) {
        world.Audio().Recorder().KeepEvents(true);
    }

    engine::World& World() { return world; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Frame(frame);
    }
    /// Steps until the scaled clock reaches `seconds` (or passes it by less than a frame).
    void RunFor(double seconds) {
        double end = world.GetTime().time + seconds - 1e-9;
        while (world.GetTime().time < end) world.Frame(frame);
    }

private:
    engine::World world;
    double frame;
};

/// Records the moments a component hears, by name, into a shared journal.
class Journal {
public:
    void Add(std::string entry) { entries.push_back(std::move(entry)); }
    const std::vector<std::string>& Entries() const { return entries; }
    void Clear() { entries.clear(); }
    std::size_t Count(const std::string& entry) const {
        std::size_t n = 0;
        for (auto& e : entries) n += e == entry;
        return n;
    }

private:
    std::vector<std::string> entries;
};

}  // namespace testing_support
