#include "support/engine_test.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/frame_loop.h"
#include "engine/input/pointer.h"
#include "engine/time/time.h"
#include "platform/asset_files.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {

namespace {

/// Where the program found the game's assets, before any test pointed them at fixtures of its own.
const std::filesystem::path& GameAssets() {
    static const std::filesystem::path root = AssetFiles::Root();
    return root;
}

}  // namespace

EngineTest::EngineTest() {
    Log::SetConsoleLevel(Log::Level::Warning);
    // Before listening: what an earlier test left behind may complain as it goes, and that is not this test's fault.
    EmptyTheWorld();
    Log::OnWritten.Add(this, [this](Log::Level level, const std::string& message) {
        if (level >= Log::Level::Error) errors.push_back(message);
    });
}

EngineTest::~EngineTest() {
    EXPECT_THAT(errors, testing::IsEmpty()) << "Errors were reported that the test did not expect";
}

void EngineTest::EmptyTheWorld() {
    AssetFiles::SetRoot(GameAssets());
    Time::SetScale(1);
    // Each test draws the same chances whatever ran before it, as when it runs alone.
    Random::Seed(0);
    bool leftOver = false;
    for (const std::string& name : Scenes::DefinedNames()) {
        if (!Scenes::Find(name)) continue;
        Scenes::Unload(name);
        leftOver = true;
    }
    std::vector<Ref<SceneObject>> roots;
    Scenes::Walk(Search::IncludeInactive, [&roots](SceneObject& object) {
        if (!object.Parent()) roots.emplace_back(object);
        return true;
    });
    for (const Ref<SceneObject>& root : roots) Destroy(root);
    // The first test of a program finds nothing, and so starts just as it would alone.
    if (leftOver || !roots.empty()) FrameLoop::RunFrame(frameSeconds);
    // What went may have frozen the input lock or switched input off on its way out; an empty world takes taps.
    EventSystemSingleton::PreventInputStateChange = false;
    Pointer::SetInterfaceInput(true);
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
