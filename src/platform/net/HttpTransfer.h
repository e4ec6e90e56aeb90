#pragma once

#include <optional>

#include "platform/net/HttpMessage.h"

namespace platform {

/// One request under way. Destroying it gives the request up.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    virtual bool isDone() const = 0;
    /// Once it is done. Throws when the request has failed.
    virtual HttpResponse takeResponse() = 0;
    virtual std::optional<double> progress() const { return std::nullopt; }
};

}  // namespace platform
