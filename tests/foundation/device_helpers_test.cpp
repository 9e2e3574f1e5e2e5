/*
 * Checks the review flow, mail links and a currency event against scripted device services.
 * Installing a double returns a reference to it, through which a test sets the errors to raise and
 * later reads what was launched, opened or logged. The doubles are held by the static device, so
 * the fixture restores the real ones when it is destroyed.
 */
#include "engine/device/device.h"
#include "engine/device/scripted_analytics.h"
#include "engine/device/scripted_services.h"
#include "foundation/helpers.h"
#include "services/analytics/analytics_event_wrapper.h"
#include "support/engine_test.h"

namespace rm {
namespace {

class DeviceHelpersTest : public EngineTest {
protected:
    ~DeviceHelpersTest() override {
        Device::Restore<DeviceServices>();
        Device::Restore<Analytics>();
    }

    ScriptedServices& services = Device::Install<ScriptedServices>();
};

TEST_F(DeviceHelpersTest, TheReviewFlowReportsEitherStepsError) {
    struct Case {
        int requestError;
        int launchError;
        bool failed;
        int launches;
        const char* report;
    };
    const Case cases[] = {
        {0, 0, false, 1, ""},
        {3, 0, true, 0, "RateUsPopUpScreen.ReviewFlow() requestFlowOperation Error: 3"},
        {0, 5, true, 1, "RateUsPopUpScreen.ReviewFlow() launchFlowOperation Error: 5"},
    };
    for (const Case& step : cases) {
        // The trace number tells the cases apart: 30 is a request error of 3, 5 a launch error of
        // 5, and 0 the run without errors.
        SCOPED_TRACE(step.requestError * 10 + step.launchError);
        // A new double for each case starts the launch count from zero. It takes the place of the
        // fixture's own, so results are read from `scripted` and not from `services`.
        ScriptedServices& scripted = Device::Install<ScriptedServices>();
        scripted.reviewRequestError = step.requestError;
        scripted.reviewLaunchError = step.launchError;
        // Stays empty if the callback never runs, which then fails the comparison instead of
        // passing for "no error".
        std::optional<bool> failed;
        Routines::Start(this, Helpers::ReviewFlow([&failed](bool error) { failed = error; }));
        RunFrames(4);
        EXPECT_EQ(failed, step.failed);
        EXPECT_EQ(scripted.reviewsLaunched, step.launches);
        if (*step.report) ExpectError(step.report);
    }
    Device::Install<ScriptedServices>();
    // Without a callback the flow must still run to its end; finishing these frames is the whole
    // check.
    Routines::Start(this, Helpers::ReviewFlow(nullptr));
    RunFrames(4);
}

TEST_F(DeviceHelpersTest, MailLinksAreEscapedAndWebLinksOnlyAreOpened) {
    // A raw & would end the body field early, so it becomes %26; spaces become %20 and the plus
    // sign %2B.
    EXPECT_EQ(Helpers::MailLink("help@ravelmoor.example", "Lost save", "Hi & bye+1"),
              "mailto:help@ravelmoor.example?subject=Lost%20save&body=Hi%20%26%20bye%2B1");
    EXPECT_FALSE(Helpers::OpenMailApp("help@ravelmoor.example", "Lost save", "Hi"));
    EXPECT_THAT(services.linksOpened, testing::IsEmpty());
}

TEST_F(DeviceHelpersTest, SendsTheHardCurrencySink) {
    auto& analytics = Device::Install<ScriptedAnalytics>();
    AnalyticsEventWrapper::LogHardCurrencySink(4, "RechargeEnergy", 1, 60);
    // Stops the test here if nothing was logged, before events[0] is read.
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "hard_currency_sink");
    EXPECT_EQ(analytics.events[0].parameters, (std::vector<AnalyticsParameter>{{"hcs_stage_id", std::int64_t{4}},
                                                                               {"hcs_item", "RechargeEnergy"},
                                                                               {"hcs_item_qty", std::int64_t{1}},
                                                                               {"hcs_sink_amount", std::int64_t{60}}}));
}

}  // namespace
}  // namespace rm
