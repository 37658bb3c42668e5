#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Desktop.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace testing_support {

/// A world drawn by the real renderer into a small offscreen (or Xvfb) window, with a camera at the
/// origin looking along +z. Tests skip, saying why, when no GL window can be opened. A fixture may
/// set another size in its constructor.
class WindowScene : public ::testing::Test {
protected:
    int width = 180;
    int height = 320;

    void SetUp() override {
        engine::SdlWindow::PreferOffscreenWithoutDisplay();
        engine::DesktopOptions options;
        options.audio = false;
        options.window = {"window test", width, height, false, false, false};
        std::string whyNot;
        desktop = engine::Desktop::Open(world, options, whyNot);
        if (!desktop)
            GTEST_SKIP() << "no GL window here (" << whyNot << "); run under xvfb-run -a or with Mesa";
        engine::Object& eye = world.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        camera = &eye.AddComponent<engine::Camera>();
        settings = &world.CreateObject("Render Settings").AddComponent<engine::RenderSettings>();
    }
    void TearDown() override { desktop.reset(); }

    /// A frame drawn and read back.
    engine::FrameImage Draw() {
        desktop->Pump();
        world.Frame(1.0 / 60);
        engine::FrameImage image = desktop->Capture();
        desktop->Present();
        return image;
    }
    engine::MeshRenderer& AddShape(std::string name, engine::MeshRenderer::MeshKind kind, glm::vec3 position,
                                   glm::vec3 scale, std::shared_ptr<engine::Material> material) {
        engine::Object& o = world.CreateObject(std::move(name));
        o.GetTransform().SetLocalPosition(position);
        o.GetTransform().SetLocalScale(scale);
        auto& r = o.AddComponent<engine::MeshRenderer>();
        r.mesh = kind;
        r.SetSharedMaterial(std::move(material));
        return r;
    }

    engine::World world;
    std::unique_ptr<engine::Desktop> desktop;
    engine::Camera* camera = nullptr;
    engine::RenderSettings* settings = nullptr;
};

/// Colour distance, 0..about 1.7.
inline float Distance(glm::vec4 a, glm::vec4 b) {
    return glm::length(glm::vec3(a) - glm::vec3(b));
}

}  // namespace testing_support
