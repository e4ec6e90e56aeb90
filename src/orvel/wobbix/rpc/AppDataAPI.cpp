/*
 * Stores and fetches byte blocks through authenticated REST calls: the reply to a store is read as
 * a string, the reply to a fetch as raw bytes, so JSON there fails the call.
 */
#include "orvel/wobbix/rpc/AppDataAPI.h"

namespace orvel {

Future<std::string> AppDataAPI::postData(Bytes bytes, const std::string& dataName, std::string contentType) {
    const Json query = dataName.empty() ? Json() : Json{{"name", dataName}};
    return postWithAuth(RestMethod("post", "", std::move(bytes), query, std::move(contentType)), parseString);
}

Future<Bytes> AppDataAPI::getData(const char* queryKey, const std::string& value) {
    return postWithAuth(RestMethod("get", "", std::nullopt, {{queryKey, value}}), parseOctetStream);
}

}  // namespace orvel
