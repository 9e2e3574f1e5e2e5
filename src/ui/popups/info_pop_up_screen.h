#pragma once

#include <functional>
#include <string>

#include "ui/popups/pop_up_screen.h"

namespace rm {

class Text;

/// A plain message with a title, such as an error, and a button that closes it. Both texts come already localized.
class InfoPopUpScreen final : public PopUpScreen {
public:
    struct InfoParams {
        std::string localizedString;
        std::string localizedTitleString;
        /// Hides the close button: only the background or the one who opened it closes it.
        bool noButtons = false;
        std::function<void()> OnClose;
    };

    Ref<Text> infoText;
    Ref<Text> titleText;
    Ref<SceneObject> closeButton;

    void OnShow(const std::any& parameter) override;
    /// The close button: runs `OnClose`, then closes.
    void Continue();

private:
    InfoParams infoParams;
};

}  // namespace rm
