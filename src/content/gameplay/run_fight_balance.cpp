/*
 * Reads the hero's fall and revive numbers from JSON; `Get` and `Parse` both go through `Read`, so
 * file and test text meet the same checks.
 */
#include "content/gameplay/run_fight_balance.h"

#include "engine/assets/json_node.h"

namespace rm {

namespace {

constexpr std::string_view file = "data/run_fight.json";

}  // namespace

RunFightBalance RunFightBalance::Parse(std::string_view text) {
    return Read(JsonNode::Parse(text, file));
}

const RunFightBalance& RunFightBalance::Get() {
    // Loaded at the first call and kept for the process, so later edits to the file go unnoticed
    // until a restart.
    static const RunFightBalance balance = Read(JsonNode::Load(file));
    return balance;
}

RunFightBalance RunFightBalance::Read(const JsonNode& root) {
    RunFightBalance balance;
    const JsonNode fallen = root["hero"]["fallenSeconds"];
    balance.heroFallenSeconds = fallen.Float();
    // Never 0: the fall must be seen before the game freezes under the revive offer.
    if (!(balance.heroFallenSeconds > 0)) fallen.Fail("must be above 0");
    const JsonNode blast = root["revive"]["blastPerAttack"];
    balance.reviveBlastPerAttack = blast.Float();
    // Negated so that a NaN fails too; 0 is allowed.
    if (!(balance.reviveBlastPerAttack >= 0)) blast.Fail("must be at least 0");
    // Must follow every read: a field not yet read by now is rejected.
    root.RejectUnread();
    return balance;
}

}  // namespace rm
