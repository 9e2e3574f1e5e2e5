#pragma once

#include <string>

#include "engine/routine/routine.h"

namespace rm {

/// Brings up the game's texts at start-up, and keeps every later change of language for the next run.
class LocalizationService {
public:
    /// The start-up's first step, and its first wait. Running it again, after a soft restart, reads the texts anew
    /// and still listens for changes only once.
    static Routine Initialize();
    /// Keeps the newly selected locale in the preferences, saved at once.
    static void OnSelectedLocaleChanged(const std::string& locale);
};

}  // namespace rm
