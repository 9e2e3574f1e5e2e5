/*
 * Takes an exclusive `flock` on a file in the data folder and keeps its descriptor open, since
 * closing it gives the lock up. The outcome tells apart a lock gained, one held elsewhere and a
 * file that cannot be opened or locked.
 */
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/std.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/platform_log.h"

namespace rm {

InstanceLock::~InstanceLock() {
    if (fd >= 0) ::close(fd);
}

InstanceLock::Outcome InstanceLock::Take() {
    if (IsHeld()) return Outcome::Taken;
    const auto path = Files::PathOf(fileName);
    std::error_code made;
    // An error here is left to the open below, which then fails and supplies the reason.
    std::filesystem::create_directories(path.parent_path(), made);

    const int opened = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (opened < 0) {
        problem = fmt::format("The data folder cannot be written, so nothing will be saved ({}: {})", path,
                              std::generic_category().message(errno));
        PlatformLog::Error(problem);
        return Outcome::Unavailable;
    }
    int locked;
    // Does not wait for the holder: a lock held elsewhere fails at once with EWOULDBLOCK, and only
    // an interrupting signal causes another try.
    do locked = ::flock(opened, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        fd = opened;
        problem.clear();
        return Outcome::Taken;
    }

    // Saved first, because `close` may overwrite `errno`.
    const int error = errno;
    ::close(opened);
    if (error != EWOULDBLOCK) {
        problem = fmt::format("The saves cannot be locked, so nothing will be saved ({}: {})", path,
                              std::generic_category().message(error));
        PlatformLog::Error(problem);
        return Outcome::Unavailable;
    }
    problem = "Another copy of the game is running. This one will not save.";
    PlatformLog::Warning(fmt::format("{} ({} is locked)", problem, path));
    Files::SetWritable(false);
    return Outcome::HeldByAnother;
}

}  // namespace rm
