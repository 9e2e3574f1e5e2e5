/*
 * Writes the points in full digits, and keeps the badge already there when none is given.
 */
#include "meta/missions/mission_item_ui.h"

#include <string>

#include "engine/canvas/image.h"
#include "engine/text/text.h"

namespace rm {

MissionItemUI& MissionItemUI::SetPointsRequiredInfo(int points, const Sprite* badge) {
    pointsText->SetText(std::to_string(points));
    if (badge) pointsIconImage->sprite = badge;
    return *this;
}

}  // namespace rm
