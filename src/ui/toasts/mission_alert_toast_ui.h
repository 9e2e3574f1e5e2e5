#pragma once

#include "engine/scene/component.h"

namespace rm {

class Text;

/// One completed mission's toast: what the mission asked and how far the player got.
class MissionAlertToastUI final : public Component {
public:
    Ref<Text> description;
    Ref<Text> progressText;
};

}  // namespace rm
