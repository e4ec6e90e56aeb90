#pragma once

#include <string>

#include "game/model/Prelude.h"
#include "platform/net/HttpMessage.h"

namespace game {

/// What travels to the server and back: the live record, then the history of entered names.
class Backup {
public:
    Backup() = delete;

    static Bytes write();
    /// Says whose backup it is.
    static HttpHeaders headers();
    /// Replaces the live record without saving it, and the name history if the bytes hold one. Bytes that cannot be
    /// read to their end throw, and change nothing.
    static void restore(ByteView bytes);
    /// Tells the player of a transfer, in a toast.
    static void announce(const std::string& message);
};

}  // namespace game
