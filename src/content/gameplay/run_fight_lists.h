#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rm {

class BattleSpeedUpUI;
class DayNightCycleUI;
class EmoteUI;
class HealthComponent;
class HealthUI;
class PlayerAnimation;
class PlayerBattleSystem;
class PlayerBuffProcessor;
class PlayerRevive;
class PlayerSkill;
class RevivalBlinkUI;
class StageController;
class StageEndRunMain;
class StageOverUI;
class StatTabHealthUI;

/// The gameplay scene's answers to a fight and to the run's two endings, each list in the one order the run relies
/// on. The stage events call `OnFightStart` as their fight begins (never earlier: the hero's skills are prepared from
/// the items placed by then) and `OnFightEnd` once it is won. The hero's death channels call the death list, the
/// revive offer the revive list, and the last event's end or a refused revive the ending: whichever comes first
/// closes the run, and the other and any later revive offer are ignored.
class RunFightLists final : public Component {
public:
    /// How long the day-cycle display takes to slide out of the fight's way and back.
    static constexpr float cycleDisplaySlideSeconds = 0.5f;

    Ref<HealthComponent> heroHealth;
    Ref<PlayerBattleSystem> battle;
    Ref<PlayerSkill> skills;
    Ref<PlayerBuffProcessor> buffs;
    Ref<PlayerAnimation> animation;
    Ref<PlayerRevive> revive;
    Ref<EmoteUI> emotes;
    Ref<StageController> stage;
    Ref<BattleSpeedUpUI> speedUp;
    Ref<HealthUI> healthBar;
    Ref<StatTabHealthUI> healthTab;
    Ref<RevivalBlinkUI> revivalBlink;
    /// May be empty: the display is the day side's.
    Ref<DayNightCycleUI> cycleDisplay;
    Ref<StageOverUI> stageOver;
    Ref<StageEndRunMain> endRun;

    /// The fight's start and end, for every kind of fight.
    void OnFightStart();
    void OnFightEnd();

    /// The hero has fallen: he stops fighting, and time keeps whatever pace it had.
    void OnHeroKilled();
    /// His fall has played out: the revive is offered, unless the run has already ended.
    void OnHeroDown();
    /// The player watched the ad: he stands up again.
    void OnHeroContinuedByAd();
    /// He is back on his feet and fights on.
    void OnHeroWillRevive();

    /// The run's last event has ended: the run is won, unless it is already over.
    void OnLastEventEnded();
};

}  // namespace rm
