#include "content/gameplay/emote_bubble.h"

#include <array>
#include <string>
#include <utility>

#include "content/gameplay/day_event_tuning.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "runui/emote_ui.h"

namespace rm {
namespace {

/// Above the hero's own parts.
constexpr int bubbleSortingOrder = 40;
constexpr Vec2 overHead{0.95f, 2.75f};
constexpr float bubbleScale = 0.62f;
/// The picture sits in the bubble's round part, above its tail.
constexpr Vec2 iconInBubble{0.04f, 0.14f};
constexpr float iconScale = 0.62f;

/// By emote, in the order of their numbers: the child's name, which is also its clip's, and its picture.
constexpr std::array<std::pair<const char*, const char*>, 8> emotePictures{{
    {"go", "icons/emote_go"},
    {"angry", "icons/emote_angry"},
    {"sweat", "icons/emote_sweat"},
    {"exclamation", "icons/emote_exclamation"},
    {"dots", "icons/emote_dots"},
    {"musicnote", "icons/music"},
    {"question", "icons/question"},
    {"sleep", "icons/emote_sleepy"},
}};

const AnimatorController& EmoteController() {
    static const AnimatorController controller = [] {
        AnimatorController built;
        built.AddState(EmoteUI::noopState, AnimationClip::Load("emote_noop"));
        for (std::size_t i = 0; i < emotePictures.size(); ++i) {
            built.AddState(EmoteUI::StateOf(static_cast<EmoteType>(i)),
                           AnimationClip::Load(std::string("emote_") + emotePictures[i].first));
        }
        built.SetDefault(EmoteUI::noopState);
        return built;
    }();
    return controller;
}

SpriteRenderer& Drawn(Builder object, const char* art, int order) {
    SpriteRenderer& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = &Sprite::Get(art);
    renderer.sortingOrder = order;
    return renderer;
}

}  // namespace

EmoteUI& BuildEmoteBubble(Builder hero) {
    const Builder emote = hero.Child("emote").At(overHead.x, overHead.y);
    const Builder bubble = emote.Child("bubble").Scale(0);
    Drawn(bubble.Child("back").Scale(bubbleScale), "ui/speech_bubble", bubbleSortingOrder);
    // One picture for each emote; its clip shows its own and hides the rest.
    for (const auto& [name, art] : emotePictures) {
        Drawn(bubble.Child(name).At(iconInBubble.x, iconInBubble.y).Scale(iconScale).Inactive(), art,
              bubbleSortingOrder + 1);
    }
    Animator& animator = emote.Add<Animator>();
    animator.controller = &EmoteController();
    EmoteUI& emotes = emote.Add<EmoteUI>();
    emotes.anim = &animator;
    DayEventTuning::Shipped().ApplyTo(emotes);
    return emotes;
}

}  // namespace rm
