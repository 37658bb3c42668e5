#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/TemporaryFolder.h"
#include "app/android/AndroidSession.h"
#include "engine/core/Log.h"
#include "engine/platform/jni/JavaString.h"
#include "engine/scene/SceneManager.h"
#include "jni/JavaVmEnvironment.h"

namespace {

using testing_support::TestJniEnv;

// Slashes instead of dots, the form JNI's FindClass expects.
constexpr const char* standIn = "com/stackrise/fixture/StandInActivity";
// MotionEvent's masked actions.
constexpr int actionDown = 0, actionUp = 1, actionMove = 2, actionCancel = 3, actionPointerDown = 5,
              actionPointerUp = 6;

// A pbuffer GLES 3 context on Mesa's surfaceless platform, current on the calling thread (the
// stand-in GL thread), as the GL view makes one for its thread.
jboolean JNICALL MakeCurrent(JNIEnv*, jclass, jint width, jint height) {
    // The surfaceless platform needs no window system, so the tests can run on a machine without a
    // display.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return JNI_FALSE;
    const EGLint configWanted[] = {EGL_SURFACE_TYPE,
                                   EGL_PBUFFER_BIT,
                                   EGL_RENDERABLE_TYPE,
                                   EGL_OPENGL_ES3_BIT,
                                   EGL_RED_SIZE,
                                   8,
                                   EGL_GREEN_SIZE,
                                   8,
                                   EGL_BLUE_SIZE,
                                   8,
                                   EGL_DEPTH_SIZE,
                                   16,
                                   EGL_NONE};
    EGLConfig config;
    EGLint found = 0;
    // eglChooseConfig also succeeds when no configuration matches, so the count has to be checked
    // before config is used.
    if (!eglChooseConfig(display, configWanted, &config, 1, &found) || found == 0) return JNI_FALSE;
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    // The bound API decides which kind of context eglCreateContext makes, and it is a setting of
    // the current thread, so it is bound here, before the context is created.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    if (surface == EGL_NO_SURFACE || context == EGL_NO_CONTEXT) return JNI_FALSE;
    return eglMakeCurrent(display, surface, surface, context) ? JNI_TRUE : JNI_FALSE;
}

class NativeGameTest : public testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        folder = app::TemporaryFolder::Make("stackrise-android-", problem);
        ASSERT_TRUE(folder) << problem;
        JNIEnv& env = TestJniEnv();
        jclass gl = env.FindClass("com/stackrise/fixture/TestGl");
        ASSERT_TRUE(gl);
        // The signature must agree with MakeCurrent: two ints in, a boolean out. The casts are
        // needed because JNINativeMethod declares its strings as non-const. Registration happens
        // before a test can launch, since calling a Java native method that has no implementation
        // bound throws.
        JNINativeMethod method{const_cast<char*>("makeCurrent"), const_cast<char*>("(II)Z"),
                               reinterpret_cast<void*>(&MakeCurrent)};
        ASSERT_EQ(env.RegisterNatives(gl, &method, 1), JNI_OK);
        env.DeleteLocalRef(gl);
    }

    void TearDown() override {
        if (launched) Call<void>("stop", "()V");
    }

    /// Calls `static R name(args)` of the stand-in activity; a Java exception fails the test.
    template <class R, class... A>
    R Call(const char* name, const char* signature, A... args) {
        JNIEnv& env = TestJniEnv();
        jclass type = env.FindClass(standIn);
        jmethodID id = env.GetStaticMethodID(type, name, signature);
        auto check = [&] {
            if (!env.ExceptionCheck()) return;
            env.ExceptionDescribe();
            env.ExceptionClear();
            ADD_FAILURE() << "Java exception in " << name;
        };
        // A failed class or method lookup leaves an exception pending, and JNI allows few calls in
        // that state, so it is reported and cleared at this point.
        check();
        if constexpr (std::is_void_v<R>) {
            env.CallStaticVoidMethod(type, id, args...);
            check();
            env.DeleteLocalRef(type);
        } else {
            // JNI has a separate call function per return type, so R selects one at compile time.
            // Only jboolean, jlong and jint are handled; another type needs its own line here, or
            // no Java method is called and the zero value comes back.
            R result{};
            if constexpr (std::is_same_v<R, jboolean>)
                result = env.CallStaticBooleanMethod(type, id, args...);
            if constexpr (std::is_same_v<R, jlong>) result = env.CallStaticLongMethod(type, id, args...);
            if constexpr (std::is_same_v<R, jint>) result = env.CallStaticIntMethod(type, id, args...);
            check();
            env.DeleteLocalRef(type);
            return result;
        }
    }

    /// Starts the game through the stand-in; whether it draws.
    bool Launch(int width, int height, const std::filesystem::path& data,
                const std::filesystem::path& assetsDir = STACKRISE_TEST_ASSETS) {
        JNIEnv& env = TestJniEnv();
        jstring assets = engine::ToJava(env, assetsDir.string());
        jstring dataDir = engine::ToJava(env, data.string());
        // The sizes are cast to jint because the arguments pass through C varargs, where nothing
        // converts them to the types named in the signature.
        bool drawing = Call<jboolean>("launch", "(Ljava/lang/String;Ljava/lang/String;II)Z", assets, dataDir,
                                      jint(width), jint(height)) == JNI_TRUE;
        env.DeleteLocalRef(assets);
        env.DeleteLocalRef(dataDir);
        // Set even when the launch reports failure, so TearDown still sends the stop.
        launched = true;
        return drawing;
    }
    bool Launch(int width = 1080, int height = 1920) {
        return Launch(width, height, folder->Path() / "data");
    }

    // Java holds the native session as a long, and zero becomes a null pointer. The pointer is
    // borrowed, not owned by the test. It is asked for anew on each call, so World() follows a
    // relaunch, but World() must not be used while there is no session.
    app::AndroidSession* Session() {
        return reinterpret_cast<app::AndroidSession*>(
            static_cast<std::intptr_t>(Call<jlong>("session", "()J")));
    }
    engine::World& World() { return Session()->World(); }

    void Frames(int count) { Call<void>("frames", "(I)V", jint(count)); }

    // Positions are in surface pixels with y growing downwards, while the engine's view has y
    // growing upwards.
    struct Pointer {
        int id;
        float x, y;
    };
    /// A motion event as the view reports it: every pointer that is down, and the one that changes.
    void Motion(int action, int actionIndex, const std::vector<Pointer>& pointers) {
        JNIEnv& env = TestJniEnv();
        jsize n = jsize(pointers.size());
        jintArray ids = env.NewIntArray(n);
        jfloatArray xs = env.NewFloatArray(n);
        jfloatArray ys = env.NewFloatArray(n);
        // The three arrays run in parallel: entry i of each describes the same pointer. The action
        // index refers to this position, not to the pointer's id.
        for (jsize i = 0; i < n; ++i) {
            jint id = pointers[std::size_t(i)].id;
            jfloat x = pointers[std::size_t(i)].x, y = pointers[std::size_t(i)].y;
            env.SetIntArrayRegion(ids, i, 1, &id);
            env.SetFloatArrayRegion(xs, i, 1, &x);
            env.SetFloatArrayRegion(ys, i, 1, &y);
        }
        Call<void>("motion", "(II[I[F[F)V", jint(action), jint(actionIndex), ids, xs, ys);
        env.DeleteLocalRef(ids);
        env.DeleteLocalRef(xs);
        env.DeleteLocalRef(ys);
    }

    bool ChannelGot(const std::string& message) {
        auto all = testing_support::CallStaticStrings(standIn, "channelMessages");
        // Compares whole messages, so a message that merely begins with the wanted text does not
        // count.
        return std::find(all.begin(), all.end(), message) != all.end();
    }

    std::unique_ptr<app::TemporaryFolder> folder;
    bool launched = false;
};

