/*
 * Forwards each static call to the installed store, or answers without one: the default for value
 * getters, false otherwise. Frame and Use share the count of open frames, so a store swapped in
 * mid-frame gets an open frame, which the outermost Frame closes.
 */
#include "engine/store/Prefs.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

namespace {

bool Refuse(std::string_view key) {
    Log::Error("No store is open: the value of {} is not saved", key);
    return false;
}

}  // namespace

KeyValueStore* Prefs::Use(KeyValueStore* store) {
    KeyValueStore* previous = current;
    // Reinstalling the same store must not enter here: that would commit the frame's changes so
    // far and split them from the rest.
    if (framesOpen > 0 && previous != store) {
        if (previous) previous->EndFrame();
        if (store) store->BeginFrame();
    }
    current = store;
    return previous;
}

Prefs::Frame::Frame() : exceptionsAtStart(std::uncaught_exceptions()) {
    if (framesOpen++ == 0 && current) current->BeginFrame();
}

Prefs::Frame::~Frame() {
    // Comparing with the count at the start lets a frame made during unwinding still commit. Only
    // the outermost frame decides, so an exception caught inside it drops nothing here.
    if (--framesOpen == 0 && current) current->EndFrame(std::uncaught_exceptions() > exceptionsAtStart);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return current ? current->GetInt(key, defaultValue) : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return current ? current->GetFloat(key, defaultValue) : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return current ? current->GetString(key, defaultValue) : std::string(defaultValue);
}

bool Prefs::HasKey(std::string_view key) {
    return current && current->HasKey(key);
}

bool Prefs::SetInt(std::string_view key, int value) {
    return current ? current->SetInt(key, value) : Refuse(key);
}

bool Prefs::SetFloat(std::string_view key, float value) {
    return current ? current->SetFloat(key, value) : Refuse(key);
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    return current ? current->SetString(key, value) : Refuse(key);
}

bool Prefs::DeleteKey(std::string_view key) {
    return current ? current->DeleteKey(key) : Refuse(key);
}

}  // namespace engine
