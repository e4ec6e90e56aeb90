#pragma once

#include "game/task/ModalTask.h"
#include "game/view/popup/LimitWindows.h"

namespace game {

class UserData;

/// Says that a limit stands in the way, and offers three ways out: crystals, a reward video, or making room.
class LimitAlertTask : public ModalTask<> {
protected:
    /// What tells the two limits apart.
    struct Limit {
        int UserData::* places;
        int (UserData::*placesInUse)() const;
        bool (UserData::*canRaiseByCrystal)() const;
        bool (UserData::*canRaiseByVideo)() const;
        int videoRewardIntervalType;
        const char* raisedMessage;
        Entry entry;
    };

    LimitAlertTask(DisplayObjectContainer* container, const Limit& limit) : ModalTask(container), _limit(limit) {}

    virtual Ref<AlertOverLimitWindowView> createWindow() const = 0;
    // The alert ends when one of these has.
    virtual Future<> raiseByCrystal() = 0;
    virtual Future<> makeRoom() = 0;

private:
    Future<> run() final;
    void refreshCrystalButton();
    void refreshVideoButton();
    Future<> handOverTo(Future<> wayOut);
    Future<> onPushAddByMovie();

    const Limit _limit;
    WeakRef<AlertOverLimitWindowView> _window;
    bool _isCancelled = false;
};

class ShowAlertOverMemberLimitWindowTask : public LimitAlertTask {
public:
    explicit ShowAlertOverMemberLimitWindowTask(DisplayObjectContainer* container);

private:
    Ref<AlertOverLimitWindowView> createWindow() const override;
    Future<> raiseByCrystal() override;
    Future<> makeRoom() override;
};

class ShowAlertOverItemLimitWindowTask : public LimitAlertTask {
public:
    /// A message of up to three lines replaces the usual one.
    explicit ShowAlertOverItemLimitWindowTask(DisplayObjectContainer* container,
                                              std::optional<std::string> message = {});

private:
    Ref<AlertOverLimitWindowView> createWindow() const override;
    Future<> raiseByCrystal() override;
    Future<> makeRoom() override;

    std::optional<std::string> _message;
};

}  // namespace game
