#pragma once

#include <optional>
#include <string>

namespace rm::ServerResponseModel {

/// The envelope of a remote function's answer, with the answer's record as `payload` when `T` names one. The game
/// has no remote back end, so nothing reads one yet.
template <class T = void>
struct ServerResponsePayload;

template <>
struct ServerResponsePayload<void> {
    bool status = false;
    std::string errorMessage;

    template <class F>
    void Fields(F&& field) {
        field("status", status);
        field("errorMessage", errorMessage);
    }
};

/// The member an answer's record is read under: the title a record gives its JSON object (`jsonObjectTitle`), or
/// "payload".
template <class T>
struct ServerResponsePayloadContractResolver {
    static constexpr const char* PayloadName() {
        if constexpr (requires { T::jsonObjectTitle; }) {
            return T::jsonObjectTitle;
        } else {
            return "payload";
        }
    }
};

template <class T>
struct ServerResponsePayload : ServerResponsePayload<void> {
    T payload{};

    template <class F>
    void Fields(F&& field) {
        ServerResponsePayload<void>::Fields(field);
        field(ServerResponsePayloadContractResolver<T>::PayloadName(), payload);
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
    static ServerResponsePayload<> Deserialize(const FunctionResult& result);
    /// The same with the answer's record. Defined in `server_response_payload_json.ipp`.
    template <class T>
    static ServerResponsePayload<T> Deserialize(const FunctionResult& result);
};

}  // namespace rm::ServerResponseModel
