#pragma once

// The remote answers' JSON reader: only .cpp files include it.

#include "backend/records/server_response_payload.h"
#include "items/record_json.ipp"

namespace rm::ServerResponseModel {

template <class T>
ServerResponsePayload<T> ServerScriptResultDeserializer::Deserialize(const FunctionResult& result) {
    if (result.error && !result.functionResult) {
        ServerResponsePayload<T> failed;
        failed.errorMessage = genericError;
        return failed;
    }
    return RecordJson::FromText<ServerResponsePayload<T>>(result.functionResult.value_or("null"));
}

}  // namespace rm::ServerResponseModel
