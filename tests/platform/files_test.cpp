/*
 * Exercises the file layer inside the fixture's data folder: plain use, injected faults, the lock
 * against a second copy of the game, and a folder that cannot be made. Files and FileFaults are
 * used through static calls, so an armed fault or a space limit acts on later Files calls wherever
 * they are made, the test's own setup included. That makes the order of arming, writing and
 * disarming matter in the fault tests.
 */
#include "platform/files.h"

#include <fmt/format.h>

#include <functional>

#include "platform/data_folder.h"
#include "platform/file_faults.h"
#include "platform/instance_lock.h"
#include "platform/preferences.h"
#include "support/data_folder_test.h"

namespace rm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using FilesTest = DataFolderTest;

TEST_F(FilesTest, WritesReadsAndReplaces) {
    Files::Write("saves/pctx.tmp", "new");
    Files::Write("saves/pctx", "old");
    Files::Append("saves/pctx", "er");
    EXPECT_EQ(Files::Read("saves/pctx"), "older");
    EXPECT_EQ(Files::Size("saves/pctx"), 5u);

    // The order for replacing a file: the new content is complete and flushed before the rename
    // puts it over the old, and the folder is flushed last so that the rename itself is on the
    // disk. A crash in between leaves the old content or the new, not a mixture.
    Files::Flush("saves/pctx.tmp");
    Files::Rename("saves/pctx.tmp", "saves/pctx");
    Files::FlushFolder("saves");
    EXPECT_EQ(Files::Read("saves/pctx"), "new");
    EXPECT_FALSE(Files::Exists("saves/pctx.tmp"));

    Files::Write("b", "");
    Files::Write("a", "");
    EXPECT_THAT(Files::List(), ElementsAre("a", "b"));  // Sorted, and without the folder "saves".
    EXPECT_TRUE(Files::Delete("a"));
    EXPECT_FALSE(Files::Delete("a"));
    // A missing folder lists as empty and a missing file has size 0, so Size alone cannot tell an
    // absent file from an empty one; Read throws instead.
    EXPECT_THAT(Files::List("missing"), testing::IsEmpty());
    EXPECT_EQ(Files::Size("missing"), 0u);
    EXPECT_THROW(Files::Read("a"), FileError);
}

TEST_F(FilesTest, RefusesNamesOutsideTheDataFolder) {
    // The third name starts in a proper subfolder and climbs out later, so looking only at how a
    // name begins would not be enough.
    for (const char* name : {"../escape", "/etc/passwd", "saves/../../escape"}) {
        EXPECT_THROW(Files::Write(name, "x"), FileError) << name;
    }
}

// A row of the fault table. Append counts as a Write and FlushFolder as a Flush, so a fault armed
// for one of those kinds can strike either call.
struct Operation {
    const char* name;
    FileFaults::Operation kind;
    std::function<void()> run;
};

// Each operation once, on files that "main" and "new" start with.
const Operation operations[] = {
    {"read", FileFaults::Operation::Read, [] { Files::Read("main"); }},
    {"write", FileFaults::Operation::Write, [] { Files::Write("main", "replaced"); }},
    {"append", FileFaults::Operation::Write, [] { Files::Append("main", "added"); }},
    {"flush", FileFaults::Operation::Flush, [] { Files::Flush("main"); }},
    {"flush the folder", FileFaults::Operation::Flush, [] { Files::FlushFolder(); }},
    {"rename", FileFaults::Operation::Rename, [] { Files::Rename("new", "main"); }},
    {"delete", FileFaults::Operation::Delete, [] { Files::Delete("main"); }},
    {"list", FileFaults::Operation::List, [] { Files::List(); }},
};

// Runs each row under both effects. Fail must surface as a FileError that names the path, Kill as
// FileFaults::Killed, which stands for the process ending in the middle of the operation.
TEST_F(FilesTest, AnArmedOperationFailsOrStopsAsTheDiskWouldAndNamesTheFile) {
    for (const auto effect : {FileFaults::Effect::Fail, FileFaults::Effect::Kill}) {
        for (const auto& operation : operations) {
            SCOPED_TRACE(
                fmt::format("{} {}", operation.name, effect == FileFaults::Effect::Kill ? "killed" : "failed"));
            // Both files are written anew each round, because the round before may have changed
            // them, and before arming, because these writes would use up a fault meant for a
            // write.
            Files::Write("main", "original");
            Files::Write("new", "next");
            FileFaults::Arm(1, effect, operation.kind);
            try {
                operation.run();
                ADD_FAILURE() << "did not fail";
            } catch (const FileError& error) {
                EXPECT_EQ(effect, FileFaults::Effect::Fail);
                EXPECT_THAT(error.what(), HasSubstr(folder.string()));
            } catch (const FileFaults::Killed&) {
                EXPECT_EQ(effect, FileFaults::Effect::Kill);
            }
            EXPECT_TRUE(FileFaults::Fired());
            // A write leaves part of its bytes behind; every other operation leaves both files as they were.
            const auto main = Files::Read("main");
            if (operation.kind == FileFaults::Operation::Write) {
                // Half of the bytes, rounded down, get through: "replaced" leaves "repl" in the
                // emptied file, and "added" leaves "ad" after "original".
                EXPECT_TRUE(main == "repl" || main == "originalad") << main;
            } else {
                EXPECT_EQ(main, "original");
                EXPECT_EQ(Files::Read("new"), "next");
            }
        }
    }
}

