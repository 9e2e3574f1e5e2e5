#include "support/engine_test.h"

#include "engine/core/log.h"
#include "engine/frame_loop.h"

namespace rm {

EngineTest::EngineTest() {
    Log::SetConsoleLevel(Log::Level::Warning);
    Log::OnWritten.Add(this, [this](Log::Level level, const std::string& message) {
        if (level >= Log::Level::Error) errors.push_back(message);
    });
}

EngineTest::~EngineTest() {
    EXPECT_THAT(errors, testing::IsEmpty()) << "Errors were reported that the test did not expect";
}

void EngineTest::RunFrames(int count, double seconds) {
    for (int i = 0; i < count; ++i) FrameLoop::RunFrame(seconds);
}

void EngineTest::RunFor(double seconds) {
    RunFrames(RoundToInt(seconds / frameSeconds));
}

Scene& EngineTest::LoadScene(Scenes::Build build, const std::string& name) {
    Scenes::Define(name, std::move(build));
    Scenes::Load(name, LoadSceneMode::Additive);
    RunFrames();
    return *Scenes::Find(name);
}

void EngineTest::UnloadEveryScene() {
    // A single load takes every other scene down with it.
    constexpr const char* nothing = "Nothing";
    Scenes::Define(nothing, [](SceneBuilder&) {});
    Scenes::Load(nothing, LoadSceneMode::Single);
    RunFrames();
}

void EngineTest::ExpectError(const std::string& text) {
    const auto matches = [&](const std::string& error) { return error.find(text) != std::string::npos; };
    EXPECT_GT(std::erase_if(errors, matches), 0u) << "No error was reported that contains: " << text;
}

}  // namespace rm
