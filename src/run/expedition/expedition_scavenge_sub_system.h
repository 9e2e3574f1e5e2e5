#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "foundation/channels/variables.h"
#include "run/expedition/i_expedition_scavenge_panel.h"
#include "run/expedition/stage_system_expedition_sub_system.h"
#include "run/outcomes/outcome_modifier.h"

namespace rm {

class Animator;
class AudioCueSO;
class ExpeditionScavengeSO;
class MergeSystemRuntime;
class PlayerGameplayItemLoadoutSO;
class SpriteRenderer;
class StageSystemConfigExpedition;
class WorldText;

/// The expedition that finds a container on the road. The hero runs while the container comes down one side of the
/// road to meet him; there the player leaves it or tries it. A try succeeds by the container's chance, always on
/// the first stage, and the container opens on the player's tap into an item from the stage's loadout, raised by
/// the luck drawn, sometimes with an extra item that an ad unlocks; a failed try costs one of the container's
/// failures. Every way ends with the container sinking away behind the hero.
///
/// The hero and the road take part through the events below, which the gameplay scene wires; the day-event screen's
/// scavenge panel plays the choices, the log and the backpack.
class ExpeditionScavengeSubSystem final : public StageSystemExpeditionSubSystem {
public:
    static constexpr float propSideX = 2.1f;
    /// Units a second, in and out.
    static constexpr float propSpeed = 4;
    static constexpr float propStartAboveTop = 2;
    static constexpr float propStopAbovePlayer = 2;
    static constexpr float propSinkDistance = 8;
    static constexpr float scanSeconds = 1;
    static constexpr float successTextRise = 1;
    static constexpr float successTextSeconds = 1;
    /// Where the loot starts along the staging row: the item first, any ad offer after it.
    static constexpr int itemPosition = -10;
    static constexpr int adOfferPosition = 10;
    /// Below this many placed items an ad offer is always an item one tier up.
    static constexpr int placedItemsForAnyAdOffer = 3;
    /// Cell pieces of three cells that a grid can take.
    static constexpr int threePieceCells = 3;

    /// Raised at every step of the container's way in; the hero's looks follow it.
    static inline Event<Ref<SceneObject>> OnPropIsApproachingPlayer;

    /// The scavenge begins: the hero's start emote, and his run at double speed.
    Event<> OnScavengeStarted;
    /// The container has reached him: the run stops, the road stands still and the hero stops walking.
    Event<> OnPropArrived;
    /// The scavenge is over: the road moves again and the hero walks on.
    Event<> OnScavengeEnding;
    /// The hero's leaving emote: for a success or a failure after a try, none when the container was left alone.
    Event<std::optional<bool>> OnHeroLeaves;

    Ref<CustomVariables::StageSOVariable> currentStageSO;
    Ref<SpriteRenderer> propSpriteRenderer;
    Ref<WorldText> propScanSuccessText;
    /// Plays the container opening, "ExpeditionContainerOpenL" or "ExpeditionContainerOpenR" by its side; the clips
    /// end in `ContainerAnimationComplete`.
    Ref<Animator> propSuccessItemAnimator;
    Ref<AudioCueSO> propScanAudioCueSO;
    Ref<FloatVariable> topScreenHeightWorldUnit;
    Ref<FloatVariable> playerPositionY;
    Ref<IExpeditionScavengePanel> scavengePanel;

    void StartSubSystem(DayStage dayStage, int currentDay) override;
    void EndSubSystem() override;
    /// The end of the opening clip: the container may now be looked into.
    void ContainerAnimationComplete();

    // The player's answers and taps; public for the panel's buttons.
    void Ignore();
    void Try();
    void Open();

    /// The loot of one opening, drawn from the loadout as the luck raises it; with `withAdOffer`, also an ad-locked
    /// extra as the grid allows. For the opening and for checks.
    std::vector<MergeItemToInstantiate> RollLoot(LuckType luck, PlayerGameplayItemLoadoutSO& loadout,
                                                 const MergeSystemRuntime& runtime, bool withAdOffer) const;

    const ExpeditionScavengeSO* CurrentScavenge() const { return scavenge.Get(); }
    std::optional<bool> Success() const { return success; }
    bool IsPropLeftSide() const { return isPropLeftSide; }

private:
    void OnCreated() override;

    void Arrive();
    void Scanned();
    void SendChoice(const char* choice) const;
    /// The template one tier up, or `item` itself when it is not a mergeable item or is at its last tier.
    const Template* NextTier(const Template* item) const;
    std::optional<MergeItemToInstantiate> RollAdOffer(PlayerGameplayItemLoadoutSO& loadout,
                                                      const MergeSystemRuntime& runtime) const;
    void HideProp();

    DayStage dayStage = DayStage::None;
    int currentDay = 0;
    Ref<ExpeditionScavengeSO> scavenge;
    bool isPropLeftSide = false;
    std::optional<bool> success;
    Ref<StageSystemConfigExpedition> stageSystemConfigExpedition;
    /// The chip on the try button.
    OutcomeModifier outcomeModifierSuccessChance{"scavenge success chance"};
    std::vector<MergeItemToInstantiate> mergeItemsToInstantiateBuffer;
};

}  // namespace rm
