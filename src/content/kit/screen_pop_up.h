#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "content/kit/kit.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/scene_object.h"
#include "foundation/audio/audio_cue_so.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/popups/pop_up_screen.h"

namespace rm::kit {

/// A text of the "System" table, where every interface text lives.
std::string SystemText(const std::string& key, const std::string& value = {});

/// A pop-up screen on the kit's frame, titled by a "System" text: the screen on the root, and the dimmed screen
/// behind the panel as its background, which calls the screen's own background tap. A pop-up opens with the kit's
/// sound unless its template gives it another.
template <class Screen>
std::pair<Screen&, PopUpParts> ScreenPopUp(Builder root, PopUpChannelSO& channel, const std::string& titleKey,
                                           Vec2 panelSize) {
    PopUpParts parts = PopUp(root, SystemText(titleKey), panelSize);
    auto& screen = root.Add<Screen>();
    screen.canvas = root.Object().Find<Canvas>();
    screen.popUpChannelSO = &channel;
    if constexpr (std::is_base_of_v<PopUpScreen, Screen>) screen.openAudioOneShot = &AudioCueSO::Named("pop_up_open");
    const Builder background = root.Box("background").Stretch();
    background.Object().SetSiblingIndex(0);
    background.Add<Image>().color = Color::Clear();
    background.Add<rm::Button>().onClick.Wire(&screen, &Screen::OnTouchBackground);
    return {screen, parts};
}

/// For a pop-up that asks to be tapped to continue: a tap on its panel counts as one on the dimmed screen, since a
/// player taps what he reads. The panel's own buttons still take their taps first.
template <class Screen>
void TapPanelToContinue(Builder root, Screen& screen) {
    Builder(*root.Object().FindChild("panel")).Add<rm::Button>().onClick.Wire(&screen, &Screen::OnTouchBackground);
}

/// A centred row of buttons along the bottom of a pop-up's body.
Builder ButtonRow(Builder body, float height);

/// Takes the frame's close button away, for a pop-up that only its own buttons may close.
void HideClose(Builder root);

}  // namespace rm::kit
