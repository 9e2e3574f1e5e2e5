#pragma once

#include <cstdint>

#include "combat/pickups/pick_up.h"
#include "foundation/pools/object_pool_behaviour.h"

namespace rm {

class FloatVariable;

/// A drop of experience that comes to the hero by itself once he is near: it hangs still a moment, backs away from
/// him, then homes in and goes back to its pool as it reaches him.
class PickUpExperience final : public PickUp {
public:
    enum class State : std::int32_t { Hanging = 0, InBackAnimating = 1, MovingToPlayer = 2 };

    /// Collected closer than this.
    static constexpr float REACH_DISTANCE = 1.0f;
    /// It lies still while it is further than this above the hero.
    static constexpr float DISTANCE_TO_COLLECT = 6.0f;

    std::int32_t exp = 0;
    float movingToPlayerSpeed = 10;
    float hangTime = 1;
    float inBackDistance = 3;
    float inBackDuration = 0.25f;
    Ref<FloatVariable> playerPosX;
    Ref<FloatVariable> playerPosY;
    Ref<ObjectPoolBehaviourChannel<PickUp>> pickupChannel;

    State CurrentState() const { return currentState; }
    /// Homes in at once when the hero is out of reach, else hangs first.
    void CalculateInitialState();

private:
    void OnEnabled() override;
    void OnUpdate() override;

    Vec3 PlayerPosition() const;
    bool IsOutOfRange(Vec3 player) const;
    void Hang(Vec3 player);
    void BackAway();
    void MoveToPlayer(Vec3 player);

    float hangTimeCounter = 0;
    float inBackTimeCounter = 0;
    Vec3 initialPosition{0};
    Vec3 directionToPlayer{0};
    Vec3 inBackPosition{0};
    State currentState = State::Hanging;
};

}  // namespace rm
