#pragma once

#include <string>
#include <typeinfo>

namespace rm {

/// A type's name as the source spells it, without the game's namespace. For messages.
std::string TypeName(const std::type_info& type);

}  // namespace rm
