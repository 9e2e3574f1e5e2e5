/*
 * Builds a vertical track with a slider that only displays, and ties it to a ProgressMapUI on the
 * surrounding box. The slider is given the layouts of the gold fill and the knob, while the
 * component is given the slider, the track's layout and the sources it follows.
 */
#include "content/gameplay/progress_map.h"

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/scene/rect_layout.h"
#include "run/progress/progress_map_system.h"
#include "runui/progress/progress_map_ui.h"

namespace rm {
namespace {

constexpr Vec2 trackSize{36, 760};
constexpr float trackInset = 8;
constexpr Vec2 knobSize{72, 72};
constexpr Vec2 iconSize{84, 84};
/// Below the top strip of the screen's tabs and coins.
constexpr float trackRaise = 120;

}  // namespace

ProgressMapUI& BuildProgressMap(Builder box, const ProgressMapLinks& links) {
    const Builder track =
        box.Box("progress_map").Pin(Anchor::Left, {ProgressMapUI::hiddenX, trackRaise}).Size(trackSize);
    kit::Backing(track.Box("back").Stretch(), "ui/well");
    // The inset leaves 20 by 744 of the 36 by 760 track for the fill and the knob.
    const Builder area = track.Box("area").Stretch(Insets::All(trackInset));
    auto& slider = track.Add<Slider>();
    slider.direction = Slider::Direction::BottomToTop;
    slider.interactable = false;
    Image& fill = kit::Backing(area.Box("fill").Stretch(), "ui/rounded");
    fill.color = kit::Palette::gold;
    slider.fill = &fill.Object().Layout();
    const Builder knob = area.Box("knob_area").Stretch().Box("knob").Size(knobSize);
    Image& portrait = kit::Picture(knob, "icons/footprints");
    portrait.raycastTarget = false;
    slider.handle = &knob.Layout();

    auto& map = box.Add<ProgressMapUI>();
    map.slider = &slider;
    map.sliderRectTransform = &track.Layout();
    map.portrait = &portrait;
    // Raised by half its height, 42 of 84, so the icon straddles the track's top edge.
    map.endEventIcon =
        &kit::Picture(track.Box("end").Pin(Anchor::Top, {0, iconSize.y / 2}).Size(iconSize), "icons/boss");
    map.distanceTravelled = &links.distanceTravelled;
    map.progressMapSystem = &links.system;
    // Copied as a number, unlike the two pointers above: a later change to the links' value does
    // not reach the map.
    map.fullDistance = links.fullDistance;
    return map;
}

}  // namespace rm
