#pragma once

#include <string>
#include <utility>

#include "engine/core/ref.h"

namespace rm {

/// Shared data that lives as long as the process and keeps its state through a soft restart: event channels, shared
/// variables, configurations. Content makes each one once; holders refer to it by `Ref`, like any other target.
class DataAsset : public Trackable {
public:
    explicit DataAsset(std::string name = {}) : name(std::move(name)) {}

    /// As the content names it; messages and saved references use it.
    std::string name;
};

}  // namespace rm
