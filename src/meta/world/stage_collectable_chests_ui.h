#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace rm {

class ActionChannelSO;
class CanvasGroup;
class FeatureUnlockData;
class ModularSceneObject;
class PopUpChannelSO;
class PopUpScreen;
class Sprite;
class StageDatabase;
class Template;
struct CollectableChestRewardWrapper;
struct Reward;

/// The world tab's row of three chests of the collectable stage, the stage whose chests the player is gathering,
/// which may lag behind the stage he plays. Every chest of a stage already passed is earned; on the current stage a
/// chest is earned once the longest run there has lasted its day. An earned chest wobbles and opens at a tap into
/// the summary of what it held; one not yet earned tells what it holds; a collected one is greyed and takes no
/// taps. Collecting the third moves the row on to the next stage once the summary closes, and past the last stage
/// the row stays hidden.
///
/// The row is hidden until its feature is unlocked, which the menu's entry queue announces once, flying the
/// feature's icon to the row. Each slot is a template with the modules "button", "animator" and "icon".
class StageCollectableChestsUI final : public Component {
public:
    static constexpr int unlockOrder = 70;
    static inline const std::string unlockId = "unlock_collectable_chests";
    static inline const std::string collectedLabel = "<sprite=11>";
    /// 144 of 255 in each colour, as a chest that has been emptied.
    static constexpr Color collectedTint{0.5647059f, 0.5647059f, 0.5647059f, 1};
    static constexpr float showSeconds = 0.4f;
    static constexpr float showOvershoot = 5;

    Ref<StageDatabase> stageDatabase;
    /// The whole row's visibility.
    Ref<CanvasGroup> canvasGroup;
    Ref<FeatureUnlockData> featureUnlockData;
    Ref<ActionChannelSO> actionChannelSO;
    const Template* unlockFeatureActionScreen = nullptr;
    Ref<PopUpChannelSO> popUpChannelSO;
    const Template* itemGrantedSummaryPopUpScreeen = nullptr;
    /// One a chest, normally three, as the back end keeps three entries.
    std::vector<Ref<ModularSceneObject>> collectableChestModularSlots;
    const Sprite* defaultSprite = nullptr;
    const Sprite* collectedSprite = nullptr;
    /// Tells what a chest not yet earned holds, at its slot's world position. The scene plugs in its tooltips.
    std::function<void(Vec3, const Reward&)> showRewardTooltip;

    /// Builds the slots for the collectable stage as the profile has it; hides the row past the last stage.
    void Initialize(bool animate);
    /// Shows or hides the whole row; never shows a row that has no stage left to offer.
    void ToggleVisibility(bool visible);
    /// The feature's unlock has flown in: the row pops up.
    void ShowVisibilityAnimating();
    void AssembleSlot(ModularSceneObject& slot, int slotIndex, int collectableStageIndex,
                      const CollectableChestRewardWrapper& wrapper, bool canCollect);
    void AssembleCollectedSlot(ModularSceneObject& slot);
    void CollectChest(int slotIndex, const CollectableChestRewardWrapper& wrapper);

    bool HasStageToOffer() const { return hasStageToOffer; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    static Routine UnlockCollectableChests(Ref<StageCollectableChestsUI> panel);
    void OnUnlockAnimationComplete(FeatureUnlockData& feature);
    void OnPopUpClosing(Ref<PopUpScreen> popUp);

    bool collectedAll = false;
    bool hasStageToOffer = false;
};

}  // namespace rm
