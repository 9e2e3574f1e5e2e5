#pragma once

#include <string>
#include <string_view>

namespace rm {

/// A saved record as its file holds it: the record, and the digest that proves it whole.
template <class T>
struct PersistenceFormat {
    T content;
    /// 128 lower-case hexadecimal digits.
    std::string hash;
};

/// How a record becomes the JSON text of a save and back. A saved record's own files specialise it:
///
///     template <> struct JsonText<PlayerContext> {
///         static std::string Write(const PlayerContext& record);    // compact, members in declaration order
///         static PlayerContext Read(std::string_view json);         // throws when the text does not fit
///     };
template <class T>
struct JsonText;

}  // namespace rm
