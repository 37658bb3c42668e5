#pragma once

#include <cstdio>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace app {

/// `sim --report-commits`: one JSON line on standard output for the store as the run starts and one
/// after each frame whose saves were committed, e.g.
/// {"commits":3,"set":{"keyCoin":156,"keyLevelWon":1},"removed":[]}: the store's count of commits
/// so far and what they changed since the line before (the first line sets every stored value).
/// Each line is flushed once its commit has returned, so a process killed after a line keeps
/// everything it names; a kill between a commit and its line keeps one commit more than reported.
class CommitReport {
public:
    CommitReport(engine::KeyValueStore& store, std::FILE* out);
    /// After a frame: the line for its commit, if it made one.
    void AfterFrame();

private:
    void Print();

    engine::KeyValueStore& store;
    std::FILE* out;
    int reported = -1;
    std::vector<engine::KeyValueStore::Entry> last;
};

}  // namespace app
