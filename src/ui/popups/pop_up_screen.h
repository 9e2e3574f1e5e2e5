#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "ui/routes/i_route.h"
#include "ui/stack/stacked_screen.h"

namespace rm {

class AudioCueSO;
class PopUpChannelSO;

/// The base of every pop-up. Its controller constructs it with its parameter, stacks it and shows it; it scales in
/// with the interface's input off, and gives input back once it is in. Its template's background calls the three
/// touch operations. Closing calls `OnWillDestroy`, and the pop-up stays on screen until it calls the completion it
/// is given. Subclasses gate closing and add their own steps around the base ones.
class PopUpScreen : public StackedScreen, public IRoute {
public:
    using Completion = std::function<void()>;

    static constexpr float showStartScale = 0.8f;

    bool hideAllPreviousCanvas = false;
    float showDuration = 0.3f;
    Ease showEasing = Ease::OutBack;
    float showEasingOvershoot = 1.7f;
    std::string routeId;
    bool lowerMusicVolume = false;
    Ref<AudioCueSO> openAudioOneShot;
    Ref<PopUpChannelSO> popUpChannelSO;

    /// Every pop-up as it shows and as it begins to close.
    static inline Event<Ref<PopUpScreen>> OnShowEvent;
    static inline Event<Ref<PopUpScreen>> OnDestroyEvent;

    bool HideAllPreviousCanvas() const override { return hideAllPreviousCanvas; }

    std::string Id() const override { return routeId; }

    /// Once, just after it is made. Its canvas stays off until the canvas stack turns it on.
    virtual void OnConstruct(const std::any& parameter);
    virtual void OnShow(const std::any& parameter);
    virtual void OnTouchBackground();
    virtual void OnTouchPointerDownBackground() {}
    virtual void OnTouchPointerUpBackground() {}
    /// It is closing; `completion` takes it off the screen and must be called once, when it may go.
    virtual void OnWillDestroy(Completion completion);

protected:
    /// The base gives input back; an override that keeps it off must turn it on itself later.
    virtual void OnShowAnimationEnded();
    /// Gone with its scene while still scaling in, as when the player leaves the menu as it opens, it gives back
    /// the input its show took.
    void OnDestroyed() override;

private:
    Tween showTween;
    bool scalingIn = false;
};

}  // namespace rm
