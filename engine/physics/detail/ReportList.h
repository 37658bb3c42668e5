#pragma once

#include <vector>

#include "engine/physics/detail/PhysicsReport.h"
#include "engine/physics/detail/TouchingPair.h"

namespace engine::detail {

/// Reports in the order they are delivered.
class ReportList {
public:
    /// Both sides of a pair, side a first. Exit reports carry no contact points.
    void Add(const TouchingPair& pair, PhysicsReport::Moment moment);
    /// Calls the handlers. A report whose colliders are gone by its turn, or by the turn of one of
    /// its receivers, is skipped. Handlers may cause other lists to be delivered meanwhile (a
    /// collider removed at once ends its pairs with a list of its own).
    void Deliver() const;

private:
    std::vector<PhysicsReport> reports;
};

}  // namespace engine::detail
