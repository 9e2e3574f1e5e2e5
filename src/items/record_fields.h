#pragma once

#include <string>
#include <string_view>

namespace rm {

/// A JSON value kept as its text, for members whose shape the game does not read: written back as it came.
struct RawJson {
    /// Compact JSON; empty reads as null.
    std::string text;

    bool operator==(const RawJson&) const = default;
};

// A saved or authored record lists its members for the JSON reader and writer in one member template, in the order
// they are written, under the names the files use:
//
//     template <class F>
//     void Fields(F&& field) {
//         field("stageId", stageId);
//         field("dayRecord", dayRecord);
//     }
//
// `record_json.ipp` turns any such record into JSON and back; only `.cpp` files include it.

/// The save-file text of such a record, for `JsonText`: a record's header declares
/// `template <> struct JsonText<R> : RecordJsonText<R> {};` and its `.cpp` file, which includes `record_json.ipp`,
/// instantiates `template struct RecordJsonText<R>;`.
template <class T>
struct RecordJsonText {
    static std::string Write(const T& record);
    static T Read(std::string_view json);
};

}  // namespace rm
