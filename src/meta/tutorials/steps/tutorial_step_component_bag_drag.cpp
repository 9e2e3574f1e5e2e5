#include "meta/tutorials/steps/tutorial_step_component_bag_drag.h"

#include <algorithm>
#include <array>

#include "engine/routine/wait.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "engine/tween/tween.h"
#include "foundation/constants.h"
#include "foundation/scene_helpers/scene_object_target.h"
#include "merge/backpack_ui.h"
#include "merge/drag_event_manager.h"
#include "merge/merge_grid_so.h"
#include "merge/mergeable_merge_item.h"
#include "run/events/battle_system.h"
#include "run/events/stage_systems_initializer.h"
#include "run/stage/stage_controller.h"
#include "ui/popups/backpack_tutorial_pop_up_screen.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

/// The middle of what shows of an item, where a finger takes hold of it.
Vec3 Grip(const MergeItem& item) {
    const std::array<Vec3, 4> corners = item.Object().Layout().WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

std::vector<Ref<MergeableMergeItem>> Mergeables(const std::vector<Ref<MergeItem>>& items) {
    std::vector<Ref<MergeableMergeItem>> found;
    for (const Ref<MergeItem>& item : items) {
        if (auto* mergeable = dynamic_cast<MergeableMergeItem*>(item.Get())) found.emplace_back(mergeable);
    }
    return found;
}

/// The first twins that can merge, taking one from `from` onto one in `onto`.
std::optional<std::pair<Vec3, Vec3>> FirstTwins(const std::vector<Ref<MergeableMergeItem>>& from,
                                                const std::vector<Ref<MergeableMergeItem>>& onto) {
    for (const Ref<MergeableMergeItem>& item : from) {
        for (const Ref<MergeableMergeItem>& twin : onto) {
            if (item != twin && item->CanMergeWith(*twin)) {
                return std::pair{Grip(*item), Grip(*twin)};
            }
        }
    }
    return std::nullopt;
}

/// The day's running event is a fight, so the open bag is the one its chest filled. The first run sets up its first
/// fight's chest and rolls for the lesson; an expedition on the way there may open the bag on a crate first, with
/// nothing in it to merge, and that bag goes by untaught.
bool FightUnderWay() {
    const Ref<StageController> run = StageController::Instance;
    const Ref<StageSystemsInitializer> events = run ? run->stageSystemsInitializer : nullptr;
    return events && events->CurrentEventSystem().As<BattleSystem>();
}

}  // namespace

void TutorialStepComponentBagDrag::OnStartStep() {
    TutorialStepComponent::OnStartStep();
    if (!OnGoing) return;
    teaching = true;
    StartRoutine(Teach(this));
}

Routine TutorialStepComponentBagDrag::Teach(Ref<TutorialStepComponentBagDrag> step) {
    co_await Until([step] { return !step || step->BagReady(); });
    if (!step) co_return;
    step->Show();
    while (step && step->teaching) {
        const auto gesture = step->Gesture();
        if (step->hand) step->hand->SetActive(gesture.has_value());
        if (gesture && step->hand) {
            step->hand->SetPosition(gesture->first);
            co_await Tween::Move(*step->hand, gesture->second, handTravelSeconds).SetEase(Ease::InOutQuad);
        }
        co_await Seconds(handRestSeconds);
    }
}

bool TutorialStepComponentBagDrag::BagReady() const {
    const Ref<BackpackUI> bag = BackpackUI::Instance;
    // The bag's own hint is read first; it hands the input back as it closes.
    return bag && bag->IsOpen() && bag->Grid() && FightUnderWay() && EventSystemSingleton::IsEnabled() &&
           !Scenes::FindFirst<BackpackTutorialPopUpScreen>();
}

void TutorialStepComponentBagDrag::Show() {
    shown = true;
    const Ref<SceneObjectTarget> target = SceneObjectTarget::GetFromRegistry(lessonId);
    overlay = target ? Ref<SceneObject>(&target->Object()) : nullptr;
    hand = overlay ? overlay->FindChild("hand") : nullptr;
    if (overlay) {
        overlay->SetActive(true);
        if (const Ref<SceneObject> label = overlay->FindChild("label/text")) {
            label->Get<Text>().SetText(Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, textKey));
        }
    }
    MergeGridSO& grid = *BackpackUI::Instance->Grid();
    placedAtStart = grid.GetPlacedItems();
    // A lesson cut short by a scene change may have left its listeners; one set is enough.
    StopWatching();
    if (lesson == Lesson::PackItem) {
        grid.onPlacedItemsModified.Add(this, [this](const MergeGridSO::PlacedItems&) { OnPlacedItemsModified(); });
    } else {
        DragEventManager::OnShouldMergeMergeableItems.Add(
            this, [this](Ref<MergeableMergeItem>, Ref<MergeableMergeItem>) { OnMerge(); });
    }
}

std::optional<std::pair<Vec3, Vec3>> TutorialStepComponentBagDrag::Gesture() const {
    const Ref<BackpackUI> bag = BackpackUI::Instance;
    if (!bag || !bag->Grid()) return std::nullopt;
    const auto row = Mergeables(bag->GetStagingAreaItems());
    if (lesson == Lesson::PackItem) {
        if (row.empty() || !bag->backpackRectTransform) return std::nullopt;
        const std::array<Vec3, 4> bagCorners = bag->backpackRectTransform->Layout().WorldCorners();
        return std::pair{Grip(*row.front()), (bagCorners[0] + bagCorners[2]) * 0.5f};
    }
    const auto placed = Mergeables(bag->Grid()->GetPlacedItems());
    // An item from the row onto its twin in the bag reads best; twins both in the bag or both in the row do too.
    if (auto twins = FirstTwins(row, placed)) return twins;
    if (auto twins = FirstTwins(placed, placed)) return twins;
    return FirstTwins(row, row);
}

void TutorialStepComponentBagDrag::OnPlacedItemsModified() {
    const Ref<BackpackUI> bag = BackpackUI::Instance;
    if (!OnGoing || !bag || !bag->Grid()) return;
    const auto& placed = bag->Grid()->GetPlacedItems();
    const bool packed = std::ranges::any_of(placed, [this](const Ref<MergeItem>& item) {
        return std::ranges::find(placedAtStart, item) == placedAtStart.end();
    });
    if (packed) CompleteStep();
}

void TutorialStepComponentBagDrag::OnMerge() {
    if (OnGoing) CompleteStep();
}

void TutorialStepComponentBagDrag::OnUpdate() {
    const Ref<BackpackUI> bag = BackpackUI::Instance;
    // The player went to the fight by their own way: the lesson has nothing left to show.
    if (OnGoing && shown && (!bag || !bag->IsOpen())) CompleteStep();
}

void TutorialStepComponentBagDrag::CompleteStep() {
    teaching = false;
    shown = false;
    StopWatching();
    if (overlay) overlay->SetActive(false);
    overlay = nullptr;
    hand = nullptr;
    TutorialStepComponent::CompleteStep();
}

void TutorialStepComponentBagDrag::StopWatching() {
    if (const Ref<BackpackUI> bag = BackpackUI::Instance; bag && bag->Grid())
        bag->Grid()->onPlacedItemsModified.Remove(this);
    DragEventManager::OnShouldMergeMergeableItems.Remove(this);
}

}  // namespace rm
