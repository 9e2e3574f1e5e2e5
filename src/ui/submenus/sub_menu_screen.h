#pragma once

#include <any>
#include <cstdint>
#include <functional>

#include "ui/stack/stacked_screen.h"

namespace rm {

/// The base of every sub-menu: a full-screen menu that opens from a tab and stays part of the main menu. Its
/// controller may build it once, ahead of need, and then only shows and hides it, so it keeps its state between
/// openings; `OnConstruct` runs once, `OnShow` at every opening. Closing calls `OnWillDestroy`, and the sub-menu
/// stays until it calls the completion it is given. Subclasses call the base operations from their overrides.
class SubMenuScreen : public StackedScreen {
public:
    using Completion = std::function<void()>;

    /// Which cached instance a template stands for.
    std::uint32_t uniqueID = 0;
    bool hideAllPreviousCanvas = false;
    bool lowerMusicVolume = false;

    SubMenuScreen() { showHeader = true; }

    std::uint32_t UniqueID() const { return uniqueID; }
    bool HideAllPreviousCanvas() const override { return hideAllPreviousCanvas; }

    /// Once, just after it is made. Its canvas stays off until the canvas stack turns it on.
    virtual void OnConstruct(const std::any& parameter);
    virtual void OnShow(const std::any& parameter);
    /// It is closing; `completion` takes it off the screen and must be called once, when it may go.
    virtual void OnWillDestroy(Completion completion);
};

}  // namespace rm
