/*
 * Turns the engine's physics callbacks into text lines that tests can compare. Trigger callbacks
 * go straight to Record, while contact callbacks pass through Keep, which stores the Collision
 * first. Record then writes the line and calls the hook last.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "SceneTestContext.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace testing_support {

/// Writes every trigger and contact report its object hears into a journal, as
/// "<this object>:<moment>(<other object>)", keeps the contact reports, and runs an optional hook.
class ReportRecorder : public engine::Component {
public:
    // Not owned. While null, nothing is written but the hook still runs.
    Journal* journal = nullptr;
    std::vector<engine::Collision> collisions;
    std::function<void(const std::string& moment, engine::Collider& other)> onReport;

    void OnTriggerEnter(engine::Collider& other) override { Record("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider& other) override { Record("TriggerStay", other); }
    void OnTriggerExit(engine::Collider& other) override { Record("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override { Keep("CollisionEnter", c); }
    void OnCollisionStay(const engine::Collision& c) override { Keep("CollisionStay", c); }
    void OnCollisionExit(const engine::Collision& c) override { Keep("CollisionExit", c); }

private:
    void Keep(const std::string& moment, const engine::Collision& c) {
        // Stored before Record, so a hook can already find this contact at the back of the list.
        collisions.push_back(c);
        Record(moment, *c.collider);
    }
    void Record(const std::string& moment, engine::Collider& other) {
        if (journal) journal->Add(Owner().Name() + ":" + moment + "(" + other.Owner().Name() + ")");
        // Runs after the line is written, so reports that the hook itself causes land behind it.
        if (onReport) onReport(moment, other);
    }
};

}  // namespace testing_support
