#pragma once

#include <memory>

#include "engine/anim/curve.h"
#include "engine/scene/component.h"

namespace rm {

/// Turns an item on display about its vertical axis: the finger drags it, it spins on for a moment when let go, and
/// after a pause it swings back to where it rests. Its own motion comes from an optional start strategy (an intro
/// spin), then an optional update strategy. Everything runs in `OnUpdate` on scaled frame time.
///
/// The engine draws flat, so the turn is a yaw angle kept here, in degrees; the node shows it by its horizontal scale
/// following the angle's cosine, which mirrors the picture past 90 degrees.
class SceneObjectRotator final : public Component {
public:
    /// A motion that advances one frame at a time on the rotator it is given.
    class IStrategy {
    public:
        virtual ~IStrategy() = default;
        virtual bool IsCompleted() const = 0;
        virtual void Execute(SceneObjectRotator& target) = 0;
    };
    class IStartStrategy : public IStrategy {};
    class IUpdateStrategy : public IStrategy {};

    static constexpr float fullTurn = 360;
    static constexpr float defaultHangSeconds = 2;
    static constexpr float defaultSwingSeconds = 2;
    static constexpr float defaultSensitivity = 0.2f;
    static constexpr float defaultDecayRate = 0.95f;
    static constexpr float defaultCompleteThreshold = 10;

    bool _toDefaultRotation = false;
    float _toDefaultRotationHangTime = defaultHangSeconds;
    float _toDefaultRotationDuration = defaultSwingSeconds;
    Curve _toDefaultRotationAnimationCurve = Curve::Linear(0, 0, 1, 1);
    /// Degrees per interface unit of horizontal drag.
    float _manualSensitivity = defaultSensitivity;
    bool _inertia = false;
    /// Applied to the spin speed once a frame.
    float _inertiaDecayRate = defaultDecayRate;
    /// Degrees per second under which a spin ends.
    float _inertiaCompleteThreshold = defaultCompleteThreshold;
    bool _initializeManually = false;

    void Initialize();
    /// Makes `yaw` (degrees) the node's turn and its resting one.
    SceneObjectRotator& SetItemHolderRotation(float yaw);
    float GetItemHolderLastValidRotation() const { return _lastValidRotation; }
    SceneObjectRotator& WithInitializationStrategy(std::unique_ptr<IStartStrategy> strategy);
    SceneObjectRotator& WithUpdateStrategy(std::unique_ptr<IUpdateStrategy> strategy);

    /// Only `delta.x` turns the item.
    void RotateManually(Vec3 delta);
    void RotateManuallyEnd() { _isManuallyRotating = false; }

    bool IsManuallyRotating() const { return _isManuallyRotating; }
    bool IsProcessingInertia() const { return _isProcessingInertia; }
    float SpinSpeed() const { return _manualRotationVelocity.x; }

    /// The node's current turn, in degrees; for strategies.
    float Yaw() const { return yaw; }
    void SetYaw(float degrees);
    void Turn(float degrees) { SetYaw(yaw + degrees); }

    /// `from` blended towards `to` by `t` the short way round, in degrees.
    static float BlendYaw(float from, float to, float t);

private:
    void OnStarted() override;
    void OnUpdate() override;
    void ShowYaw();

    bool _isManuallyRotating = false;
    bool _isProcessingInertia = false;
    float _currentHangTime = 0;
    float _toDefaultRotationCurveTime = 0;
    float _lastValidRotation = 0;
    float _fromRotation = 0;
    Vec3 _manualRotationVelocity{0};
    std::unique_ptr<IUpdateStrategy> _updateStrategy;
    std::unique_ptr<IStartStrategy> _startStrategy;
    bool _isInitialized = false;

    float yaw = 0;
    /// The node's width at rest, which the cosine of the turn scales.
    float restWidth = 1;
};

}  // namespace rm
