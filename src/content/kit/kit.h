#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/builder.h"

namespace rm {
class Button;
class CustomButton;
class Image;
class ModularSceneObject;
class ScrollView;
class Text;
}  // namespace rm

namespace rm::kit {

class CurrencyChip;
class ItemSlot;
class PopUpFrame;
class Toggle;

/// The pieces every screen is made of, so that a screen is a page of code and all of them look related. Each takes
/// a box that the caller has already named and placed, and dresses it:
///
///     kit::Button(row.Box("fight").Size({420, 140}), kit::Tone::Green, "Fight!").onClick.Wire(screen, &Pack::Fight);
///     auto [frame, body] = kit::PopUp(canvas.Box("settings"), "Settings");
///     kit::Paragraph(body.Box("hint").Stretch(), "Sound and music", kit::Surface::Cream);

/// What a button's colour says: gold is the main action, green confirms, blue is secondary, red leaves or refuses.
enum class Tone { Gold, Green, Blue, Red };
enum class PanelStyle { Dark, Cream };
/// What a text lies on, which decides its colours: white with an ink outline on pictures, plain ink on cream.
enum class Surface { Picture, Cream };

/// The smallest a finger is sure to hit: every control is at least this wide and tall.
inline constexpr float minimumTouch = 100;

Builder Panel(Builder box, PanelStyle style = PanelStyle::Dark);
/// A heading in heavy white letters with a thick ink outline, centred in the box.
Text& Title(Builder box, std::string text);
/// Wrapped, centred body text. It may hold `<sprite=N>` glyphs and colour tags.
Text& Paragraph(Builder box, std::string text, Surface on = Surface::Picture);

/// A nine-sliced button with an outlined label on its face, which shrinks under the finger and clicks.
rm::Button& Button(Builder box, Tone tone, std::string label);
/// The same look as a `CustomButton`, for choices that code sets up at run time: its label and whether it refuses
/// are changed there, and a refused click answers with its own event.
CustomButton& ChoiceButton(Builder box, Tone tone, std::string label);
/// The same with a picture instead of a label: `icon` names a sprite, such as "icons/close".
rm::Button& IconButton(Builder box, Tone tone, std::string_view icon);

/// A picture inside its box at its own aspect, which takes no taps.
Image& Picture(Builder box, std::string_view art);
/// Nine-sliced art stretched over its box, which takes no taps: a toast's plate, a bar's back, a ribbon.
Image& Backing(Builder box, std::string_view art);
/// A bar's fill of `color`, inset on a `Backing` of "ui/bar_back" by `inset`; code moves its fill amount.
Image& BarFill(Builder box, Color color, float inset);

/// Makes a drawn control take taps: the button on `face`, its give under the finger and its click. The box grows to
/// the smallest touch size.
rm::Button& Pressable(Builder box, Image& face);

/// An item in a square coloured and numbered by its tier; `icon` names its sprite.
ItemSlot& Slot(Builder box, std::string_view icon, int tier);
/// The slot that `ItemSlotRenderer` fills with any item: the tier's frame, which takes taps, the item's icon, its
/// category's icon in the lower left, the S-grade mark in the upper left, the sub-tier in the upper right and the
/// quantity in the lower right. Empty until rendered.
ModularSceneObject& ItemSlotWidget(Builder box);
/// A currency's icon on the left end of a dark pill, with its count.
CurrencyChip& Chip(Builder box, std::string_view icon, std::int64_t count);
/// An on-off switch.
Toggle& Switch(Builder box, bool on = false);

struct PopUpParts {
    PopUpFrame& frame;
    /// The panel's area below the title, for the pop-up's content.
    Builder body;
};
/// How far a pop-up's title lies below the top of its panel: its band's top and height. Whatever stands behind the
/// title, such as a ribbon, is centred on that band.
inline constexpr float popUpTitleTop = 24;
inline constexpr float popUpTitleHeight = 150;
/// A pop-up over the whole of the box's parent: dimmed screen, panel of `panelSize`, title and close button. It draws
/// above its siblings, whatever their order.
PopUpParts PopUp(Builder box, std::string title, Vec2 panelSize = {900, 1000});

struct ListParts {
    ScrollView& view;
    /// Add the rows here, top to bottom; the content grows to hold them.
    Builder content;
};
/// A vertical list in a sunken well that a finger scrolls and that hides what lies outside it. Inside a view that
/// scrolls sideways, such as the menu's pages, name it as `parent`: a sideways drag on the list then moves that one.
ListParts ScrollList(Builder box, float spacing = 16, ScrollView* parent = nullptr);
/// The same list with no well, on whatever lies behind the box, such as a page's backdrop; `padding` is kept round
/// the rows.
ListParts OpenScrollList(Builder box, Insets padding, float spacing, ScrollView* parent = nullptr);

}  // namespace rm::kit
