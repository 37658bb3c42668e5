/*
 * Sends messages by object name and message name through the world's queue and checks that a frame
 * delivers them on the main thread in order. A message needs its handler registered with the
 * reflection of the asset database first.
 */
#include <gtest/gtest.h>

#include <thread>

#include "SceneTestContext.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"

namespace {

struct Receiver : engine::Component {
    std::vector<std::string> texts;
    std::thread::id thread;
    void Receive(const std::string& text) {
        texts.push_back(text);
        // Overwritten on each delivery, so the test sees the thread of the last one.
        thread = std::this_thread::get_id();
    }
};

TEST(NativeMessages, QueuedFromAnyThreadAndDeliveredOnTheMainThreadInOrder) {
    testing_support::SceneTestContext ctx;
    auto& w = ctx.World();
    w.Assets().Reflection().Register<Receiver>("Receiver").Message("Receive", &Receiver::Receive);
    auto& receiver = w.CreateObject("MarReceive").AddComponent<Receiver>();
    std::thread sender([&w] {
        for (int i = 0; i < 100; ++i) w.Messages().Enqueue("MarReceive", "Receive", std::to_string(i));
    });
    // Joined before the first step, so all hundred messages are queued by then and one frame must
    // deliver them all.
    sender.join();
    EXPECT_TRUE(receiver.texts.empty());
    ctx.Step();
    ASSERT_EQ(receiver.texts.size(), 100u);
    EXPECT_EQ(receiver.texts.front(), "0");
    EXPECT_EQ(receiver.texts.back(), "99");
    EXPECT_EQ(receiver.thread, std::this_thread::get_id());
}

TEST(NativeMessages, UndeliverableMessagesAreDroppedWithAnErrorLine) {
    testing_support::SceneTestContext ctx;
    engine::MemoryLogSink log;
    auto& w = ctx.World();
    w.Assets().Reflection().Register<Receiver>("Receiver").Message("Receive", &Receiver::Receive);
    auto& receiver = w.CreateObject("MarReceive").AddComponent<Receiver>();
    // One message names an object that does not exist, the other an existing object with an
    // unregistered message; both are dropped when the frame delivers.
    w.Messages().Enqueue("Nobody", "Receive", "x");
    w.Messages().Enqueue("MarReceive", "Unknown", "y");
    ctx.Step();
    EXPECT_TRUE(receiver.texts.empty());
    EXPECT_TRUE(log.Contains("Nobody"));
    EXPECT_TRUE(log.Contains("Unknown"));
}

}  // namespace
