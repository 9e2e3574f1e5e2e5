#pragma once

namespace rm {

class StatContainerSO;

namespace ServerResponseModel {
class TalentConfig;
}

/// The hero's lasting strength as designers author it: the base stats every scene starts the hero from
/// (data/hero.json), and the talent tree the player buys into (data/talents.json). A mistyped field is a `DataError`
/// naming the file and the field.
void LoadHeroStats(StatContainerSO& stats);
void LoadTalentTree(ServerResponseModel::TalentConfig& tree);

}  // namespace rm
