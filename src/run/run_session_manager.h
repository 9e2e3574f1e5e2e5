#pragma once

#include <string>

namespace rm {

/// The bookkeeping of the run in progress: its id, whether it may offer ads, and a note of its last step for the
/// end-of-run analytics. The values last until the next run starts; the note is never reset.
class RunSessionManager {
public:
    static inline std::string CurrentRunId;
    static inline bool CanShowAds = false;
    /// The last step the run took, in words, as analytics report it.
    static inline std::string Context;

    /// A fresh run id; ads only when `canShowAds`.
    static void Start(bool canShowAds);
    /// A run id in its textual form, not kept.
    static std::string GenerateRunId();
};

}  // namespace rm
