/*
 * Supplies the reveal screens with two building blocks: a picture, nine-sliced or not, and a
 * full-screen shade that clicks when tapped.
 */
#include "content/reveals/reveal_parts.h"

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"

namespace rm {

Image& RevealArt(Builder box, std::string_view sprite, bool sliced) {
    return sliced ? kit::Backing(box, sprite) : kit::Picture(box, sprite);
}

rm::Button& TapAnywhere(Builder root, float shade) {
    const Builder area = root.Box("tap_area").Stretch();
    Image& dark = area.Add<Image>();
    dark.color = kit::Palette::ink.WithAlpha(shade);
    auto& tap = area.Add<rm::Button>();
    tap.target = &dark;
    // The whole screen would flicker under the finger.
    tap.pressedTint = Color::White();
    AudioSource& click = area.Add<AudioSource>();
    // The lambda keeps the audio source by reference, which holds because the source and the
    // button sit on the same tap_area object.
    tap.onClick.Wire(&click, [&click] { click.PlayOneShot(AudioClip::Named("click")); });
    return tap;
}

}  // namespace rm
