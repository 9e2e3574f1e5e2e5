#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>

namespace rm {

class GameDriver;
class RunBot;

/// A thrifty player between runs who spends what he has earned, through a `GameDriver` by pointer like `RunBot`. He
/// claims what the missions hold for him, the login week's day, the missions done and the chests their points reach;
/// on the world tab he opens the stage chests that glow; in the shop he opens the chests his gems or keys pay for, and
/// with `watchAds` those an ad opens; on the talents page he buys levels in turn, attack, health, defence, until the
/// coins run short, those of the chests with the rest; on the equipment page he puts on every piece the game marks as
/// better than what he wears, then levels each worn slot for as long as its blueprints pay. A feature still locked is
/// passed by. He starts and ends on the world tab with Play showing, the announcements cleared by the `RunBot` he is
/// given.
class MenuBot {
public:
    struct Spent {
        int stageChests = 0;
        int talentLevels = 0;
        int chestsOpened = 0;
        int piecesWorn = 0;
        int gearLevels = 0;
        int missionsClaimed = 0;
    };

    MenuBot(GameDriver& game, RunBot& runBot, bool watchAds);

    /// Spends what the profile holds; false, with the run bot's `stoppedBy` set, when Play never showed again.
    bool SpendAll();
    const Spent& Total() const { return total; }

private:
    void ClaimMissions();
    /// Waits out the summary of what a claim of the missions pays, and closes it.
    void CloseMissionsSummary();
    void OpenStageChests();
    void BuyTalents();
    void OpenChests();
    void WearBetterPieces();
    void LevelWornSlots();
    /// Taps a tab of the bar when it is open to the player; false when it is locked or hidden.
    bool OpenTab(const char* tab);
    /// Back on the world tab with Play showing.
    bool BackToWorld();
    /// The equipment page's pieces, in the list's order, each with whether the game marks it better than the piece
    /// worn.
    nlohmann::json Pieces();
    /// Drags the equipment page's list until the piece in place `unit` of it lies wholly in view at rest, and
    /// answers where a tap on it lands; nothing when it never does.
    std::optional<nlohmann::json> ScrollIntoView(std::size_t unit);
    /// Taps through a chest's cards and summary until nothing covers the shop.
    void TapThroughOpening();
    int Currency(const char* code);

    GameDriver& game;
    RunBot& runBot;
    bool watchAds;
    Spent total;
};

}  // namespace rm
