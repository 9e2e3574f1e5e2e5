#pragma once

#include <string>
#include <vector>

#include "ui/popups/pop_up_screen.h"

namespace rm {

class Image;
class Sprite;

/// Thanks a player for a good rating, shows the stars given and offers the store's review. It reports the rating as
/// it shows, and completes its queue action as it closes.
class RateUsGResponsePopUpScreen final : public PopUpScreen {
public:
    struct InfoParams {
        int stars = 0;
        std::string manualCompletionID;
    };

    std::vector<Ref<Image>> starRenderers;
    const Sprite* starSpriteFilled = nullptr;

    void OnShow(const std::any& parameter) override;
    void OnWillDestroy(Completion completion) override;
    void StartReviewFlow();

private:
    InfoParams infoParams;
};

}  // namespace rm
