#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/ConnectionLimits.h"

// Connections that the limits' tests admit by name, and the limits they meet.
namespace server {

using namespace std::chrono_literals;

class LimitedConnection final : public ConnectionLimits::Member {
public:
    LimitedConnection(std::string name, std::vector<std::string>& shutInTurn)
        : Member(name.substr(0, name.find('.'))), _name(std::move(name)), _shutInTurn(shutInTurn) {}
    bool wasShut = false;
    /// Bytes of its next request wait in its socket.
    bool hasBytes = false;
    /// Bytes of its body that have reached its socket.
    std::uint64_t received = 0;
    /// Bytes of its answer that its client has acknowledged.
    std::uint64_t acknowledged = 0;
    /// Called as it is shut, the limits locked.
    std::function<void()> onShut;

    std::uint64_t bodyBytesReceived() const override { return received; }
    std::uint64_t answerBytesAcknowledged() const override { return acknowledged; }

protected:
    void shut() override {
        wasShut = true;
        _shutInTurn.push_back(_name);
        if (onShut) onShut();
    }
    bool hasArrived() const override { return hasBytes; }

private:
    std::string _name;
    std::vector<std::string>& _shutInTurn;
};

/// Connections by name, each admitted as it is made; "crowd.2" is the third of address "crowd".
class ConnectionLimitsTest : public testing::Test {
protected:
    LimitedConnection& open(const std::string& name, std::size_t bytes = 1) {
        auto& made = _made[name] = std::make_unique<LimitedConnection>(name, shutInTurn);
        limits->admit(*made);
        limits->hold(*made, bytes);
        return *made;
    }

    /// Opened, answered once, and waiting for its next request.
    LimitedConnection& served(const std::string& name) {
        LimitedConnection& made = open(name);
        limits->beginAnswer(made);
        limits->endAnswer(made);
        return made;
    }

    /// Opened, and being answered: it is not shut, whatever it holds.
    LimitedConnection& answering(const std::string& name) {
        LimitedConnection& made = open(name);
        limits->beginAnswer(made);
        return made;
    }

    /// The names of those that have been shut, in the order of their names.
    std::vector<std::string> shut() const {
        std::vector<std::string> names;
        for (const auto& [name, made] : _made) {
            if (made->wasShut) names.push_back(name);
        }
        return names;
    }

    /// Past the moment at which a waiting connection has waited a while.
    static void waitAWhile() { std::this_thread::sleep_for(ConnectionLimits::COUNTED_AFTER + 100ms); }

    std::optional<ConnectionLimits> limits;
    /// The names of those shut, in the order in which they were.
    std::vector<std::string> shutInTurn;

private:
    std::map<std::string, std::unique_ptr<LimitedConnection>> _made;
};

}  // namespace server
