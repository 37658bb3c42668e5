#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// A list of callbacks that can be added and removed by id (click listeners, video notifications).
/// A callback may add or remove callbacks while the list is invoked: added ones are called from the
/// next Invoke, removed ones are not called any more. Main thread only.
template <class... Args>
class Listeners {
public:
    using Id = int;
    using Callback = std::function<void(Args...)>;

    Id Add(Callback callback) {
        entries.push_back({nextId, std::make_shared<Callback>(std::move(callback))});
        return nextId++;
    }
    /// False for an id that is not (or no longer) in the list.
    bool Remove(Id id) {
        return std::erase_if(entries, [id](const Entry& e) { return e.id == id; }) != 0;
    }
    void Clear() { entries.clear(); }
    std::size_t Count() const { return entries.size(); }

    void Invoke(Args... args) {
        // A snapshot, so that callbacks may change the list; each one is still checked before its call.
        std::vector<Entry> snapshot = entries;
        for (const Entry& e : snapshot)
            if (Contains(e.id)) (*e.callback)(args...);
    }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Callback> callback;
    };
    bool Contains(Id id) const {
        return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    }

    std::vector<Entry> entries;
    Id nextId = 1;
};

}  // namespace engine
