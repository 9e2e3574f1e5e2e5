#pragma once

#include <string>
#include <vector>

namespace rm {

/// Puts the temporary files of one save pass in place all together or not at all. The pass writes every temporary
/// file first; then the marker, one new file naming them all, which is the moment the pass counts as done; then the
/// renames; then it deletes the marker. A start that finds a whole marker finishes its renames, and one that finds
/// none, or a damaged one, deletes the temporaries instead, so that a load never sees half of a pass.
class SaveCommit {
public:
    struct File {
        std::string name;
        bool base64 = true;
    };

    static inline const std::string MARKER_NAME = "save_commit";

    /// Writes the marker for files whose temporaries are written and flushed, then renames them into place and
    /// deletes the marker. Throws on failure; a failure before the marker is whole leaves the old files as they were,
    /// and one after it leaves the marker for `Finish` to complete.
    static void Commit(const std::vector<File>& files);

    /// Finishes a pass whose marker is whole, and deletes every temporary file that no whole marker names. Does
    /// nothing while another copy of the game holds the saves, since the temporaries may be its pass under way.
    /// Throws when a step fails, leaving what is needed to try again, and before it touches a file when the settings
    /// give no salt.
    static void Finish();
};

}  // namespace rm
