// Puts arbitrary rows in the store's table, as an edited or damaged file holds them (any type code,
// any storage class, keys the game reads or others), then reads them back the ways the game does:
// every saved value through the game's getters, the state dump's listing and its round trip.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/StoredValues.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "game/data/GameData.h"
#include "game/data/Keyname.h"
#include "game/data/PowerUps.h"

namespace {

using game::Keyname;

const char* const kGameKeys[] = {
    Keyname::keySound,          Keyname::keyVibrate,    Keyname::keyMusic,
    Keyname::keyNoAds,          Keyname::keyLevel,      Keyname::keyRated,
    Keyname::keyRateShowed,     Keyname::keyLevelText,  Keyname::keyCoin,
    Keyname::keyMagnetDuration, Keyname::keyX2Duration, Keyname::keyThroughDuration,
    Keyname::keyLoggedLevel,    Keyname::keyUsedSkinId, Keyname::keyUsedBackgroundId,
    Keyname::keySelectedLevel,  Keyname::keyLastDate,   Keyname::keyDayCount,
    Keyname::keyLastDayLevel,   Keyname::keyLevelWon,   "0keyShopItemUnlocked1",
};

std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stackrise-store-fuzz-XXXXXX").string();
    return mkdtemp(pattern.data());
}

struct Harness {
    Harness() : folder(MakeFolder()), store(folder / engine::KeyValueStore::DefaultFileName) {
        engine::Log::SetConsole(false);
        sqlite3_open((folder / engine::KeyValueStore::DefaultFileName).c_str(), &raw);
        sqlite3_prepare_v2(raw, "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?, ?, ?)", -1,
                           &insert, nullptr);
    }
    ~Harness() {
        sqlite3_finalize(insert);
        sqlite3_close(raw);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    engine::KeyValueStore store;
    sqlite3* raw = nullptr;
    sqlite3_stmt* insert = nullptr;
};

void BindFuzzedValue(FuzzedDataProvider& input, sqlite3_stmt* insert) {
    switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0:
            sqlite3_bind_null(insert, 3);
            break;
        case 1:
            sqlite3_bind_int64(insert, 3, input.ConsumeIntegral<std::int64_t>());
            break;
        case 2:
            sqlite3_bind_double(insert, 3, input.ConsumeFloatingPoint<double>());
            break;
        case 3: {
            std::string text = input.ConsumeRandomLengthString(64);
            sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            std::vector<std::uint8_t> bytes =
                input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(0, 16));
            sqlite3_bind_blob(insert, 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        }
    }
}

void ReadAsTheGameDoes() {
    using game::GameData;
    GameData::soundOn();
    GameData::vibrateOn();
    GameData::musicOn();
    GameData::noAds();
    GameData::rateted();
    GameData::rateShowed();
    GameData::lastDate();
    GameData::dayCount();
    GameData::level();
    GameData::levelText();
    GameData::lastDayLevel();
    GameData::coin();
    GameData::powerUpDuration(game::PowerUpKind::magnet);
    GameData::powerUpDuration(game::PowerUpKind::x2);
    GameData::powerUpDuration(game::PowerUpKind::through);
    GameData::levelLogged();
    GameData::usedSkinId();
    GameData::usedBackgroundId();
    GameData::selectedLevel();
    GameData::IsShopItemUnlocked(0, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    FuzzedDataProvider input(data, size);
    sqlite3_exec(harness.raw, "DELETE FROM entries", nullptr, nullptr, nullptr);
    while (input.remaining_bytes() > 0) {
        std::string key =
            input.ConsumeBool()
                ? kGameKeys[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kGameKeys) - 1)]
                : input.ConsumeRandomLengthString(24);
        sqlite3_bind_text(harness.insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(harness.insert, 2, input.ConsumeIntegralInRange<std::int64_t>(-1, 4));
        BindFuzzedValue(input, harness.insert);
        sqlite3_step(harness.insert);
        sqlite3_reset(harness.insert);
    }
    engine::Prefs::Scope installed(harness.store);
    ReadAsTheGameDoes();
    std::vector<engine::KeyValueStore::Entry> entries = harness.store.Entries();
    for (const auto& entry : entries) {
        harness.store.GetInt(entry.key);
        harness.store.GetFloat(entry.key);
        harness.store.GetString(entry.key);
    }
    std::string problem;
    app::ReadStoredValues(app::StoredValuesJson(entries), problem);
    return 0;
}
