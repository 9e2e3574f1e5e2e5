/*
 * Turns the first run's JSON into a FirstRunBalance, with one reader behind both the shared
 * instance and text handed in by a caller.
 */
#include "content/first_run/first_run_balance.h"

#include "engine/assets/json_node.h"

namespace rm {

namespace {

constexpr std::string_view file = "data/first_run.json";

float ReadAtLeastZero(const JsonNode& node, std::string_view key) {
    const float value = node[key].Float();
    // Written as a negated comparison so that NaN is refused too; a plain value < 0 would let it
    // pass. Zero is accepted.
    if (!(value >= 0)) node[key].Fail("must be at least 0");
    return value;
}

}  // namespace

FirstRunBalance FirstRunBalance::Parse(std::string_view text) {
    return Read(JsonNode::Parse(text, file));
}

const FirstRunBalance& FirstRunBalance::Get() {
    static const FirstRunBalance balance = Read(JsonNode::Load(file));
    return balance;
}

FirstRunBalance FirstRunBalance::Read(const JsonNode& root) {
    FirstRunBalance balance;
    const JsonNode opening = root["opening"];
    balance.mistHangSeconds = ReadAtLeastZero(opening, "mistHangSeconds");
    balance.mistFadeSeconds = ReadAtLeastZero(opening, "mistFadeSeconds");
    balance.movementSeconds = ReadAtLeastZero(opening, "movementSeconds");
    balance.heroStartBelowTop = ReadAtLeastZero(opening, "heroStartBelowTop");
    balance.hordeEndBelowScreen = ReadAtLeastZero(opening, "hordeEndBelowScreen");
    // Stays after the last field's read, so a new field has to be read above it.
    root.RejectUnread();
    return balance;
}

}  // namespace rm
