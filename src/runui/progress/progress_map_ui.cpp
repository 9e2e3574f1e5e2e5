/*
 * Carries the travelled distance to a slider by way of the progress map system. Each update writes
 * the distance into the player's item, and that item's change event moves the slider. The item
 * exists only once the first module is placed, so updates before then do nothing.
 */
#include "runui/progress/progress_map_ui.h"

#include "engine/canvas/slider.h"
#include "engine/scene/rect_layout.h"
#include "engine/tween/tween.h"
#include "run/progress/progress_map_system.h"

namespace rm {

void ProgressMapUI::OnCreated() {
    progressMapSystem->Reset();
    progressMapSystem->onProgressMapItemAdded.Add(this, &ProgressMapUI::OnItemAdded);
}

void ProgressMapUI::OnStarted() {
    if (currentStageSO) currentStage = currentStageSO->Value();
}

void ProgressMapUI::OnDestroyed() {
    if (!progressMapSystem) return;
    progressMapSystem->onProgressMapItemAdded.Remove(this);
    // The player's item may not exist yet if no module was placed.
    if (const auto player = progressMapSystem->GetProgressMapItem(progressMapPlayerID)) {
        player->onDistanceChanged.Remove(this);
    }
}

void ProgressMapUI::OnItemAdded(const std::shared_ptr<ProgressMapItem>& item) {
    item->onDistanceChanged.Add(this, &ProgressMapUI::OnItemDistanceChanged);
}

void ProgressMapUI::OnItemDistanceChanged(float distance) const {
    // A distance of 50 with a full distance of 200 sets 0.25; the check on the full distance
    // prevents a division by zero.
    if (slider && fullDistance > 0) slider->SetValueWithoutNotify(distance / fullDistance);
}

void ProgressMapUI::OnUpdate() {
    if (!progressMapSystem->IsInitialized()) return;
    if (const auto player = progressMapSystem->GetProgressMapItem(progressMapPlayerID)) {
        player->SetDistance(distanceTravelled->Value());
    }
}

void ProgressMapUI::OnModulePlaced(int modulesPlaced) const {
    // Initialize must come first, since OnUpdate waits for it. Adding the item runs OnItemAdded,
    // which ties it to the slider. Counts above 2 change nothing.
    if (modulesPlaced == 1) {
        progressMapSystem->Initialize();
        progressMapSystem->AddProgressMapItem(std::make_shared<ProgressMapItem>(progressMapPlayerID, 0));
    } else if (modulesPlaced == 2) {
        SetVisibility(true);
    }
}

void ProgressMapUI::SetVisibility(bool visible) const {
    if (visible) {
        Tween::MoveAnchoredX(*sliderRectTransform, shownX, showSeconds).SetEase(Ease::OutBack);
    } else {
        Tween::MoveAnchoredX(*sliderRectTransform, hiddenX, hideSeconds);
    }
}

// Disabling the component ends the updates that feed the player's distance.
void ProgressMapUI::DisableAnimating() {
    SetVisibility(false);
    SetEnabled(false);
}

}  // namespace rm
