#include "combat/skills/skill_damage_aura.h"

#include <algorithm>

#include "combat/damage/killable_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

namespace rm {

void SkillDamageAura::OnCreated() {
    killableObjectsInRange.reserve(initialOccupantCapacity);
}

void SkillDamageAura::OnUsingUpdate() {
    if (objectToFollow) Object().SetPosition(objectToFollow->Position());
    // One that died here, or went back to its pool, must not be hit again when it comes back elsewhere.
    std::erase_if(killableObjectsInRange, [](const Ref<KillableObject>& occupant) {
        return !occupant || !occupant->Object().IsActiveInHierarchy() ||
               occupant->GetState() == KillableObject::State::DEAD;
    });
    if (Time::Now() < nextDamageTime) return;
    // A copy: a hit may kill an occupant, whose leaving changes the list.
    const std::vector<Ref<KillableObject>> occupants = killableObjectsInRange;
    for (const Ref<KillableObject>& occupant : occupants) {
        if (occupant) Hit(*occupant, Object().Position(), Vec3(0));
    }
    nextDamageTime = Time::Now() + damageInterval;
}

void SkillDamageAura::OnTriggerEnter(Collider& other) {
    if (const Ref<KillableObject> killable = other.Object().Find<KillableObject>()) {
        killableObjectsInRange.push_back(killable);
    }
}

void SkillDamageAura::OnTriggerExit(Collider& other) {
    const Ref<KillableObject> killable = other.Object().Find<KillableObject>();
    const auto found = std::ranges::find(killableObjectsInRange, killable);
    if (killable && found != killableObjectsInRange.end()) killableObjectsInRange.erase(found);
}

void SkillDamageAura::Show(bool shown) {
    if (spriteRenderer) spriteRenderer->SetEnabled(shown);
    if (col) col->SetEnabled(shown);
    // Whoever stood in it when it ended is not in it the next time it is cast.
    if (!shown) killableObjectsInRange.clear();
}

}  // namespace rm
