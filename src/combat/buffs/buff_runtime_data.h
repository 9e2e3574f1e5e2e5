#pragma once

namespace rm {

/// What one buff instance keeps for itself while it runs; each logic kind derives its own.
struct BuffRuntimeData {
    virtual ~BuffRuntimeData() = default;
};

}  // namespace rm
