#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "runui/choice_button_setup.h"

namespace rm {

class CustomButton;
class GOModuleOutcomeSlot;
class ModularSceneObject;
class OutcomeModifier;

/// The two buttons with which a stage event asks the player to choose, such as the night's floor or tent. Each side
/// has a plain button and one with an outcome chip; a side set up with a modifier uses the chip's. Buttons stay at
/// scale 0 until `DODisplayButtonsToBeUsed` brings in the two in use.
class ChoiceEventUI final : public Component {
public:
    /// Module ids of a button with a chip.
    static inline const std::string buttonModule = "button";
    static inline const std::string outcomeModule = "outcome";
    static constexpr Color deniedTint{0.6f, 0.6f, 0.64f, 1};

    /// How a chip shows its modifier: the day log's chip plugs in here.
    static inline Event<GOModuleOutcomeSlot&, Ref<OutcomeModifier>> OnFillOutcomeChip;

    Ref<CustomButton> customButtonLeft;
    Ref<CustomButton> customButtonRight;
    Ref<ModularSceneObject> modularCustomButtonLeft;
    Ref<ModularSceneObject> modularCustomButtonRight;

    /// Resets all four buttons, sets up both sides and shows the panel.
    void Initialize(const ChoiceButtonSetup& left, const ChoiceButtonSetup& right);
    /// The two buttons in use scale in together, with input off meanwhile.
    Sequence DODisplayButtonsToBeUsed(float duration);
    void Complete();

    /// The button each side uses since the last `Initialize`; none before.
    Ref<CustomButton> UsedLeft() const { return usingLeft; }
    Ref<CustomButton> UsedRight() const { return usingRight; }

private:
    static CustomButton& ChipButton(ModularSceneObject& modular);
    Ref<CustomButton> SetUpSide(const ChoiceButtonSetup& setup, CustomButton& plain, ModularSceneObject& modular);

    Ref<CustomButton> usingLeft;
    Ref<CustomButton> usingRight;
};

}  // namespace rm
