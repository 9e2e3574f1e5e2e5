#pragma once

#include <cstdint>
#include <random>

namespace rm {

class GameDriver;

/// A player who presses anything: mostly what can be pressed, sometimes anywhere, sometimes a drag across the
/// screen, with pauses of a few frames between. Whatever it does must never crash the game, make it report an error
/// the Parts do not foresee, or leave input locked for good; the driver fails the test on the first two, and
/// `Play` on the last. The same seed presses the same things.
class RandomTapper {
public:
    RandomTapper(GameDriver& game, std::uint64_t seed);

    /// Presses `actions` times; the seed and the action are in the failure when input stays locked.
    void Play(int actions);

    /// Longest that input may stay locked, in game seconds: longer than any clip, transition or ad.
    static constexpr double longestLock = 30;

private:
    void PressSomething();
    float Fraction();

    GameDriver& game;
    std::uint64_t seed;
    std::mt19937_64 random;
};

}  // namespace rm
