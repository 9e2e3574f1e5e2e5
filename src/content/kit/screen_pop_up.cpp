/*
 * Helpers for pop-up screens: text lookup, a row for buttons, and removal of the close button.
 */
#include "content/kit/screen_pop_up.h"

#include "engine/canvas/layout_group.h"
#include "engine/texts/localization.h"
#include "foundation/constants.h"

namespace rm::kit {
namespace {

constexpr float buttonSpacing = 40;

}  // namespace

std::string SystemText(const std::string& key, const std::string& value) {
    // An empty value counts as no value, so the text is looked up without arguments.
    if (value.empty()) return Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, key);
    return Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, key, {{"value", value}});
}

Builder ButtonRow(Builder body, float height) {
    const Builder row = body.Box("buttons").BottomBand(height);
    auto& layout = row.Add<RowLayout>();
    layout.spacing = buttonSpacing;
    layout.childAlignment = Anchor::Center;
    return row;
}

void HideClose(Builder root) {
    // The path follows the box names that `PopUp` gives, so the pop-up must be built first, and
    // renaming a box there breaks this.
    root.Object().FindChild("panel/close")->SetActive(false);
}

}  // namespace rm::kit
