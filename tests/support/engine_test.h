#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/builder.h"
#include "engine/scene/scenes.h"

namespace rm {

/// Runs the engine on a fake clock, with no game in it. Fails the test on any error that it did not expect.
class EngineTest : public testing::Test, public Trackable {
protected:
    static constexpr double frameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1, double seconds = frameSeconds);
    void RunFor(double seconds);
    /// Loads a scene beside those already there and runs its first frame.
    Scene& LoadScene(Scenes::Build build, const std::string& name = "Test");
    /// Requires that an error containing `text` has been logged, and forgives all that do.
    void ExpectError(const std::string& text);
    /// Unloads every scene but those kept alive, for a fixture whose objects would otherwise go on running into the
    /// next test of the same program: a cycle still ticking, a handler still in a class-wide list.
    void UnloadEveryScene();

private:
    /// Unloads every scene, destroys every object, those kept alive too, points the assets at the game's again, and
    /// turns input on and time to its normal pace, so that a test begins in the world a program of its own would give
    /// it, whatever ran before it in this one.
    static void EmptyTheWorld();

    std::vector<std::string> errors;
};

}  // namespace rm
