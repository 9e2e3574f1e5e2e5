#pragma once

#include <string>

#include "meta/tutorials/steps/tutorial_step_component_after_seconds.h"

namespace rm {

class InventoryContentList;

/// Points at the equipment page's slot of the piece that the step's data names (an item id), whose press opens the
/// piece's pop-up. Without the list or the piece there is nothing to point at, and the step passes.
class TutorialStepComponentFindItemToEquip final : public TutorialStepComponentAfterSeconds {
public:
    /// The target id of the page's inventory list.
    std::string inventoryContentListGUID;

    void Initialize(const std::string& tutorialId, const TutorialStep& step) override;

private:
    void FindTarget() override;
    void FindList();

    Ref<InventoryContentList> inventoryList;
    std::string itemId;
};

}  // namespace rm
