/*
 * Reads a remote answer into the plain envelope; text that arrives together with an error is still
 * parsed, not replaced.
 */
#include "backend/records/server_response_payload_json.ipp"

namespace rm::ServerResponseModel {

ServerResponsePayload<> ServerScriptResultDeserializer::Deserialize(const FunctionResult& result) {
    if (result.error && !result.functionResult) return ServerResponsePayload<>{false, genericError};
    return RecordJson::FromText<ServerResponsePayload<>>(result.functionResult.value_or("null"));
}

}  // namespace rm::ServerResponseModel
