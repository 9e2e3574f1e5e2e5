/*
 * Checks how analytics events and crash reports end up in their logs. A test installs an
 * implementation through Device, feeds it directly, through Device::Get or through Log::Crash, and
 * then reads back what was kept. The desktop form is judged by its files in the data folder, one
 * JSON record a line, and the scripted form by the lists it holds in memory.
 */
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/device/desktop_analytics.h"
#include "engine/device/device.h"
#include "engine/device/scripted_analytics.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "support/data_folder_test.h"

namespace rm {
namespace {

using testing::ElementsAre;
using testing::Le;

// A missing file gives no lines rather than an error. A line that is not whole JSON makes parse
// throw, so a record cut in two by a rotation would fail the test.
std::vector<nlohmann::json> LinesOf(std::string_view name) {
    std::vector<nlohmann::json> lines;
    std::istringstream text(Files::Exists(name) ? Files::Read(name) : "");
    for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class AnalyticsTest : public DataFolderTest {
protected:
    // Runs before the base fixture's destructor, so the installed analytics is taken out while
    // that fixture still stands.
    ~AnalyticsTest() override { Device::Restore<Analytics>(); }
};

TEST_F(AnalyticsTest, EventsStayUnderTheCapByRotating) {
    constexpr std::uintmax_t cap = 400;
    auto& analytics = Device::Install<DesktopAnalytics>(CappedLog("events", cap), CappedLog("crashes", cap));
    analytics.SetUserId("hiker-7");
    for (int stage = 1; stage <= 20; ++stage) {
        Device::Get<Analytics>().LogEvent("stage_start", {{"stage", std::int64_t{stage}}, {"mode", "road"}});
    }

    EXPECT_THAT(Files::List(), ElementsAre("events", "events.1"));
    EXPECT_THAT(Files::Size("events"), Le(cap));
    EXPECT_THAT(Files::Size("events.1"), Le(cap));
    const auto newest = LinesOf("events");
    ASSERT_FALSE(newest.empty());
    EXPECT_EQ(newest.back()["event"], "stage_start");
    EXPECT_EQ(newest.back()["user"], "hiker-7");
    EXPECT_EQ(newest.back()["parameters"], nlohmann::json({{"stage", 20}, {"mode", "road"}}));
    // The older file holds the lines just before the newest; anything older is gone.
    EXPECT_EQ(LinesOf("events.1").back()["parameters"]["stage"], newest.front()["parameters"]["stage"].get<int>() - 1);
}

TEST_F(AnalyticsTest, ACrashReportCarriesTheKeysAndTheLinesBeforeIt) {
    Device::Install<DesktopAnalytics>(CappedLog("events", 4096), CappedLog("crashes", 4096));
    auto& analytics = Device::Get<Analytics>();
    analytics.SetCustomKey("stage", std::int64_t{3});
    analytics.SetCustomKey("scene", "Main Menu");
    // The text holds a line break. Written raw, it would split the record and LinesOf could not
    // parse the halves, so the single report expected below also shows that the break is escaped.
    analytics.LogLine("SaveJSON failed. Info:\n FileName pctx");
    Log::Crash("The chest has no key");
    ExpectError("The chest has no key");

    const auto reports = LinesOf("crashes");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["error"], "The chest has no key");
    EXPECT_EQ(reports[0]["keys"], nlohmann::json({{"stage", 3}, {"scene", "Main Menu"}}));
    EXPECT_EQ(reports[0]["log"], nlohmann::json({"SaveJSON failed. Info:\n FileName pctx"}));
}

TEST_F(AnalyticsTest, AnUnwritableFolderLosesLinesButNeverStopsTheGame) {
    auto& analytics = Device::Install<DesktopAnalytics>(CappedLog("events", 4096), CappedLog("crashes", 4096));
    Files::Write("plain", "");
    // "plain" is a file, so no folder can be made beneath it. It has to be written before the path
    // moves, while the data folder is still one that can be written to.
    DataFolder::SetPath(folder / "plain" / "ravelmoor");
    ExpectError("cannot be made");
    analytics.LogEvent("stage_start", {});
    analytics.LogEvent("stage_start", {});
}

TEST_F(AnalyticsTest, TheScriptedFormKeepsWhatItWasToldAndHearsCrashes) {
    auto& analytics = Device::Install<ScriptedAnalytics>();
    // Logged through Device::Get but read through the reference that Install returned, so the two
    // must be the same object.
    Device::Get<Analytics>().LogEvent("app_review", {{"rating", 5.0}});
    Log::Crash("boom");
    ExpectError("boom");
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_THAT(analytics.events[0].parameters, ElementsAre(AnalyticsParameter{"rating", 5.0}));
    EXPECT_THAT(analytics.errors, ElementsAre("boom"));
}

}  // namespace
}  // namespace rm
