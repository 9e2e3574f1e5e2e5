#include "content/gameplay/choice_panel.h"

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/widgets/custom_button.h"
#include "runui/choice_event_ui.h"
#include "runui/daylog/outcome_modifier_slot_ui.h"

namespace rm {
namespace {

constexpr Vec2 buttonSize{470, 170};
constexpr float sideOffset = 250;
constexpr Vec2 chipSize{250, 64};
constexpr float chipIcon = 56;
constexpr float chipIconInset = 8;
constexpr Insets chipTextInsets{12, 4, 12, 4};
/// A long chip text, such as the lack of a tent, may shrink this far below the small size.
constexpr float chipTextShrink = 0.8f;

CustomButton& SideButton(Builder box, kit::Tone tone) {
    CustomButton& button = kit::ChoiceButton(box.Scale(0), tone, "");
    button.onClickAcceptAudioCue = &AudioCueSO::Named("ui_click");
    button.onClickDenyAudioCue = &AudioCueSO::Named("tab_locked");
    return button;
}

/// A button with a chip that stands over its upper edge, as a tag tied to it.
ModularSceneObject& ChipButton(Builder box, kit::Tone tone) {
    ModularSceneObject& modular = box.Add<ModularSceneObject>();
    auto& button = box.Add<GOModuleCustomButton>(ChoiceEventUI::buttonModule);
    button.customButton = &SideButton(box, tone);
    button.image = button.customButton->targetImage;
    modular.modules.emplace_back(&button);

    const Builder chip = box.Box("chip").Pin(Anchor::Top, {0, chipSize.y / 2}).Size(chipSize);
    kit::Backing(chip, "ui/pill");
    // Shown only for a modifier with an icon, such as an ad's.
    Image& icon = kit::Picture(chip.Box("icon").Pin(Anchor::Left, {chipIconInset, 0}).Size(Vec2(chipIcon)).Inactive(),
                               "icons/ad");
    // The chip grows to its text, so the text's margins, not the box's insets, keep it off the pill's ends.
    Text& text = kit::Paragraph(chip.Box("text").Stretch(), "");
    text.style.margins.right = chipTextInsets.right;
    text.style.fontSize = kit::TextSize::small;
    text.style.autoSize = true;
    text.style.minSize = kit::TextSize::small * chipTextShrink;
    text.style.maxSize = kit::TextSize::small;
    text.style.wrap = false;
    auto& view = chip.Add<OutcomeModifierSlotUI>();
    view.iconImage = &icon;
    view.descriptionText = &text;
    view.leftMarginWithIcon = chipIconInset + chipIcon + chipTextInsets.left;
    view.leftMarginWithoutIcon = chipTextInsets.left;
    auto& slot = chip.Add<GOModuleOutcomeSlot>(ChoiceEventUI::outcomeModule);
    slot.outcomeModifierSlotUI = &view;
    modular.modules.emplace_back(&slot);
    return modular;
}

}  // namespace

ChoiceEventUI& BuildChoicePanel(Builder box) {
    ChoiceEventUI& choice = box.Add<ChoiceEventUI>();
    const auto side = [&box](const char* name, float x) {
        return box.Box(name).Place(Anchor::Center, {x, 0}).Size(buttonSize);
    };
    choice.customButtonLeft = &SideButton(side("left", -sideOffset), kit::Tone::Blue);
    choice.customButtonRight = &SideButton(side("right", sideOffset), kit::Tone::Green);
    choice.modularCustomButtonLeft = &ChipButton(side("left_chip", -sideOffset).Inactive(), kit::Tone::Blue);
    choice.modularCustomButtonRight = &ChipButton(side("right_chip", sideOffset).Inactive(), kit::Tone::Green);
    box.Object().SetActive(false);
    return choice;
}

}  // namespace rm
