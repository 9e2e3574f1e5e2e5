#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace rm {

class Text;

/// Makes a label throb between its own colour and `targetColor`, on scaled time: `duration` seconds to the target,
/// as many back, for as long as it is enabled. The label's colour when the component is created is the one it
/// returns to.
class PulseTextColor final : public Component {
public:
    Color targetColor;
    /// Half a pulse, in seconds.
    float duration = 1;
    Color defaultColor;

    void ResetToDefaultColor();

private:
    void OnCreated() override;
    void OnUpdate() override;

    Ref<Text> _text;
    float _curTime = 0;
    float _speed = 1;
};

}  // namespace rm
