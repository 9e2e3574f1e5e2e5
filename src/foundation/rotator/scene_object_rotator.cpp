/*
 * Keeps a yaw angle and shows it as the node's horizontal scale. A frame runs the start strategy
 * until it completes, then the spin left by a drag, then the pause and the swing back; the update
 * strategy moves only when none of these is under way. `RotateManually` sets the state that
 * `OnUpdate` works off after the drag ends. `Initialize` must come first.
 */
#include "foundation/rotator/scene_object_rotator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace rm {

namespace {

constexpr float halfTurn = 180;

}  // namespace

void SceneObjectRotator::Initialize() {
    // Set first, since `ShowYaw` draws nothing until it is true.
    _isInitialized = true;
    // 1 means that no swing back is pending; at 0 the update strategy would be held up.
    _toDefaultRotationCurveTime = 1;
    restWidth = std::abs(Object().LocalScale().x);
    SetItemHolderRotation(yaw);
}

SceneObjectRotator& SceneObjectRotator::SetItemHolderRotation(float degrees) {
    SetYaw(degrees);
    _lastValidRotation = degrees;
    return *this;
}

SceneObjectRotator& SceneObjectRotator::WithInitializationStrategy(std::unique_ptr<IStartStrategy> strategy) {
    _startStrategy = std::move(strategy);
    return *this;
}

SceneObjectRotator& SceneObjectRotator::WithUpdateStrategy(std::unique_ptr<IUpdateStrategy> strategy) {
    _updateStrategy = std::move(strategy);
    return *this;
}

void SceneObjectRotator::RotateManually(Vec3 delta) {
    if (!_isInitialized) {
        Log::Error("Before calling 'RotateManually' you should call Initialize first. ({})", Object().name);
        return;
    }
    if (_startStrategy && !_startStrategy->IsCompleted()) return;
    const float degrees = delta.x * _manualSensitivity;
    Turn(degrees);
    _isManuallyRotating = true;
    // Without a spin to end it, the swing back starts from where the finger lets go.
    if (!_inertia) _fromRotation = yaw;
    if (_inertia) {
        _isProcessingInertia = true;
        // A drag outside a frame (no time yet) turns but sets no speed, rather than an infinite one.
        if (Time::Delta() > 0) _manualRotationVelocity.x = degrees / Time::Delta();
    }
    if (_toDefaultRotation) {
        _toDefaultRotationCurveTime = 0;
        _currentHangTime = _toDefaultRotationHangTime;
    }
}

void SceneObjectRotator::SetYaw(float degrees) {
    // Folds the angle into -180 to 180, so 270 becomes -90.
    yaw = std::remainder(degrees, fullTurn);
    ShowYaw();
}

float SceneObjectRotator::BlendYaw(float from, float to, float t) {
    // From 170 to -170 the difference of -340 folds to 20, so halfway is 180, not 0.
    return from + std::remainder(to - from, fullTurn) * t;
}

void SceneObjectRotator::OnStarted() {
    if (!_initializeManually) Initialize();
}

void SceneObjectRotator::OnUpdate() {
    if (!_isInitialized) return;
    const float delta = Time::Delta();
    if (_startStrategy && !_startStrategy->IsCompleted()) {
        _startStrategy->Execute(*this);
        _lastValidRotation = yaw;
    }
    // Tested again, so the frame that completes the intro goes straight on to the steps below.
    if (_startStrategy && !_startStrategy->IsCompleted()) return;

    if (_inertia && !_isManuallyRotating && _isProcessingInertia) {
        // Decays per frame, not per second: at a rate of 0.95, a spin of 100 falls below 10 after
        // 45 frames.
        _manualRotationVelocity *= _inertiaDecayRate;
        Turn(_manualRotationVelocity.x * delta);
        if (std::abs(_manualRotationVelocity.x) < _inertiaCompleteThreshold) {
            _fromRotation = yaw;
            _isProcessingInertia = false;
        }
    }
    if (_toDefaultRotation && !_isManuallyRotating && !_isProcessingInertia && _toDefaultRotationCurveTime != 1) {
        _currentHangTime -= delta;
        if (_currentHangTime <= 0) {
            // The clamp makes the time land on exactly 1, which ends the swing.
            _toDefaultRotationCurveTime =
                std::clamp(_toDefaultRotationCurveTime + delta / _toDefaultRotationDuration, 0.f, 1.f);
            SetYaw(BlendYaw(_fromRotation, _lastValidRotation,
                            _toDefaultRotationAnimationCurve.Evaluate(_toDefaultRotationCurveTime)));
        }
    }
    if (_updateStrategy && !_updateStrategy->IsCompleted() && !_isManuallyRotating &&
        _toDefaultRotationCurveTime >= 1 && !_isProcessingInertia) {
        _updateStrategy->Execute(*this);
        // A swing back after a drag returns to where this motion had got to.
        _lastValidRotation = yaw;
    }
}

void SceneObjectRotator::ShowYaw() {
    if (!_isInitialized) return;
    Vec3 scale = Object().LocalScale();
    // At 60 degrees the node has half its rest width; at 180 it has full width, mirrored.
    scale.x = restWidth * std::cos(yaw * std::numbers::pi_v<float> / halfTurn);
    Object().SetLocalScale(scale);
}

}  // namespace rm
