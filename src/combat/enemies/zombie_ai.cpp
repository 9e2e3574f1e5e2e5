#include "combat/enemies/zombie_ai.h"

namespace rm {

void ZombieAI::OnLeavingWalkDown() {
    if (!CameFromASide()) return;
    Face(AttackingPoint().x - Object().LocalPosition().x >= 0 ? 1 : -1);
    if (animation) animation->PlayWalkSide();
}

void ZombieAI::OnArrived() {
    if (!IsRanged() || !CameFromASide()) return;
    // From the left quarter it faces right, towards the middle; from the right quarter, left.
    Face(SpawnPositionNormalized() < sideShare ? 1 : -1);
    if (animation) animation->PlayWalkSide();
}

void ZombieAI::Face(float sign) const {
    if (!visualTransform) return;
    Vec3 scale = visualTransform->LocalScale();
    scale.x = sign;
    visualTransform->SetLocalScale(scale);
}

}  // namespace rm
