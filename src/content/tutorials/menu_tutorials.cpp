#include "content/tutorials/menu_tutorials.h"

#include <string>

#include "content/shared_assets.h"
#include "content/tutorials/tutorial_targets.h"
#include "engine/scene/template.h"
#include "meta/tutorials/steps/tutorial_step_component_after_seconds.h"
#include "meta/tutorials/steps/tutorial_step_component_feature_unlock.h"
#include "meta/tutorials/steps/tutorial_step_component_find_equipped_slot.h"
#include "meta/tutorials/steps/tutorial_step_component_find_item_to_equip.h"
#include "meta/tutorials/steps/tutorial_step_component_open_chest_key.h"
#include "meta/tutorials/steps/tutorial_step_component_wait_tab_enter.h"
#include "meta/tutorials/tutorial_component.h"
#include "meta/tutorials/tutorial_component_equip_item.h"
#include "meta/tutorials/tutorial_component_level_up_item.h"
#include "startup/main_menu_scene_name.h"

namespace rm {
namespace {

using HighlightType = HighlightItemUI::HighlightItemType;
using HandType = HighlightItemUI::HandAnimatorType;

constexpr int shopTab = 0;
constexpr int equipmentTab = 1;
constexpr int talentsTab = 3;
/// Long enough for a page to slide in or a pop-up to grow to its size before the hand points into it.
constexpr float screenSettleSeconds = 0.6f;
/// A worn piece lands in its slot with a short flourish, and takes taps once it has.
constexpr float pieceLandingSeconds = 1;
/// The cover is the ink of the panels, deep enough to lead the eye, light enough to show where the player is.
constexpr Color coverColor = Color::Hex(0x221c35).WithAlpha(0.78f);
constexpr float holePadding = 14;
/// The tabs abut each other and the pages end just above them, so a tab's hole is the tab alone: any wider, it would
/// bare a strip of the next tab or of the page, bright and pressable.
constexpr float tabHolePadding = 0;

HighlightItemUI::HighlighterConfig Pointing(HighlightType type, HandType hand = HandType::Pointing,
                                            float padding = holePadding) {
    return {.type = type,
            .coverColor = coverColor,
            .coverPaddingLeft = padding,
            .coverPaddingRight = padding,
            .coverPaddingTop = padding,
            .coverPaddingDown = padding,
            .handAnimatorType = hand};
}

template <class T>
T& AddStep(Builder root, TutorialComponent& tutorial, const std::string& stepId) {
    auto& step = root.Child(stepId).Add<T>();
    step.tutorialStepId = stepId;
    tutorial.steps.emplace_back(&step);
    return step;
}

TutorialComponent& AddTutorial(Builder root, TutorialComponent& tutorial, const std::string& id) {
    tutorial.TutorialId = id;
    tutorial.sceneName = mainMenuSceneName;
    return tutorial;
}

/// Announces a feature of the menu with its icon flying to the tab's button.
void UnlockStep(Builder root, TutorialComponent& tutorial, FeatureUnlockData& feature, const char* tabTarget) {
    auto& step = AddStep<TutorialStepComponentFeatureUnlock>(root, tutorial, "unlock_" + feature.featureID);
    step.useHighlighter = false;
    step.featureUnlockData = &feature;
    step.unlockAnimationTargetGUID = tabTarget;
    step.actionChannelSO = &Assets().actions;
    step.unlockFeatureActionScreen = &Assets().unlockFeature;
}

/// The tab bar lies along the foot of the screen, so the hand points down at it from above.
void TabStep(Builder root, TutorialComponent& tutorial, const char* tabTarget, int tabIndex) {
    auto& step = AddStep<TutorialStepComponentWaitTabEnter>(root, tutorial, std::string("enter_") + tabTarget);
    step.tabId = tabIndex;
    step.objectToHighlightId = tabTarget;
    step.highlighterConfig = Pointing(HighlightType::BUTTON, HandType::Pointing_Higher, tabHolePadding);
}

/// A step that waits for the screen to settle before it points at a button.
template <class T>
T& AfterSettling(Builder root, TutorialComponent& tutorial, const std::string& stepId,
                 float seconds = screenSettleSeconds) {
    auto& step = AddStep<T>(root, tutorial, stepId);
    step.SetSecondsToStart(seconds);
    step.highlighterConfig = Pointing(HighlightType::CUSTOM_BUTTON);
    return step;
}

void PressAfterSettling(Builder root, TutorialComponent& tutorial, const std::string& stepId, const char* target) {
    AfterSettling<TutorialStepComponentAfterSeconds>(root, tutorial, stepId).objectToHighlightId = target;
}

/// How each of the menu's tutorials opens, after the entry pop-ups: its feature announced, then its tab entered.
void OpenTab(Builder root, TutorialComponent& tutorial, FeatureUnlockData& feature, const char* tabTarget,
             int tabIndex) {
    tutorial.useSequentialActionExecutor = true;
    UnlockStep(root, tutorial, feature, tabTarget);
    TabStep(root, tutorial, tabTarget, tabIndex);
}

/// After the first run: the talents are open, and the first level of attack is bought with the coins every new
/// player starts with.
void BuildTalentIntro(Builder root) {
    auto& tutorial = AddTutorial(root, root.Add<TutorialComponent>(), "meta_talent_intro");
    OpenTab(root, tutorial, Assets().talents, TutorialTargets::talentsTab, talentsTab);
    PressAfterSettling(root, tutorial, "buy_talent", TutorialTargets::firstTalent);
}

/// The shop, and a first chest bought with the gems every new player starts with. That opening holds the gun and
/// blueprints that the next two tutorials use.
void BuildOpenChest(Builder root) {
    auto& tutorial = AddTutorial(root, root.Add<TutorialComponent>(), "meta_open_chest");
    OpenTab(root, tutorial, Assets().shop, TutorialTargets::shopTab, shopTab);
    auto& chest = AfterSettling<TutorialStepComponentOpenChestKey>(root, tutorial, "open_chest");
    chest.storeChestsRectTransformGUID = chest.storeChestT1GUID = TutorialTargets::firstChest;
    chest.storeScrollRectGUID = TutorialTargets::shopScroll;
}

/// The gear page, the gun from the first chest put on, and its slot opened for the level-up that follows.
void BuildEquipItem(Builder root) {
    auto& tutorial = AddTutorial(root, root.Add<TutorialComponentEquipItem>(), "meta_equip_item");
    OpenTab(root, tutorial, Assets().equipment, TutorialTargets::equipmentTab, equipmentTab);
    AfterSettling<TutorialStepComponentFindItemToEquip>(root, tutorial, "find_piece").inventoryContentListGUID =
        TutorialTargets::inventory;
    PressAfterSettling(root, tutorial, "equip_piece", TutorialTargets::equipButton);
    AfterSettling<TutorialStepComponentFindEquippedSlot>(root, tutorial, "open_slot", pieceLandingSeconds);
}

/// In the worn gun's pop-up: one level bought with the chest's blueprints.
void BuildLevelUpItem(Builder root) {
    AddTutorial(root, root.Add<TutorialComponentLevelUpItem>(), "meta_level_up_item");
    PressAfterSettling(root, root.Get<TutorialComponentLevelUpItem>(), "level_up", TutorialTargets::levelUpButton);
}

}  // namespace

const std::vector<const Template*>& MenuTutorialTemplates() {
    static const Template talentIntro("meta_talent_intro", BuildTalentIntro, std::string("meta_talent_intro"));
    static const Template openChest("meta_open_chest", BuildOpenChest, std::string("meta_open_chest"));
    static const Template equipItem("meta_equip_item", BuildEquipItem, std::string("meta_equip_item"));
    static const Template levelUpItem("meta_level_up_item", BuildLevelUpItem, std::string("meta_level_up_item"));
    static const std::vector<const Template*> templates{&talentIntro, &openChest, &equipItem, &levelUpItem};
    return templates;
}

}  // namespace rm
