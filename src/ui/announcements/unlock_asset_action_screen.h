#pragma once

#include <functional>
#include <string>

#include "ui/actions/action_screen.h"

namespace rm {

class Button;
class Text;

/// Announces something new the player has earned, as its template shows it. It takes input away as it shows and
/// gives none back: whoever presents it does that, as the feature announcement's intro does.
class UnlockAssetActionScreen final : public ActionScreen {
public:
    struct InfoParams {
        bool displayGoToButton = false;
        std::function<void()> OnClose;
        /// The queue entry to complete; empty when not queued.
        std::string manualCompletionID;
    };

    Ref<Text> itemNameText;
    Ref<Text> tapToContinueText;
    Ref<Button> firstSelectionButton;
    Ref<Button> secondSelectionButton;
    Ref<Button> thirdSelectionButton;

    void OnShow(const std::any& parameter) override;
    void OnWillDestroy(Completion completion) override;

private:
    InfoParams infoParams;
};

}  // namespace rm
