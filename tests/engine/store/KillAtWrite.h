#pragma once

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <string_view>

#include "engine/store/StoreStatements.h"

namespace store_test {

/// Counts the statements that change a store's entries in this process and, when armed, kills the
/// process with SIGKILL the moment the n-th of them has finished: a change made outside a frame and
/// a group is committed by then, one made inside either is not. Watches every connection opened after the
/// first Arm; a later Arm starts the count again. Meant for a child process (InChild).
/// Armed with SIGSTOP and with the commits counted too, the process stops instead, so that another
/// process can kill it from outside at that point (the crash harness's preloaded library).
class KillAtWrite {
public:
    enum class Counted { Changes, ChangesAndCommits };

    /// Sends `signal` to this process at the n-th counted statement from now on; 0 only counts.
    static void Arm(int n, int signal = SIGKILL, Counted what = Counted::Changes) {
        static const bool installed =
            sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Watch)) == SQLITE_OK;
        (void)installed;
        written = 0;
        killAt = n;
        sent = signal;
        counted = what;
    }
    static int Written() { return written; }

private:
    static int Watch(sqlite3* db, char**, const sqlite3_api_routines*) {
        sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, &Finished, nullptr);
        return SQLITE_OK;
    }
    static int Finished(unsigned, void*, void* statement, void*) {
        if (!Counts(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)))) return 0;
        if (++written == killAt) kill(getpid(), sent);
        return 0;
    }
    static bool Counts(std::string_view sql) {
        if (counted == Counted::ChangesAndCommits &&
            sql == engine::StatementOf(engine::StoreQuery::Commit).sql)
            return true;
        for (const engine::StoreStatement& row : engine::storeStatements)
            if (row.writes && sql == row.sql) return true;
        return false;
    }

    static inline int written = 0;
    static inline int killAt = 0;
    static inline int sent = SIGKILL;
    static inline Counted counted = Counted::Changes;
};

}  // namespace store_test
