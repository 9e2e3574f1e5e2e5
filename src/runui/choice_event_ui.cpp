/*
 * Prepares a left and a right answer button for one question and animates them in. `Initialize`
 * clears all four candidate buttons, then `SetUpSide` picks the plain or the chip button for each
 * side and wires its text and clicks. The picks are kept in `usingLeft` and `usingRight`, which
 * `DODisplayButtonsToBeUsed` dereferences, so `Initialize` has to come first.
 */
#include "runui/choice_event_ui.h"

#include "engine/canvas/image.h"
#include "engine/tween/ease.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/widgets/custom_button.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

// The buttons are reused from question to question. Without removing the listeners, a click would
// also run the answers of earlier questions, and a denied button would keep its tint and its
// refusal.
void Reset(CustomButton& button) {
    button.Object().SetLocalScale(Vec3(0));
    button.GetImage().color = Color::White();
    button.SetInteractable(true);
    button.SetDenyClick(false);
    button.onClickAccept.RemoveAll();
    button.onClickDeny.RemoveAll();
}

}  // namespace

CustomButton& ChoiceEventUI::ChipButton(ModularSceneObject& modular) {
    return *modular.GetModule<GOModuleCustomButton>(buttonModule)->customButton;
}

void ChoiceEventUI::Initialize(const ChoiceButtonSetup& left, const ChoiceButtonSetup& right) {
    usingLeft = nullptr;
    usingRight = nullptr;
    Reset(*customButtonLeft);
    Reset(*customButtonRight);
    Reset(ChipButton(*modularCustomButtonLeft));
    Reset(ChipButton(*modularCustomButtonRight));
    usingLeft = SetUpSide(left, *customButtonLeft, *modularCustomButtonLeft);
    usingRight = SetUpSide(right, *customButtonRight, *modularCustomButtonRight);
    Object().SetActive(true);
}

Ref<CustomButton> ChoiceEventUI::SetUpSide(const ChoiceButtonSetup& setup, CustomButton& plain,
                                           ModularSceneObject& modular) {
    CustomButton* button = &plain;
    // Exactly one of the side's two buttons is active: the chip button if there is a modifier, the
    // plain one if not.
    plain.Object().SetActive(!setup.outcomeModifier);
    modular.Object().SetActive(static_cast<bool>(setup.outcomeModifier));
    if (setup.outcomeModifier) {
        button = &ChipButton(modular);
        OnFillOutcomeChip.Raise(*modular.GetModule<GOModuleOutcomeSlot>(outcomeModule), setup.outcomeModifier);
    }
    button->SetDenyClick(setup.buttonDeny);
    // A refusing button still answers, with its reason, but looks spent, so that the other side reads as the way on.
    if (setup.buttonDeny) button->GetImage().color = ChoiceEventUI::deniedTint;
    button->SetText(setup.buttonText);
    // An empty function is not added, so a side may leave out either answer.
    if (setup.onClickAccept) button->onClickAccept.Add(this, setup.onClickAccept);
    if (setup.onClickDeny) button->onClickDeny.Add(this, setup.onClickDeny);
    return button;
}

Sequence ChoiceEventUI::DODisplayButtonsToBeUsed(float duration) {
    Sequence show = Sequence::Create(this);
    show.OnStart([] { EventSystemSingleton::DisableInput(); });
    show.OnComplete([] { EventSystemSingleton::EnableInput(); });
    // Both start from the scale 0 that `Reset` gave them and grow at the same time; `OutBack`
    // carries them slightly past full size before they settle.
    show.Append(Tween::Scale(usingLeft->Object(), 1, duration).SetEase(Ease::OutBack));
    show.Join(Tween::Scale(usingRight->Object(), 1, duration).SetEase(Ease::OutBack));
    return show;
}

void ChoiceEventUI::Complete() {
    Object().SetActive(false);
}

}  // namespace rm
