/*
 * Checks that the service properties are thin views on the preference store. A table row pairs a
 * key with its getter and setter, and the tests move values both ways: set by property and read by
 * key, then set by key and read by property. Every row gets a store of its own, so one row's
 * values cannot reach the next.
 */
#include <gtest/gtest.h>

#include "TempStore.h"
#include "engine/store/Prefs.h"
#include "services/ZS_ServiceData.h"

using engine::Prefs;
using services::ZS_ServiceData;

namespace {

/// One stored property: its key, its getter and its setter.
template <class T>
struct PropertyCase {
    const char* key;
    // Getter and setter share one name, so the type of this field picks the overload that takes no
    // argument.
    T (*get)();
    void (*set)(T);
};

TEST(ServiceData, EachFlagLivesUnderItsKeyAndOnlyAStoredOneReadsTrue) {
    const PropertyCase<bool> cases[] = {
        {"keyNoAd", &ZS_ServiceData::noAds, &ZS_ServiceData::noAds},
        {"keyPlayedGame", &ZS_ServiceData::playedGame, &ZS_ServiceData::playedGame},
        {"keyAcceptedGDPR", &ZS_ServiceData::acceptedGDPR, &ZS_ServiceData::acceptedGDPR},
    };
    for (const PropertyCase<bool>& c : cases) {
        SCOPED_TRACE(c.key);
        testing_support::TempStore store;
        EXPECT_FALSE(c.get()) << "absent reads false";
        EXPECT_FALSE(Prefs::HasKey(c.key)) << "reading stores nothing";
        c.set(true);
        // The fallback of -1 tells a missing key apart from a stored 0 or 1.
        EXPECT_EQ(Prefs::GetInt(c.key, -1), 1);
        EXPECT_TRUE(c.get());
        c.set(false);
        EXPECT_EQ(Prefs::GetInt(c.key, -1), 0);
        EXPECT_FALSE(c.get());
        for (int stored : {2, -1}) {
            Prefs::SetInt(c.key, stored);
            // A flag is true for exactly 1, so other non-zero numbers such as 2 and -1 read false.
            EXPECT_FALSE(c.get()) << stored;
        }
    }
}

TEST(ServiceData, EachCountLivesUnderItsKeyAndStartsAtZero) {
    const PropertyCase<int> cases[] = {
        {"keyVideoCount", &ZS_ServiceData::videoCount, &ZS_ServiceData::videoCount},
        {"keyInterCount", &ZS_ServiceData::interCount, &ZS_ServiceData::interCount},
        {"keyCrossProductIndex", &ZS_ServiceData::crossProductIndex, &ZS_ServiceData::crossProductIndex},
    };
    for (const PropertyCase<int>& c : cases) {
        SCOPED_TRACE(c.key);
        testing_support::TempStore store;
        EXPECT_EQ(c.get(), 0);
        c.set(17);
        EXPECT_EQ(Prefs::GetInt(c.key, -1), 17);
        Prefs::SetInt(c.key, 4);
        EXPECT_EQ(c.get(), 4) << "nothing is cached";
    }
}

}  // namespace
