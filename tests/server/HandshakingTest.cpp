#include "server/Handshaking.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

#include "server/Serving.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = Handshaking::Clock;

/// Connections of one address on a clock of their own: each opens, finishes its handshake, and is answered or not.
struct Connections {
    /// A connection that opens and finishes its handshake now.
    void open(const std::string& address) {
        handshaking.begin(address, now);
        handshaking.end(address, now);
    }

    /// A connection whose handshake is done, answered once, and then closed.
    void callOnce(const std::string& address) {
        handshaking.answered(address, now);
        handshaking.left(address, true, true, now);
    }

    /// Those among whom its use is shared.
    std::size_t sharing(const std::string& address) const { return handshaking.callers(address, now).sharing; }

    Handshaking handshaking;
    Clock::time_point now;
};

TEST(HandshakingTest, AHouseLoggingInAtOnceCountsAllItsPlayersOnceOneIsAnsweredAndACrowdThatNeverCallsAsOne) {
    Connections connections;
    Handshaking& handshaking = connections.handshaking;
    Clock::time_point& now = connections.now;

    // A house whose 32 players log in at once counts as one until one of them has been answered, and then as all.
    for (int player = 0; player < 32; ++player) handshaking.begin("house", now);
    EXPECT_EQ(connections.sharing("house"), 1u);
    EXPECT_EQ(handshaking.callers("house", now).askingFor, FairShare::Callers::EACH_TURN)
        << "each of its handshakes is a caller's";
    handshaking.end("house", now);
    handshaking.answered("house", now);
    EXPECT_EQ(connections.sharing("house"), 32u);
    EXPECT_EQ(handshaking.callers("house", now).askingFor, 32u);
    for (int player = 1; player < 32; ++player) {
        handshaking.end("house", now);
        handshaking.answered("house", now);
    }
    now += 10s;
    EXPECT_EQ(connections.sharing("house"), 32u) << "its players are still there";
    // One player's connection is lost, and comes again: the house still counts as its players.
    handshaking.left("house", true, true, now);
    handshaking.begin("house", now);
    EXPECT_EQ(connections.sharing("house"), 32u);
    // A connection of the house that ends without a call, its handshake begun: its players alone count for a while.
    handshaking.left("house", false, true, now);
    EXPECT_EQ(connections.sharing("house"), 31u);
    now += 2s;
    EXPECT_EQ(connections.sharing("house"), 32u);
    // One shut before its handshake began wastes nothing.
    handshaking.left("house", false, false, now);
    EXPECT_EQ(connections.sharing("house"), 32u);

    // A crowd address that holds twelve connections and is never answered counts as one, however many it holds.
    for (int made = 0; made < 12; ++made) connections.open("crowd");
    for (int made = 0; made < 12; ++made) handshaking.begin("crowd", now);
    EXPECT_EQ(connections.sharing("crowd"), 1u);
    EXPECT_EQ(handshaking.callers("crowd", now).askingFor, FairShare::Callers::EACH_TURN);
    EXPECT_EQ(connections.sharing("nobody"), 1u);
}

TEST(HandshakingTest, ACallerOnANewConnectionEvery300MsCountsAsItsCallsLatelyAnswered) {
    Connections connections;
    Handshaking& handshaking = connections.handshaking;
    Clock::time_point& now = connections.now;
    // A call answered 0.3 s ago counts, beside the handshake under way.
    connections.open("fresh");
    connections.callOnce("fresh");
    now += 300ms;
    handshaking.begin("fresh", now);
    EXPECT_EQ(connections.sharing("fresh"), 2u);
    handshaking.end("fresh", now);
    connections.callOnce("fresh");
    // A call every 0.3 s, each on a new connection that ends with its answer.
    for (int call = 0; call < 20; ++call) {
        connections.open("fresh");
        connections.callOnce("fresh");
        now += 300ms;
    }
    handshaking.begin("fresh", now);
    // Some 5 answered in the last half-lives, and the one under way.
    EXPECT_GE(connections.sharing("fresh"), 4u);
    EXPECT_LE(connections.sharing("fresh"), 6u);
}

TEST(HandshakingTest, AnAddresssHandshakesAreLoneWhileAPhonesTwoAreUnderWayAndItWastedNoneLately) {
    Connections phone;
    EXPECT_TRUE(phone.handshaking.isLone("phone", phone.now));
    // The game's record and its login, on two connections at once as it starts.
    for (int made = 0; made < 2; ++made) {
        phone.handshaking.begin("phone", phone.now);
        EXPECT_TRUE(phone.handshaking.isLone("phone", phone.now));
    }
    // A third at once, as a crowd's connections land together.
    phone.handshaking.begin("phone", phone.now);
    EXPECT_FALSE(phone.handshaking.isLone("phone", phone.now));
    phone.handshaking.end("phone", phone.now);
    EXPECT_TRUE(phone.handshaking.isLone("phone", phone.now));

    // A crowd that begins its handshakes one at a time and shuts each unanswered.
    Connections crowd;
    crowd.handshaking.begin("crowd", crowd.now);
    crowd.handshaking.end("crowd", crowd.now);
    crowd.handshaking.left("crowd", false, true, crowd.now);
    crowd.handshaking.begin("crowd", crowd.now);
    EXPECT_FALSE(crowd.handshaking.isLone("crowd", crowd.now));
    // Its waste fades: two seconds later it counts as a phone's again.
    crowd.now += 2s;
    EXPECT_TRUE(crowd.handshaking.isLone("crowd", crowd.now));
}

TEST(HandshakingTest, APhoneThatComesBehindALandingCrowdIsTakenNextAndTheCrowdsFirstOnceOverdue) {
    // The handshakers' share: 1,000 new addresses land in a second, a handshake each, and the handshakers take one
    // every 4 ms, so that at 2 s half of them still wait when a phone comes. In the order of their coming it waited
    // for them all, 2 s.
    FairShare share(FairShare::MOST_CALLERS, serving::HANDSHAKES_LEVEL, FairShare::GRACE, FairShare::AGING,
                    FairShare::OVERDUE, serving::HANDSHAKES_ORDER);
    const FairShare::Callers unanswered{.sharing = 1, .askingFor = FairShare::Callers::EACH_TURN};
    constexpr int CROWD = 1'000;
    constexpr auto TURN = 4ms;
    Clock::time_point now;
    const Clock::time_point phoneComes = now + 2s;
    std::map<FairShare::Ticket, Clock::time_point> came;
    std::map<FairShare::Ticket, Clock::duration> waited;
    FairShare::Ticket phone = 0, first = 0;
    int arrived = 0;
    bool hasPhoneCome = false;
    while (waited.size() < CROWD + 1) {
        for (; arrived < CROWD && now >= Clock::time_point() + arrived * 1ms; ++arrived) {
            const FairShare::Ticket ticket = share.arrive(fmt::format("crowd {}", arrived), now, 1, false, unanswered);
            if (arrived == 0) first = ticket;
            came[ticket] = now;
        }
        if (!hasPhoneCome && now >= phoneComes) {
            hasPhoneCome = true;
            phone = share.arrive("phone", now, 1, false, unanswered);
            came[phone] = now;
        }
        const std::optional<FairShare::Ticket> next = share.next(now);
        if (!next) {
            now += 1ms;
            continue;
        }
        waited[*next] = now - came[*next];
        now += TURN;
        share.end(*next, TURN, now);
    }
    EXPECT_LE(waited[phone], TURN);
    // None of the crowd waits without bound: the first to come goes as it is overdue.
    EXPECT_LE(waited[first], FairShare::OVERDUE + TURN);
}

}  // namespace
}  // namespace server
