#include "engine/texts/localization.h"
#include "platform/preferences.h"

namespace rm {

// Apart from the rest, so that tests and tools that keep no preferences need none.
void Localization::KeepChoiceInPreferences() {
    static constexpr std::string_view key = "locale";
    SetChoiceStore({[] { return Preferences::GetString(key); },
                    [](const std::string& code) { Preferences::SetString(key, code); }});
}

}  // namespace rm
