#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/store/KeyValueStore.h"

namespace engine {

/// The saved values of the running game, reached from anywhere as the game's static settings
/// classes expect. The app (or a test) installs the store it opened with Use and keeps it alive
/// while it is installed. With no store installed, getters give their defaults and setters write an
/// error line and return false. Main thread only.
class Prefs {
public:
    /// Installs `store` (null: none) and returns the one it replaces.
    static KeyValueStore* Use(KeyValueStore* store);
    static KeyValueStore* Current() { return current; }

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool DeleteKey(std::string_view key);

    /// Installs a store for one scope and puts the previous one back after it.
    class Scope {
    public:
        explicit Scope(KeyValueStore& store) : previous(Use(&store)) {}
        ~Scope() { Use(previous); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        KeyValueStore* previous;
    };

    /// One frame of the world: the changes made on the installed store while it lives are committed
    /// together at its end (KeyValueStore::BeginFrame, EndFrame); an exception that leaves it drops
    /// them. A store installed meanwhile joins the frame, and the one it replaces commits at once.
    /// Nested frames join the outermost one.
    class Frame {
    public:
        Frame();
        ~Frame();
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;

    private:
        int exceptionsAtStart;
    };

    /// Groups the changes of its scope on the installed store into one transaction, all or nothing
    /// (KeyValueStore::Transaction); with no store installed it does nothing.
    class Transaction {
    public:
        Transaction() {
            if (current) group.emplace(*current);
        }

    private:
        std::optional<KeyValueStore::Transaction> group;
    };

private:
    static inline KeyValueStore* current = nullptr;
    static inline int framesOpen = 0;
};

}  // namespace engine
