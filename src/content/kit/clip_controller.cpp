/*
 * Builds one-state animator controllers on demand and caches them by clip name.
 */
#include "content/kit/clip_controller.h"

#include <map>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"

namespace rm::kit {

const AnimatorController& ClipController(std::string_view clip) {
    // Map entries stay put as others are added, so returned references remain valid; `std::less<>`
    // lets a string_view be looked up without a copy.
    static std::map<std::string, AnimatorController, std::less<>> controllers;
    const auto found = controllers.find(clip);
    if (found != controllers.end()) return found->second;
    AnimatorController& built = controllers[std::string(clip)];
    built.AddState(std::string(clip), AnimationClip::Load(clip));
    return built;
}

}  // namespace rm::kit
