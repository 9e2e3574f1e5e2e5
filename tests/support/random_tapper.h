#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

namespace rm {

class GameDriver;

/// A player who presses anything: mostly what can be pressed, sometimes anywhere, sometimes a drag across the
/// screen, with pauses of a few frames between. Told to, the world makes trouble between his presses now and then:
/// the game is sent to the background and back, the window takes another phone's shape, the next ads fail or are
/// skipped, the phone's clock jumps forward or back. Whatever happens must never crash the game, make it report an
/// error the Parts do not foresee, or leave input locked for good; the driver fails the test on the first two, and
/// `Play` on the last: input locked for longer than any animation, with no lesson under way that holds it. The same
/// seed presses the same things.
class RandomTapper {
public:
    /// What the world did while he pressed.
    struct Troubles {
        int backgrounded = 0;
        int resized = 0;
        /// Ads told to fail or to be skipped; each is spent on the next ad the game shows.
        int adsFailing = 0;
        int adsSkipped = 0;
        int clockForward = 0;
        int clockBack = 0;
    };

    /// With `troublePercent`, that many actions in a hundred are the world's trouble instead of a press.
    RandomTapper(GameDriver& game, std::uint64_t seed, int troublePercent = 0);

    /// Acts `actions` times; the seed and the action are in the failure when input stays locked. False then.
    bool Play(int actions);

    const Troubles& Made() const { return made; }

    /// Longest that input may stay locked, in game seconds: longer than any clip, transition or ad.
    static constexpr double longestLock = 30;

private:
    void PressSomething();
    void MakeTrouble();
    /// Locked with no lesson under way, which would let go at the gesture it teaches.
    bool IsLockedForGood();
    void Note(std::string action);
    /// What the failure tells: the last actions, the scene, and where the picture of the screen is.
    std::string Story();
    float Fraction();
    int Roll(int least, int most);

    GameDriver& game;
    std::uint64_t seed;
    int troublePercent;
    std::mt19937_64 random;
    Troubles made;
    std::deque<std::string> lastActions;
};

}  // namespace rm
