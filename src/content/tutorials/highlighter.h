#pragma once

#include "engine/scene/builder.h"

namespace rm {

class HighlightItemUI;

/// The menu's tutorial overlay: four cover panels around the hole, and the pointing hand with its five ways of
/// pointing. It draws above the menu's pop-ups and below its tooltips and toasts.
HighlightItemUI& BuildHighlighter(Builder layer);

}  // namespace rm
