/*
 * Carries out file operations in the data folder with POSIX calls and std::filesystem, turning
 * failures into `FileError`. Each name goes through `PathOf` first. A change then passes the
 * writable check before its fault is counted, so a refused change uses up no armed fault; reading
 * and listing skip that check. Writes and appends share `WriteFile`, and both kinds of flush share
 * `Sync`.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/std.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/data_folder.h"
#include "platform/file_faults.h"

namespace rm {
namespace {

// One switch for the whole process, on until `SetWritable` turns it off.
bool writable = true;

[[noreturn]] void Throw(std::string_view doing, const std::filesystem::path& path, int error) {
    throw FileError(fmt::format("Cannot {} {}: {}", doing, path, std::generic_category().message(error)));
}

// A fault stands in for the operation's own failure, so it reads the same to the caller.
void Inject(FileFaults::Operation operation, std::string_view doing, const std::filesystem::path& path) {
    const auto effect = FileFaults::Take(operation);
    if (!effect) return;
    if (*effect == FileFaults::Effect::Die) FileFaults::Die();
    if (*effect == FileFaults::Effect::Kill) throw FileFaults::Killed{};
    throw FileError(fmt::format("Cannot {} {}: failed on purpose", doing, path));
}

void RequireWritable(std::string_view doing, const std::filesystem::path& path) {
    if (!writable) throw FileError(fmt::format("Cannot {} {}: another copy of the game holds the saves", doing, path));
}

// Closes on every way out, so a throw leaks no descriptor.
class Descriptor {
public:
    // O_CLOEXEC keeps programs the game starts from inheriting the descriptor. The 0644 matters
    // only when O_CREAT makes a new file.
    Descriptor(const std::filesystem::path& path, int flags, std::string_view doing)
        : fd(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (fd < 0) Throw(doing, path, errno);
    }
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd; }
    /// A failed close can be the first news of a failed write, so writers close through this.
    void Close(std::string_view doing, const std::filesystem::path& path) {
        // The member becomes -1 before the close, so when this throws, the destructor does not
        // close the same number again, which might by then belong to another file.
        if (::close(std::exchange(fd, -1)) != 0) Throw(doing, path, errno);
    }

private:
    int fd;
};

// One write call may take fewer bytes than it was given, so each round drops what was taken and
// offers the rest. EINTR means a signal came before anything was written, and the call is simply
// repeated.
void WriteAll(int fd, std::string_view contents, std::string_view doing, const std::filesystem::path& path) {
    while (!contents.empty()) {
        const auto written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Throw(doing, path, errno);
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

// `mode` is the open flag that sets the two callers apart: O_TRUNC empties the file first,
// O_APPEND puts the bytes at its end.
void WriteFile(std::string_view name, std::string_view contents, int mode, std::string_view doing) {
    const auto path = Files::PathOf(name);
    RequireWritable(doing, path);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) Throw(doing, path, error.value());

    // The fault is counted before the file is opened but acts only afterwards, so a faulted
    // replacement has already lost the old contents, as in a real failure midway. Of 5 new bytes,
    // 2 are left behind.
    const auto effect = FileFaults::Take(FileFaults::Operation::Write);
    Descriptor file(path, O_WRONLY | O_CREAT | mode, doing);
    if (effect) {
        WriteAll(file.Get(), contents.substr(0, contents.size() / 2), doing, path);
        if (*effect == FileFaults::Effect::Die) FileFaults::Die();
        if (*effect == FileFaults::Effect::Kill) throw FileFaults::Killed{};
        throw FileError(fmt::format("Cannot {} {}: failed on purpose", doing, path));
    }
    // Without a set limit, `room` is the full size. With 4 bytes left and 10 to write, 4 are
    // written and the call then throws with the message for ENOSPC.
    const auto room = static_cast<std::size_t>(FileFaults::TakeSpace(contents.size()));
    WriteAll(file.Get(), contents.substr(0, room), doing, path);
    if (room < contents.size()) Throw(doing, path, ENOSPC);
    file.Close(doing, path);
}

// fsync works on a descriptor opened only for reading, which is what lets folders be flushed the
// same way as files; they cannot be opened for writing.
void Sync(const std::filesystem::path& path, int flags, std::string_view doing) {
    RequireWritable(doing, path);
    Inject(FileFaults::Operation::Flush, doing, path);
    Descriptor file(path, flags, doing);
    if (::fsync(file.Get()) != 0) Throw(doing, path, errno);
}

}  // namespace

std::filesystem::path Files::PathOf(std::string_view name) {
    const std::filesystem::path relative(name);
    // The check goes part by part, so "a/../b" is refused although it would end up inside, while
    // "a..b" is an ordinary name.
    const bool leaves =
        relative.is_absolute() || std::ranges::any_of(relative, [](const auto& part) { return part == ".."; });
    if (leaves) throw FileError(fmt::format("{} is not a name inside the data folder", name));
    // Joining an empty path would add a trailing separator, so the folder itself is returned as it
    // stands.
    return name.empty() ? DataFolder::Path() : DataFolder::Path() / relative;
}

bool Files::Exists(std::string_view name) {
    std::error_code error;
    // An error while looking counts as no such file; only a bad name throws here.
    return std::filesystem::is_regular_file(PathOf(name), error);
}

std::uintmax_t Files::Size(std::string_view name) {
    std::error_code error;
    const auto size = std::filesystem::file_size(PathOf(name), error);
    // On an error `file_size` returns the largest possible number, which a caller would take for a
    // huge file.
    return error ? 0 : size;
}

std::string Files::Read(std::string_view name) {
    constexpr std::string_view doing = "read";
    const auto path = PathOf(name);
    Inject(FileFaults::Operation::Read, doing, path);
    Descriptor file(path, O_RDONLY, doing);
    std::string contents;
    char buffer[16384];
    for (;;) {
        const auto got = ::read(file.Get(), buffer, sizeof buffer);
        // A read of 0 bytes marks the end of the file; a short read does not, so the loop goes on
        // until then.
        if (got == 0) return contents;
        if (got < 0) {
            if (errno == EINTR) continue;
            Throw(doing, path, errno);
        }
        contents.append(buffer, static_cast<std::size_t>(got));
    }
}

void Files::Write(std::string_view name, std::string_view contents) {
    WriteFile(name, contents, O_TRUNC, "write");
}

void Files::Append(std::string_view name, std::string_view contents) {
    WriteFile(name, contents, O_APPEND, "append to");
}

void Files::Flush(std::string_view name) {
    Sync(PathOf(name), O_RDONLY, "flush");
}

void Files::FlushFolder(std::string_view folder) {
    Sync(PathOf(folder), O_RDONLY | O_DIRECTORY, "flush the folder");
}

void Files::Rename(std::string_view from, std::string_view to) {
    constexpr std::string_view doing = "rename";
    const auto source = PathOf(from);
    const auto target = PathOf(to);
    RequireWritable(doing, source);
    Inject(FileFaults::Operation::Rename, doing, source);
    if (::rename(source.c_str(), target.c_str()) != 0) {
        // Saved at once, because building the message may make calls that change errno.
        const int error = errno;
        throw FileError(
            fmt::format("Cannot rename {} to {}: {}", source, target, std::generic_category().message(error)));
    }
}

bool Files::Delete(std::string_view name) {
    constexpr std::string_view doing = "delete";
    const auto path = PathOf(name);
    RequireWritable(doing, path);
    Inject(FileFaults::Operation::Delete, doing, path);
    if (::unlink(path.c_str()) == 0) return true;
    // A file that is already gone is an answer, not a failure, so deleting twice does no harm.
    if (errno == ENOENT) return false;
    Throw(doing, path, errno);
}

std::vector<std::string> Files::List(std::string_view folder) {
    constexpr std::string_view doing = "list";
    const auto path = PathOf(folder);
    Inject(FileFaults::Operation::List, doing, path);
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entries(path, error);
    if (error == std::errc::no_such_file_or_directory) return names;
    if (error) Throw(doing, path, error.value());
    // An increment that fails turns the iterator into the end one, so the loop stops as if the
    // folder were finished. The check after the loop tells the two apart, and keeps a partial list
    // from passing for a whole one.
    for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        if (error) Throw(doing, path, error.value());
        std::error_code ignored;  // A file that vanishes while being listed is simply not listed.
        if (entries->is_regular_file(ignored)) names.push_back(entries->path().filename().string());
    }
    if (error) Throw(doing, path, error.value());
    // The system gives entries in no fixed order.
    std::ranges::sort(names);
    return names;
}

void Files::SetWritable(bool value) {
    writable = value;
}

bool Files::IsWritable() {
    return writable;
}

}  // namespace rm