TEST_F(NativeGameTest, TheLoadedLibraryStartsTheGameOnTheViewsThreadAndDrawsItsFrames) {
    // Created before the launch so that lines logged during start-up can be found as well.
    engine::MemoryLogSink log;
    EXPECT_TRUE(Launch());
    ASSERT_NE(Session(), nullptr);
    Frames(3);
    EXPECT_EQ(World().GetTime().frameCount, 3u);
    EXPECT_EQ(World().Scenes().Current().buildIndex, 0);
    EXPECT_EQ(World().Screen().width, 1080);
    EXPECT_EQ(World().Screen().height, 1920);
    // The game's channel reaches the host app's SDK through the activity's channel host.
    Frames(30);
    EXPECT_TRUE(ChannelGot("1:")) << "no login was asked of the channel";
    // Its answer comes back to the game's receiver.
    EXPECT_TRUE(log.Contains("Login 登录调用成功"));
}

TEST_F(NativeGameTest, TouchesHoldTheFingerAtTheirPointOfTheView) {
    struct Case {
        int width, height;
        Pointer touch;
        glm::vec2 inView;
    };
    // The first touch only flips its y: 1920 - 300 = 1620. In the second, the 9:16 view is 1080 *
    // 1080 / 1920 = 607.5 wide, rounded to 608, and starts at (1920 - 608) / 2 = 656. So x becomes
    // 700 - 656 = 44, and y becomes 1080 - 80 = 1000.
    const Case cases[] = {
        {1080, 1920, {0, 100, 300}, {100, 1620}},
        // A landscape surface shows the portrait view as a centred column 608 pixels wide.
        {1920, 1080, {3, 700, 80}, {700 - 656, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // Each case has its own data folder, named by its width, so no saved values pass from one
        // game to the next.
        Launch(c.width, c.height, folder->Path() / std::to_string(c.width));
        Motion(actionDown, 0, {c.touch});
        Frames(1);
        engine::Input& input = World().Input();
        EXPECT_TRUE(input.PointerHeld());
        EXPECT_EQ(input.PointerPosition(), c.inView);
        ASSERT_EQ(input.PointerEvents().size(), 1u);
        EXPECT_EQ(input.PointerEvents()[0].kind, engine::PointerEvent::Kind::Down);
        EXPECT_EQ(input.PointerEvents()[0].position, c.inView);
        Motion(actionUp, 0, {c.touch});
        Frames(1);
        EXPECT_FALSE(World().Input().PointerHeld());
        // A single event here also shows that the Down of the frame before is no longer in the
        // list.
        ASSERT_EQ(World().Input().PointerEvents().size(), 1u);
        EXPECT_EQ(World().Input().PointerEvents()[0].kind, engine::PointerEvent::Kind::Up);
        Call<void>("stop", "()V");
    }
    // Each case has stopped its own game, so TearDown must not stop once more.
    launched = false;
}

TEST_F(NativeGameTest, TheFingerIsHeldWhileAnyPointerIsDownAndACancelLetsGoOfAll) {
    Launch();
    const Pointer first{0, 100, 100}, second{1, 500, 500};
    struct Step {
        int action, index;
        std::vector<Pointer> pointers;
        bool held;
    };
    // The third step lifts the first finger while the second stays down. The lifted pointer is
    // still listed in that event and is gone from the next one, where the pointer with id 1 moves
    // to index 0. The last two steps put two fingers down again, and one cancel releases both.
    const Step steps[] = {
        {actionDown, 0, {first}, true},
        {actionPointerDown, 1, {first, second}, true},
        {actionPointerUp, 0, {first, second}, true},
        {actionMove, 0, {second}, true},
        {actionUp, 0, {second}, false},
        {actionDown, 0, {first}, true},
        {actionPointerDown, 1, {first, second}, true},
        {actionCancel, 0, {first, second}, false},
    };
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(n++);
        Motion(step.action, step.index, step.pointers);
        Frames(1);
        EXPECT_EQ(World().Input().PointerHeld(), step.held);
    }
}

TEST_F(NativeGameTest, APauseStopsTheFramesAndLetsGoOfTheFinger) {
    Launch();
    Frames(2);
    Motion(actionDown, 0, {{0, 540, 960}});
    Frames(1);
    ASSERT_TRUE(World().Input().PointerHeld());
    Call<void>("pause", "()V");
    // The view may still ask for frames until it stops; none runs while paused.
    Frames(5);
    // Two frames before the touch and one after it make three; the five asked for during the pause
    // add none.
    EXPECT_EQ(World().GetTime().frameCount, 3u);
    Call<void>("resume", "()V");
    Frames(1);
    EXPECT_EQ(World().GetTime().frameCount, 4u);
    EXPECT_FALSE(World().Input().PointerHeld()) << "the release while away never came, the finger is let go";
}

TEST_F(NativeGameTest, ANewGlContextGetsANewRendererAndTheGameGoesOn) {
    ASSERT_TRUE(Launch());
    // Kept only to compare addresses later: the same pointer means the session outlived the change
    // of surface.
    app::AndroidSession* session = Session();
    Frames(3);
    Call<void>("pause", "()V");
    Call<void>("resume", "()V");
    EXPECT_TRUE(Call<jboolean>("newSurface", "(II)Z", jint(720), jint(1280)));
    Frames(3);
    EXPECT_EQ(Session(), session) << "the same game goes on";
    // Three frames before and three after: the count carries on instead of starting again at zero.
    EXPECT_EQ(World().GetTime().frameCount, 6u);
    EXPECT_EQ(World().Screen().width, 720);
}

TEST_F(NativeGameTest, TheBackKeyAsksTheChannelForTheExit) {
    Launch();
    Frames(5);
    Call<void>("back", "()V");
    // The key press reaches the game's input with the next frame, so one has to run before KeyDown
    // is checked.
    Frames(1);
    EXPECT_TRUE(World().Input().KeyDown(engine::KeyCode::Escape));
    EXPECT_TRUE(ChannelGot("8:"));
    EXPECT_EQ(Call<jint>("exits", "()I"), 1);
}

TEST_F(NativeGameTest, AGameThatCannotStartSaysWhyAndTheAppsLaterCallsDoNothing) {
    // A regular file stands where a parent folder would be needed, so the data folder below it
    // cannot be created.
    std::filesystem::path file = folder->Path() / "a-file";
    std::ofstream(file) << "not a folder";
    struct Case {
        const char* what;
        std::filesystem::path data, assets;
        const char* why;
    };
    const Case cases[] = {
        {"no folder for the saved values", file / "data", STACKRISE_TEST_ASSETS, "no data folder"},
        {"no assets", folder->Path() / "data", folder->Path() / "no-assets", "no start-up scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh sink per case, so the second reason cannot be matched by lines from the first.
        engine::MemoryLogSink log;
        EXPECT_FALSE(Launch(1080, 1920, c.data, c.assets));
        EXPECT_EQ(Session(), nullptr);
        EXPECT_TRUE(log.Contains(std::string("the game does not start: ") + c.why));
        // With no session behind them, these calls must simply return. Call turns a Java exception
        // into a test failure, so no further check is needed.
        Motion(actionDown, 0, {{0, 10, 10}});
        Frames(2);
        Call<void>("back", "()V");
        Call<void>("stop", "()V");
    }
    // The loop already sent the stop for each case, so TearDown skips it.
    launched = false;
}

}  // namespace
