/*
 * Follows the backpack's opening events and the end of pop-ups until the hint has been closed,
 * then stores the mark, stops listening and disables itself. With the mark already stored, it
 * subscribes to nothing.
 */
#include "merge/backpack_tutorial_ui.h"

#include "merge/backpack_ui.h"
#include "platform/preferences.h"
#include "run/run_session_manager.h"
#include "ui/popups/backpack_tutorial_pop_up_screen.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {

void BackpackTutorialUI::OnCreated() {
    if (Preferences::GetInt(PREFS_KEY, 0) == seen) {
        SetEnabled(false);
        return;
    }
    RunSessionManager::Context = "Backpack Tutorial UI";
    BackpackUI::OnWillOpen.Add(this, &BackpackTutorialUI::OnBackpackWillOpen);
    BackpackUI::OnOpen.Add(this, &BackpackTutorialUI::OnBackpackOpen);
    PopUpScreen::OnDestroyEvent.Add(this, &BackpackTutorialUI::OnPopUpDestroyed);
}

void BackpackTutorialUI::OnDestroyed() {
    StopListening();
}

void BackpackTutorialUI::OnBackpackWillOpen() {
    EventSystemSingleton::DisableInput();
}

void BackpackTutorialUI::OnBackpackOpen() {
    if (popUpChannelSO) popUpChannelSO->RequestPush(backpackTutorialPopUpScreen);
}

void BackpackTutorialUI::OnPopUpDestroyed(Ref<PopUpScreen> popUp) {
    // The event serves pop-ups of other kinds too; only the hint's own type may store the mark.
    if (!dynamic_cast<BackpackTutorialPopUpScreen*>(popUp.Get())) return;
    Preferences::SetInt(PREFS_KEY, seen);
    Preferences::Save();
    StopListening();
    SetEnabled(false);
}

// Runs again from `OnDestroyed` after the hint was closed, and also when nothing was ever added,
// so `Remove` has to accept an absent listener.
void BackpackTutorialUI::StopListening() {
    BackpackUI::OnWillOpen.Remove(this);
    BackpackUI::OnOpen.Remove(this);
    PopUpScreen::OnDestroyEvent.Remove(this);
}

}  // namespace rm
