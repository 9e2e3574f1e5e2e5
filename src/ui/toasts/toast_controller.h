#pragma once

#include <any>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

namespace rm {

class Canvas;
class CanvasGroup;
class RectLayout;
class Text;
class ToastChannelSO;

/// Shows the messages its channel asks for, one at a time: the toast rises a little from where it was placed and
/// fades away, on real time so that it runs in a pause too. A new message while one shows takes its place and
/// starts the animation over. The layer's canvas is off while no toast shows.
class ToastController final : public Component {
public:
    static constexpr float riseDistance = 20;
    static constexpr float riseSeconds = 0.5f;
    static constexpr float fadeSeconds = 1;

    Ref<ToastChannelSO> toastChannelSO;
    Ref<Canvas> ownCanvas;
    Ref<RectLayout> toastRect;
    Ref<CanvasGroup> toastCG;
    Ref<Text> toastText;

    void Show(const std::string& key, const std::any& parameter);

private:
    void OnCreated() override;

    Sequence sequence;
    float initialPositionY = 0;
};

}  // namespace rm
