#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace rm {

class BackpackUI;
class BattleEventUI;
class BattleItemsActivationUI;
class DayEventMainUI;
class DayLogManager;
class EnemySpawner;
class ExpeditionScavengePanel;
class GOModuleOutcomeSlot;
class InGameCurrencyUI;
class OutcomeModifier;
class PlayerBattleHero;
class Scene;
class SceneObject;
class StageController;

/// Joins the run's day to the stage events that the stage makes for it. The events are made from their templates
/// when the scene is created, before this is, so this hands each its screens and hero then, before any starts: the
/// battle its panel, backpack, counter, hero and spawner, the expedition its panels and the scavenge its hero, the
/// walk and the meeting the channel that re-arms the advance button. Afterwards it answers what those events and
/// screens announce: the night's three moments, the hero stopping and walking on, a sold scavenge item, a choice's
/// chip, and the items the hero is ready to fight with.
///
/// The enemies' spawner lives in the run's last scene, which loads after this one; the battle is given it then.
class RunDayWiring final : public Component {
public:
    /// The scavenge hurries the hero to its container as the battle does to its chest.
    static constexpr float scavengeRunTimeScale = 2;

    Ref<StageController> controller;
    Ref<DayEventMainUI> dayScreen;
    Ref<DayLogManager> dayLog;
    Ref<BackpackUI> backpack;
    Ref<BattleEventUI> battlePanel;
    Ref<BattleItemsActivationUI> itemsBar;
    Ref<ExpeditionScavengePanel> scavengePanel;
    Ref<PlayerBattleHero> hero;
    /// The run's coin counter on the heads-up display; the one made last when the scene names none.
    Ref<InGameCurrencyUI> coinCounter;

    /// The end of a walk or a meeting, which leave the advance button as it was when they began.
    void RearmAdvanceButton();
    // The night.
    void WillEndDay();
    void FallAsleep();
    void WakeUp();
    void HeroStops();
    void HeroWalksOn();

private:
    void OnCreated() override;

    void WireBattles();
    void WireExpeditions();
    void WireNights();
    void WireQuickEvents();
    void OnSceneLoaded(Scene& scene);
    void HandSpawner(const Ref<EnemySpawner>& spawner);
    Ref<InGameCurrencyUI> CoinCounter() const;

    void OnHeroPreparedToFight();
    void OnScavengeStarted();
    void OnPropArrived();
    void OnScavengeEnding();
    void OnHeroLeaves(std::optional<bool> succeeded);
    void OnPropApproaching(const Ref<SceneObject>& prop);
    void OnSellItem(int amount, Vec3 from, float spawnRadius);
    void OnFillOutcomeChip(GOModuleOutcomeSlot& slot, const Ref<OutcomeModifier>& modifier);
    void ApplyOutcome(const Ref<OutcomeModifier>& modifier, Vec3 from);
};

}  // namespace rm
