/*
 * Draws a random tip key and shows its text, if there is one.
 */
#include "startup/tip_ui.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "foundation/localization/string_localizer.h"

namespace rm {

void TipUI::ShowRandom() {
    if (tipKeys.empty()) return;
    // Relies on Random::Int leaving out its upper bound, which keeps the index inside the list.
    const std::string& key = tipKeys[Random::Int(0, static_cast<int>(tipKeys.size()))];
    std::string tip;
    if (!StringLocalizer::GetLocalizedString("System", key, nullptr, tip)) return;
    tipText->SetText(std::move(tip));
    Object().SetActive(true);
}

}  // namespace rm
