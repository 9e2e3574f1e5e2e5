#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rm {

/// Gathers the failures the game driver reports outside a test (errors a game logged, a game that stopped answering)
/// into the list of whatever task plays on the reporting thread, for the tools that play many games at once: a thread
/// points `current` at its task's list while the task plays, and at nothing after.
class FailureSink : public testing::EmptyTestEventListener {
public:
    static thread_local std::vector<std::string>* current;

    /// Starts listening, once for the whole program however often it is called.
    static void Listen();

    void OnTestPartResult(const testing::TestPartResult& result) override;
};

}  // namespace rm
