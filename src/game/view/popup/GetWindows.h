#pragma once

#include "game/model/battler/BattlerFwd.h"
#include "game/model/item/Item.h"
#include "game/view/ui/Buttons.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

class ExAnimClip;
class ItemInfoTreasureBox;

/// What the popups for things got have in common: a title, a picture over one or two lines, and an OK button.
class GetWindow : public FramedWindow {
public:
    using Title = std::optional<std::string>;

    static constexpr int WIDTH = 210;

    const Ref<TextField>& labelTitle = header_label;
    Ref<TextField> tfName;
    const Ref<ShortOkButton> ShortOkButton_ = make<ShortOkButton>();
    Signal<> sigPushOk;

protected:
    GetWindow(double height, const std::string& title, const std::string& name, double nameY = 84);

    void addPicture(DisplayObject* picture);
    /// Pale yellow, under the name.
    Ref<TextField> addCountLine(const std::string& text);
};

class GetGoldWindow : public GetWindow {
public:
    explicit GetGoldWindow(int amount, const Title& title = {});
};

class GetCrystalWindow : public GetWindow {
public:
    explicit GetCrystalWindow(int amount, const Title& title = {});
};

/// A tap on the icon opens the item's details.
class GetItemWindow : public GetWindow {
public:
    explicit GetItemWindow(const ItemPtr& item, const Title& title = {});

    Ref<TextField> tfNum;
};

class GetMemberWindowView : public GetWindow {
public:
    const Ref<TextField>& tfJobAndLevel = tfName;
    const Ref<BlankIconBgButton> BlankIconBgButton_ = make<BlankIconBgButton>();

protected:
    GetMemberWindowView(const Member& member, const std::string& jobName, const Title& title);
};

/// A tap on the portrait opens the creature's status.
class GetMemberWindow : public GetMemberWindowView {
public:
    explicit GetMemberWindow(const MemberPtr& member, const Title& title = {});
};

/// The first creature stands for all.
class GetMultiMembersWindow : public GetMemberWindowView {
public:
    explicit GetMultiMembersWindow(const MemberList& members, const Title& title = {});
};

class GetTreasureBoxWindow : public GetWindow {
public:
    /// The clip is shown still. It may be null.
    GetTreasureBoxWindow(const ItemInfoTreasureBox& box, ExAnimClip* clip, const Title& title = {});
};

}  // namespace game
