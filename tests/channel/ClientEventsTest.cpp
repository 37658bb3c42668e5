/*
 * Checks how EventManager registers listeners and dispatches client events to them, and how
 * GlobalObjectManager creates, keeps and releases the singletons behind it. Listeners write to a
 * shared journal, so the order of its entries is the order of the calls. The fixture releases the
 * global objects before and after each test, so no registration passes from one test to the next.
 * Two tests use Counted, whose static counters show when an instance is made and released.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestContext.h"
#include "channel/EventManager.h"
#include "channel/GlobalObject.h"
#include "channel/GlobalObjectManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using channel::ClientEventParams;
using channel::ClientEventType;
using channel::EventManager;
using testing_support::Journal;

/// Writes "<name>:<event>" for each event it hears; may run an extra step inside the call.
class Listener : public channel::IClientEventListener {
public:
    Listener(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}
    void OnClientEventHandler(ClientEventType type, const ClientEventParams&) override {
        // The entry is written before the hook runs, so the journal shows this call even when the
        // hook changes the registrations.
        journal.Add(name + ":" + std::string(channel::ClientEventTypeName(type)));
        if (during) during();
    }
    // The log line for a duplicate registration names the listener with this text.
    std::string ToString() const override { return name; }
    std::string name;
    Journal& journal;
    // Empty unless a test sets it. It runs inside the dispatch, which lets a test change the
    // listener list while it is being walked.
    std::function<void()> during;
};

class ClientEvents : public ::testing::Test {
protected:
    // Every test starts from an empty dispatcher.
    void SetUp() override { channel::GlobalObjectManager::Release(); }
    // The listeners are locals of the test body and are already destroyed here. Releasing the
    // dispatcher drops the registrations that still refer to them.
    void TearDown() override { channel::GlobalObjectManager::Release(); }
    // Asks for the instance on each call, because a reference kept across
    // GlobalObjectManager::Release would point to a destroyed dispatcher.
    EventManager& Events() { return EventManager::Instance(); }
    Journal journal;
};

TEST_F(ClientEvents, DuplicateRegistrationKeepsOneEntryAndLogsOnce) {
    Listener a("A", journal);
    engine::MemoryLogSink log;
    Events().RegisterClientEventListener(ClientEventType::ShowBanner, a);
    Events().RegisterClientEventListener(ClientEventType::ShowBanner, a);
    Events().DispatchClientEvent(ClientEventType::ShowBanner);
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"A:ShowBanner"}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "The listener(A) has been registered for Client Event(ShowBanner).");
}

TEST_F(ClientEvents, TheLastRegisteredIsCalledFirstAndTypesAreSeparate) {
    Listener a("A", journal), b("B", journal);
    Events().RegisterClientEventListener(ClientEventType::ShowInter, a);
    Events().RegisterClientEventListener(ClientEventType::ShowInter, b);
    Events().RegisterClientEventListener(ClientEventType::ShowVideo, a);
    Events().DispatchClientEvent(ClientEventType::ShowInter);
    Events().DispatchClientEvent(ClientEventType::ShowVideo);
    Events().DispatchClientEvent(ClientEventType::HideBanner);
    // ShowInter reaches B before A, ShowVideo reaches A alone, and HideBanner, which has no
    // listener, adds nothing.
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"B:ShowInter", "A:ShowInter", "A:ShowVideo"}));
}

TEST_F(ClientEvents, UnregisteringDuringADispatchSparesTheCallsStillToCome) {
    Listener a("A", journal), b("B", journal), c("C", journal);
    for (Listener* l : {&a, &b, &c}) Events().RegisterClientEventListener(ClientEventType::ReturnGame, *l);
    // c removes itself in the middle of its own call; b and a must still get theirs in the same
    // dispatch.
    c.during = [&] { Events().UnRegisterClientEventListener(ClientEventType::ReturnGame, c); };
    b.during = [&] { Events().UnRegisterClientEventListener(ClientEventType::ReturnGame, b); };
    Events().DispatchClientEvent(ClientEventType::ReturnGame);
    Events().DispatchClientEvent(ClientEventType::ReturnGame);
    // The first dispatch gives C, B, A, with C and B leaving on the way. The second finds only A,
    // which makes the fourth entry.
    EXPECT_EQ(journal.Entries(),
              (std::vector<std::string>{"C:ReturnGame", "B:ReturnGame", "A:ReturnGame", "A:ReturnGame"}));
}

TEST_F(ClientEvents, RemovingOthersDuringADispatchNeverCallsAGoneListener) {
    Listener a("A", journal), b("B", journal), c("C", journal);
    for (Listener* l : {&a, &b, &c}) Events().RegisterClientEventListener(ClientEventType::ReturnGame, *l);
    // c was registered last and so is called first; both others are removed before their turn and
    // must not be called, even though the dispatch has already begun.
    c.during = [&] {
        Events().UnRegisterClientEventListener(ClientEventType::ReturnGame, a);
        Events().UnRegisterClientEventListener(ClientEventType::ReturnGame, b);
    };
    Events().DispatchClientEvent(ClientEventType::ReturnGame);
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"C:ReturnGame"}));
}

TEST_F(ClientEvents, UnknownListenersAndEmptyTypesChangeNothing) {
    Listener a("A", journal), b("B", journal);
    Events().UnRegisterClientEventListener(ClientEventType::ShowBanner, a);
    Events().RegisterClientEventListener(ClientEventType::ShowBanner, a);
    // b was never registered, so removing it must leave the entry of a in place.
    Events().UnRegisterClientEventListener(ClientEventType::ShowBanner, b);
    Events().DispatchClientEvent(ClientEventType::ShowBigNative);
    Events().DispatchClientEvent(ClientEventType::ShowBanner);
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"A:ShowBanner"}));
}

TEST_F(ClientEvents, ParametersArePassedThroughUnchanged) {
    struct Probe : channel::IClientEventListener {
        void OnClientEventHandler(ClientEventType, const ClientEventParams& param) override {
            // A failed ASSERT leaves only this handler, not the test. seen then stays 0 and the
            // check for 42 fails as well.
            ASSERT_EQ(param.size(), 2u);
            seen = std::any_cast<int>(param[0]) + std::any_cast<int>(param[1]);
        }
        int seen = 0;
    } probe;
    Events().RegisterClientEventListener(ClientEventType::ShowVideo, probe);
    Events().DispatchClientEvent(ClientEventType::ShowVideo, {std::any(2), std::any(40)});
    EXPECT_EQ(probe.seen, 42);
}

/// Counts its Init and Release calls across instances.
struct Counted : channel::GlobalObject<Counted> {
    static inline int inits = 0;
    static inline int releases = 0;
    void Init() override { ++inits; }
    void Release() override {
        ++releases;
        // The base call ends this instance; after it the next Instance() makes a new one and runs
        // Init again.
        GlobalObject::Release();
    }
};

TEST_F(ClientEvents, AGlobalObjectIsMadeOnceUntilReleased) {
    // The counters are static and outlive the instances, so each test sets them to 0 instead of
    // relying on the test order.
    Counted::inits = Counted::releases = 0;
    Counted& first = Counted::Instance();
    EXPECT_EQ(&Counted::Instance(), &first);
    EXPECT_EQ(Counted::inits, 1);
    channel::GlobalObjectManager::Release();
    EXPECT_EQ(Counted::releases, 1);
    // The release above ended the first instance, so this call makes a second and inits goes from
    // 1 to 2.
    Counted::Instance();
    EXPECT_EQ(Counted::inits, 2);
    channel::GlobalObjectManager::Release();
    channel::GlobalObjectManager::Release();  // nothing retained any more
    EXPECT_EQ(Counted::releases, 2);
}

TEST_F(ClientEvents, AnInstanceReleasedByItselfIsNotReleasedAgain) {
    Counted::inits = Counted::releases = 0;
    Counted::Instance().Release();  // gone now; the manager's handle to it reads empty
    channel::GlobalObjectManager::Release();
    EXPECT_EQ(Counted::releases, 1);
    Counted::Instance();
    EXPECT_EQ(Counted::inits, 2);
}

TEST_F(ClientEvents, ReleaseEmptiesTheDispatcherAndDestroysRetainedObjects) {
    Listener a("A", journal);
    Events().RegisterClientEventListener(ClientEventType::ShowBanner, a);
    testing_support::SceneTestContext context;
    engine::Object& kept = context.World().CreateObject("Kept");
    channel::GlobalObjectManager::Retain(kept);
    EXPECT_TRUE(kept.SurvivesSceneLoad());
    engine::Ref<engine::Object> handle(kept);
    channel::GlobalObjectManager::Release();
    // The handle is read after a frame has run, so a destruction put off to the frame has been
    // carried out by then.
    context.Step();
    EXPECT_FALSE(handle);
    // This dispatch goes to a newly made dispatcher, which knows nothing of the registration of a.
    Events().DispatchClientEvent(ClientEventType::ShowBanner);
    EXPECT_TRUE(journal.Entries().empty());
}

}  // namespace
