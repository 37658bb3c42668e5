#pragma once

#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/store/TempFolder.h"

namespace testing_support {

/// A fresh store in a temporary folder, installed as the game's saved values while it lives.
class TempStore {
public:
    TempStore() : store(folder / engine::KeyValueStore::DefaultFileName), scope(store) {}

    engine::KeyValueStore& Store() { return store; }

private:
    store_test::TempFolder folder;
    engine::KeyValueStore store;
    engine::Prefs::Scope scope;
};

}  // namespace testing_support
