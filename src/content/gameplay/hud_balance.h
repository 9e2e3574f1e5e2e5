#pragma once

#include <string_view>

namespace rm {

class JsonNode;

/// The heads-up display's numbers, as the designers tune them: read once from assets/data/hud.json and checked as
/// they are read, so that a mistake stops the game with the file and the field.
struct HudBalance {
    /// How far above the screen's bottom edge the hero stands, in world units.
    float heroAboveBottomEdge = 0;
    float healthDrainSeconds = 0;
    float healthDrainHoldSeconds = 0;
    int missileDangerIcons = 0;
    int timedSlots = 0;
    /// The height of a floating number's letters, in world units.
    float combatTextSize = 0;

    static const HudBalance& Get();
    /// Reads a file's text; for tests of the checks.
    static HudBalance Parse(std::string_view text);

private:
    static HudBalance Read(const JsonNode& root);
};

}  // namespace rm
