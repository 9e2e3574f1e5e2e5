/*
 * Shows errors as pop-ups through a channel, and can save and restart the game.
 * `HandleGenericError` only builds localized texts and passes them to `ShowError`, which does the
 * pushing.
 */
#include "startup/error_handler_behaviour.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/localization/string_localizer.h"
#include "startup/reload_app.h"
#include "startup/save_manager.h"
#include "ui/popups/info_pop_up_screen.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {

void ErrorHandlerBehaviour::OnCreated() {
    instance = this;
    // Only a root object is kept alive here; an object under a parent is not.
    if (!Object().Parent()) Scenes::KeepAlive(Object());
}

void ErrorHandlerBehaviour::HandleGenericError(int errorCode, std::function<void()> onClose) {
    std::string title;
    std::string message;
    StringLocalizer::GetLocalizedString("System", "sys_error_title_generic", nullptr, title);
    // The message takes the code through its "error" variable, so the localized entry must use
    // that same name.
    TextArgs args;
    args["error"] = std::to_string(errorCode);
    StringLocalizer::GetLocalizedString("System", "sys_error_generic", &args, message);
    ShowError(std::move(title), std::move(message), false, std::move(onClose));
}

void ErrorHandlerBehaviour::ShowError(std::string errorTitle, std::string errorMessage, bool noButtons,
                                      std::function<void()> onClose) {
    // Unwired, the error is at least in the log rather than lost with the pop-up that could not show.
    if (!popUpChannelSO || !infoPopUpScreen) {
        Log::Error("No pop-up to show the error \"{}\": {}", errorTitle, errorMessage);
        // `onClose` does not run on this path, as there was no pop-up to close.
        return;
    }
    popUpChannelSO->RequestPush(
        infoPopUpScreen,
        InfoPopUpScreen::InfoParams{std::move(errorMessage), std::move(errorTitle), noButtons, std::move(onClose)});
}

void ErrorHandlerBehaviour::SaveAndSendToSplash() {
    if (SaveManager::Instance) {
        SaveManager::Instance->ForceSave();
    } else {
        Log::Error("No auto-saver to save before the restart");
    }
    // The save comes first, since the restart follows from here. A missing auto-saver is logged
    // but does not stop it.
    StartRoutine(ReloadApp::Execute());
}

}  // namespace rm
