#pragma once

namespace rm {

/// The menu between runs: four tab pages that the player swipes between, the shop, equipment, world and talents, with
/// their bar along the foot, a strip along the top that the header fills, and the layers that pop-ups,
/// announcements, sub-menus and toasts open in.
void DefineMainMenuScene();

}  // namespace rm
