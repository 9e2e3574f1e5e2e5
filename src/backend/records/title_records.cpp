/*
 * Works out achievement targets and rewards per step, and finds the rate-us event that fits an id
 * and a condition. Both achievement amounts go through CalculateStepOperation, each with its own
 * base and operation. The three event searches walk the list in order and differ in how they read
 * the condition's raw JSON.
 */
#include "backend/records/title_records.h"

#include <cmath>

#include "items/record_json.ipp"

namespace rm::ServerResponseModel {

int Achievement::CalculateStepOperation(int baseValue, int step, const AchievementOperation& op) {
    if (step <= 0) return baseValue;
    switch (op.operation) {
        // Base 10, value 5, step 3 gives 25 here; Multiply with value 2 gives 10 * 8 = 80.
        case AchievementOperation::Operation::Add: return baseValue + step * op.value;
        case AchievementOperation::Operation::Multiply:
            return baseValue * static_cast<int>(std::pow(static_cast<double>(op.value), step));
    }
    return baseValue;
}

int Achievement::CalculateTarget(int step) const {
    return operationTarget ? CalculateStepOperation(initialTarget, step, *operationTarget) : initialTarget;
}

int Achievement::CalculateRewardVirtualCurrencyAmount(const std::string& currencyCode, int step) const {
    const RewardRangeInt* guaranteed = reward ? reward->guaranteed.virtualCurrencies.Find(currencyCode) : nullptr;
    // A currency that is not guaranteed starts from 0, so an Add operation can still pay it while
    // Multiply stays at 0.
    const int minimum = guaranteed ? guaranteed->min : 0;
    const AchievementOperation* op = operationReward.Find(currencyCode);
    return op ? CalculateStepOperation(minimum, step, *op) : minimum;
}

const RateUsInfo::AttemptEvent* RateUsInfo::FindAttemptEvent(const std::string& eventId) const {
    for (const AttemptEvent& event : attemptEvent) {
        if (event.eventId == eventId && event.condition.text.empty()) return &event;
    }
    return nullptr;
}

const RateUsInfo::AttemptEvent* RateUsInfo::FindAttemptEvent(const std::string& eventId,
                                                             const std::string& condition) const {
    for (const AttemptEvent& event : attemptEvent) {
        if (event.eventId != eventId || event.condition.text.empty()) continue;
        const auto json = RecordJson::Json::parse(event.condition.text);
        // The stored text still has its JSON quotes, so it is parsed before the comparison.
        if (json.is_string() && json.get_ref<const std::string&>() == condition) return &event;
    }
    return nullptr;
}

const RateUsInfo::AttemptEvent* RateUsInfo::FindAttemptEvent(const std::string& eventId, int condition) const {
    for (const AttemptEvent& event : attemptEvent) {
        if (event.eventId != eventId || event.condition.text.empty()) continue;
        const auto json = RecordJson::Json::parse(event.condition.text);
        // A number, or a text of one, converts.
        std::optional<long long> value;
        if (json.is_number()) value = json.get<long long>();
        if (json.is_string()) {
            try {
                std::size_t used = 0;
                const long long parsed = std::stoll(json.get<std::string>(), &used);
                // The whole text must be a number: "12" converts, while "12a" stops after two of
                // three characters and is dropped.
                if (used == json.get_ref<const std::string&>().size()) value = parsed;
            } catch (const std::exception&) {
            }
        }
        // An empty value equals no integer, so conditions that failed to convert are passed over.
        if (value == condition) return &event;
    }
    return nullptr;
}

}  // namespace rm::ServerResponseModel
