#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "ReportRecorder.h"
#include "SceneTestContext.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace testing_support {

/// A world with one physics step per frame and helpers that build boxes which record their reports.
class PhysicsScene {
public:
    enum class Body { None, Kinematic, Dynamic };

    PhysicsScene() : ctx(0.02) {}

    engine::World& World() { return ctx.World(); }
    SceneTestContext& Context() { return ctx; }

    /// An object with a box collider, a recorder and, unless `body` is None, a rigidbody.
    engine::Object& Box(std::string name, glm::vec3 position, glm::vec3 size = glm::vec3(1),
                        Body body = Body::None, bool trigger = false, engine::Transform* parent = nullptr) {
        engine::Object& o = World().CreateObject(std::move(name), parent);
        o.GetTransform().SetPosition(position);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        if (body != Body::None) o.AddComponent<engine::Rigidbody>().isKinematic = body == Body::Kinematic;
        Record(o);
        return o;
    }
    ReportRecorder& Record(engine::Object& o) {
        auto& recorder = o.AddComponent<ReportRecorder>();
        recorder.journal = &journal;
        return recorder;
    }

    /// Runs one frame (one physics step) and returns the reports heard since the last Step or Take.
    std::vector<std::string> Step() {
        ctx.Step();
        return Take();
    }
    /// The reports heard since the last Step or Take.
    std::vector<std::string> Take() {
        std::vector<std::string> heard = journal.Entries();
        journal.Clear();
        return heard;
    }

private:
    Journal journal;  // outlives the world
    SceneTestContext ctx;
};

using Reports = std::vector<std::string>;

}  // namespace testing_support
