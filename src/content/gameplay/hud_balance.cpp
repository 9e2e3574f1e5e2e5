/*
 * Turns the display's JSON into a checked `HudBalance`; `Get` and `Parse` differ only in where the
 * JSON comes from, and both pass it through `Read`.
 */
#include "content/gameplay/hud_balance.h"

#include "engine/assets/json_node.h"

namespace rm {

namespace {

constexpr std::string_view file = "data/hud.json";

}  // namespace

HudBalance HudBalance::Parse(std::string_view text) {
    return Read(JsonNode::Parse(text, file));
}

const HudBalance& HudBalance::Get() {
    static const HudBalance balance = Read(JsonNode::Load(file));
    return balance;
}

HudBalance HudBalance::Read(const JsonNode& root) {
    HudBalance balance;
    const JsonNode hero = root["hero"];
    balance.heroAboveBottomEdge = hero["aboveBottomEdge"].FloatAbove(0);
    balance.healthDrainSeconds = hero["healthDrainSeconds"].FloatAbove(0);
    balance.healthDrainHoldSeconds = hero["healthDrainHoldSeconds"].Float();
    // Zero is allowed here, and the negated comparison also turns away a NaN, which a plain `< 0`
    // would let through.
    if (!(balance.healthDrainHoldSeconds >= 0)) hero["healthDrainHoldSeconds"].Fail("must be at least 0");
    balance.missileDangerIcons = root["missileDangerIcons"].IntAtLeast(1);
    balance.timedSlots = root["timedSlots"].IntAtLeast(1);
    balance.combatTextSize = root["combatTextSize"].FloatAbove(0);
    // Stays last, since a field read after it would still count as unread.
    root.RejectUnread();
    return balance;
}

}  // namespace rm
