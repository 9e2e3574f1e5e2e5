#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "ui/routes/i_route.h"
#include "ui/stack/stacked_screen.h"

namespace rm {

class ActionChannelSO;

/// The base of every full-screen announcement: a chest's reveal, an unlock. Its controller constructs it with its
/// parameter, stacks it and shows it at once, with no animation and input left as it is. The controller's shared
/// background lies just below it and hands it the background's taps. Closing calls `OnWillDestroy`, and the screen
/// stays until it calls the completion it is given. Subclasses add their own steps around the base ones.
class ActionScreen : public StackedScreen, public IRoute {
public:
    using Completion = std::function<void()>;

    bool disableBackgroundPattern = false;
    bool disableBackgroundVignette = false;
    bool hideAllPreviousCanvas = false;
    std::string routeId;
    bool lowerMusicVolume = false;
    /// Where a tap on the background asks to close this screen.
    Ref<ActionChannelSO> actionChannelSO;

    /// Every action screen as it shows and as it begins to close.
    static inline Event<Ref<ActionScreen>> OnShowEvent;
    static inline Event<Ref<ActionScreen>> OnDestroyEvent;

    bool DisableBackgroundPattern() const { return disableBackgroundPattern; }
    bool DisableBackgroundVignette() const { return disableBackgroundVignette; }
    bool HideAllPreviousCanvas() const override { return hideAllPreviousCanvas; }
    std::string Id() const override { return routeId; }

    /// Once, just after it is made. Its canvas stays off until the canvas stack turns it on.
    virtual void OnConstruct(const std::any& parameter);
    virtual void OnShow(const std::any& parameter);
    /// The shared background was tapped: the base closes the top screen.
    virtual void OnTouchBackground();
    virtual void OnTouchPointerDownBackground() {}
    virtual void OnTouchPointerUpBackground() {}
    /// It is closing; `completion` takes it off the screen and must be called once, when it may go.
    virtual void OnWillDestroy(Completion completion);
};

}  // namespace rm
