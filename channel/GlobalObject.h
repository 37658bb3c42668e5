#pragma once

#include <memory>

#include "channel/GlobalObjectManager.h"
#include "channel/IGlobalObject.h"

namespace channel {

/// A lazily created process-wide instance of T (T derives from GlobalObject<T>). Release empties it,
/// so the next access creates a fresh one. Main thread only.
template <class T>
class GlobalObject : public IGlobalObject {
public:
    static T& Instance() {
        if (!_instance) {
            _instance = std::make_unique<T>();
            _instance->Init();
            GlobalObjectManager::Retain(*_instance);
        }
        return *_instance;
    }

    virtual void Init() {}
    void Active() override {}
    /// Ends the instance. It is destroyed here, so nothing may touch it after this returns.
    void Release() override { _instance.reset(); }

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace channel
