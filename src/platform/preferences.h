#pragma once

#include <string>
#include <string_view>

namespace rm {

/// The player's settings, kept as one small file in the data folder: volumes, language, hints seen. A missing or
/// damaged file reads as defaults. Changes are written by `Save`, and when the program goes to the background.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float fallback = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetString(std::string_view key, std::string_view value);

    /// Writes the file if anything changed. A failure is logged; the values stay in memory, still to be saved.
    static void Save();
    /// Forgets what is in memory, unsaved changes too, so that the next call reads the file again. For tests, and
    /// for tools that change the data folder.
    static void Reload();
};

}  // namespace rm
