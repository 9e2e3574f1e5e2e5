#include "content/kit/kit.h"

#include <algorithm>

#include "content/kit/currency_chip.h"
#include "content/kit/item_slot.h"
#include "content/kit/list_height.h"
#include "content/kit/palette.h"
#include "content/kit/pop_up_frame.h"
#include "content/kit/press_feedback.h"
#include "content/kit/toggle.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/scroll/custom_scroll_view.h"
#include "foundation/widgets/custom_button.h"
#include "items/item_slot_renderer.h"

namespace rm::kit {
namespace {

/// Each button's art has a darker lip along its lower edge; the label sits on the face above it.
constexpr float lipShare = 0.13f;
/// A label keeps this far from a button's sides, so that a long one shrinks rather than run into the rim.
constexpr float labelSide = 32;
/// A pop-up sorts this far above the canvas it opens on, which clears the header.
constexpr int popUpSortingOrder = 20;
constexpr float outline = 6;
constexpr float titleOutline = 10;
/// How far below the small size an amount on a slot may shrink to stay inside the frame.
constexpr float smallestAmountShare = 0.7f;

const char* ButtonArt(Tone tone) {
    switch (tone) {
        case Tone::Gold: return "ui/button_gold";
        case Tone::Green: return "ui/button_green";
        case Tone::Blue: return "ui/button_blue";
        case Tone::Red: return "ui/button_red";
    }
    return "ui/button_grey";
}

Image& SlicedImage(Builder box, const char* art) {
    Image& image = box.Add<Image>();
    image.sprite = &Sprite::Get(art);
    image.kind = Image::Kind::Sliced;
    return image;
}

/// Outlined white text that takes no taps, so that it never hides the control it labels.
Text& Label(Builder box, std::string content, float size, HorizontalAlignment horizontal) {
    Text& text = box.Add<Text>();
    text.raycastTarget = false;
    text.style.weight = FontWeight::Black;
    text.style.fontSize = size;
    text.style.autoSize = true;
    text.style.minSize = TextSize::small;
    text.style.maxSize = size;
    text.style.wrap = false;
    text.style.horizontal = horizontal;
    text.style.vertical = VerticalAlignment::Middle;
    text.style.outlineWidth = outline;
    text.style.outlineColor = Palette::ink;
    text.SetText(std::move(content));
    return text;
}

void KeepTouchable(Builder box) {
    const Vec2 size = box.Layout().SizeDelta();
    box.Size({std::max(size.x, minimumTouch), std::max(size.y, minimumTouch)});
}

/// A part of an item slot that the renderer fills with a picture.
GOModuleImage& ImageModule(ModularSceneObject& slot, Builder part, const std::string& id) {
    auto& module = part.Add<GOModuleImage>(id);
    module.image = &Picture(part, "ui/slot_empty");
    slot.modules.emplace_back(&module);
    return module;
}

/// A part of an item slot that the renderer fills with a number, set in its right corner.
Text& TextModule(ModularSceneObject& slot, Builder part, const std::string& id, float side) {
    auto& module = part.Add<GOModuleText>(id);
    module.text = &Label(part, "", std::max(TextSize::small, side * 0.26f), HorizontalAlignment::Right);
    module.text->style.outlineWidth = outline * 0.8f;
    slot.modules.emplace_back(&module);
    return *module.text;
}

}  // namespace

Image& Picture(Builder box, std::string_view art) {
    Image& image = box.Add<Image>();
    image.sprite = &Sprite::Get(art);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

Image& Backing(Builder box, std::string_view art) {
    Image& image = box.Add<Image>();
    image.sprite = &Sprite::Get(art);
    image.kind = Image::Kind::Sliced;
    image.raycastTarget = false;
    return image;
}

Image& BarFill(Builder box, Color color, float inset) {
    Image& fill = box.Stretch(Insets::All(inset)).Add<Image>();
    fill.sprite = &Sprite::Get("ui/health_fill");
    fill.kind = Image::Kind::Filled;
    fill.color = color;
    fill.raycastTarget = false;
    return fill;
}

rm::Button& Pressable(Builder box, Image& face) {
    KeepTouchable(box);
    rm::Button& button = box.Add<rm::Button>();
    button.target = &face;
    // Through the effects, so that the player's sound setting silences the taps too.
    box.Add<AudioSource>().output = AudioMixer::Main().Effects();
    box.Add<PressFeedback>();
    return button;
}

Builder Panel(Builder box, PanelStyle style) {
    SlicedImage(box, style == PanelStyle::Cream ? "ui/panel_cream" : "ui/panel");
    return box;
}

Text& Title(Builder box, std::string text) {
    Text& title = Label(box, std::move(text), TextSize::title, HorizontalAlignment::Center);
    title.style.outlineWidth = titleOutline;
    return title;
}

Text& Paragraph(Builder box, std::string text, Surface on) {
    Text& paragraph = box.Add<Text>();
    paragraph.raycastTarget = false;
    paragraph.style.fontSize = TextSize::body;
    paragraph.style.horizontal = HorizontalAlignment::Center;
    paragraph.style.vertical = VerticalAlignment::Middle;
    paragraph.style.lineSpacing = 0.1f;
    if (on == Surface::Cream) {
        paragraph.color = Palette::ink;
    } else {
        paragraph.style.outlineWidth = outline * 0.75f;
        paragraph.style.outlineColor = Palette::ink;
    }
    paragraph.SetText(std::move(text));
    return paragraph;
}

rm::Button& Button(Builder box, Tone tone, std::string label) {
    rm::Button& button = Pressable(box, SlicedImage(box, ButtonArt(tone)));
    const float height = box.Layout().SizeDelta().y;
    const float size = std::clamp(height * 0.42f, TextSize::small, TextSize::heading);
    Label(box.Box("label").Stretch({labelSide, 0, labelSide, height * lipShare}), std::move(label), size,
          HorizontalAlignment::Center);
    return button;
}

CustomButton& ChoiceButton(Builder box, Tone tone, std::string label) {
    KeepTouchable(box);
    CustomButton& button = box.Add<CustomButton>();
    button.targetImage = &SlicedImage(box, ButtonArt(tone));
    const float height = box.Layout().SizeDelta().y;
    const float size = std::clamp(height * 0.42f, TextSize::small, TextSize::heading);
    button.mainText = &Label(box.Box("label").Stretch({labelSide, 0, labelSide, height * lipShare}), std::move(label),
                             size, HorizontalAlignment::Center);
    return button;
}

rm::Button& IconButton(Builder box, Tone tone, std::string_view icon) {
    rm::Button& button = Pressable(box, SlicedImage(box, ButtonArt(tone)));
    const float height = box.Layout().SizeDelta().y;
    Picture(box.Box("icon").Stretch({height * 0.18f, height * 0.14f, height * 0.18f, height * (0.14f + lipShare)}),
            icon);
    return button;
}

ItemSlot& Slot(Builder box, std::string_view icon, int tier) {
    const float side = box.Layout().SizeDelta().y;
    ItemSlot& slot = box.Add<ItemSlot>();
    slot.frame = &SlicedImage(box, "ui/slot_tier1");
    slot.icon = &Picture(box.Box("icon").Stretch(Insets::All(side * 0.14f)), icon);
    Text& number =
        Label(box.Box("tier").Pin(Anchor::BottomRight, {-side * 0.06f, side * 0.02f}).Size(Vec2(side * 0.4f)), "",
              std::max(TextSize::small, side * 0.26f), HorizontalAlignment::Right);
    number.style.vertical = VerticalAlignment::Bottom;
    number.style.outlineWidth = outline * 0.8f;
    slot.number = &number;
    slot.SetTier(tier);
    return slot;
}

ModularSceneObject& ItemSlotWidget(Builder box) {
    const float side = box.Layout().SizeDelta().y;
    ModularSceneObject& slot = box.Add<ModularSceneObject>();
    Image& frame = box.Add<Image>();
    frame.preserveAspect = true;
    auto& frameModule = box.Add<GOModuleButton>(ItemSlotRenderer::ID_FRAME_CB);
    frameModule.image = frame;
    frameModule.button = Pressable(box, frame);

    slot.modules.emplace_back(&frameModule);
    // The tier's pips run along the frame's upper edge, so the icon keeps below them.
    ImageModule(slot, box.Box("icon").Stretch({side * 0.15f, side * 0.22f, side * 0.15f, side * 0.1f}),
                ItemSlotRenderer::ID_ICON);
    const float badge = side * 0.32f;
    ImageModule(slot, box.Box("category").Pin(Anchor::BottomLeft, {side * 0.04f, side * 0.04f}).Size(Vec2(badge)),
                ItemSlotRenderer::ID_CATEGORY_ICON);
    // The mark stands over the corner, as a sticker slapped on the frame.
    ImageModule(slot, box.Box("s_grade").Pin(Anchor::TopLeft, {-side * 0.1f, side * 0.1f}).Size(Vec2(side * 0.32f)),
                ItemSlotRenderer::ID_S_GRADE_ICON)
        .image->sprite = &Sprite::Get("equipment/s_badge");
    TextModule(slot, box.Box("sub_tier").Pin(Anchor::TopRight, {-side * 0.07f, -side * 0.02f}).Size(Vec2(side * 0.3f)),
               ItemSlotRenderer::ID_SUB_TIER, side);
    // As wide as the frame: an amount such as "x4800" steps down a size or two rather than spill past it.
    const float inset = side * 0.07f;
    Text& quantity = TextModule(
        slot, box.Box("qty").Pin(Anchor::BottomRight, {-inset, side * 0.03f}).Size({side - 2 * inset, side * 0.3f}),
        ItemSlotRenderer::ID_QUANTITY, side);
    quantity.style.minSize = TextSize::small * smallestAmountShare;
    return slot;
}

CurrencyChip& Chip(Builder box, std::string_view icon, std::int64_t count) {
    const Vec2 size = box.Layout().SizeDelta();
    Image& pill = SlicedImage(box, "ui/pill");
    pill.raycastTarget = false;
    // The icon stands over the pill's left end, a little larger than the pill is tall, as a coin laid on it.
    const float iconSide = size.y * 1.15f;
    Picture(box.Box("icon").Pin(Anchor::Left, {-iconSide * 0.2f, 0}).Size(Vec2(iconSide)), icon);
    CurrencyChip& chip = box.Add<CurrencyChip>();
    chip.label = &Label(box.Box("count").Stretch({iconSide * 0.8f, 0, size.y * 0.3f, 0}), "",
                        std::max(TextSize::small, size.y * 0.5f), HorizontalAlignment::Center);
    chip.SetCount(count);
    return chip;
}

Toggle& Switch(Builder box, bool on) {
    Image& image = Picture(box, on ? "ui/toggle_on" : "ui/toggle_off");
    // The whole box takes the tap, not only the drawn switch.
    image.raycastTarget = true;
    rm::Button& button = Pressable(box, image);
    Toggle& toggle = box.Add<Toggle>();
    toggle.image = &image;
    toggle.SetOn(on);
    button.onClick.Wire(&toggle, &Toggle::Flip);
    return toggle;
}

PopUpParts PopUp(Builder box, std::string title, Vec2 panelSize) {
    box.Stretch();
    const Canvas* below = Canvas::Of(box.Object());
    Canvas& layer = box.Add<Canvas>();
    layer.overrideSorting = true;
    layer.sortingOrder = (below ? below->sortingOrder : 0) + popUpSortingOrder;
    // The dimmed screen is a picture that takes taps and does nothing with them, so nothing beneath hears them.
    box.Add<Image>().color = Palette::dim;
    PopUpFrame& frame = box.Add<PopUpFrame>();

    const Builder panel = Panel(box.Box("panel").Size(panelSize));
    Title(panel.Box("title").TopBand(popUpTitleHeight, {40, popUpTitleTop, 40, 0}), std::move(title)).style.maxSize =
        TextSize::heading;
    IconButton(panel.Box("close").Place(Anchor::TopRight, {-20, -20}).Size({110, 110}), Tone::Red, "icons/close")
        .onClick.Wire(&frame, &PopUpFrame::Close);
    const Builder body = panel.Box("body").Stretch({48, popUpTitleHeight, 48, 56});
    return {frame, body};
}

ListParts ScrollList(Builder box, float spacing, ScrollView* parent) {
    constexpr float rim = 10;
    SlicedImage(box, "ui/well");
    // Inside the well's rim, so that the mask leaves the rim itself whole.
    return OpenScrollList(box.Box("viewport").Stretch(Insets::All(rim)), Insets::All(spacing + rim), spacing, parent);
}

ListParts OpenScrollList(Builder box, Insets padding, float spacing, ScrollView* parent) {
    box.Add<RectMask>();
    // Clear, yet it takes the drags that start between rows.
    box.Add<Image>().color = Color::Clear();
    CustomScrollView& view = box.Add<CustomScrollView>();
    view.horizontal = false;
    view.parentScrollView = parent;

    const Builder content = box.Box("content").Span(Anchor::TopLeft, Anchor::TopRight).Pivot(Anchor::Top).Size({0, 0});
    content.Add<ListHeight>();
    ColumnLayout& column = content.Add<ColumnLayout>();
    column.spacing = spacing;
    column.padding = padding;
    column.childAlignment = Anchor::Top;
    view.content = &content.Layout();
    return {view, content};
}

}  // namespace rm::kit
