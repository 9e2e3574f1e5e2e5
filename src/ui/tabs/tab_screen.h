#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "ui/routes/i_route.h"

namespace rm {

class AudioCueSO;
class Canvas;
class CanvasGroup;
class ITabController;
class RectLayout;
class TabMenu;

/// The base of every page of the main menu's tabs. Its controller registers it when the controller starts, which
/// gives it its index and its lock: a locked page is see-through and takes no taps, and its button shows a lock.
/// It hears every page change through `OnEnteredTab`, and its canvas going on or off through
/// `OnCanvasEnabledChanged`. Its button's tap asks the controller for this page; pages that can be locked extend
/// that in `TabMenuAddListener`.
class TabScreen : public Component, public IRoute {
public:
    std::string routeId;
    Ref<AudioCueSO> tabButtonClickAudio;
    /// The authored starting state; registration applies it.
    bool locked = false;
    Ref<TabMenu> tabMenu;

    /// Raised by an unlock that asks for it.
    Event<Ref<TabScreen>> OnTabScreenUnlocked;

    std::string Id() const override { return routeId; }
    int TabIndex() const { return tabIndex; }
    bool IsLocked() const { return locked; }
    /// The content position that centres this page.
    Vec2 GetTabPosition() const;
    Canvas* PageCanvas() const { return canvas.Get(); }

    void Register(Ref<ITabController> controller, int index);
    void Lock();
    void Unlock(bool raiseEvent);
    /// Sets the page's canvas, telling `OnCanvasEnabledChanged` only of a change.
    void ToggleCanvas(bool on);
    void SetPosition(Vec2 anchoredPosition);
    void SetWidth(int width);

protected:
    void OnDestroyed() override;
    /// Every page change of the controller, whichever page was entered.
    virtual void OnEnteredTab(int /*index*/) {}
    /// Adds the tap on this page's button.
    virtual void TabMenuAddListener();
    virtual void OnCanvasEnabledChanged(bool /*enabled*/) {}

    /// Asks for this page and plays the tab's click.
    void OnTabButtonClicked();
    ITabController* Controller() const;

private:
    Ref<ITabController> controller;
    int tabIndex = 0;
    Ref<RectLayout> layoutRect;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> fadeGroup;
};

}  // namespace rm
