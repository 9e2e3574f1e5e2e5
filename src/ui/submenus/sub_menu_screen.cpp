/*
 * Pairs what a sub-menu takes when shown with what it gives back when closing: the header and, if
 * lowerMusicVolume is set, a quieter music volume.
 */
#include "ui/submenus/sub_menu_screen.h"

#include "engine/canvas/canvas.h"
#include "foundation/audio/audio_manager.h"

namespace rm {
namespace {

constexpr float loweredMusicVolume = 0.9f;

}  // namespace

void SubMenuScreen::OnConstruct(const std::any&) {
    canvas->SetEnabled(false);
}

void SubMenuScreen::OnShow(const std::any&) {
    if (HeaderController::instance) HeaderController::instance->Show(*this);
    if (lowerMusicVolume && AudioManager::instance) AudioManager::instance->SetMusicVolume(loweredMusicVolume);
}

void SubMenuScreen::OnWillDestroy(Completion completion) {
    if (HeaderController::instance) HeaderController::instance->Pop(*this);
    // Restores full volume, not whatever value was in force before OnShow.
    if (lowerMusicVolume && AudioManager::instance) AudioManager::instance->SetMusicVolume(1);
    if (completion) completion();
}

}  // namespace rm
