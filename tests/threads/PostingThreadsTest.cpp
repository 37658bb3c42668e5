// Several threads post while the main thread runs frames: nothing is lost, each thread's posts keep
// their order, and the work runs on the main thread. Under ThreadSanitizer (the tsan preset) these
// also prove the queues free of data races.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ChannelScope.h"
#include "channel/FromAndroid.h"
#include "channel/PerchCallback.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

constexpr int kThreads = 4;
constexpr int kEach = 200;

/// Starts `kThreads` threads running `post(thread, i)` for i below kEach, and counts those that are done.
class Posters {
public:
    template <class Post>
    explicit Posters(Post post) {
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([this, t, post] {
                for (int i = 0; i < kEach; ++i) post(t, i);
                ++finished;
            });
    }
    ~Posters() { Join(); }
    bool Running() const { return finished.load() < kThreads; }
    void Join() {
        for (auto& thread : threads)
            if (thread.joinable()) thread.join();
    }

private:
    std::atomic<int> finished = 0;
    std::vector<std::thread> threads;
};

/// Whether `seen` holds "t:0" .. "t:kEach-1" of every thread, each thread's in order.
void ExpectEveryPostInOrder(const std::vector<std::string>& seen) {
    std::vector<int> next(kThreads, 0);
    for (const std::string& entry : seen) {
        int thread = std::stoi(entry.substr(0, entry.find(':')));
        int index = std::stoi(entry.substr(entry.find(':') + 1));
        ASSERT_EQ(index, next[thread]) << "thread " << thread << " out of order";
        ++next[thread];
    }
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(next[t], kEach) << "thread " << t;
}

TEST(PostingThreads, RepliesFromSeveralThreadsReachTheReceiverOnTheMainThreadWhileFramesRun) {
    testing_support::ChannelScope scope;
    channel::PerchCallback::InitCallback(scope.World());
    std::vector<std::string> heard;
    bool offMainThread = false;
    const std::thread::id main = std::this_thread::get_id();
    scope.Channel().OnResourceResult = [&](const std::string& msg) {
        heard.push_back(msg);
        offMainThread |= std::this_thread::get_id() != main;
    };
    engine::World& world = scope.World();
    Posters posters([&world](int t, int i) {
        std::string reply = R"({"type":)" + std::to_string(channel::FromAndroid::onResourceResult) +
                            R"(,"msg":")" + std::to_string(t) + ":" + std::to_string(i) + R"("})";
        world.Messages().Enqueue("MarReceive", "recieveMessageFromAndroid", reply);
    });
    while (posters.Running()) scope.Step();
    posters.Join();
    scope.Step();
    EXPECT_FALSE(offMainThread);
    ExpectEveryPostInOrder(heard);
}

TEST(PostingThreads, LinesLoggedFromSeveralThreadsReachASinkOnceEachWhileSinksComeAndGo) {
    engine::Log::SetConsole(false);
    std::mutex mutex;
    std::vector<std::string> heard;
    engine::Log::SinkId sink = engine::Log::AddSink([&](const engine::LogLine& line) {
        std::lock_guard lock(mutex);
        if (line.text.find(':') != std::string::npos) heard.push_back(line.text);
    });
    Posters posters([](int t, int i) { engine::Log::Error("{}:{}", t, i); });
    // The main thread logs too, and adds and removes sinks meanwhile.
    while (posters.Running()) {
        engine::Log::SinkId passing = engine::Log::AddSink([](const engine::LogLine&) {});
        engine::Log::Info("main thread");
        engine::Log::RemoveSink(passing);
    }
    posters.Join();
    engine::Log::RemoveSink(sink);
    engine::Log::SetConsole(true);
    ExpectEveryPostInOrder(heard);
}

}  // namespace
