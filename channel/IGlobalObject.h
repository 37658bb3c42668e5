#pragma once

#include "engine/core/Ref.h"

namespace channel {

/// A process-wide object that GlobalObjectManager can release together with the others. Tracked, so
/// that the manager's handle reads empty once the object is gone (also after a direct Release).
class IGlobalObject : public engine::Tracked {
public:
    virtual void Active() = 0;
    virtual void Release() = 0;
};

}  // namespace channel
