#pragma once

#include <vector>

#include "engine/canvas/scroll_view.h"
#include "ui/tabs/i_tab_controller.h"

namespace rm {

class TabMenuController;

/// The main menu's pages side by side in a scroll view's content, one screen wide each. The player drags between
/// them: let go, the row glides to the page nearest in the drag's direction, or to the next one for a quick flick,
/// and skips locked pages. A tap on a tab's button glides there too. Only the current page and its two neighbours
/// keep their canvases on. `OnEnterTab` comes once the row has come to rest on the page; the tab bar's highlight
/// follows the finger and the glide.
class TabsController final : public ScrollView, public ITabController {
public:
    int initialTab = 0;
    /// A drag quicker than this, in real seconds...
    float fastSwipeThresholdTime = 0.3f;
    /// ...and longer than this, in canvas units, but shorter than a page, is a flick.
    int fastSwipeThresholdDistance = 100;
    /// How quickly a glide closes in, per second of scaled time.
    float decelerationRate = 25;
    Ref<TabMenuController> tabMenuController;

    void UnlockTabScreen(int id) override;
    TabScreen* GetTabScreen(int id) const override;
    TabScreen* GetCurrentTabScreen() const override;
    void ChangeTab(int index) override;

    /// Makes the page current, gliding there or at once, and leaves only it and its neighbours drawn when asked.
    void ChangePage(int index, bool glide, bool enableOnlyRequiredCanvases);
    int CurrentTab() const { return currentTab; }
    bool IsGliding() const { return lerp; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    /// The screen's width can change after the start, as the window settles or turns: the pages follow it.
    void OnRectResized() override;

    /// Places the pages one width apart and the row to hold them.
    void LayOutPages();

    void NextPage();
    void PreviousPage();
    int NearestPageTowardsRight() const;
    int NearestPageTowardsLeft() const;
    bool IsLocked(int index) const;
    Vec2 ContentPosition() const;
    void SetContent(Vec2 position);
    /// How far a glide or drag step moves, this frame.
    float Step() const;

    std::vector<Ref<TabScreen>> tabs;  // By index.
    int currentTab = 0;
    int width = 0;
    int pageCount = 0;
    int fastSwipeThresholdMaxLimit = 0;
    bool lerp = false;
    Vec2 lerpTo{0};
    Vec2 lerpToTabMenu{0};
    bool dragging = false;
    float timeStamp = 0;
    Vec2 startPosition{0};
};

}  // namespace rm
