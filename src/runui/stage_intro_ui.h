#pragma once

#include "engine/scene/component.h"

namespace rm {

class Text;

/// The banner that announces the day as a run begins. The first-play tutorial starts it; the scene takes it away.
class StageIntroUI final : public Component {
public:
    Ref<Text> dayNumberText;
    /// Authored, and read by nothing: the scene decides when the banner goes.
    float turnOffAfterSeconds = 3;

    void Initialize() {}
    void TurnOff() { Object().SetActive(false); }
};

}  // namespace rm
