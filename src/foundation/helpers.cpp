/*
 * Formats percentages, solves proportions, builds mail links and runs the store's review steps.
 * The review is a coroutine: listeners store each answer in its locals, and it waits on those
 * before going on.
 */
#include "foundation/helpers.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/device_services.h"
#include "engine/texts/number_format.h"

namespace rm {
namespace {

/// As a form value would be, but with spaces as %20.
std::string EscapeForMail(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        // std::isalnum is undefined for negative values, so the byte must be unsigned. A character
        // of several bytes is escaped byte by byte: "é" becomes %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '*') {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

}  // namespace

std::string Helpers::FormatPercentage(double number) {
    constexpr double fourDecimals = 10000;
    // Rounding to four decimals removes floating-point noise: 0.07 * 100 is slightly above 7, yet
    // counts as whole and gives "7%".
    const double percent = std::nearbyint(number * 100 * fourDecimals) / fourDecimals;
    const bool whole = std::abs(percent - std::nearbyint(percent)) < 1e-10;
    return FormatNumber(percent, whole ? "0" : "0.##") + "%";
}

float Helpers::SolveProportion(float a, float b, float c) {
    if (a == 0) throw std::domain_error("A (the original value) cannot be zero.");
    // With a = 2, b = 6 and c = 5 the result is 15.
    return b * c / a;
}

std::string Helpers::MailLink(const std::string& recipient, const std::string& subject, const std::string& body) {
    return "mailto:" + recipient + "?subject=" + EscapeForMail(subject) + "&body=" + EscapeForMail(body);
}

bool Helpers::OpenMailApp(const std::string& recipient, const std::string& subject, const std::string& body) {
    return Device::Get<DeviceServices>().OpenLink(MailLink(recipient, subject, body));
}

Routine Helpers::ReviewFlow(std::function<void(bool)> onCompleteCallback) {
    DeviceServices& services = Device::Get<DeviceServices>();
    // The answers' listeners end with the routine.
    const Trackable listening;
    std::optional<int> requested;
    std::optional<int> launched;
    // Both listeners are added before the request goes out, so even an immediate answer is caught.
    // The captured locals live in the coroutine's frame and so last through the waits.
    services.onReviewRequested.Add(listening, [&requested](int error) { requested = error; });
    services.onReviewLaunched.Add(listening, [&launched](int error) { launched = error; });

    bool failed = false;
    services.RequestReview();
    co_await Until([&requested] { return requested.has_value(); });
    // Zero means success. After a failed request nothing is launched, so there is no second answer
    // to wait for.
    if (*requested != 0) {
        Log::Crash("RateUsPopUpScreen.ReviewFlow() requestFlowOperation Error: {}", *requested);
        failed = true;
    } else {
        services.LaunchReview();
        co_await Until([&launched] { return launched.has_value(); });
        if (*launched != 0) {
            Log::Crash("RateUsPopUpScreen.ReviewFlow() launchFlowOperation Error: {}", *launched);
            failed = true;
        }
    }
    // Both paths meet here, so the callback runs once, after the last answer. An empty function is
    // allowed.
    if (onCompleteCallback) onCompleteCallback(failed);
}

}  // namespace rm
