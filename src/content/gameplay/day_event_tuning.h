#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/assets/json_node.h"
#include "runui/day_event_main_ui.h"
#include "runui/emote_type.h"

namespace rm {

class AnimationClip;
class EmoteUI;
class IdleDetector;

/// The day-event screen's numbers as a designer tunes them in assets/data/day_event.json: how long each luck holds
/// the flow while it resolves over a casino button and the colour a win turns the button, the idle hint's pace, and
/// the hero's emote pools. Each luck's full length is its clip's. A luck must run at least 0.3 s past its hang time,
/// or the expedition's outcome would end before it; a mistake throws a `DataError` naming the file and the field.
///
///     "luck": {"GoodOne": {"hangTime": 0.7, "fillColor": "#5fcf65"}, ...},
///     "idle": {"firstAfterSeconds": 5, "stepIncreaseSeconds": 3, "capSeconds": 10},
///     "emotes": {"idle": {"chance": 0.6, "emotes": ["Dots", "Question"]}, ...,
///                "luck": [{"luck": "GoodThree", "chance": 1, "emotes": ["Go"]}]}
struct DayEventTuning {
    static constexpr std::string_view file = "data/day_event.json";
    /// The outcome's flow ends this long before its luck's animation.
    static constexpr float leastTailSeconds = 0.3f;

    std::array<DayEventMainUI::LuckAnimation, 4> luck;
    float idleFirstAfterSeconds = 0;
    float idleStepIncreaseSeconds = 0;
    float idleCapSeconds = 0;
    EmotePool idle, scavengeStart, scavengeLeave, scavengeLeaveSuccess, scavengeLeaveFail, battleStart, battleEnd;
    std::vector<EmotePoolLuck> luckEmotes;

    /// The shipped file, read once.
    static const DayEventTuning& Shipped();
    /// `clips` are the four lucks' clips, BadOne first.
    static DayEventTuning Read(const JsonNode& file, const std::array<const AnimationClip*, 4>& clips);

    void ApplyTo(DayEventMainUI& screen) const;
    void ApplyTo(IdleDetector& detector) const;
    void ApplyTo(EmoteUI& emotes) const;
};

}  // namespace rm
