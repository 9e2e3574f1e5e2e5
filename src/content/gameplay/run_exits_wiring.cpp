#include "content/gameplay/run_exits_wiring.h"

#include "content/shared_assets.h"
#include "engine/core/log.h"
#include "run/run_exits.h"
#include "startup/error_handler_behaviour.h"
#include "startup/loading_screen.h"
#include "startup/save_manager.h"

namespace rm {

void ConnectRunExits() {
    RunExits::IsLoading = [] { return LoadingScreen::IsLoading(); };
    RunExits::ToMainMenu = [] { Assets().mainMenu.StartLoading(LoadSceneMode::Additive, true); };
    RunExits::SaveAndSendToSplash = [] {
        if (ErrorHandlerBehaviour::instance) {
            ErrorHandlerBehaviour::instance->SaveAndSendToSplash();
        } else {
            // Without the handler there is no restart; the menu at least reads what the back end holds.
            Log::Crash("No error handler to restart the game after a refused run");
            Assets().mainMenu.StartLoading(LoadSceneMode::Additive, true);
        }
    };
    RunExits::EnableAutoSave = [] { SaveManager::AutoSaveEnabled = true; };
}

}  // namespace rm
