/*
 * Steers the player to one chest's buy button and sets what that chest gives next. Initialize
 * looks up the shop's widgets and parses the step's data into a reward; OnStartStep hands that
 * reward to the chest and scrolls to the chest area before the inherited start runs; FindTarget
 * makes the chest's current buy button the highlight target.
 */
#include "meta/tutorials/steps/tutorial_step_component_open_chest_key.h"

#include "engine/canvas/scroll_view.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
#include "foundation/extensions/scroll_view_extensions.h"
#include "foundation/scene_helpers/scene_object_target.h"
#include "foundation/widgets/custom_button.h"
#include "items/record_json.ipp"
#include "meta/shop/shop_chest.h"

namespace rm {
namespace {

template <class T>
Ref<T> FindOnTarget(const std::string& id) {
    const Ref<SceneObjectTarget> target = SceneObjectTarget::GetFromRegistry(id);
    return target ? target->Object().Find<T>() : nullptr;
}

}  // namespace

void TutorialStepComponentOpenChestKey::Initialize(const std::string& id, const TutorialStep& step) {
    FindShop();
    // Step data without text gives a default-constructed Reward, which OnStartStep still hands to
    // the chest.
    tutorialReward = step.data.text.empty() ? Reward{} : RecordJson::FromText<Reward>(step.data.text);
    TutorialStepComponentAfterSeconds::Initialize(id, step);
}

void TutorialStepComponentOpenChestKey::FindShop() {
    chestsArea = FindOnTarget<RectLayout>(storeChestsRectTransformGUID);
    storeScroll = FindOnTarget<ScrollView>(storeScrollRectGUID);
    chest = FindOnTarget<ShopChest>(storeChestT1GUID);
}

void TutorialStepComponentOpenChestKey::OnStartStep() {
    // A page first shown after the scene loaded registers its widgets only then.
    if (!chest) FindShop();
    if (chest) chest->UpdateRewardForNextOpening(tutorialReward);
    if (storeScroll && chestsArea) ScrollViewExtensions::BringChildIntoView(*storeScroll, *chestsArea);
    TutorialStepComponentAfterSeconds::OnStartStep();
}

void TutorialStepComponentOpenChestKey::FindTarget() {
    // An id left here would be looked up by TutorialStepComponent::OnStartStep, and the object
    // found would replace the button chosen below.
    objectToHighlightId.clear();
    highlighterConfig.type = HighlightItemUI::HighlightItemType::CUSTOM_BUTTON;
    // The button changes with what the player holds: gems, keys, or the free opening beside an ad.
    CustomButton* buy = chest ? chest->GetCurrentBuyButtonModule() : nullptr;
    highlighterConfig.targetObject = buy ? &buy->Object() : nullptr;
}

}  // namespace rm
