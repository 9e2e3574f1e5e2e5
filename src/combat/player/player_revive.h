#pragma once

#include <string_view>
#include <vector>

#include "combat/damage/authored_damage_source.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "foundation/channels/game_event.h"

namespace rm {

class EnemyKillable;
class Player;
class PlayerAnimation;
class StatContainerSO;
class StatTypeSO;

/// Brings the hero back after his death, when the player takes the revive offer: alive again, the game at its pace,
/// invincible for a while, and a blast from the hero that hits every enemy on the stage once. This component is that
/// blast's source; the hero's health is refilled by the scene, not here.
class PlayerRevive final : public AuthoredDamageSource {
public:
    static constexpr std::string_view enemiesScene = "Gameplay_Enemies";
    /// The wait after an ad, in real time, while the game is still frozen.
    static constexpr float afterAdSeconds = 0.5f;
    /// How long the hero stays invincible: the length of his blink.
    static constexpr float invincibleSeconds = 2;

    Ref<Player> player;
    /// Blinks him while he cannot be hurt; without it the invincibility passes unseen.
    Ref<PlayerAnimation> playerAnimation;
    Ref<GameEvent> OnPlayerWillRevive;
    Ref<GameEvent> OnPlayerRevived;
    Ref<StatContainerSO> playerStatContainer;
    Ref<StatTypeSO> attackStatType;
    /// The blast's damage per point of attack.
    float playerDamageMultiplier = 1;

    PlayerRevive();

    /// Bound by the scene to the revive offer: by an ad, or at once.
    void Revive(bool byAd);
    void OnCompleteInvincibleAnimation() const;
    /// The active enemies of `scene`'s objects, in order.
    static std::vector<Ref<EnemyKillable>> FindEnemyKillableInScene(std::string_view scene);

private:
    Routine Revival(bool byAd);
    Routine Invincibility() const;
    void Blast();
};

}  // namespace rm
