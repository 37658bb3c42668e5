/*
 * Runs a table of bad inputs through the game, one process per row. Cases builds the table, with
 * small helpers that make the documents, damaged assets and store files a row needs. The single
 * test then prepares a folder and a store for the row, applies the row's changes, starts the game
 * and compares exit code, output and store with what the row expects. The rows share one copy of
 * the assets, which is rebuilt after a row has changed it, so their order does not matter.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AssetsCopy.h"
#include "StackriseProcess.h"
#include "engine/store/KeyValueStore.h"
#include "game/data/Keyname.h"

// Every kind of bad input the game takes from outside, through the real binary: command lines,
// scenario and update documents, native replies, asset and configuration files, store files. Each
// gives its one clear line, stops with a defined exit code where the run cannot go on (2 usage,
// 1 failure) or goes on (0), and leaves what the store held as it was.

namespace {

using app_test::ReadText;
using engine::KeyValueStore;
using game::Keyname;
using nlohmann::json;
using store_test::TempFolder;

namespace fs = std::filesystem;

// Written under keyCoin before the run and looked for again afterwards, except in rows that bring
// their own store file.
constexpr int kCoins = 396;
constexpr int kShownLevel = 4;
constexpr const char* kLevelFile = "Levels/Level_31.json";  // the map at the stored position

/// What a row does to the store folder before the run.
enum class Store {
    Prefilled,  // the player's progress, written through the store
    Replaced,   // the row's own bytes as the store file: they must be kept, moved aside
};

/// One bad input. In `args`, "{file}" is a file of the row holding `file`, "{dir}" the row's folder.
struct Case {
    // Names the row in the failure trace, since the rows all run inside one test.
    std::string what{};
    // Appended to the fixed arguments of the test, so an option given here may follow the same
    // option with its usual value.
    std::vector<std::string> args{};
    // Searched for anywhere in the output, so it can be cut short where the rest of the message is
    // of no interest, as in "--set-float keyX2Duration=nan: expected".
    std::string line{};
    // A code of 2 also selects the strictest store check: the entries must then be exactly those
    // from before the run.
    int exitCode = 0;
    // Left empty, no file is written, so a row that uses "{file}" must put some bytes here.
    std::string file{};
    // Changes the copy of the assets (the run's assets folder); null for none.
    std::function<void(const fs::path& assets)> assets{};
    Store store = Store::Prefilled;
    // Used with Store::Replaced only. It may contain zero bytes, as a database image does, since
    // it is handled as a std::string throughout.
    std::string storeBytes{};
    // SQL run on the prefilled store before the run (values of the wrong type), and the key it
    // wrote with the row it must still hold afterwards.
    std::string storeSql{};
    // Empty for rows that need no look at a raw row; the check against storedRow is then skipped.
    std::string storedKey{};
    // In the "type|value" form that StoredRow returns, for example "9|1" for type 9 and value 1.
    std::string storedRow{};
};

// Reads from the folder STACKRISE_ASSETS names at the moment of the call. It must therefore run
// while the variable still names the packaged assets, not the copy that the test points it to
// during a run.
std::string Original(const std::string& asset) {
    return ReadText(fs::path(std::getenv("STACKRISE_ASSETS")) / asset);
}

void Write(const fs::path& file, const std::string& bytes) {
    std::error_code ignored;
    fs::remove(file, ignored);  // a link is replaced, never written through
    // Creates the folders on the way, which LinkedOut needs for its "outside/Levels" folder.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Every number of a JSON document written as text, as a tool that knows no numbers would.
json NumbersAsText(const json& value) {
    // Turns {"x": 3, "y": [1.5, true]} into {"x": "3", "y": ["1.5", true]}. Only numbers change;
    // texts, booleans and nulls are returned as they are.
    if (value.is_number()) return value.dump();
    json out = value;
    // Objects and arrays are both walked through their values, so an object's keys stay untouched.
    if (value.is_structured())
        for (auto& element : out) element = NumbersAsText(element);
    return out;
}

std::function<void(const fs::path&)> Replace(const std::string& asset, std::string bytes) {
    // Captures by value, because the function runs long after Replace has returned.
    return [asset, bytes](const fs::path& assets) { Write(assets / asset, bytes); };
}

std::function<void(const fs::path&)> Remove(const std::string& asset) {
    return [asset](const fs::path& assets) { fs::remove(assets / asset); };
}

std::function<void(const fs::path&)> WithNumbersAsText(const std::string& asset) {
    // The altered document is made while the table is being built; the row only writes the
    // finished bytes.
    return Replace(asset, NumbersAsText(json::parse(Original(asset))).dump());
}

std::function<void(const fs::path&)> Truncated(const std::string& asset) {
    std::string bytes = Original(asset);
    // Half of the bytes, rounded down. That leaves the start of the file intact, so a reader gets
    // past the beginning and meets the sudden end: a cut JSON document, or a sound whose data is
    // shorter than announced.
    return Replace(asset, bytes.substr(0, bytes.size() / 2));
}

// The asset becomes a link to a copy of itself outside the assets folder.
std::function<void(const fs::path&)> LinkedOut(const std::string& asset) {
    return [asset](const fs::path& assets) {
        // Lies beside the assets folder, inside the scratch folder. The content behind the link is
        // the unchanged original, so the refusal can only come from where the link leads.
        fs::path outside = assets.parent_path() / "outside" / asset;
        Write(outside, Original(asset));
        // The copied file has to go first, since create_symlink fails when the name is taken.
        fs::remove(assets / asset);
        fs::create_symlink(outside, assets / asset);
    };
}

std::string Native(const std::string& message) {
    // The message is stored as a JSON string, so dump escapes its quotes and a broken reply still
    // sits inside a well-formed scenario. The byte counts in the expected lines are those of the
    // message itself: {"type":7, has 10 and [7, "1"] has 8.
    return json{{"steps", {{{"t", 2}, {"native", message}}}}}.dump();
}

// Takes the key as text because the rows use numbers that no built-in integer has to hold.
// 18446744073709551617 is 2^64 + 1, and 4294967328 is 2^32 + 32, which would turn into the
// plausible key 32 if it were cut to 32 bits.
std::string KeyStep(const std::string& key) {
    return R"({"steps": [{"t": 1, "key": )" + key + "}]}";
}

// Returns void because ASSERT_EQ needs that; a failed assertion leaves this function but not its
// caller. sqlite3_open creates the file if there is none, which AnotherProgramsDatabase relies on.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // sqlite3_exec runs several statements from one string. The error text is set only on failure
    // and belongs to the caller; freeing a null pointer is harmless.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// The row of `key` as "type|value", read past the store's decoding; empty when there is none.
std::string StoredRow(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::string row;
    // Read-only, so looking at a file that does not exist fails and gives an empty row instead of
    // creating a database.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT type || '|' || value FROM entries WHERE key = ?", -1, &statement,
                               nullptr) == SQLITE_OK) {
            // SQLITE_TRANSIENT makes SQLite take its own copy of the key.
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW)
                row = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    // Also needed after a failed open, since SQLite normally hands out a connection even then.
    sqlite3_close(db);
    return row;
}

// Gives the bytes of a valid SQLite file whose only table is not one of the game's. This differs
// from the row with unreadable bytes: the file opens well and has to be recognized by its content.
// It is read after RunSql has closed it, so the bytes are complete.
std::string AnotherProgramsDatabase(const fs::path& scratch) {
    fs::path file = scratch / "other.db";
    RunSql(file,
           "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT); INSERT INTO notes VALUES (1, 'mine');");
    return ReadText(file);
}

// The store is closed again on return, so it is not held open while the game runs.
std::vector<KeyValueStore::Entry> Entries(const fs::path& data) {
    KeyValueStore store(data / KeyValueStore::DefaultFileName);
    return store.Entries();
}

// Rows are filled in by position, and fields left off at the end keep their defaults. A row that
// needs a later field has to fill the earlier ones, which is why asset rows pass {} for the
// arguments and "" for the file. The exit code shows how far the game can carry on: a missing
// level or game scene still gives 0, while a missing start-up scene gives 1.
std::vector<Case> Cases(const fs::path& scratch) {
    const std::string gameConfig = "Services/GameConfig.json";
    return {
        // Command lines.
        {"--fps nan", {"--fps", "nan"}, "--fps: nan is not a finite number", 2},
        {"--fps inf", {"--fps", "inf"}, "--fps: inf is not a finite number", 2},
        {"--fps 1e300", {"--fps", "1e300"}, "--fps: 1e300 is above 1000", 2},
        {"--fps 0", {"--fps", "0"}, "sim: --fps must be above 0", 1},
        {"--max-seconds nan", {"--max-seconds", "nan"}, "--max-seconds: nan is not a finite number", 2},
        {"--max-seconds inf", {"--max-seconds", "inf"}, "--max-seconds: inf is not a finite number", 2},
        {"--levels empty", {"--levels", ""}, "--levels: the value is empty", 2},
        {"--levels -1", {"--levels", "-1"}, "--levels: -1 is not a whole number from 0", 2},
        {"--levels abc", {"--levels", "abc"}, "--levels: abc is not a whole number from 0", 2},
        {"--frames 1e3", {"--frames", "1e3"}, "--frames: 1e3 is not a whole number from 0", 2},
        {"--seed -1", {"--seed", "-1"}, "--seed: -1 is not a whole number from 0", 2},
        {"--date empty", {"--date", ""}, "--date: the value is empty", 2},
        {"--date year 0", {"--date", "0000-01-01"}, "--date: 0000-01-01 is not a calendar day", 2},
        {"--date 30 February", {"--date", "2026-02-30"}, "--date: 2026-02-30 is not a calendar day", 2},
        {"--date a word", {"--date", "tomorrow"}, "--date: tomorrow is not a calendar day", 2},
        {"--reward-code 7", {"--reward-code", "7"}, "--reward-code: 7 not in {1,0,none,panel}", 2},
        {"an unknown flag", {"--bogus"}, "unknown option --bogus", 2},
        {"--bot with --input", {"--bot", "--input", "{file}"}, "--bot excludes --input", 2, "{}"},
        {"--set-int text", {"--set-int", "keyCoin=lots"}, "--set-int keyCoin=lots: expected KEY=VALUE", 1},
        {"--set-int past int",
         {"--set-int", "keyCoin=99999999999"},
         "--set-int keyCoin=99999999999: expected",
         1},
        {"--set-int no key", {"--set-int", "=5"}, "--set-int =5: expected KEY=VALUE", 1},
        {"--set-float nan",
         {"--set-float", "keyX2Duration=nan"},
         "--set-float keyX2Duration=nan: expected",
         1},
        {"--scene unknown", {"--scene", "nowhere"}, "sim: unknown scene nowhere", 1},
        {"--scene outside", {"--scene", "../outside"}, "sim: unknown scene ../outside", 1},
        {"--events unwritable", {"--events", "{dir}/missing/e.jsonl"}, "sim: cannot write the event file", 1},
        {"--state unwritable", {"--state", "{dir}/missing/s.json"}, "sim: cannot write the state file", 1},
        // Scenario and replay files.
        {"scenario not JSON", {"--input", "{file}"}, "parse error at line 1", 1, "nope"},
        {"scenario without steps",
         {"--input", "{file}"},
         "expected an object with a \"steps\" list",
         1,
         "[]"},
        {"scenario key 2^64-1",
         {"--input", "{file}"},
         "step 1: \"key\" must be a key code",
         1,
         KeyStep("18446744073709551615")},
        {"scenario key past 2^64",
         {"--input", "{file}"},
         "step 1: \"key\" must be a key code",
         1,
         KeyStep("18446744073709551617")},
        {"scenario key past int",
         {"--input", "{file}"},
         "step 1: \"key\" must be a key code",
         1,
         KeyStep("4294967328")},
        {"scenario negative time",
         {"--input", "{file}"},
         "step 1: \"t\" must be a number of seconds",
         1,
         R"({"steps": [{"t": -1, "press": true}]})"},
        {"scenario frame with a fraction",
         {"--input", "{file}"},
         "step 1: \"frame\" must be a whole number",
         1,
         R"({"steps": [{"frame": 1.5, "stop": true}]})"},
        {"scenario unknown action",
         {"--input", "{file}"},
         "step 1: needs exactly one of \"press\"",
         1,
         R"({"steps": [{"t": 1, "fly": true}]})"},
        {"scenario missing", {"--input", "{dir}/none.json"}, "cannot read it", 1},
        {"replay missing", {"--replay", "{dir}/none.json"}, "cannot read it", 1},
        {"replay not JSON", {"--replay", "{file}"}, "not a JSON document", 1, "garbage"},
        // Update notices.
        {"update notice not JSON",
         {"--update-message", "{file}"},
         "not a JSON document; no update message shown",
         1,
         "garbage"},
        {"update notice missing", {"--update-message", "{dir}/none.json"}, "cannot read it", 1},
        {"update notice unknown field",
         {"--update-message", "{file}"},
         "UpdateMessageData: unknown field 'version'",
         0,
         R"({"version": 5})"},
        {"update notice id as text",
         {"--update-message", "{file}"},
         "UpdateMessageData.messageId: expected an integer, got string",
         0,
         R"({"messageId": "7"})"},
        // Native replies, delivered while the game runs.
        {"reply cut short",
         {"--input", "{file}"},
         "message of 10 bytes dropped: not a JSON object",
         0,
         Native(R"({"type":7,)")},
        {"reply not an object",
         {"--input", "{file}"},
         "message of 8 bytes dropped: not a JSON object",
         0,
         Native(R"([7, "1"])")},
        {"reply without msg",
         {"--input", "{file}"},
         "dropped: \"type\" or \"msg\" is missing",
         0,
         Native(R"({"type":7})")},
        {"reply type a word",
         {"--input", "{file}"},
         "dropped: \"type\" is not a decimal integer",
         0,
         Native(R"({"type":"x","msg":""})")},
        {"reply type past 2^64",
         {"--input", "{file}"},
         "dropped: \"type\" is not a decimal integer",
         0,
         Native(R"({"type":99999999999999999999,"msg":""})")},
        {"reply unknown type",
         {"--input", "{file}"},
         "type 99 ignored: no reply has that type",
         0,
         Native(R"({"type":99,"msg":""})")},
        {"blocked-words reply without booleans",
         {"--input", "{file}"},
         "type 13 dropped",
         0,
         Native(R"({"type":13,"msg":"yes_no"})")},
        {"reward nobody asked for",
         {"--input", "{file}"},
         "rewarded-video result \"1\" ignored: no rewarded video was asked for",
         0,
         Native(R"({"type":7,"msg":"1"})")},
        // Level and scene files.
        {"level numbers as text",
         {},
         "Levels/Level_31.json: the file cannot be loaded: ",
         0,
         "",
         WithNumbersAsText(kLevelFile)},
        {"level truncated", {}, "Levels/Level_31.json: malformed JSON", 0, "", Truncated(kLevelFile)},
        {"level not JSON", {}, "Levels/Level_31.json: malformed JSON", 0, "", Replace(kLevelFile, "garbage")},
        {"level missing", {}, "object tree 'Levels/Level_31' not found", 0, "", Remove(kLevelFile)},
        {"level without objects",
         {},
         "LevelManager: level position 1 cannot be loaded",
         0,
         "",
         Replace(kLevelFile, R"({"objects": []})")},
        {"level linked out",
         {},
         "Asset path 'Levels/Level_31' refused (object tree): a link leads out",
         0,
         "",
         LinkedOut(kLevelFile)},
        {"game scene numbers as text",
         {},
         "Scenes/game.json: the file cannot be loaded: ",
         0,
         "",
         WithNumbersAsText("Scenes/game.json")},
        {"game scene missing", {}, "object tree 'Scenes/game' not found", 0, "", Remove("Scenes/game.json")},
        {"start-up scene missing",
         {},
         "Scene 'startup' not loaded: it cannot be read",
         1,
         "",
         Remove("Scenes/startup.json")},
        {"sprite not a PNG",
         {},
         "Sprites/icon_close.png: not a readable PNG image",
         0,
         "",
         Replace("Sprites/icon_close.png", "garbage")},
        {"sound truncated",
         {},
         "Sounds/click.wav: the data chunk is truncated",
         0,
         "",
         Truncated("Sounds/click.wav")},
        {"project settings not JSON",
         {},
         "ProjectSettings.json: malformed JSON",
         1,
         "",
         Replace("ProjectSettings.json", "nope")},
        // The game's configuration.
        {"configuration empty",
         {},
         "Services/GameConfig.json: malformed JSON",
         0,
         "",
         Replace(gameConfig, "")},
        {"configuration without records",
         {},
         "Services/GameConfig.json lacks adsConfig, remoteConfig, crossPromotionConfigData; their defaults "
         "are used",
         0,
         "",
         Replace(gameConfig, "{}")},
        {"configuration a list",
         {},
         "expected an object of ZS_GameConfigAsset fields, got array",
         0,
         "",
         Replace(gameConfig, "[]")},
        {"configuration value as text",
         {},
         "ZS_GameConfigAsset.remoteConfig.interTimestep: expected an integer",
         0,
         "",
         [](const fs::path& assets) {
             // Runs when the row does, after Cases has returned. The lambda captures nothing and
             // spells out the path, since a reference to the local gameConfig would no longer be
             // valid by then.
             json config = json::parse(Original("Services/GameConfig.json"));
             // A text where an integer belongs, in an otherwise valid file, so the complaint must
             // name this one field.
             config["remoteConfig"]["interTimestep"] = "20";
             Write(assets / "Services/GameConfig.json", config.dump());
         }},
        // Store files.
        {"store of random bytes",
         {},
         "moved it aside",
         0,
         "",
         nullptr,
         Store::Replaced,
         std::string(4096, '\x5a') + "not a database"},
        {"store of another program",
         {},
         "another program's database, not a store of this game",
         0,
         "",
         nullptr,
         Store::Replaced,
         AnotherProgramsDatabase(scratch)},
        {"store value of no known type",
         {},
         "key \"keySkin\" holds a value of no known type",
         0,
         "",
         nullptr,
         Store::Prefilled,
         "",
         "INSERT INTO entries VALUES ('keySkin', 9, 1);",
         "keySkin",
         "9|1"},
        {"store number as text",
         {},
         "key \"keyLevel\" holds a value of no known type",
         0,
         "",
         nullptr,
         Store::Prefilled,
         "",
         "INSERT INTO entries VALUES ('keyLevel', 1, 'abc');",
         "keyLevel",
         "1|abc"},
    };
}

TEST(BadInputs, EachGivesItsLineAndExitCodeAndLeavesTheStoreAsItWas) {
    TempFolder scratch;
    // Made once and used by the rows in turn; the packaged assets themselves are never changed.
    const fs::path assets = app_test::CopyAssets(scratch);
    const std::vector<Case> cases = Cases(scratch.Path());
    // Stops the test if the table has shrunk so far that a pass would say little.
    ASSERT_GE(cases.size(), 50u);
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Numbered from 1, so a row finds no store or file of an earlier one.
        const fs::path dir = scratch / ("row" + std::to_string(++row));
        const fs::path data = dir / "data";
        fs::create_directories(data);
        const fs::path storeFile = data / KeyValueStore::DefaultFileName;
        if (c.store == Store::Replaced) {
            // The test does not open this file through KeyValueStore, neither here nor later, so
            // the game is the first to deal with it.
            Write(storeFile, c.storeBytes);
        } else {
            // Lives only in this block, so the store is closed before the SQL below and the game
            // open the same file.
            KeyValueStore store(storeFile);
            store.SetInt(Keyname::keyCoin, kCoins);
            store.SetInt(Keyname::keyLevelText, kShownLevel);
            store.SetString(Keyname::keyLastDate, "2026365");
        }
        // Goes around the store's own setters to plant a value they would not write, such as the
        // text 'abc' under an integer's type.
        if (!c.storeSql.empty()) RunSql(storeFile, c.storeSql);
        const std::vector<KeyValueStore::Entry> before =
            c.store == Store::Prefilled ? Entries(data) : std::vector<KeyValueStore::Entry>{};
        if (!c.file.empty()) Write(dir / "file", c.file);
        if (c.assets) c.assets(assets);

        std::vector<std::string> args = {"sim", "--date",     "2027-01-01", "--frames",
                                         "300", "--data-dir", data.string()};
        for (std::string arg : c.args) {
            // "{file}" counts only as a whole argument, while "{dir}" is a prefix of 5 characters:
            // "{dir}/none.json" becomes the row's folder followed by "/none.json".
            if (arg == "{file}") arg = (dir / "file").string();
            if (arg.starts_with("{dir}")) arg = dir.string() + arg.substr(5);
            args.push_back(arg);
        }
        app_test::Run run;
        {
            // Limited to the run itself. CopyAssets below and Original in later rows read the same
            // variable and must find the packaged assets there again, not the copy.
            app_test::ScopedEnvironment useCopy("STACKRISE_ASSETS", assets.string());
            run = app_test::Stackrise(scratch, args);
        }
        if (c.assets) {
            // The old copy is removed first, because copying onto existing files is an error.
            // remove_all deletes a link and not its target, so the file outside the folder stays.
            fs::remove_all(assets);
            app_test::CopyAssets(scratch);
        }

        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.line), std::string::npos)
            << "wanted: " << c.line << "\ngot: " << run.output;
        if (c.store == Store::Replaced) {
            // The name behind "store.db.corrupt-" is left open, so the folder is searched for a
            // file with that start and exactly the row's bytes.
            bool kept = false;
            for (const auto& entry : fs::directory_iterator(data))
                kept = kept || (entry.path().filename().string().starts_with("store.db.corrupt-") &&
                                ReadText(entry.path()) == c.storeBytes);
            EXPECT_TRUE(kept) << "the damaged store is kept, moved aside, byte for byte";
            // These rows had no progress to compare, so the checks below do not apply.
            continue;
        }
        std::vector<KeyValueStore::Entry> after = Entries(data);
        if (c.exitCode == 2) {
            EXPECT_EQ(after, before) << "a usage error is refused before the store is opened";
            continue;
        }
        // A run that goes on (or fails later on) writes the day's values of its own; the player's
        // progress stays.
        KeyValueStore store(storeFile);
        EXPECT_EQ(store.GetInt(Keyname::keyCoin), kCoins);
        EXPECT_EQ(store.GetInt(Keyname::keyLevelText), kShownLevel);
        if (c.storedKey.empty()) continue;
        // Read directly with SQL, because the store's getters would not show a value whose type
        // they do not know. The row "1|abc" must still be there unchanged, neither repaired nor
        // deleted.
        EXPECT_EQ(StoredRow(storeFile, c.storedKey), c.storedRow) << "kept as it was";
    }
}

}  // namespace
