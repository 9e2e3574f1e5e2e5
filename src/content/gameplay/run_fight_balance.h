#pragma once

#include <string_view>

namespace rm {

class JsonNode;

/// The numbers of the hero's fall and revive, as the designers tune them: read once from assets/data/run_fight.json
/// and checked as they are read, so that a mistake stops the game with the file and the field.
///
///     {"hero": {"fallenSeconds": 1}, "revive": {"blastPerAttack": 5}}
struct RunFightBalance {
    /// How long the fallen hero lies before the game stands still and offers the revive, in seconds.
    float heroFallenSeconds = 0;
    /// The revive's blast hits every enemy for this much per point of the hero's attack.
    float reviveBlastPerAttack = 0;

    static const RunFightBalance& Get();
    /// Reads a file's text; for tests of the checks.
    static RunFightBalance Parse(std::string_view text);

private:
    static RunFightBalance Read(const JsonNode& root);
};

}  // namespace rm
