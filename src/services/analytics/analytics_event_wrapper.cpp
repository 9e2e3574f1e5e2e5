/*
 * Sends one event per call, its integers widened to 64 bits. The event and parameter names are
 * fixed here, so callers report under the same keys; renaming one separates new data from what was
 * sent before.
 */
#include "services/analytics/analytics_event_wrapper.h"

#include "engine/device/analytics.h"
#include "engine/device/device.h"

namespace rm {

void AnalyticsEventWrapper::LogHardCurrencySink(int stageId, const std::string& item, int itemQty, int sinkAmount) {
    Device::Get<Analytics>().LogEvent("hard_currency_sink", {
                                                                {"hcs_stage_id", std::int64_t{stageId}},
                                                                {"hcs_item", item},
                                                                {"hcs_item_qty", std::int64_t{itemQty}},
                                                                {"hcs_sink_amount", std::int64_t{sinkAmount}},
                                                            });
}

}  // namespace rm
