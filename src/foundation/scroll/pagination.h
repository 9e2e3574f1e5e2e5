#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rm {

class CustomButton;
class RectLayout;

/// Pages side by side, one in view at a time, eased between by the next and previous buttons or, when it is told
/// to, turned by itself every few seconds, back to the first after the last. A press of a button restarts the
/// wait. The content is pinned at the component's middle with its pivot on its left edge, and each page at the
/// content's left edge; the pages are its shown children, as they are when it starts.
class Pagination final : public Component {
public:
    /// The share of the way covered in a second.
    float decelerationRate = 25;
    bool automaticallyChangePages = false;
    /// Seconds of game time.
    float intervalToChangePage = 5;
    Ref<CustomButton> previousButton;
    Ref<CustomButton> nextButton;
    Ref<RectLayout> contentRectLayout;

    void CalculatePages();
    void ChangePage(int newPageIndex);
    void NextPage() { ChangePage(currentPageIndex + 1); }
    void PreviousPage() { ChangePage(currentPageIndex - 1); }

    int CurrentPageIndex() const { return currentPageIndex; }
    int PageCount() const { return static_cast<int>(pagesRectLayout.size()); }
    bool IsShowingFirstItem() const { return currentPageIndex == 0; }
    bool IsShowingLastItem() const { return currentPageIndex + 1 == PageCount(); }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnLateUpdate() override;

    std::vector<Ref<RectLayout>> pagesRectLayout;
    bool changingPage = false;
    Vec2 lerpToPage{0};
    int currentPageIndex = 0;
    float timeRemainingToChangePageAutomatically = 0;
};

}  // namespace rm
