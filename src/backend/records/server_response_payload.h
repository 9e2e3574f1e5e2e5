#pragma once

#include <optional>
#include <string>

namespace rm::ServerResponseModel {

/// The envelope of a remote function's answer. The game has no remote back end, so nothing reads one yet.
struct ServerResponsePayload {
    bool status = false;
    std::string errorMessage;

    template <class F>
    void Fields(F&& field) {
        field("status", status);
        field("errorMessage", errorMessage);
    }
};

/// Reads remote answers into their envelope.
class ServerScriptResultDeserializer {
public:
    struct FunctionResult {
        /// Set when the call failed.
        std::optional<std::string> error;
        /// The function's answer as JSON text, when it gave one.
        std::optional<std::string> functionResult;
    };

    static constexpr const char* genericError =
        "A problem has occurred. Please contact the support team. Error Code: 108392";

    /// The envelope of the answer's text; a failed call without an answer reads as a failure with the generic text.
    static ServerResponsePayload Deserialize(const FunctionResult& result);
};

}  // namespace rm::ServerResponseModel
