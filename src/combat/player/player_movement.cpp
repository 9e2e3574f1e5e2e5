#include "combat/player/player_movement.h"

#include "combat/player/player_animation.h"
#include "engine/physics/body.h"
#include "foundation/channels/variables.h"

namespace rm {

void PlayerMovement::OnCreated() {
    Instance = this;
    playerAnim = Object().Find<PlayerAnimation>();
}

void PlayerMovement::OnStarted() {
    initialPositionY = bottomScreenHeightWorldUnit->Value() + initialPositionDistanceFromTop;
    const Vec3 place(0, initialPositionY, Object().Position().z);
    Object().SetPosition(place);
    // A body moves its object at the next physics step; pointing it at the same place keeps it from pulling back.
    if (rb) rb->MoveTo(place);
    playerPositionY->SetValue(initialPositionY);
    if (playerAnim) playerAnim->Walking();
}

void PlayerMovement::StartWalking() const {
    if (playerAnim) playerAnim->Walking();
}

void PlayerMovement::StopWalking() const {
    if (playerAnim) playerAnim->Idle();
}

}  // namespace rm
