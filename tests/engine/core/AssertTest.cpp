/*
 * Checks which misuses of handles, destruction and threads abort the program, and that the
 * permitted ways of destroying objects do not. The death cases each run an action in a child
 * process and match its error output against a pattern. Actor carries the action into Start or
 * Update, so that it runs while a handler of that object is on the call stack.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <utility>

#include "SceneTestContext.h"
#include "engine/core/Assert.h"
#include "engine/core/Transform.h"

using engine::Object;
using engine::Ref;
using testing_support::SceneTestContext;

namespace {

/// Runs what it is given from its Start and its first Update.
class Actor : public engine::Component {
public:
    std::function<void(Actor&)> onUpdate, onStart;
    void Start() override { Run(onStart); }
    void Update() override { Run(onUpdate); }

private:
    // The slot is emptied before the call, so a function runs once even if later frames follow.
    // The exchanged function lives on as a temporary until the call returns.
    void Run(std::function<void(Actor&)>& act) {
        if (act) std::exchange(act, nullptr)(*this);
    }
};

// Programmer errors stop at the call site with the file, the line and what went wrong.
TEST(AssertDeathTest, ProgrammerErrorsAbortWithTheirPlaceAndMessage) {
    // With asserts compiled out nothing would abort, and each EXPECT_DEATH would fail.
    if (!engine::assertsActive) GTEST_SKIP() << "asserts are compiled out of release builds";
    // This style starts the test binary anew for the child instead of only forking, which matters
    // as some cases start threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        std::function<void(SceneTestContext&)> act;
        const char* message;
    };
    const Case cases[] = {
        {"an empty handle dereferenced",
         [](SceneTestContext&) {
             Ref<Object> empty;
             (void)empty->Name();
         },
         R"(Ref\.h:[0-9]+: Ref: an empty handle dereferenced)"},
        {"a handle to a destroyed object dereferenced",
         [](SceneTestContext& ctx) {
             // A handle that once had a target fails with the same message as one that was never
             // filled: the destruction empties it.
             Ref<Object> gone(ctx.World().CreateObject("gone"));
             ctx.World().DestroyImmediate(*gone);
             (void)(*gone).Name();
         },
         "Ref: an empty handle dereferenced"},
        {"its own object destroyed at once from Update",
         [](SceneTestContext& ctx) {
             ctx.World().CreateObject("self").AddComponent<Actor>().onUpdate = [](Actor& a) {
                 a.GetWorld().DestroyImmediate(a.Owner());
             };
             ctx.Step();
         },
         R"(World\.cpp:[0-9]+: World: DestroyImmediate of an object whose handler is running)"},
        {"its parent destroyed at once from Start",
         [](SceneTestContext& ctx) {
             Object& parent = ctx.World().CreateObject("parent");
             Object& child = ctx.World().CreateObject("child", &parent.GetTransform());
             // The running handler belongs to the child, but destroying the parent would take the
             // child along, so the check has to look below the object it is given.
             child.AddComponent<Actor>().onStart = [&parent](Actor& a) {
                 a.GetWorld().DestroyImmediate(parent);
             };
             ctx.Step();
         },
         "World: DestroyImmediate of an object whose handler is running"},
        {"an object destroyed off the main thread",
         [](SceneTestContext& ctx) {
             Object& stray = ctx.World().CreateObject("stray");
             // Destroy only queues the removal, yet it is bound to the world's thread just as
             // Frame is.
             std::thread([&] { ctx.World().Destroy(stray); }).join();
         },
         R"(World\.cpp:[0-9]+: World: called off the thread that made it)"},
        {"a frame run off the main thread",
         [](SceneTestContext& ctx) { std::thread([&ctx] { ctx.World().Frame(0.02); }).join(); },
         "World: called off the thread that made it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The context is built inside the statement so that the world is made and broken in the
        // child process; there the child's main thread is the one that owns it.
        EXPECT_DEATH(
            {
                SceneTestContext ctx;
                c.act(ctx);
            },
            c.message);
    }
}

// What the asserts leave alone: removing other objects at once from a handler, and one's own object
// at the end of the frame.
TEST(Asserts, HandlersMayRemoveOtherObjectsAtOnceAndTheirOwnAtTheEndOfTheFrame) {
    SceneTestContext ctx;
    Ref<Object> other(ctx.World().CreateObject("other"));
    Ref<Object> self(ctx.World().CreateObject("self"));
    // The captured handles outlive the step. The action runs once, so other is not dereferenced
    // again after it has become empty.
    self->AddComponent<Actor>().onUpdate = [&](Actor& a) {
        a.GetWorld().DestroyImmediate(*other);
        a.GetWorld().Destroy(a.Owner());
    };
    ctx.Step();
    // One step covers both: other goes in the middle of Update, self in the removal that ends the
    // same frame.
    EXPECT_FALSE(other);
    EXPECT_FALSE(self);
}

}  // namespace
