/*
 * Runs a countdown in fixed steps: StartCountDown sets the totals, Update decides when a step is
 * due, and CountDown takes it and finishes the run.
 */
#include "game/run/CountDownProcessing.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void CountDownProcessing::Start() {
    TakeFirstChildAsBackground();
}

void CountDownProcessing::TakeFirstChildAsBackground() {
    engine::Transform& own = GetTransform();
    bg = own.ChildCount() > 0 ? &own.GetChild(0)->Owner() : nullptr;
}

void CountDownProcessing::StartCountDown(float t) {
    if (countingDown) {
        IncreaseTime(t);
        return;
    }
    if (!bg) TakeFirstChildAsBackground();
    if (bg) bg->SetActive(true);
    allTime = t;
    currentTime = t;
    if (imgValue) imgValue->SetFillAmount(1);
    countingDown = true;
    // Zero makes the first step due at the next Update, whatever the clock reads.
    nextTime = 0;
}

void CountDownProcessing::IncreaseTime(float t) {
    // Both values grow, so the fill jumps up: 2 of 5 seconds left plus 3 gives 5 of 8, from 0.4 to
    // 0.625.
    allTime += t;
    currentTime += t;
}

void CountDownProcessing::Update() {
    if (!countingDown) return;
    double now = GetWorld().GetTime().time;
    if (now + clockTolerance < nextTime) return;
    CountDown();
    nextTime = now + timeStep;
}

void CountDownProcessing::CountDown() {
    currentTime -= timeStep;
    float r = currentTime / allTime;
    if (r > 0) {
        if (imgValue) imgValue->SetFillAmount(r);
        return;
    }
    if (bg) bg->SetActive(false);
    // The callback is moved out and the state cleared before the call, so it can set a new
    // onCompletion and start a fresh countdown instead of lengthening this one.
    auto done = std::move(onCompletion);
    onCompletion = nullptr;
    countingDown = false;
    if (done) done();
}

void CountDownProcessing::Reflect(engine::TypeBuilder<CountDownProcessing>& type) {
    type.Field("imgValue", &CountDownProcessing::imgValue)
        .Field("timeStep", &CountDownProcessing::timeStep)
        .Field("bg", &CountDownProcessing::bg);
}

}  // namespace game
