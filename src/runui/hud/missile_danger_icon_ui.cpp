/*
 * Switches one icon between its alert and lock looks, and back to the inactive state in which it
 * is free.
 */
#include "runui/hud/missile_danger_icon_ui.h"

#include "engine/canvas/image.h"

namespace rm {

void MissileDangerIconUI::LockMissile() {
    // With tracking off, the icon keeps the column it last had.
    followPlayerX = false;
    iconAlert->Object().SetActive(false);
    iconLock->Object().SetActive(true);
}

void MissileDangerIconUI::ResetToDefault() {
    Object().SetActive(false);
    iconAlert->Object().SetActive(true);
    iconAlert->Object().SetLocalScale(1);
    iconLock->Object().SetActive(false);
    followPlayerX = false;
}

}  // namespace rm
