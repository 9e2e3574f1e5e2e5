#pragma once

#include "meta/missions/mission_row.h"

namespace rm {

class Image;
class Sprite;
class Text;

/// One row of the daily or weekly missions: what to do, how far along the player is, the points it pays, and the
/// claim button once it is done. A claimed row shows its collected look.
class MissionItemUI final : public MissionRow<MissionItemUI> {
public:
    Ref<Text> pointsText;
    Ref<Image> pointsIconImage;

    MissionItemUI& SetPointsRequiredInfo(int points, const Sprite* badge);
};

}  // namespace rm
