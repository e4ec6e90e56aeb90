/*
 * Posts a message to a social network with the access token, choosing the server method by whether
 * media is given. A void network sign-in is handled in WobbixRpc::handleError.
 */
#include "orvel/wobbix/rpc/SocialRpc.h"

namespace orvel {

Future<Json> SocialRpc::postMessage(const char* plainMethod, const char* mediaMethod, const std::string& message,
                                    const std::string& media) {
    // Empty media is left out of the arguments, not sent as an empty string.
    return postWithAuth(media.empty() ? JsonRpcRequest(plainMethod, message)
                                      : JsonRpcRequest(mediaMethod, message, media));
}

Future<Json> TwitterRpc::updateStatus(const std::string& message, const std::string& media) {
    return postMessage("updateStatus", "updateStatusWithMedia", message, media);
}

Future<Json> FacebookRpc::publishMessage(const std::string& message, const std::string& media) {
    return postMessage("publishMessage", "publishPhoto", message, media);
}

Future<Json> MixiRpc::postMixiVoice(const std::string& message, const std::string& media) {
    // One server method serves both cases here, with one argument or two.
    return postMessage("postMixiVoice", "postMixiVoice", message, media);
}

}  // namespace orvel
