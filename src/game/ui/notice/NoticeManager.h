#pragma once

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"

namespace game {

/// A small show about a change of the record, which waits until a scene has a quiet moment.
class Notice : public Object {
public:
    /// Higher ones play first.
    virtual int priority() const = 0;
    /// The next notice waits for this future.
    virtual Future<> start() = 0;
};

/// The queue of notices: experience, a new rank, a new sub-stage.
struct NoticeManager {
    NoticeManager() = delete;

    /// Once: from now on the queue fills itself.
    static void intialize();
    /// Of equal priorities the newest plays first.
    static void add(Ref<Notice> notice);
    /// Plays the queue until it is empty; an empty one has completed when this returns.
    static Future<> startNotice();
};

}  // namespace game
