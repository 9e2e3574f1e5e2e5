/*
 * Gives the base steps of an announcement: hidden when constructed, then header, music and event
 * on showing, and the same three on closing before the completion is called. A background tap goes
 * out through the channel and comes back as the controller's `Pop`.
 */
#include "ui/actions/action_screen.h"

#include "engine/canvas/canvas.h"
#include "foundation/audio/audio_manager.h"
#include "ui/actions/action_channel_so.h"

namespace rm {
namespace {

constexpr float loweredMusicVolume = 0.9f;

}  // namespace

void ActionScreen::OnConstruct(const std::any&) {
    canvas->SetEnabled(false);
}

void ActionScreen::OnShow(const std::any&) {
    if (HeaderController::instance) HeaderController::instance->Show(*this);
    if (lowerMusicVolume && AudioManager::instance) AudioManager::instance->SetMusicVolume(loweredMusicVolume);
    OnShowEvent.Raise(this);
}

void ActionScreen::OnTouchBackground() {
    if (actionChannelSO) actionChannelSO->RequestPop();
}

void ActionScreen::OnWillDestroy(Completion completion) {
    if (HeaderController::instance) HeaderController::instance->Pop(*this);
    // Reads the same flag as `OnShow`, so the flag should not change while the screen is open.
    if (lowerMusicVolume && AudioManager::instance) AudioManager::instance->SetMusicVolume(1);
    OnDestroyEvent.Raise(this);
    // Comes last because the completion may destroy this screen; an override that calls the base
    // should not touch the screen afterwards.
    if (completion) completion();
}

}  // namespace rm
