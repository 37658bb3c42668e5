/*
 * Feeds channel replies to PerchCallback and checks which handler slot of the installed
 * PerchInterface runs, what is logged and what happens to IsLogin. recieveMessageFromAndroid takes
 * a reply as JSON with a type and a msg, while Dowork takes the two already separated; several
 * tests call Dowork directly to leave the parsing out. One test queues a message on the world
 * instead and has a frame deliver it. The last tests cover how InitCallback finds or makes the
 * receiver on the "MarReceive" object.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ChannelScope.h"
#include "SceneTestContext.h"
#include "channel/PerchCallback.h"
#include "channel/SDKManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using channel::PerchCallback;
using channel::PerchInterface;
using testing_support::ChannelScope;
using testing_support::Journal;

/// Installs a handler in every slot that writes what it heard.
void InstallRecorders(PerchInterface& channel, Journal& journal) {
    // The handlers hold the journal by reference, so it has to exist for as long as messages are
    // delivered to them.
    channel.OnInitSDKSuccessful = [&] { journal.Add("init"); };
    channel.OnInitSDKFail = [&] { journal.Add("initFail"); };
    channel.OnLoginSuccess = [&] { journal.Add("login"); };
    channel.OnLoginFail = [&] { journal.Add("loginFail"); };
    channel.OnLoginOut = [&] { journal.Add("logout"); };
    channel.OnSwitchAccount = [&] { journal.Add("switch"); };
    channel.OnRewardVideo = [&](const std::string& code) { journal.Add("reward:" + code); };
    channel.OnResourceResult = [&](const std::string& msg) { journal.Add("resource:" + msg); };
    channel.OnGameArchiveResult = [&](const std::string& msg) { journal.Add("archive:" + msg); };
    channel.OnBlockedWordsResult = [&](bool reqSuccess, bool isContain) {
        // Writes the two flags as letters, so "true_false" arrives as words:TF: the request
        // succeeded and no blocked word was found.
        journal.Add(std::string("words:") + (reqSuccess ? "T" : "F") + (isContain ? "T" : "F"));
    };
}

// A raw reply and the journal entries it must lead to; an empty list means that no handler may
// run.
struct Case {
    std::string data;
    std::vector<std::string> fired;
};

TEST(Receiving, EachTypeFiresItsHandler) {
    // The type may be a number or a string holding one, with spaces around it, a plus sign or
    // leading zeros: " 7 ", "+7" and "07" all mean 7. A msg that is a bare number or boolean is
    // passed on as its text, so 1 becomes "1" and true becomes "true". The blocked-words reply
    // ignores case and spaces and any part after the second. 2147483647, the largest 32-bit int,
    // is still read as a type, though no handler belongs to it.
    const std::vector<Case> cases = {
        {R"({"type":0,"msg":""})", {"init"}},
        {R"({"type":1,"msg":""})", {"initFail"}},
        {R"({"type":2,"msg":""})", {"login"}},
        {R"({"type":3,"msg":""})", {"loginFail"}},
        {R"({"type":4,"msg":""})", {}},
        {R"({"type":7,"msg":"1"})", {"reward:1"}},
        {R"({"type":"7","msg":"1"})", {"reward:1"}},
        {R"({"type":" 7 ","msg":"0"})", {"reward:0"}},
        {R"({"type":"+7","msg":"1"})", {"reward:1"}},
        {R"({"type":"07","msg":"1"})", {"reward:1"}},
        {R"({"type":"7","msg":"2"})", {"reward:2"}},
        {R"({"type":7,"msg":1})", {"reward:1"}},
        {R"({"type":7,"msg":true})", {"reward:true"}},
        {R"({"type":8,"msg":"http://res"})", {"resource:http://res"}},
        {R"({"type":9,"msg":""})", {"logout"}},
        {R"({"type":10,"msg":""})", {"switch"}},
        {R"({"type":11,"msg":"x"})", {}},
        {R"({"type":12,"msg":"{\"gameArchive\":\"a\"}"})", {R"(archive:{"gameArchive":"a"})"}},
        {R"({"type":13,"msg":"true_false"})", {"words:TF"}},
        {R"({"type":13,"msg":" TRUE _ True "})", {"words:TT"}},
        {R"({"type":13,"msg":"false_true_extra"})", {"words:FT"}},
        {R"({"type":5,"msg":"1"})", {}},
        {R"({"type":6,"msg":"1"})", {}},
        {R"({"type":14,"msg":""})", {}},
        {R"({"type":"11","msg":"x"})", {}},
        {R"({"type":-1,"msg":""})", {}},
        {R"({"type":2147483647,"msg":""})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        // A new scope for each case gives it a new world, receiver and channel, so no handler or
        // flag is left from the case before.
        ChannelScope scope;
        Journal journal;
        InstallRecorders(scope.Channel(), journal);
        engine::MemoryLogSink log;
        // Calls the receiver directly, without the message queue, so the result is there as soon
        // as the call returns.
        PerchCallback::InitCallback(scope.World()).recieveMessageFromAndroid(c.data);
        EXPECT_EQ(journal.Entries(), c.fired);
        // Replies without a handler may log, but not as errors: an unknown type is ignored, which
        // is different from a malformed message.
        for (const engine::LogLine& line : log.Lines())
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

TEST(Receiving, MalformedMessagesAreDroppedWithAnErrorLine) {
    // The cases cover text that is not a JSON object, a missing type or msg, types that are not
    // whole numbers, types beyond the int range such as 2147483648, a msg that is null or an
    // object, and blocked-words replies without two readable flags. "_true_false" fails because
    // its first part is empty, and the last case because the byte ff is not valid UTF-8.
    const std::vector<std::string> cases = {
        "",
        "not json",
        "[7,\"1\"]",
        "\"text\"",
        "7",
        R"({"type":7})",
        R"({"msg":"1"})",
        R"({"type":"seven","msg":"1"})",
        R"({"type":"","msg":"1"})",
        R"({"type":"+","msg":"1"})",
        R"({"type":"+-7","msg":"1"})",
        R"({"type":"0x7","msg":"1"})",
        R"({"type":"7 1","msg":"1"})",
        R"({"type":[7],"msg":"1"})",
        R"({"type":7.5,"msg":"1"})",
        R"({"type":"7.0","msg":"1"})",
        R"({"type":true,"msg":"1"})",
        R"({"type":null,"msg":"1"})",
        R"({"type":2147483648,"msg":"1"})",
        R"({"type":"99999999999","msg":"1"})",
        R"({"type":7,"msg":null})",
        R"({"type":7,"msg":{"code":"1"}})",
        R"({"type":7,"msg":"1"} trailing)",
        R"({"type":13,"msg":"true"})",
        R"({"type":13,"msg":"true_maybe"})",
        R"({"type":13,"msg":"yes_no"})",
        R"({"type":13,"msg":""})",
        R"({"type":13,"msg":"true_"})",
        R"({"type":13,"msg":"_true_false"})",
        R"({"type":13,"msg":true})",
        std::string("{\"type\":7,\"msg\":\"\xff\"}"),
    };
    for (const std::string& data : cases) {
        SCOPED_TRACE(data);
        ChannelScope scope;
        Journal journal;
        InstallRecorders(scope.Channel(), journal);
        PerchCallback& receiver = PerchCallback::InitCallback(scope.World());
        // The sink starts after the receiver is made, so the single line expected below can only
        // come from handling the message.
        engine::MemoryLogSink log;
        receiver.recieveMessageFromAndroid(data);
        EXPECT_TRUE(journal.Entries().empty());
        // A dropped message must not change the login state either.
        EXPECT_FALSE(receiver.IsLogin);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    }
}

TEST(Receiving, EmptySlotsConsumeTheirMessagesSilently) {
    ChannelScope scope;
    PerchCallback& receiver = PerchCallback::InitCallback(scope.World());
    engine::MemoryLogSink log;
    // Type 7 is left out because a reward result without a handler logs a line; it has its own
    // test below.
    for (int type : {8, 9, 10, 12}) receiver.Dowork(type, "1");
    receiver.Dowork(13, "true_true");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(receiver.IsLogin);
}

TEST(Receiving, ATypeNoReplyHasIsIgnoredWithOneLine) {
    ChannelScope scope;
    PerchCallback& receiver = PerchCallback::InitCallback(scope.World());
    // Type 4 is left out because it is known and stays silent, as the end of this test checks.
    for (int type : {5, 6, 11, 14, -1, 99}) {
        engine::MemoryLogSink log;
        receiver.Dowork(type, "1");
        ASSERT_EQ(log.Lines().size(), 1u) << type;
        EXPECT_EQ(log.Lines()[0].text, "recieveMessageFromAndroid: type " + std::to_string(type) +
                                           " ignored: no reply has that type");
    }
    engine::MemoryLogSink log;
    receiver.Dowork(4, "");
    EXPECT_TRUE(log.Lines().empty()) << "the exit reply is known and needs nothing here";
}

// A video result that nothing waits for could be a forged reward: it is ignored, and said so.
TEST(Receiving, ARewardResultNobodyAskedForIsIgnoredWithOneLine) {
    ChannelScope scope;
    PerchCallback& receiver = PerchCallback::InitCallback(scope.World());
    engine::MemoryLogSink log;
    // No handler has been put in OnRewardVideo, and that is what makes this result one that nobody
    // asked for.
    receiver.recieveMessageFromAndroid(R"({"type":7,"msg":"1"})");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("rewarded-video result \"1\" ignored: no rewarded video was asked for"));
}

TEST(Receiving, LoginSuccessSetsIsLoginOnlyAfterAHandlerRan) {
    ChannelScope scope;
    PerchCallback& receiver = PerchCallback::InitCallback(scope.World());
    engine::MemoryLogSink log;
    receiver.recieveMessageFromAndroid(R"({"type":2,"msg":""})");
    // With an empty slot the reply still logs its success line, but the flag stays false: without
    // a handler the login does not count as done.
    EXPECT_FALSE(receiver.IsLogin);
    EXPECT_TRUE(log.Contains("调用成功"));

    // Starts as true so that the later check for false also fails if the handler never ran.
    bool seenDuringHandler = true;
    scope.Channel().OnLoginSuccess = [&] { seenDuringHandler = receiver.IsLogin; };
    receiver.recieveMessageFromAndroid(R"({"type":2,"msg":""})");
    // The flag is set after the handler returns, so code inside OnLoginSuccess must not expect
    // IsLogin to be true yet.
    EXPECT_FALSE(seenDuringHandler);
    EXPECT_TRUE(receiver.IsLogin);
}

TEST(Receiving, BannersOfTheFirstFourTypes) {
    ChannelScope scope;
    PerchCallback& receiver = PerchCallback::InitCallback(scope.World());
    engine::MemoryLogSink log;
    // Types 0 to 3 log one line each even with empty slots, so line n belongs to type n.
    for (int type = 0; type <= 3; ++type) receiver.Dowork(type, "");
    ASSERT_EQ(log.Lines().size(), 4u);
    // The even types, 0 and 2, are the successes and the odd ones, 1 and 3, the failures.
    const char* endings[] = {"调用成功", "调用失败", "调用成功", "调用失败"};
    for (int type = 0; type <= 3; ++type) {
        const std::string& text = log.Lines()[type].text;
        // The last place where the ending occurs has to be its own length before the end of the
        // text. The ending takes 12 bytes in UTF-8, so in a text of 30 bytes it must start at 18.
        EXPECT_EQ(text.rfind(endings[type]), text.size() - std::string(endings[type]).size()) << text;
    }
}

TEST(Receiving, AHandlerStaysUntilReplacedAndOnlyTheLatestHears) {
    ChannelScope scope;
    PerchCallback& receiver = PerchCallback::InitCallback(scope.World());
    Journal journal;
    scope.Channel().OnRewardVideo = [&](const std::string& code) { journal.Add("first:" + code); };
    // A slot holds one handler, so this assignment replaces the first one instead of adding to it.
    scope.Channel().OnRewardVideo = [&](const std::string& code) { journal.Add("second:" + code); };
    receiver.Dowork(7, "1");
    receiver.Dowork(7, "0");
    // Both results reach the second handler: a slot is not emptied after a call.
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"second:1", "second:0"}));
}

TEST(Receiving, AHandlerMayReplaceItsOwnSlot) {
    ChannelScope scope;
    PerchCallback& receiver = PerchCallback::InitCallback(scope.World());
    Journal journal;
    // tag is stored inside the handler itself, so reading it after the slot has been overwritten
    // works only if the receiver keeps the running handler alive until it returns.
    scope.Channel().OnRewardVideo = [&, tag = std::string("first")](const std::string& code) {
        scope.Channel().OnRewardVideo = [&](const std::string& c) { journal.Add("next:" + c); };
        journal.Add(tag + ":" + code);  // the captures of the replaced handler are still alive
    };
    receiver.Dowork(7, "1");
    receiver.Dowork(7, "1");
    // The running call finishes with the old handler, and the new one hears only the next message.
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"first:1", "next:1"}));
}

TEST(Receiving, NativeMessagesArriveThroughTheWorldOnALaterFrame) {
    ChannelScope scope;
    PerchCallback::InitCallback(scope.World());
    Journal journal;
    scope.Channel().OnRewardVideo = [&](const std::string& code) { journal.Add(code); };
    scope.World().Messages().Enqueue("MarReceive", "recieveMessageFromAndroid", R"({"type":7,"msg":"1"})");
    // Enqueue only stores the message; handlers run during a frame of the world and not inside
    // this call.
    EXPECT_TRUE(journal.Entries().empty());
    scope.Step();
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"1"}));
}

TEST(Receiving, TheReceiverIsMadeOnceAndSurvivesSceneLoads) {
    ChannelScope scope;
    PerchCallback& first = PerchCallback::InitCallback(scope.World());
    EXPECT_EQ(&PerchCallback::InitCallback(scope.World()), &first);
    EXPECT_EQ(first.Owner().Name(), "MarReceive");
    EXPECT_TRUE(first.Owner().SurvivesSceneLoad());
    // Clearing the scene leaves the receiver alone because it was marked to survive, so the next
    // InitCallback finds the same object instead of making another.
    scope.World().ClearScene();
    EXPECT_EQ(&PerchCallback::InitCallback(scope.World()), &first);
}

// InitCallback has to be one undivided step of looking up and making: if two threads both found no
// receiver, each would make its own.
TEST(Receiving, TheReceiverIsMadeOnceWhenAskedFromSeveralThreads) {
    ChannelScope scope;
    constexpr int threads = 8;
    // Each round starts without a receiver and lets every thread ask for it at the same moment.
    for (int round = 0; round < 50; ++round) {
        // Destroyed at once and not at the end of a frame, since no frame runs here and the old
        // receiver would still be found by this round.
        if (engine::Object* old = scope.World().Find("MarReceive")) scope.World().DestroyImmediate(*old);
        // Each thread writes only its own element of a vector that is already full size, so these
        // writes need no lock.
        std::vector<PerchCallback*> seen(threads, nullptr);
        std::atomic<int> waiting = threads;
        std::vector<std::thread> askers;
        for (int i = 0; i < threads; ++i)
            askers.emplace_back([&, i] {
                // The counter goes from 8 to 0 as the threads arrive. Each one then spins until
                // the last is there, so that the calls overlap as closely as possible.
                waiting.fetch_sub(1);
                while (waiting.load() > 0) std::this_thread::yield();
                seen[i] = &PerchCallback::InitCallback(scope.World());
            });
        // All threads have finished before the world and the results are read, so the checks
        // themselves cannot race.
        for (std::thread& t : askers) t.join();
        std::size_t receivers = 0;
        // Adds 1 for each object with that name, so a second receiver is found even if all threads
        // were given the same one.
        for (engine::Object* o : scope.World().Objects()) receivers += o->Name() == "MarReceive";
        ASSERT_EQ(receivers, 1u) << "round " << round;
        for (PerchCallback* receiver : seen) ASSERT_EQ(receiver, seen[0]) << "round " << round;
    }
}

TEST(Receiving, AReceiverInTheSceneIsTakenAsItIs) {
    ChannelScope scope;
    engine::Object& placed = scope.World().CreateObject("MarReceive");
    PerchCallback& component = placed.AddComponent<PerchCallback>();
    EXPECT_EQ(&PerchCallback::InitCallback(scope.World()), &component);
    // Only a receiver that InitCallback makes itself is marked to survive scene loads; one placed
    // in a scene keeps its own setting and goes with its scene.
    EXPECT_FALSE(placed.SurvivesSceneLoad());
}

TEST(Receiving, ANamesakeWithoutAReceiverGetsOne) {
    ChannelScope scope;
    engine::Object& placed = scope.World().CreateObject("MarReceive");
    PerchCallback& receiver = PerchCallback::InitCallback(scope.World());
    // The component is added to the object already there, so the name stays unique and queued
    // messages have one object to go to.
    EXPECT_EQ(&receiver.Owner(), &placed);
}

}  // namespace
