#pragma once

namespace channel {

/// A process-wide object that GlobalObjectManager can release together with the others.
class IGlobalObject {
public:
    virtual ~IGlobalObject() = default;
    virtual void Active() = 0;
    virtual void Release() = 0;
};

}  // namespace channel
