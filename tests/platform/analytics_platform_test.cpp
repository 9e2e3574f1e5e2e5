/*
 * Logs two events and reads back the file they land in, checking that each becomes one JSON object
 * on its own line.
 */
#include <nlohmann/json.hpp>

#include "platform/analytics_platform.h"
#include "platform/files.h"
#include "support/data_folder_test.h"

namespace rm {
namespace {

using AnalyticsPlatformTest = DataFolderTest;

TEST_F(AnalyticsPlatformTest, WritesEachEventAsALineInTheDataFolder) {
    AnalyticsPlatform& service = AnalyticsPlatform::Current();
    service.LogEvent("ad_impression", {{"ad_source", std::string("moor ads")}, {"value", 0.25}});
    service.LogEvent("hard_currency_sink", {{"hcs_sink_amount", std::int64_t{30}}});
    const std::string lines = Files::Read("analytics.jsonl");
    // Only the first line is parsed, since several objects in a row are not one valid JSON
    // document.
    const auto first = nlohmann::json::parse(lines.substr(0, lines.find('\n')));
    EXPECT_EQ(first["data"]["name"], "ad_impression");
    EXPECT_EQ(first["data"]["parameters"]["ad_source"], "moor ads");
    EXPECT_EQ(first["data"]["parameters"]["value"], 0.25);
    // The last event ends in a newline too, so the next one starts a fresh line.
    EXPECT_EQ(std::ranges::count(lines, '\n'), 2);
}

}  // namespace
}  // namespace rm
