#pragma once

#include "items/chest_configuration.h"
#include "ui/popups/pop_up_screen.h"

namespace rm {

class Text;

/// What a chest may hold, as its template tells it; the chest's configuration is kept for it but not drawn.
class DropRatePopUpScreen final : public PopUpScreen {
public:
    struct InfoParams {
        ServerResponseModel::ChestConfiguration chestConfig;
    };

    Ref<Text> descriptionText;

    void OnShow(const std::any& parameter) override;

private:
    InfoParams infoParams;
};

}  // namespace rm
