#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace rm {

/// The text with the first `from` in it changed to `to`, for spoiling a sound file one field at a time. A `from` that
/// is not there fails the test, so a case cannot go stale and pass for the wrong reason.
inline std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    const std::size_t at = result.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? result : result.replace(at, from.size(), to);
}

}  // namespace rm
