#pragma once

#include <limits>
#include <optional>

#include "orvel/Prelude.h"

namespace orvel {

/// Anything that wants a call every frame, with the seconds that have passed on the root clock.
class Actor {
public:
    static constexpr double FOREVER = -1;

    virtual ~Actor() = default;
    /// The object that this actor is.
    virtual Object& object() = 0;

    /// Calls the update function, unless it is overridden.
    virtual void update(double dt);

    /// The handler takes the seconds passed, or nothing. It may replace itself.
    template <class Self, class Handler>
    void setUpdateFunc(Self* owner, Handler handler) {
        _updateFunc = bind(owner, std::move(handler));
    }
    /// Leaves the actor without an update function.
    void noWork() { _updateFunc = nullptr; }
    /// The handler becomes the update function after that time.
    template <class Self, class Handler>
    void setNextFunc(double seconds, Self* owner, Handler handler) {
        _nextFunc = bind(owner, std::move(handler));
        nextTime = seconds;
    }

    void sleep(double seconds = FOREVER) {
        sleepTime = seconds == FOREVER ? std::numeric_limits<double>::max() : seconds;
    }
    void wakeUp() { sleepTime = 0; }

    bool lifeIsOver() const { return life && *life <= 0; }
    /// Lets time pass for life, age and the next function. The loop does so whether or not the actor is awake.
    void countTime(double dt);

    /// Seconds left until the loop removes the actor.
    std::optional<double> life;
    /// Counted only once somebody has set it.
    std::optional<double> age;
    std::optional<double> nextTime;
    double sleepTime = 0;
    /// Lower ones are updated first. Set it before the actor joins the loop.
    int priority = 0;

private:
    using UpdateFunction = std::shared_ptr<BoundFunction<double>>;

    template <class Self, class Handler>
    static UpdateFunction bind(Self* owner, Handler handler) {
        auto function = std::make_shared<BoundFunction<double>>(asHandler<double>(owner, std::move(handler)));
        owner->own(function);
        return function;
    }

    UpdateFunction _updateFunc;
    UpdateFunction _nextFunc;
};

/// An actor without a picture: its owner adds it to the loop.
class InvisibleActor : public Object, public Actor {
public:
    Object& object() override { return *this; }
};

using ActorImpl = InvisibleActor;

}  // namespace orvel
