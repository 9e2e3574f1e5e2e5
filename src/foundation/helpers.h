#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "engine/routine/routine.h"

namespace rm {

/// Small routines that several screens share.
namespace Helpers {

/// A fraction as a percentage: 0.25 gives "25%", 1/3 gives "33.33%".
std::string FormatPercentage(double number);

/// The fourth term of A : B = C : x, that is B * C / A. Throws when A is zero.
float SolveProportion(float a, float b, float c);

/// Shuffles all but the last `ignoreTailItemsCount` items from the back, in at most `shuffleTimes` swaps; -1, 0 or any
/// other negative count shuffles them all. The tail never moves.
template <class List>
void InPlaceShuffle(List& list, int shuffleTimes = -1, int ignoreTailItemsCount = 0) {
    // A generator of its own, seeded from the game's, so that a replay shuffles alike.
    RandomGenerator random(Random::Generator().Bits());
    for (auto n = static_cast<int>(std::size(list)) - ignoreTailItemsCount; n > 1;) {
        const int k = random.Int(0, n);
        --n;
        using std::swap;
        swap(list[k], list[n]);
        if (shuffleTimes == 1) return;
        if (shuffleTimes > 1) --shuffleTimes;
    }
}

/// A debug text of the collection's items, through `selector`.
template <class Collection, class Selector>
std::string PrintCollection(const Collection* collection, Selector selector) {
    if (!collection) return "The collection is null";
    if (std::empty(*collection)) return "The collection has no items";
    std::string text;
    for (const auto& item : *collection) {
        if (!text.empty()) text += ", ";
        text += selector(item);
    }
    return text;
}

/// The link that opens the mail composer addressed to `recipient`, with the subject and body escaped: UTF-8 bytes
/// other than letters, digits and "-._*" as %XX, spaces as %20, since mail programs take a "+" as itself.
std::string MailLink(const std::string& recipient, const std::string& subject, const std::string& body);
/// Hands the mail link to the device, and answers whether it was taken. The device opens only web pages, so this
/// is refused for now.
bool OpenMailApp(const std::string& recipient, const std::string& subject, const std::string& body);

/// Asks the store for its review form, then shows it. Calls back with true when either step failed, after reporting
/// the step's error code; whether the player saw a form is never known.
Routine ReviewFlow(std::function<void(bool)> onCompleteCallback);

}  // namespace Helpers
}  // namespace rm
