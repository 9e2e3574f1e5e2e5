/*
 * Takes an experience drop through its states, one step a frame: it hangs, backs away in a
 * straight line, then homes in until it is released to its pool. The hero's position comes from
 * two shared variables, with z at 0. While he is out of range the update returns early, so the
 * drop and its timers stand still in whatever state they are. Enabling resets the state, so
 * `CalculateInitialState` counts only when called after that.
 */
#include "combat/pickups/pick_up_experience.h"

#include <algorithm>

#include "engine/time/time.h"
#include "foundation/channels/variables.h"

namespace rm {
namespace {

constexpr float shortestDirection = 1e-5f;

}  // namespace

void PickUpExperience::CalculateInitialState() {
    currentState = IsOutOfRange(PlayerPosition()) ? State::MovingToPlayer : State::Hanging;
}

void PickUpExperience::OnEnabled() {
    // A drop taken again from its pool starts over, rather than homing in at once as its last life ended.
    currentState = State::Hanging;
    inBackTimeCounter = 0;
    hangTimeCounter = hangTime;
}

Vec3 PickUpExperience::PlayerPosition() const {
    return {playerPosX->Value(), playerPosY->Value(), 0};
}

bool PickUpExperience::IsOutOfRange(Vec3 player) const {
    // Only height matters, not sideways distance: a drop at y 10 is out of range while the hero is
    // below y 4, and never once he has passed it.
    return player.y < Object().Position().y - DISTANCE_TO_COLLECT;
}

void PickUpExperience::OnUpdate() {
    const Vec3 player = PlayerPosition();
    if (IsOutOfRange(player)) return;
    switch (currentState) {
        case State::Hanging: Hang(player); break;
        case State::InBackAnimating: BackAway(); break;
        case State::MovingToPlayer: MoveToPlayer(player); break;
    }
}

void PickUpExperience::Hang(Vec3 player) {
    hangTimeCounter -= Time::Delta();
    if (hangTimeCounter > 0) return;
    initialPosition = Object().Position();
    const Vec3 toPlayer = player - initialPosition;
    const float length = glm::length(toPlayer);
    // A drop lying on the hero gets a zero direction instead of a division by zero, and so backs
    // away by nothing.
    directionToPlayer = length < shortestDirection ? Vec3(0) : toPlayer / length;
    inBackPosition = initialPosition - directionToPlayer * inBackDistance;
    currentState = State::InBackAnimating;
}

void PickUpExperience::BackAway() {
    inBackTimeCounter += Time::Delta();
    // Clamped so that a long frame stops at `inBackPosition` rather than beyond it.
    const float t = std::clamp(inBackTimeCounter / inBackDuration, 0.0f, 1.0f);
    Object().SetPosition(initialPosition + (inBackPosition - initialPosition) * t);
    if (t >= 1) currentState = State::MovingToPlayer;
}

void PickUpExperience::MoveToPlayer(Vec3 player) {
    Object().SetPosition(MoveTowards(Object().Position(), player, movingToPlayerSpeed * Time::Delta()));
    if (glm::length(Object().Position() - player) < REACH_DISTANCE) pickupChannel->Pool()->Release(*this);
}

}  // namespace rm
