#pragma once

#include <string>

#include "engine/core/ref.h"

namespace rm {

class PressableButtonConfig;

/// The captions and looks that the day-event screen's two casino buttons share with the stage events that drive
/// them. The day-event screen fills them when it is created, so a change of language shows in the next run.
class CasinoButtonStaticConfig {
public:
    static inline std::string EXPLORE_STRING;
    static inline std::string EXPLORING_STRING;
    static inline std::string NEW_DAY_STRING;
    /// Kept for a battle caption that no button shows yet.
    static inline std::string BATTLE_STRING;
    static inline std::string OPEN_STRING;
    static inline std::string SHOP_STRING;
    static inline std::string LEAVING_STRING;
    static inline Ref<PressableButtonConfig> PRESSABLE_BUTTON_CONFIG_GREEN;
    /// Kept for a refusing look that no button shows yet.
    static inline Ref<PressableButtonConfig> PRESSABLE_BUTTON_CONFIG_RED;

    /// Reads the seven captions from the system table.
    static void Fill(Ref<PressableButtonConfig> green, Ref<PressableButtonConfig> red);
};

}  // namespace rm
