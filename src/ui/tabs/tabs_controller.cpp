/*
 * Moves a row of pages by setting the anchored position of the scroll view's content. Taps, flicks
 * and slow drags all end in `ChangePage`, which selects the button, sets the current index and
 * either jumps or sets a target. `OnUpdate` then closes in on that target and raises `OnEnterTab`
 * on arrival. So during a glide `currentTab` already names the destination, and a resize or a new
 * flick starts from there. Pages must be registered and laid out before the first change, since
 * targets come from their positions.
 */
#include "ui/tabs/tabs_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/scene/rect_layout.h"
#include "engine/time/time.h"
#include "ui/tabs/tab_controller_provider.h"
#include "ui/tabs/tab_menu_controller.h"
#include "ui/tabs/tab_screen.h"

namespace rm {
namespace {

/// A glide has arrived within half a unit of its target.
constexpr float arrivedDistanceSquared = 0.25f;

// Left squared to spare a square root, so limits compared with it are squared too: half a unit
// becomes 0.25.
float DistanceSquared(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

void TabsController::OnCreated() {
    TabControllerProvider::RegisterInstance(*this);
}

void TabsController::OnDestroyed() {
    TabControllerProvider::UnregisterInstance(*this);
}

void TabsController::OnStarted() {
    if (!content) return;
    lerp = false;
    tabs.clear();
    const std::vector<Ref<TabScreen>> pages = Object().FindAllInChildren<TabScreen>();
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        pages[i]->Register(this, i);
        tabs.push_back(pages[i]);
    }
    // Registration fills `tabs` first because the layout places its entries, and the first page
    // change reads the positions the layout gives them.
    LayOutPages();
    ChangePage(initialTab, false, true);
}

void TabsController::OnRectResized() {
    // Before the start there are no tabs to place, and a change of height alone needs no new
    // layout.
    if (!content || tabs.empty() || static_cast<int>(Object().Layout().Size().x) == width) return;
    LayOutPages();
    // A glide or a drag that was under way ends on the page it was bound for.
    lerp = false;
    if (TabScreen* page = GetCurrentTabScreen()) SetContent(page->GetTabPosition());
}

// With a width of 1000 and three children the row is 3000 wide, and the pages go to x -1000, 0 and
// 1000. Their content positions are then 1000, 0 and -1000. The content is left at 1500, half the
// row, which centres no page, so callers must set it to a page's position afterwards.
void TabsController::LayOutPages() {
    width = static_cast<int>(Object().Layout().Size().x);
    pageCount = content->Object().ChildCount();
    fastSwipeThresholdMaxLimit = width;
    const int rowWidth = width * pageCount;
    content->SetSizeDelta({static_cast<float>(rowWidth), content->SizeDelta().y});
    content->SetAnchoredPosition({static_cast<float>(rowWidth / 2), 0});
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        if (!tabs[i]) continue;
        tabs[i]->SetPosition({static_cast<float>(width / 2 - rowWidth / 2 + i * width), 0});
        tabs[i]->SetWidth(width);
    }
}

void TabsController::UnlockTabScreen(int id) {
    if (TabScreen* page = GetTabScreen(id)) page->Unlock(true);
}

TabScreen* TabsController::GetTabScreen(int id) const {
    if (id < 0 || id >= static_cast<int>(tabs.size())) return nullptr;
    return tabs[id].Get();
}

TabScreen* TabsController::GetCurrentTabScreen() const {
    return GetTabScreen(currentTab);
}

void TabsController::ChangeTab(int index) {
    // A tap on the tab already in view only bounces its button: nothing moves, so nothing is entered anew.
    TabScreen* page = GetTabScreen(index);
    // Exact equality can hold here because a finished glide sets the content to the target itself
    // rather than leaving it within the arrival distance.
    if (index == currentTab && !lerp && page && ContentPosition() == page->GetTabPosition()) {
        if (tabMenuController && page->tabMenu) tabMenuController->IsAlreadySelected(*page->tabMenu);
        return;
    }
    ChangePage(index, true, true);
}

void TabsController::ChangePage(int index, bool glide, bool enableOnlyRequiredCanvases) {
    // The limit counts the content's children while the look-up uses `tabs`, so a clamped index
    // can still find no page. The inner maximum keeps the range valid when there are no children.
    index = std::clamp(index, 0, std::max(pageCount - 1, 0));
    TabScreen* page = GetTabScreen(index);
    // A locked page ends the change before the button, the content or the current index is
    // touched.
    if (!page || page->IsLocked()) return;
    if (tabMenuController && page->tabMenu) {
        tabMenuController->SetSelected(*page->tabMenu);
        // Read after `SetSelected`, because the new selection changes widths and so moves the
        // buttons along the bar.
        lerpToTabMenu = tabMenuController->GetSelectedItemAnchoredPosition();
    }
    if (glide) {
        lerpTo = page->GetTabPosition();
        lerp = true;
    } else {
        SetContent(page->GetTabPosition());
        if (tabMenuController) tabMenuController->ChangeSelectionSlotAnchoredPosition(lerpToTabMenu);
        OnEnterTab.Raise(index);
    }
    currentTab = index;
    if (!enableOnlyRequiredCanvases) return;
    for (int k = 0; k < static_cast<int>(tabs.size()); ++k) {
        if (!tabs[k]) continue;
        // A neighbour that stays in range goes off and on again, so it hears both changes. With
        // page 2 of 0 to 4 current, pages 1, 2 and 3 end up on.
        tabs[k]->ToggleCanvas(false);
        if (std::abs(k - currentTab) <= 1) tabs[k]->ToggleCanvas(true);
    }
}

void TabsController::OnUpdate() {
    if (!lerp) return;
    const float t = Step();
    SetContent(Lerp(ContentPosition(), lerpTo, t));
    if (tabMenuController) {
        tabMenuController->ChangeSelectionSlotAnchoredPosition(
            Lerp(tabMenuController->SelectionSlotAnchoredPosition(), lerpToTabMenu, t));
    }
    if (DistanceSquared(ContentPosition(), lerpTo) < arrivedDistanceSquared) {
        SetContent(lerpTo);
        if (tabMenuController) tabMenuController->ChangeSelectionSlotAnchoredPosition(lerpToTabMenu);
        // Cleared before the event, so a listener that asks for another page can start a new glide
        // without having it cancelled here.
        lerp = false;
        OnEnterTab.Raise(currentTab);
    }
}

void TabsController::OnBeginDrag(const PointerEvent& event) {
    lerp = false;
    // Makes the next `OnDrag` take a fresh start time and position for this gesture.
    dragging = false;
    ScrollView::OnBeginDrag(event);
}

void TabsController::OnDrag(const PointerEvent& event) {
    if (!dragging) {
        dragging = true;
        timeStamp = Time::RealNow();
        startPosition = ContentPosition();
    } else if (tabMenuController && width > 0) {
        // Positive when the content has moved left, towards later pages. Half a page that way
        // gives 0.5, which puts the slot's target 88 units right of the selected button at the
        // default narrow width of 176.
        const float pages = (startPosition.x - ContentPosition().x) / static_cast<float>(width);
        const Vec2 target{
            tabMenuController->GetSelectedItemAnchoredPosition().x + pages * tabMenuController->unselectedSizeDelta.x,
            0};
        tabMenuController->ChangeSelectionSlotAnchoredPosition(
            Lerp(tabMenuController->SelectionSlotAnchoredPosition(), target, Step()));
    }
    ScrollView::OnDrag(event);
}

void TabsController::OnEndDrag(const PointerEvent& event) {
    const float moved = startPosition.x - ContentPosition().x;
    const float distance = std::abs(moved);
    const bool quick = Time::RealNow() - timeStamp < fastSwipeThresholdTime;
    // With the defaults and a width of 1000, 150 units in 0.2 seconds is a flick to the next open
    // page. The same 150 units in 0.5 seconds goes to the nearest page instead, which is normally
    // the one the drag began on.
    if (quick && static_cast<float>(fastSwipeThresholdDistance) < distance &&
        distance < static_cast<float>(fastSwipeThresholdMaxLimit)) {
        if (moved > 0) {
            NextPage();
        } else {
            PreviousPage();
        }
    } else {
        ChangePage(moved > 0 ? NearestPageTowardsRight() : NearestPageTowardsLeft(), true, true);
    }
    dragging = false;
    ScrollView::OnEndDrag(event);
}

// Passes over any number of locked pages. If none further on is open, the target stays the current
// page and the row glides back to it.
void TabsController::NextPage() {
    int target = currentTab;
    for (int i = currentTab + 1; i < static_cast<int>(tabs.size()); ++i) {
        if (!IsLocked(i)) {
            target = i;
            break;
        }
    }
    ChangePage(target, true, true);
}

void TabsController::PreviousPage() {
    int target = currentTab;
    for (int i = currentTab - 1; i >= 0; --i) {
        if (!IsLocked(i)) {
            target = i;
            break;
        }
    }
    ChangePage(target, true, true);
}

// Scans upwards and keeps the first of two equal distances, so halfway between pages 0 and 1 it
// picks 0. A locked nearest page is passed over by one step only; if that page is locked or past
// the end, the row returns to the current page.
int TabsController::NearestPageTowardsRight() const {
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        const float d = DistanceSquared(tabs[i]->GetTabPosition(), ContentPosition());
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    const int candidate = IsLocked(nearest) ? nearest + 1 : nearest;
    if (candidate >= static_cast<int>(tabs.size()) || IsLocked(candidate)) return currentTab;
    return candidate;
}

// Mirrors the search to the right: it scans downwards, so a tie goes to the higher index, and it
// steps back one page from a locked one.
int TabsController::NearestPageTowardsLeft() const {
    int nearest = static_cast<int>(tabs.size()) - 1;
    float best = std::numeric_limits<float>::max();
    for (int i = static_cast<int>(tabs.size()) - 1; i >= 0; --i) {
        const float d = DistanceSquared(tabs[i]->GetTabPosition(), ContentPosition());
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    const int candidate = IsLocked(nearest) ? nearest - 1 : nearest;
    if (candidate < 0 || IsLocked(candidate)) return currentTab;
    return candidate;
}

// An index without a page counts as locked, so searches never choose it.
bool TabsController::IsLocked(int index) const {
    const TabScreen* page = GetTabScreen(index);
    return !page || page->IsLocked();
}

Vec2 TabsController::ContentPosition() const {
    return content->AnchoredPosition();
}

void TabsController::SetContent(Vec2 position) {
    content->SetAnchoredPosition(position);
}

float TabsController::Step() const {
    // At 60 frames a second the default rate gives 25 / 60, about 0.42 of the remaining distance a
    // frame. The upper limit stops a long frame from overshooting: 0.1 seconds would give 2.5.
    return std::clamp(decelerationRate * Time::Delta(), 0.0f, 1.0f);
}

}  // namespace rm
