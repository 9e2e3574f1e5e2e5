#pragma once

#include "engine/core/ref.h"

namespace rm {

class StageSystemConfigExpedition;

/// What an expedition's way reports to, and reads its configuration from: the expedition event that picked it.
class IExpeditionSubSystemEventParent {
public:
    virtual ~IExpeditionSubSystemEventParent() = default;

    virtual void SubSystemEventEnded() = 0;
    virtual Ref<StageSystemConfigExpedition> GetConfig() const = 0;
};

}  // namespace rm
