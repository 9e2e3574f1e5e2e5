#include "foundation/localization/localization_service.h"

#include "engine/texts/localization.h"
#include "platform/preferences.h"

namespace rm {
namespace {

/// The preference under which the texts' own start-up looks for the player's choice.
constexpr std::string_view selectedLocaleKey = "locale";

ListenerId subscription = ListenerId::None;

}  // namespace

Routine LocalizationService::Initialize() {
    // The texts load at once; a routine still, so that start-up waits on it as on its other steps.
    Localization::Load();
    Localization::OnLocaleChanged.Remove(subscription);
    subscription = Localization::OnLocaleChanged.Add(Owner::Process(), &LocalizationService::OnSelectedLocaleChanged);
    co_return;
}

void LocalizationService::OnSelectedLocaleChanged(const std::string& locale) {
    if (locale.empty()) return;
    Preferences::SetString(selectedLocaleKey, locale);
    Preferences::Save();
}

}  // namespace rm
