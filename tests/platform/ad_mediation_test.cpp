/*
 * Takes one rewarded ad on the desktop through a refused showing, a load and a full showing, and
 * logs each callback of the ad as text so that their order is checked as well as their arrival.
 */
#include "platform/ad_mediation.h"

#include <gtest/gtest.h>

namespace rm {
namespace {

TEST(AdMediationTest, TheDesktopFormRewardsBeforeItCloses) {
    AdMediation service;
    bool started = false;
    service.callbacks.initialized = [&] { started = true; };
    service.Initialize("key", "", {AdMediation::Format::Rewarded});
    EXPECT_TRUE(started);

    const auto ad = service.CreateAd(AdMediation::Format::Rewarded, "unit");
    std::vector<std::string> answers;
    ad->callbacks.displayFailed = [&](const AdMediation::Error&) { answers.push_back("failed"); };
    ad->callbacks.loaded = [&] { answers.push_back("loaded"); };
    ad->callbacks.displayed = [&](const std::string& placement) { answers.push_back("displayed " + placement); };
    ad->callbacks.rewarded = [&](const std::string& placement) { answers.push_back("rewarded " + placement); };
    ad->callbacks.closed = [&](const std::string& placement) { answers.push_back("closed " + placement); };
    // Nothing is loaded yet, so this call must answer with "failed" and must not reward.
    ad->Show("sleep_tent");
    ad->Load();
    EXPECT_TRUE(ad->IsReady());
    // Displayed, rewarded and closed all arrive inside this call, which uses the ad up: it is no
    // longer ready afterwards.
    ad->Show("sleep_tent");
    EXPECT_FALSE(ad->IsReady());
    EXPECT_EQ(answers, (std::vector<std::string>{"failed", "loaded", "displayed sleep_tent", "rewarded sleep_tent",
                                                 "closed sleep_tent"}));
}

}  // namespace
}  // namespace rm
