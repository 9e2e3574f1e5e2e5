#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace rm {

/// Makes one file operation fail on purpose, or stop the program there, so that a test can prove that the saves
/// survive a failure at every step. A test arms the first operation, runs a save, checks what a fresh start reads, and
/// arms the next, until a run passes with the fault unfired.
///
/// An armed write leaves the first half of its bytes behind, as a full disk or a kill in the middle of it would.
///
/// A soak that plays the real game in a process of its own stops it for real instead (`Die`), or fills its disk.
class FileFaults {
public:
    enum class Operation { Read, Write, Flush, Rename, Delete, List };
    enum class Effect {
        Fail,  ///< The operation throws `FileError`, as when the disk is full.
        Kill,  ///< The operation throws `Killed`, as when the program is stopped there.
        Die,   ///< The process is killed there by SIGKILL, as when the battery dies, after `BeforeDying`.
    };

    /// Thrown by a killing fault. It is no `std::exception`, so no handler in the game stops it; the test catches it
    /// where the program would have ended.
    struct Killed {};

    /// Arms the `nth` operation from now (1 is the next one) of the given kind, or of any kind.
    static void Arm(int nth, Effect effect = Effect::Fail, std::optional<Operation> operation = std::nullopt);
    /// Takes the armed fault away, and makes room on a full disk.
    static void Disarm();
    /// Whether the armed operation was reached. A pass that leaves it unfired needs fewer operations than `nth`.
    static bool Fired();

    /// For `Files`: counts the operation, and answers what it must do instead.
    static std::optional<Effect> Take(Operation operation);

    /// For a dying fault: what the process does last, such as noting what it held at that moment.
    static inline std::function<void()> BeforeDying;
    /// For `Files`: ends the process at once, the hook aside; no destructor or buffer of the game's runs.
    [[noreturn]] static void Die();

    /// Fills the disk: from now on the writes may put down `bytesLeft` more bytes in all, and the one that goes past
    /// leaves what fitted and fails, as every later one does, with the message of a full disk. Deleting gives no
    /// room back. None makes room again.
    static void SetSpaceLeft(std::optional<std::uintmax_t> bytesLeft);
    /// For `Files`: how many of `bytes` the disk takes now, and takes them.
    static std::uintmax_t TakeSpace(std::uintmax_t bytes);
};

}  // namespace rm
