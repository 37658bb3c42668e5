#include "engine/platform/TouchPoints.h"

#include "engine/core/Input.h"

namespace engine {

namespace {
// Touch pointer ids start here, apart from the mouse (0) and scripted taps (-1).
constexpr int kFirstTouchPointer = 1;
}  // namespace

void TouchPoints::Touch(Phase phase, long long finger, glm::vec2 at, Input& input) {
    position = at;
    int pointer = kFirstTouchPointer + int(finger & 0xffff);
    switch (phase) {
        case Phase::Move:
            break;
        case Phase::Down:
            fingers.insert(finger);
            input.AddPointerEvent({PointerEvent::Kind::Down, at, pointer});
            break;
        case Phase::Up:
            fingers.erase(finger);
            input.AddPointerEvent({PointerEvent::Kind::Up, at, pointer});
            break;
    }
}

}  // namespace engine
