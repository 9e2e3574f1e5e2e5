#include "support/random_tapper.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/game_driver.h"

namespace rm {
namespace {

/// Out of a hundred presses: this many go to something pressable, then taps anywhere, the rest are drags.
constexpr int pressablesShare = 70;
constexpr int anywhereShare = 20;
constexpr int mostFramesBetween = 20;
constexpr double lockCheckStep = 0.5;

struct Shape {
    int width;
    int height;
};
/// Windows of the phones and tablets a player may hold, in pixels: 9:16, 9:19.5, 9:21, a folding phone opened, and
/// a tablet, whose sides the game fills with bars.
constexpr std::array<Shape, 6> shapes = {{{450, 800}, {360, 780}, {450, 1050}, {1080, 2520}, {720, 860}, {600, 800}}};

/// Actions a failure tells, the latest last.
constexpr std::size_t storyActions = 12;

constexpr std::int64_t minute = 60;
constexpr std::int64_t hour = 60 * minute;
constexpr std::int64_t day = 24 * hour;

}  // namespace

RandomTapper::RandomTapper(GameDriver& game, std::uint64_t seed, int troublePercent)
    : game(game), seed(seed), troublePercent(troublePercent), random(seed) {}

float RandomTapper::Fraction() {
    return std::uniform_real_distribution<float>(0, 1)(random);
}

int RandomTapper::Roll(int least, int most) {
    return std::uniform_int_distribution<int>(least, most)(random);
}

void RandomTapper::PressSomething() {
    const int roll = Roll(0, 99);
    if (roll < pressablesShare) {
        const std::vector<std::string> pressables = game.Pressables();
        if (!pressables.empty()) {
            const auto pick = std::uniform_int_distribution<std::size_t>(0, pressables.size() - 1)(random);
            // A press may change the screen between the look and the tap, so it goes where the thing was.
            if (game.IsTappable(pressables[pick])) {
                game.Tap(pressables[pick]);
                Note("tap " + pressables[pick]);
            }
            return;
        }
    }
    if (roll < pressablesShare + anywhereShare) {
        const float x = Fraction(), y = Fraction();
        game.TapAt(x, y);
        Note(fmt::format("tap at {:.2f}, {:.2f}", x, y));
        return;
    }
    const float fromX = Fraction(), fromY = Fraction();
    const float toX = Fraction(), toY = Fraction();
    game.DragAt(fromX, fromY, toX, toY);
    Note(fmt::format("drag from {:.2f}, {:.2f} to {:.2f}, {:.2f}", fromX, fromY, toX, toY));
}

bool RandomTapper::IsLockedForGood() {
    if (!game.IsInputLocked()) return false;
    // A lesson holds the input for its own hand, and lets go at the gesture it asks for, which he may yet make.
    return nlohmann::json::parse(game.Send(R"({"do":"tutorials"})")).at("current").is_null();
}

void RandomTapper::Note(std::string action) {
    lastActions.push_back(std::move(action));
    if (lastActions.size() > storyActions) lastActions.pop_front();
}

std::string RandomTapper::Story() {
    std::string story = "\n  The last actions:";
    for (const std::string& action : lastActions) story += "\n    " + action;
    story += "\n  Scene: " + game.ActiveScene();
    const std::filesystem::path picture = game.DataFolder() / fmt::format("locked-{}.png", seed);
    game.Screenshot(picture);
    return story + "\n  The screen: " + picture.string();
}

void RandomTapper::MakeTrouble() {
    switch (Roll(0, 3)) {
        case 0: {
            // A glance at a message, a call, or the phone put away until another day.
            const std::array<std::int64_t, 3> away = {Roll(0, 30), Roll(5, 120) * minute, Roll(1, 3) * day};
            const std::int64_t seconds = away[static_cast<std::size_t>(Roll(0, 2))];
            game.Background(seconds);
            Note(fmt::format("background for {} s", seconds));
            ++made.backgrounded;
            break;
        }
        case 1: {
            const Shape shape = shapes[static_cast<std::size_t>(Roll(0, shapes.size() - 1))];
            game.Resize(shape.width, shape.height);
            Note(fmt::format("resize to {}x{}", shape.width, shape.height));
            ++made.resized;
            break;
        }
        case 2: {
            std::vector<std::string> endings;
            for (int ad = Roll(1, 3); ad > 0; --ad) {
                const bool fails = Roll(0, 1) == 0;
                endings.emplace_back(fails ? "fail" : "skip");
                ++(fails ? made.adsFailing : made.adsSkipped);
            }
            game.ScriptAds(endings);
            Note(fmt::format("the next ads: {}", fmt::join(endings, ", ")));
            break;
        }
        default: {
            const std::int64_t jump = Roll(0, 1) == 0 ? Roll(1, 59) * minute : Roll(1, 72) * hour;
            const std::int64_t moved = Roll(0, 1) == 0 ? jump : -jump;
            game.MoveClock(moved);
            Note(fmt::format("clock moved by {} s", moved));
            ++(moved > 0 ? made.clockForward : made.clockBack);
            break;
        }
    }
}

bool RandomTapper::Play(int actions) {
    for (int action = 0; action < actions; ++action) {
        SCOPED_TRACE("random tapper, seed " + std::to_string(seed) + ", action " + std::to_string(action));
        if (troublePercent > 0 && Roll(0, 99) < troublePercent) {
            MakeTrouble();
        } else {
            PressSomething();
        }
        game.RunFrames(Roll(1, mostFramesBetween));
        double locked = 0;
        while (IsLockedForGood() && locked < longestLock) {
            game.RunFor(lockCheckStep);
            locked += lockCheckStep;
        }
        if (IsLockedForGood()) {
            ADD_FAILURE() << "input stayed locked for " << longestLock << " s after action " << action << " (seed "
                          << seed << ")" << Story();
            return false;
        }
    }
    return true;
}

}  // namespace rm