TEST_F(FilesTest, AFullDiskTakesWhatFitsThenFailsEveryWriteUntilThereIsRoom) {
    FileFaults::SetSpaceLeft(10);
    Files::Write("a", "12345");
    // Five of the ten bytes are used, so "6789a" still fits and stays in the file although the
    // call throws.
    EXPECT_THAT([] { Files::Append("a", "6789abc"); },
                testing::ThrowsMessage<FileError>(HasSubstr("No space left on device")));
    EXPECT_EQ(Files::Read("a"), "123456789a");
    EXPECT_THROW(Files::Write("b", "x"), FileError);
    // Renames and deletions need no room.
    Files::Rename("a", "c");
    EXPECT_TRUE(Files::Delete("c"));
    // Disarm lifts the space limit as well, so the write refused above now succeeds.
    FileFaults::Disarm();
    Files::Write("b", "x");
    EXPECT_EQ(Files::Read("b"), "x");
}

TEST_F(FilesTest, FaultsCountEveryKindAndFireOnce) {
    // With no kind given, every operation counts: the write is the first, the flush the second,
    // and the rename the third, which is struck.
    FileFaults::Arm(3, FileFaults::Effect::Kill);
    Files::Write("a", "1");
    Files::Flush("a");
    EXPECT_FALSE(FileFaults::Fired());
    // The handler for std::exception has to stand first: if Killed derived from it, that handler
    // would catch the kill and the test would fail.
    try {
        Files::Rename("a", "b");
        ADD_FAILURE() << "was not killed";
    } catch (const std::exception&) {
        ADD_FAILURE() << "a kill must pass through the game's error handlers";
    } catch (const FileFaults::Killed&) {
    }
    EXPECT_TRUE(FileFaults::Fired());
    EXPECT_TRUE(Files::Exists("a"));
    // The fault is spent, so the same rename goes through.
    Files::Rename("a", "b");
    EXPECT_EQ(Files::Read("b"), "1");

    // A pass of fewer operations than armed leaves the fault unfired, which tells a test it has tried every step.
    FileFaults::Arm(2, FileFaults::Effect::Fail, FileFaults::Operation::Write);
    Files::Write("c", "1");
    Files::Rename("c", "d");
    EXPECT_FALSE(FileFaults::Fired());
}

TEST_F(FilesTest, ASecondCopyOfTheGameFindsTheLockTakenAndChangesNothing) {
    Files::Write("pctx", "first copy's save");
    InstanceLock first;
    EXPECT_EQ(first.Take(), InstanceLock::Outcome::Taken);
    // Taking the lock again through its holder is no conflict.
    EXPECT_EQ(first.Take(), InstanceLock::Outcome::Taken);

    InstanceLock second;
    EXPECT_EQ(second.Take(), InstanceLock::Outcome::HeldByAnother);
    EXPECT_THAT(second.Problem(), HasSubstr("Another copy"));
    // One refused Take blocks every change through Files, even here where the first lock lives in
    // the same process. Reading still works.
    EXPECT_THROW(Files::Write("pctx", "second copy's save"), FileError);
    EXPECT_THROW(Files::Delete("pctx"), FileError);
    EXPECT_THROW(Files::Rename("pctx", "other"), FileError);
    EXPECT_EQ(Files::Read("pctx"), "first copy's save");
}

TEST_F(FilesTest, TheLockIsFreeAgainOnceItsHolderHasEnded) {
    {
        // The lock has no explicit release here; the end of this scope gives it back.
        InstanceLock ended;
        ASSERT_EQ(ended.Take(), InstanceLock::Outcome::Taken);
    }
    InstanceLock next;
    EXPECT_EQ(next.Take(), InstanceLock::Outcome::Taken);
}

TEST_F(FilesTest, AnUnwritableDataFolderIsReportedAndNothingCrashes) {
    // Root may write anywhere, but no one can make a folder inside a plain file.
    Files::Write("plain", "");
    DataFolder::SetPath(folder / "plain" / "ravelmoor");
    ExpectError("cannot be made");

    EXPECT_THROW(Files::Write("pctx", "save"), FileError);
    EXPECT_FALSE(Files::Exists("pctx"));
    InstanceLock lock;
    // This outcome is kept apart from HeldByAnother: no other copy is running, the folder itself
    // is unusable.
    EXPECT_EQ(lock.Take(), InstanceLock::Outcome::Unavailable);
    ExpectError("nothing will be saved");

    // Settings live in memory, so a failed save is reported and the value can still be read.
    Preferences::SetInt("rateus", 1);
    Preferences::Save();
    ExpectError("The settings were not saved");
    EXPECT_EQ(Preferences::GetInt("rateus"), 1);
}

}  // namespace
}  // namespace rm
