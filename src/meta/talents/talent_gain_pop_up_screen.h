#pragma once

#include "backend/records/talent_data.h"
#include "meta/talents/talent_pop_up_screen.h"

namespace rm {

class Image;
class Text;

/// Presents the talent that a tier's second checkpoint has just granted.
class TalentGainPopUpScreen final : public TalentPopUpScreen {
public:
    struct InfoParams {
        Ref<TalentData> talent;
    };

    static constexpr float guideDelaySeconds = 0.2f;

    TalentGainPopUpScreen() : TalentPopUpScreen(guideDelaySeconds) {}

    Ref<Image> iconImage;
    Ref<Text> titleText;
    Ref<Text> descriptionText;

    void OnShow(const std::any& parameter) override;
};

}  // namespace rm
