#pragma once

#include <optional>

namespace rm {

/// Makes one file operation fail on purpose, or stop the program there, so that a test can prove that the saves
/// survive a failure at every step. A test arms the first operation, runs a save, checks what a fresh start reads, and
/// arms the next, until a run passes with the fault unfired.
///
/// An armed write leaves the first half of its bytes behind, as a full disk or a kill in the middle of it would.
class FileFaults {
public:
    enum class Operation { Read, Write, Flush, Rename, Delete, List };
    enum class Effect {
        Fail,  ///< The operation throws `FileError`, as when the disk is full.
        Kill,  ///< The operation throws `Killed`, as when the program is stopped there.
    };

    /// Thrown by a killing fault. It is no `std::exception`, so no handler in the game stops it; the test catches it
    /// where the program would have ended.
    struct Killed {};

    /// Arms the `nth` operation from now (1 is the next one) of the given kind, or of any kind.
    static void Arm(int nth, Effect effect = Effect::Fail, std::optional<Operation> operation = std::nullopt);
    static void Disarm();
    /// Whether the armed operation was reached. A pass that leaves it unfired needs fewer operations than `nth`.
    static bool Fired();

    /// For `Files`: counts the operation, and answers what it must do instead.
    static std::optional<Effect> Take(Operation operation);
};

}  // namespace rm
