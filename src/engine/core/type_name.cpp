/*
 * Demangles a type's runtime name through the C++ ABI and drops a leading rm::, so rm::AdCard
 * reads AdCard.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace rm {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // Demangling gives null when it fails; the raw name serves then.
    const std::string name = readable ? readable.get() : type.name();
    constexpr std::string_view prefix = "rm::";
    return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

}  // namespace rm
