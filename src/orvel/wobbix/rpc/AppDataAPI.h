#pragma once

#include "orvel/wobbix/rpc/WobbixRpc.h"

namespace orvel {

/// The player's byte blocks on the server.
class AppDataAPI : public WobbixRestAPI {
public:
    std::string name() const override { return "appData"; }

    /// Gives the block's key. An empty name is none.
    Future<std::string> postData(Bytes bytes, const std::string& dataName = "",
                                 std::string contentType = "application/octet-stream");
    Future<Bytes> getDataByKey(const std::string& key) { return getData("key", key); }
    Future<Bytes> getDataByName(const std::string& dataName) { return getData("name", dataName); }
    Future<Bytes> getLatestData() { return getData("version", "latest"); }

private:
    Future<Bytes> getData(const char* queryKey, const std::string& value);
};

}  // namespace orvel
