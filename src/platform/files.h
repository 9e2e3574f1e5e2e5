#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rm {

/// A file operation that did not happen, or not wholly. The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The files in the data folder, by names relative to it ("pctx.tmp", "logs/analytics.jsonl"). Every operation is
/// checked and throws `FileError` when it fails; a name that leaves the folder is refused the same way.
///
/// A write is not durable until it is flushed, nor a rename or deletion until its folder is. So a save that must be
/// all or nothing writes and flushes its new files beside the old ones, flushes the folder, then renames them into
/// place and flushes the folder again. `FileFaults` can make any operation fail on purpose.
class Files {
public:
    static std::filesystem::path PathOf(std::string_view name);
    static bool Exists(std::string_view name);
    /// The size in bytes, or 0 when there is no such file.
    static std::uintmax_t Size(std::string_view name);

    static std::string Read(std::string_view name);
    /// Creates or replaces the file, and its folder if need be. A failure may leave part of the contents behind.
    static void Write(std::string_view name, std::string_view contents);
    /// Adds to the end of the file, creating it if need be.
    static void Append(std::string_view name, std::string_view contents);
    /// Makes the file's contents survive a power cut.
    static void Flush(std::string_view name);
    /// Makes the folder's list of files survive a power cut: the renames, new files and deletions in it. The empty
    /// name is the data folder itself.
    static void FlushFolder(std::string_view folder = "");
    /// Puts `from` in the place of `to` in one step: whoever reads `to` finds the old file or the new, never a mix.
    static void Rename(std::string_view from, std::string_view to);
    /// Answers whether there was a file to delete.
    static bool Delete(std::string_view name);
    /// The names of the files in a folder, sorted, without the folders in it. A missing folder has none.
    static std::vector<std::string> List(std::string_view folder = "");

    /// Off while another copy of the game holds the saves: then every change is refused, and only reading works.
    static void SetWritable(bool writable);
    static bool IsWritable();
};

}  // namespace rm
