/*
 * Maps each saved value to one key of the preferences store, shared by its getter and setter.
 * Flags go through a pair of helpers that convert to and from integers; counts and the index are
 * stored as they are. A key never written reads as false or 0.
 */
#include "services/ZS_ServiceData.h"

#include "engine/store/Prefs.h"
#include "services/ZS_ServiceKeyname.h"

namespace services {

namespace {

bool GetFlag(const char* key) {
    return engine::Prefs::GetInt(key, 0) == 1;
}
// False is written as 0; the key is not removed.
void SetFlag(const char* key, bool value) {
    engine::Prefs::SetInt(key, value ? 1 : 0);
}

}  // namespace

using engine::Prefs;
using K = ZS_ServiceKeyname;

bool ZS_ServiceData::noAds() {
    return GetFlag(K::keyNoAds);
}
void ZS_ServiceData::noAds(bool value) {
    SetFlag(K::keyNoAds, value);
}
bool ZS_ServiceData::playedGame() {
    return GetFlag(K::keyPlayedGame);
}
void ZS_ServiceData::playedGame(bool value) {
    SetFlag(K::keyPlayedGame, value);
}
bool ZS_ServiceData::acceptedGDPR() {
    return GetFlag(K::keyAcceptedGDPR);
}
void ZS_ServiceData::acceptedGDPR(bool value) {
    SetFlag(K::keyAcceptedGDPR, value);
}
int ZS_ServiceData::videoCount() {
    return Prefs::GetInt(K::keyVideoCount, 0);
}
// Replaces the total rather than adding to it: to count one more after 4, a caller reads 4 and
// writes 5.
void ZS_ServiceData::videoCount(int value) {
    Prefs::SetInt(K::keyVideoCount, value);
}
int ZS_ServiceData::interCount() {
    return Prefs::GetInt(K::keyInterCount, 0);
}
void ZS_ServiceData::interCount(int value) {
    Prefs::SetInt(K::keyInterCount, value);
}
int ZS_ServiceData::crossProductIndex() {
    return Prefs::GetInt(K::keyCrossProductIndex, 0);
}
// No range is checked here, so the index must be kept within the product list by its users.
void ZS_ServiceData::crossProductIndex(int value) {
    Prefs::SetInt(K::keyCrossProductIndex, value);
}

}  // namespace services
