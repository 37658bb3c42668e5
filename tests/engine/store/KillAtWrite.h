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
class KillAtWrite {
public:
    /// Kills at the n-th change from now on; 0 only counts.
    static void Arm(int n) {
        static const bool installed =
            sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Watch)) == SQLITE_OK;
        (void)installed;
        written = 0;
        killAt = n;
    }
    static int Written() { return written; }

private:
    static int Watch(sqlite3* db, char**, const sqlite3_api_routines*) {
        sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, &Finished, nullptr);
        return SQLITE_OK;
    }
    static int Finished(unsigned, void*, void* statement, void*) {
        if (!ChangesEntries(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)))) return 0;
        if (++written == killAt) kill(getpid(), SIGKILL);
        return 0;
    }
    static bool ChangesEntries(std::string_view sql) {
        for (const engine::StoreStatement& row : engine::storeStatements)
            if (row.writes && sql == row.sql) return true;
        return false;
    }

    static inline int written = 0;
    static inline int killAt = 0;
};

}  // namespace store_test
