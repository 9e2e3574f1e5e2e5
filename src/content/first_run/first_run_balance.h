#pragma once

#include <string_view>

namespace rm {

class JsonNode;

/// The first run's opening as the designers tune it: read once from assets/data/first_run.json and checked as it is
/// read, so that a mistake stops the game with the file and the field.
struct FirstRunBalance {
    /// How long the mist and the day's banner hang over the road before anything moves.
    float mistHangSeconds = 0;
    float mistFadeSeconds = 0;
    /// How long the hiker takes to settle at his place while the horde falls behind.
    float movementSeconds = 0;
    /// How far below the screen's top edge the hiker starts, in world units.
    float heroStartBelowTop = 0;
    /// How far below the screen's bottom edge the horde ends, out of sight, in world units.
    float hordeEndBelowScreen = 0;

    static const FirstRunBalance& Get();
    /// Reads a file's text; for tests of the checks.
    static FirstRunBalance Parse(std::string_view text);

private:
    static FirstRunBalance Read(const JsonNode& root);
};

}  // namespace rm
