/*
 * Advances the game by one frame, with input ahead of physics and physics ahead of updates, so
 * each stage sees what the earlier ones did. Starts run twice, the second time just before the
 * sweep.
 */
#include "engine/frame_loop.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/routine/routines.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"

namespace rm {

void FrameLoop::RunFrame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    Audio::Update();
    Scenes::RunOperations();
    Lifecycle::RunStarts();
    Pointer::Dispatch();
    Keyboard::Dispatch();

    RunPhysics();

    Lifecycle::RunUpdates();
    Tweens::Update();

    Routines::Resume(Routines::Phase::Update);
    Animator::RunAll();

    Lifecycle::RunLateUpdates();
    Renderer::UpdateVisibility();

    Routines::Resume(Routines::Phase::EndOfFrame);
    Lifecycle::RunStarts();
    Lifecycle::Sweep();
}

void FrameLoop::RunPhysics() {
    // Time left over for later frames. With a step of 0.25 and frames of 0.375, the first frame
    // runs one step and leaves 0.125, the next runs two and leaves 0.
    static double unsimulated = 0;
    // Code called within a step reads the fixed step as its delta; the frame's own is put back for
    // the updates.
    const float frameDelta = std::exchange(Time::delta, Time::physicsStep);
    for (unsimulated += frameDelta; unsimulated >= Time::physicsStep; unsimulated -= Time::physicsStep) {
        Lifecycle::RunPhysicsStep();
        Physics::Step();
    }
    Time::delta = frameDelta;
}

}  // namespace rm
