#include "support/random_tapper.h"

#include <gtest/gtest.h>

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

}  // namespace

RandomTapper::RandomTapper(GameDriver& game, std::uint64_t seed) : game(game), seed(seed), random(seed) {}

float RandomTapper::Fraction() {
    return std::uniform_real_distribution<float>(0, 1)(random);
}

void RandomTapper::PressSomething() {
    const int roll = std::uniform_int_distribution<int>(0, 99)(random);
    if (roll < pressablesShare) {
        const std::vector<std::string> pressables = game.Pressables();
        if (!pressables.empty()) {
            const auto pick = std::uniform_int_distribution<std::size_t>(0, pressables.size() - 1)(random);
            // A press may change the screen between the look and the tap, so it goes where the thing was.
            if (game.IsTappable(pressables[pick])) game.Tap(pressables[pick]);
            return;
        }
    }
    if (roll < pressablesShare + anywhereShare) {
        game.TapAt(Fraction(), Fraction());
        return;
    }
    const float fromX = Fraction(), fromY = Fraction();
    game.DragAt(fromX, fromY, Fraction(), Fraction());
}

void RandomTapper::Play(int actions) {
    for (int action = 0; action < actions; ++action) {
        SCOPED_TRACE("random tapper, seed " + std::to_string(seed) + ", action " + std::to_string(action));
        PressSomething();
        game.RunFrames(std::uniform_int_distribution<int>(1, mostFramesBetween)(random));
        double locked = 0;
        while (game.IsInputLocked() && locked < longestLock) {
            game.RunFor(lockCheckStep);
            locked += lockCheckStep;
        }
        if (game.IsInputLocked()) {
            ADD_FAILURE() << "input stayed locked for " << longestLock << " s after action " << action << " (seed "
                          << seed << ")";
            return;
        }
    }
}

}  // namespace rm
