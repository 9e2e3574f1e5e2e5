/*
 * Turns the day-event JSON into a checked set of numbers and hands them to the screen, the idle
 * detector and the emote view. Reading goes field by field, and a value out of range or an unknown
 * name fails at its own node, so the error points to the entry at fault. Names become enum values
 * by their position in two tables, and the luck table's order also ties each JSON entry to its
 * clip and its slot in the result. The apply methods only write already checked values into their
 * targets.
 */
#include "content/gameplay/day_event_tuning.h"

#include <fmt/format.h>

#include "content/gameplay/casino_luck_animator.h"
#include "engine/anim/animation_clip.h"
#include "runui/emote_ui.h"
#include "runui/idle_detector.h"

namespace rm {
namespace {

// The order is a contract: a name's position is cast to LuckType and also indexes the clips and
// the luck array, so all of them must change together.
constexpr std::array<std::string_view, 4> luckNames{"BadOne", "GoodOne", "GoodTwo", "GoodThree"};
// Positions are cast to EmoteType, so "Sweat" gives value 2; a reordered enum needs the same order
// here.
constexpr std::array<std::string_view, 8> emoteNames{"Go",   "Angry",     "Sweat",    "Exclamation",
                                                     "Dots", "MusicNote", "Question", "Sleep"};

template <std::size_t N>
std::size_t IndexOf(const JsonNode& node, const std::array<std::string_view, N>& names, std::string_view what) {
    const std::string name = node.String();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return i;
    }
    node.Fail(fmt::format("'{}' is not {}", name, what));
}

std::vector<EmoteType> Emotes(const JsonNode& entry) {
    std::vector<EmoteType> emotes;
    for (const JsonNode& name : entry["emotes"].Items()) {
        emotes.push_back(static_cast<EmoteType>(IndexOf(name, emoteNames, "an emote")));
    }
    // An empty list stops the reading here, so every pool built from this result has at least one
    // emote to pick.
    if (emotes.empty()) entry["emotes"].Fail("must hold at least one emote");
    return emotes;
}

EmotePool Pool(const JsonNode& entry) {
    return {.chance = entry["chance"].Fraction(), .emotes = Emotes(entry)};
}

}  // namespace

const DayEventTuning& DayEventTuning::Shipped() {
    // If reading throws, the static stays uninitialised and the next call reads again.
    static const DayEventTuning tuning = Read(JsonNode::Load(file), LuckClips());
    return tuning;
}

DayEventTuning DayEventTuning::Read(const JsonNode& file, const std::array<const AnimationClip*, 4>& clips) {
    DayEventTuning tuning;
    const JsonNode luck = file["luck"];
    for (std::size_t i = 0; i < luckNames.size(); ++i) {
        const JsonNode entry = luck[luckNames[i]];
        DayEventMainUI::LuckAnimation& animation = tuning.luck[i];
        // The length comes from the clip, never from the JSON, so each of the four pointers must
        // be non-null.
        animation.length = clips[i]->length;
        animation.hangTime = entry["hangTime"].FloatAbove(0);
        // With a clip of 1.0 s, a hang time of 0.9 fails because 0.9 + 0.3 is over 1.0, while 0.5
        // passes.
        if (animation.hangTime + leastTailSeconds > animation.length) {
            entry["hangTime"].Fail(fmt::format("must end at least {} s before the luck's clip, which lasts {} s",
                                               leastTailSeconds, animation.length));
        }
        // The colour is optional; without it the animation keeps its default fill colour.
        if (entry.Has("fillColor")) {
            const auto color = Color::Parse(entry["fillColor"].String());
            if (!color) entry["fillColor"].Fail("must be a colour such as \"#5fcf65\"");
            animation.fillColor = *color;
        }
    }
    const JsonNode idle = file["idle"];
    tuning.idleFirstAfterSeconds = idle["firstAfterSeconds"].FloatAbove(0);
    tuning.idleStepIncreaseSeconds = idle["stepIncreaseSeconds"].Float();
    // Zero is allowed here, unlike the two other idle times, which must be above it.
    if (tuning.idleStepIncreaseSeconds < 0) idle["stepIncreaseSeconds"].Fail("must not be negative");
    tuning.idleCapSeconds = idle["capSeconds"].FloatAbove(0);

    const JsonNode emotes = file["emotes"];
    tuning.idle = Pool(emotes["idle"]);
    tuning.scavengeStart = Pool(emotes["scavengeStart"]);
    tuning.scavengeLeave = Pool(emotes["scavengeLeave"]);
    tuning.scavengeLeaveSuccess = Pool(emotes["scavengeLeaveSuccess"]);
    tuning.scavengeLeaveFail = Pool(emotes["scavengeLeaveFail"]);
    tuning.battleStart = Pool(emotes["battleStart"]);
    tuning.battleEnd = Pool(emotes["battleEnd"]);
    for (const JsonNode& entry : emotes["luck"].Items()) {
        tuning.luckEmotes.push_back({.chance = entry["chance"].Fraction(),
                                     .luckType = static_cast<LuckType>(IndexOf(entry["luck"], luckNames, "a luck")),
                                     .emotes = Emotes(entry)});
    }
    file.RejectUnread();
    return tuning;
}

void DayEventTuning::ApplyTo(DayEventMainUI& screen) const {
    for (std::size_t i = 0; i < luck.size(); ++i) screen.SetLuck(static_cast<LuckType>(i), luck[i]);
}

void DayEventTuning::ApplyTo(IdleDetector& detector) const {
    detector.setAsIdleAfterSeconds = idleFirstAfterSeconds;
    detector.idleStepSecondsIncrease = idleStepIncreaseSeconds;
    detector.idleTotalSecondsCap = idleCapSeconds;
}

void DayEventTuning::ApplyTo(EmoteUI& emotes) const {
    emotes.idlePool = idle;
    emotes.scavengeStartPool = scavengeStart;
    emotes.scavengeLeavePool = scavengeLeave;
    emotes.scavengeLeaveSuccessPool = scavengeLeaveSuccess;
    emotes.scavengeLeaveFailPool = scavengeLeaveFail;
    emotes.battleStartEmotes = battleStart;
    emotes.battleEndEmotes = battleEnd;
    emotes.luckEmotes = luckEmotes;
}

}  // namespace rm
