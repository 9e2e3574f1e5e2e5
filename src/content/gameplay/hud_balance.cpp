#include "content/gameplay/hud_balance.h"

#include "engine/assets/json_node.h"

namespace rm {

namespace {

constexpr std::string_view file = "data/hud.json";

float ReadPositive(const JsonNode& node, std::string_view key) {
    const float value = node[key].Float();
    if (!(value > 0)) node[key].Fail("must be above 0");
    return value;
}

int ReadCount(const JsonNode& node, std::string_view key) {
    const int value = node[key].Int();
    if (value < 1) node[key].Fail("must be at least 1");
    return value;
}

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
    balance.heroAboveBottomEdge = ReadPositive(hero, "aboveBottomEdge");
    balance.healthDrainSeconds = ReadPositive(hero, "healthDrainSeconds");
    balance.healthDrainHoldSeconds = hero["healthDrainHoldSeconds"].Float();
    if (!(balance.healthDrainHoldSeconds >= 0)) hero["healthDrainHoldSeconds"].Fail("must be at least 0");
    balance.missileDangerIcons = ReadCount(root, "missileDangerIcons");
    balance.timedSlots = ReadCount(root, "timedSlots");
    balance.combatTextSize = ReadPositive(root, "combatTextSize");
    root.RejectUnread();
    return balance;
}

}  // namespace rm
