#pragma once

#include <functional>

#include "ui/equipment/slot_info_pop_up_screen.h"

namespace rm {

class CustomButton;

/// A piece from the inventory list, shown at the level of the slot it would go into. Its equip button runs the
/// opener's action, which puts the piece on and closes the pop-up; without an action there is no button.
class SlotInfoUnequippedPopUpScreen final : public SlotInfoPopUpScreen {
public:
    struct InfoParams {
        const Item* item = nullptr;
        std::function<void()> OnEquip;
    };

    Ref<CustomButton> equipButton;

    /// Throws for a parameter of another kind.
    void OnShow(const std::any& parameter) override;
    void Equip();

private:
    InfoParams infoParams;
};

}  // namespace rm
