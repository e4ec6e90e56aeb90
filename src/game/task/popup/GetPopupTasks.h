#pragma once

#include "game/model/battler/BattlerFwd.h"
#include "game/model/item/Item.h"
#include "game/task/ModalTask.h"

namespace game {

class GetWindow;
class ItemInfoTreasureBox;

/// Announces something that the player has got. Giving it is the caller's business.
class GetPopupTask : public ModalTask<> {
public:
    /// Unset keeps the window's own heading.
    using Title = std::optional<std::string>;

protected:
    GetPopupTask(DisplayObjectContainer* container, Title title) : ModalTask(container), _title(std::move(title)) {}

    /// Darkens the screen and drops the window in. Its OK button is wired at once and takes taps once it has settled.
    Future<> dropOverBackdrop(GetWindow* window);
    /// Waits for OK or the back key, and lets the window fall out.
    Future<> closeWhenRead(Ref<GetWindow> window);

    const Title _title;
};

/// The popups for what a treasure on a map may hold.
class GetTreasurePopupTask : public GetPopupTask {
public:
    /// The window has landed, and is about to take touches.
    Signal<> sigShowWindow;

protected:
    using GetPopupTask::GetPopupTask;

    Future<> announce(Ref<GetWindow> window, std::string sound, double soundDelay = 0);
};

class ShowGetGoldWindowTask : public GetTreasurePopupTask {
public:
    ShowGetGoldWindowTask(DisplayObjectContainer* container, int amount, Title title = {})
        : GetTreasurePopupTask(container, std::move(title)), _amount(amount) {}

private:
    Future<> run() override;

    int _amount;
};

class ShowGetCrystalWindowTask : public GetTreasurePopupTask {
public:
    ShowGetCrystalWindowTask(DisplayObjectContainer* container, int amount, Title title = {})
        : GetTreasurePopupTask(container, std::move(title)), _amount(amount) {}

private:
    Future<> run() override;

    int _amount;
};

/// Shows the stack's own count, so give it what was got and not the inventory's stack.
class ShowGetItemWindowTask : public GetTreasurePopupTask {
public:
    ShowGetItemWindowTask(DisplayObjectContainer* container, ItemPtr item, Title title = {})
        : GetTreasurePopupTask(container, std::move(title)), _item(std::move(item)) {}

private:
    Future<> run() override;

    ItemPtr _item;
};

class ShowGetMemberWindowTask : public GetPopupTask {
public:
    ShowGetMemberWindowTask(DisplayObjectContainer* container, MemberPtr member, Title title = {})
        : GetPopupTask(container, std::move(title)), _member(std::move(member)) {}

private:
    Future<> run() override;

    MemberPtr _member;
};

/// For one or more creatures of the same job and level. The back key does not close it.
class ShowGetMultiMembersWindowTask : public GetPopupTask {
public:
    ShowGetMultiMembersWindowTask(DisplayObjectContainer* container, MemberList members, Title title = {})
        : GetPopupTask(container, std::move(title)), _members(std::move(members)) {}

private:
    Future<> run() override;

    MemberList _members;
};

class ShowGetTreasureBoxWindowTask : public GetPopupTask {
public:
    ShowGetTreasureBoxWindowTask(DisplayObjectContainer* container, const ItemInfoTreasureBox* box, Title title = {})
        : GetPopupTask(container, std::move(title)), _box(box) {}

private:
    Future<> run() override;

    const ItemInfoTreasureBox* _box;
};

}  // namespace game
