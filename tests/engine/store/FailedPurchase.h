#pragma once

#include <stdexcept>

#include "engine/store/KeyValueStore.h"

namespace store_test {

/// A purchase (spending and unlock, one group) that an exception leaves halfway.
inline void FailedPurchase(engine::KeyValueStore& store, int coinsLeft, int skin) {
    try {
        engine::KeyValueStore::Transaction purchase(store);
        store.SetInt("coins", coinsLeft);
        store.SetInt("skin", skin);
        throw std::runtime_error("failed on the way");
    } catch (const std::runtime_error&) {
    }
}

}  // namespace store_test
