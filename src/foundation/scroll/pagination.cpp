/*
 * Lays the shown children out in a row one view width apart and slides the content to bring one
 * into view. `ChangePage` only sets the target and the buttons; `OnLateUpdate` does the moving,
 * and also counts down to the automatic turn. `CalculatePages` has to come first, because
 * `ChangePage` does nothing while the page list is empty.
 */
#include "foundation/scroll/pagination.h"

#include <algorithm>

#include "engine/scene/rect_layout.h"
#include "engine/time/time.h"
#include "foundation/widgets/custom_button.h"

namespace rm {
namespace {

/// Closer than this to its page, the content is placed on it exactly.
constexpr float arrivedDistance = 0.5f;

}  // namespace

void Pagination::OnCreated() {
    timeRemainingToChangePageAutomatically = intervalToChangePage;
    if (nextButton) nextButton->onClickAccept.Add(this, &Pagination::NextPage);
    if (previousButton) previousButton->onClickAccept.Add(this, &Pagination::PreviousPage);
}

void Pagination::OnStarted() {
    CalculatePages();
    ChangePage(0);
}

void Pagination::CalculatePages() {
    const float width = Object().Layout().Size().x;
    pagesRectLayout.clear();
    for (const Ref<SceneObject>& child : contentRectLayout->Object().Children()) {
        if (child->IsActiveInHierarchy()) pagesRectLayout.emplace_back(&child->Layout());
    }
    contentRectLayout->SetSize({width * static_cast<float>(PageCount()), contentRectLayout->Size().y});
    for (int i = 0; i < PageCount(); ++i) {
        RectLayout& page = *pagesRectLayout[i];
        // Centres lie half a width in, then a width apart: at width 1000, pages sit at 500, 1500
        // and 2500.
        page.SetAnchoredPosition({width * 0.5f + width * static_cast<float>(i), page.AnchoredPosition().y});
    }
}

void Pagination::ChangePage(int newPageIndex) {
    if (pagesRectLayout.empty()) return;
    changingPage = true;
    newPageIndex = std::clamp(newPageIndex, 0, PageCount() - 1);
    // Moving the content by the opposite of the page's place centres that page: page 2 at 2500
    // puts the content at -2500.
    lerpToPage = -pagesRectLayout[newPageIndex]->AnchoredPosition();
    currentPageIndex = newPageIndex;
    if (nextButton) nextButton->Object().SetActive(!IsShowingLastItem());
    if (previousButton) previousButton->Object().SetActive(!IsShowingFirstItem());
    timeRemainingToChangePageAutomatically = intervalToChangePage;
}

void Pagination::OnLateUpdate() {
    if (automaticallyChangePages && !pagesRectLayout.empty()) {
        timeRemainingToChangePageAutomatically -= Time::Delta();
        // The remainder wraps the last page to the first, where `NextPage` would be clamped; the
        // check for an empty list above keeps the divisor from being zero.
        if (timeRemainingToChangePageAutomatically <= 0) ChangePage((currentPageIndex + 1) % PageCount());
    }
    if (!changingPage) return;
    // At rate 25, a 0.02 s frame covers half of what is left; from 0.04 s the clamp lands on the
    // target without overshooting.
    const float step = std::clamp(decelerationRate * Time::Delta(), 0.0f, 1.0f);
    contentRectLayout->SetAnchoredPosition(Lerp(contentRectLayout->AnchoredPosition(), lerpToPage, step));
    if (glm::distance(contentRectLayout->AnchoredPosition(), lerpToPage) < arrivedDistance) {
        contentRectLayout->SetAnchoredPosition(lerpToPage);
        changingPage = false;
    }
}

}  // namespace rm
