#pragma once

#include "backend/records/talent_data.h"
#include "ui/popups/pop_up_screen.h"

namespace rm {

class Image;
class Text;

/// Presents the talent that a tier's second checkpoint has just granted. It cannot be dismissed until its intro has
/// called `EnableAndAnimateGuideText` and a short moment has passed, so that a tap meant for the slot beneath does not
/// close it unread.
class TalentGainPopUpScreen final : public PopUpScreen {
public:
    struct InfoParams {
        Ref<TalentData> talent;
    };

    static constexpr float guideDelaySeconds = 0.2f;

    Ref<Image> iconImage;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Text> guideText;

    bool CanDismiss() const { return canDismiss; }

    void OnShow(const std::any& parameter) override;
    void OnTouchBackground() override;
    /// The end of the intro clip.
    void EnableAndAnimateGuideText();

private:
    bool canDismiss = false;
};

}  // namespace rm
