#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace rm {

class GameDriver;

/// A sensible player who plays one run of the real game through a `GameDriver`, by pointer alone, reading the
/// screen only through what the driver sees: object paths, what can be pressed, texts and where things are, and the
/// run's event of the moment. From the menu's Play, or from wherever a run already is, it swipes when the first run
/// asks it to, taps the start screen, presses the advance button, opens a battle's chest, drags the items from the
/// row onto equal ones to merge them and into the bag where they fit, rolls while it can afford to, starts the fight
/// (switching the speed-up on in its first, when told), picks a side on expeditions and at night, answers the revive
/// offer as told, passes by the rolls and tents an ad pays for when told to watch none, leaves what pop-ups it has no
/// plan for, and on the end screen, after the ad that doubles the rewards when told to watch ads, goes home to the
/// menu, where it clears the announcements until Play shows again. A journey may stop it at a moment of its own
/// (`PlayUntil`), look and act there, and let it carry on (`FinishRun`).
///
/// Each step is written down, so that a run that stops tells where: `Result::stoppedBy` says what the bot waited
/// for, with the last steps and what could be pressed then.
class RunBot {
public:
    /// The answer to the revive offer, given once: after an ad that did not pay, the offer runs out.
    enum class Revive { Watch, Skip };

    struct Plan {
        std::uint64_t seed = 1;
        Revive revive = Revive::Watch;
        /// Leaves through the pause screen once this day has begun; 0 plays to the end.
        int leaveOnDay = 0;
        /// Rolls at most this often in one battle.
        int rollsPerBattle = 2;
        /// Game seconds for the whole run before the bot gives up.
        double longestRun = 1500;
        /// Game seconds with nothing to press, in a run, before the bot calls it stuck.
        double longestIdle = 120;
        /// Switches the fights' speed-up on once, in the first fight that shows it.
        bool speedUp = false;
        /// Takes at the merchant whatever the coins reach, dearest first and free offers last, before walking on.
        bool buy = false;
        /// Drops a row's item onto an equal one in the bag to merge them; without, only onto free cells.
        bool merge = true;
        /// Takes the rolls, the tents and the bag's items that an ad pays for, and on the end screen the ad that
        /// doubles the run's rewards; without, passes by whatever wears the ad's mark.
        bool watchAds = true;
    };

    enum class Ending { None, Victory, Defeat, Left };

    struct Result {
        Ending ending = Ending::None;
        bool backAtMenu = false;
        int revivesOffered = 0;
        /// Whether the hero rose after the offer was answered.
        bool revived = false;
        int fights = 0;
        /// The kinds of the events the run went through ("battle", "shop", "wave", ...), as far as the bot saw.
        std::set<std::string> events;
        /// The event in which the revive was offered, if it was, and the day of the run it fell on.
        std::string reviveOfferedIn;
        int reviveOfferedOnDay = 0;
        bool spedUp = false;
        /// Offers bought at the merchant, and the merchant coins they cost.
        int purchases = 0;
        int merchantCoinsSpent = 0;
        /// Game seconds from Play to the end screen.
        double seconds = 0;
        /// Empty when the run came home; otherwise what the bot waited for, with its last steps and the screen.
        std::string stoppedBy;
    };

    explicit RunBot(GameDriver& game);
    RunBot(GameDriver& game, Plan plan);

    /// From the menu, Play; then the run to its end and home. Needs the menu's Play on screen.
    Result PlayRun();
    /// From the menu, Play, until the run's scenes are up; false, with `stoppedBy` set, when Play never shows.
    bool StartRun();
    /// Plays the run on until `moment` holds, looking before every step; false, with `stoppedBy` set, when the run
    /// ends or stops first. `what` names the moment in the story. With no moment, plays on until home.
    bool PlayUntil(const std::function<bool()>& moment, const std::string& what);
    /// Carries on with the run in progress from wherever it is, to its end and home. In the menu already (the run
    /// ended under another hand), it only clears the announcements until Play shows.
    Result FinishRun();
    /// Clears what the menu announces until Play shows, or the word that every stage is cleared; false, with
    /// `stoppedBy` set, when neither ever does.
    bool ReachPlay();

    /// What the latest `PlayRun` or `ReachPlay` came to.
    const Result& LastResult() const { return result; }

private:
    /// One look and one action; false when there was nothing to do.
    bool Step();
    bool InMenu();
    bool TrySwipe();
    bool TryEndScreen(const std::vector<std::string>& pressables);
    bool TryRevive(const std::vector<std::string>& pressables);
    bool TryLeave(const std::vector<std::string>& pressables);
    bool TrySpeedUp(const std::vector<std::string>& pressables);
    bool TryBuy(const std::vector<std::string>& pressables);
    void NoteEvent();
    bool TryPack();
    bool TryRoll(const std::vector<std::string>& pressables);
    bool TryChoice(const std::vector<std::string>& pressables);
    /// Whether the picture at `path` shows, and is the mark of an offer that an ad pays for.
    bool ShowsTheAdMark(const std::string& path);
    /// A pop-up that closes on a tap on the dimmed screen around its panel.
    bool TapBesidePopUp();
    bool TapFirstEndingIn(const std::vector<std::string>& pressables, const std::vector<std::string>& names);
    bool Drag(const std::string& what, float fromX, float fromY, float toX, float toY);
    /// Lets the game run, keeping the bot's own count of game time.
    void Wait(double seconds);
    void Note(const std::string& step);
    std::string Story(const std::string& waitedFor);
    int CurrentDay();

    GameDriver& game;
    Plan plan;
    std::mt19937_64 random;
    Result result;
    std::vector<std::string> steps;
    double clock = 0;
    double runStartedAt = 0;
    std::map<std::string, double> lastTapped;
    int rollsThisBattle = 0;
    /// Drags since the bag last opened.
    int dragsThisPhase = 0;
    bool bagWasOpen = false;
    bool offerAnswered = false;
    bool lootDoubled = false;
    bool inBattlePanel = false;
    /// The row's items the bag has no room for, by name and count, until the row changes.
    std::multiset<std::string> unplaceable;
    std::size_t rowSizeSeen = 0;
    /// The merchant's offers bought since his pop-up opened.
    std::set<std::string> boughtThisVisit;
    /// The run's planned events at the last look, next first.
    std::vector<std::string> queueSeen;
};

}  // namespace rm
