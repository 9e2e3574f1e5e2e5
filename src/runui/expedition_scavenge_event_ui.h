#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "merge/merge_item_to_instantiate.h"
#include "run/day_night_cycle_system.h"
#include "run/outcomes/day_stage_log.h"
#include "runui/choice_button_setup.h"

namespace rm {

class AudioCueSO;
class CustomButton;
class IDayEventControl;
class ILogCasinoButtonsController;
class ILogTabController;
class MergeSystemSettingsSO;
class ParticleSystem;
class Sprite;

/// The scavenge's panel. It asks whether to search the container that the hero came upon; on a leave or a failed
/// search it sends him on; on a find it opens the container above the backpack, and the player's press on the green
/// action button rolls the luck of what it held, which lands in the staging row while the backpack opens; the
/// confirm button sells whatever the player left in the row and closes the backpack. The scavenge sub-system decides
/// each step and is called back when the flow is over. The backpack is the run's `BackpackUI::Instance`.
class ExpeditionScavengeEventUI final : public Component {
public:
    static constexpr float questionStepSeconds = 0.2f;
    static constexpr float advanceShowSeconds = 0.5f;
    static constexpr float modifiersWaitSeconds = 0.2f;
    static constexpr float actionShowSeconds = 0.5f;
    static constexpr float actionFillSeconds = 0.5f;
    static constexpr float actionHideSeconds = 0.3f;
    static constexpr float tabMoveSeconds = 0.25f;
    static constexpr float tabReturnSeconds = 0.5f;
    /// While the backpack is open the log's overlay reaches this high over it.
    static constexpr float openOverlayHeight = 1458.5f;
    /// The container bursts open this far into what is left of its luck's animation.
    static constexpr float openShareOfLuckTail = 0.5f;
    /// The rolled items land this far into the container's slide away.
    static constexpr float stagingShareOfHide = 0.25f;
    static constexpr float saleSpawnRadius = 50;
    static constexpr float saleSeconds = 1.5f;
    static constexpr float luckLogDelay = 0.2f;

    /// Each item left in the row is sold for its price, which flies from where it lay into the run's counter; the
    /// counter plugs in here and adds the amount as its coins land.
    static inline Event<int, Vec3, float> OnSellItem;

    Ref<CustomButton> confirmButton;
    const Sprite* itemContainerBagSprite = nullptr;
    Ref<ParticleSystem> itemContainerOpenFX;
    Ref<AudioCueSO> itemContainerOpenAudioCue;
    /// The log tab's anchored height while the backpack is open.
    float bagTabAnchorPos = 0;
    /// The camera's height while the backpack is open, at the screen's present shape, where the hero stands above
    /// it; the day's, 0, when not given.
    std::function<float()> bagCameraY;
    /// Set by the scavenge sub-system.
    std::function<void()> OnFlowEnded;
    std::function<void()> OnGreenButtonPressed;
    /// Set by the day-event screen when it is created.
    Ref<IDayEventControl> dayEventControl;
    Ref<ILogTabController> logTabController;
    Ref<ILogCasinoButtonsController> casinoButtonsController;

    void InitializeContainerOpenQuestionPhase(const DayStageLog& containerArrivedLog,
                                              const ChoiceButtonSetup& leftButtonSetup,
                                              const ChoiceButtonSetup& rightButtonSetup);
    void ChoseLeft(const DayStageLog& leaveLog, std::function<void()> onComplete);
    void CompleteChoiceEvent();
    void InitializeBadLuckPhase(const DayStageLogOutcomeModifier& numberModifierLog, std::function<void()> callback);
    void InitializeOpenPhase();
    void InvokeGreenButtonPressed();
    /// The rolled items go into the staging row as the container empties. One that cannot be made is reported, with
    /// the luck and the whole roll, and the flow goes on with what was staged.
    void InitializeMergePhase(Ref<MergeSystemSettingsSO> mergeSystemSettingsSO,
                              std::vector<MergeItemToInstantiate> mergeItemsToInstantiate, LuckType luck, int day,
                              DayNightCycleSystem::DayStage stage);
    void Confirm();
    void Complete();

private:
    void SetUpLeavingButton() const;
    void StageRolledItems(const std::vector<MergeItemToInstantiate>& mergeItemsToInstantiate) const;
    void SellStagedItems() const;
    void CloseBackpack() const;
    Tween DOOverlayHeight(float height, float duration) const;

    LuckType luckType = LuckType::BadOne;
    DayNightCycleSystem::DayStage dayStage = DayNightCycleSystem::DayStage::None;
    int currentDay = 0;
};

}  // namespace rm
