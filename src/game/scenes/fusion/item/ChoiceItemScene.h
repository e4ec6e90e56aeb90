/*
 * Declares the item pickers as a base that lays out and draws the grid, with hooks that say which
 * stacks to offer, which are usable and what a push does. ChoiceItemForMemberScene fixes the push
 * to a confirmation followed by leaving the scene, so its subclasses supply only the confirmation
 * task. The picker that turns books into seeds derives from the base directly, because it is not
 * tied to a creature.
 */
#pragma once

#include "game/model/item/Item.h"
#include "game/model/member/Member.h"
#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/task/ModalTask.h"
#include "game/view/ui/Buttons.h"

namespace game {

/// Two columns of held items, of which those that can be used come first.
class ChoiceItemScene : public RpgVelquinBaseScene {
public:
    bool globalTabVisible() const override { return false; }
    bool globalBgVisible() const override { return true; }
    void initialize() override;

protected:
    // One stack with the widgets that show it. The handler gets it by value, so a coroutine keeps
    // its references across its waits.
    struct Entry {
        ItemPtr stack;
        Ref<SpriteButton> button;
        Ref<TextField> count;
    };

    virtual std::string title() const { return "アイテムを選択してください"; }
    virtual ItemList getItems() const = 0;
    // Asked twice for each stack, once for sorting and once when its button is built, so the
    // answer must not change in between.
    virtual bool checkEnable(const Item& item) const = 0;
    /// Over a disabled button.
    virtual std::string getDisableText() const { return {}; }
    virtual Future<> onPushItemButton(Entry entry) = 0;

private:
    /// Like pieces share a layer, and are drawn together.
    struct Layers {
        Ref<Sprite> buttons, texts, icons;
    };

    void addEntry(const ItemPtr& stack, Point at, const Layers& layers);

    // Only appended to, since the push handlers find their entry by index.
    std::vector<Entry> _entries;
};

/// Of an item that is used on a creature. A use pops the picker together with its show.
class ChoiceItemForMemberScene : public ChoiceItemScene {
public:
    explicit ChoiceItemForMemberScene(MemberPtr member) : currentMember(std::move(member)) {}

    // Sent after a successful use, before the scenes are popped.
    Signal<> sigUse;

protected:
    virtual Ref<ModalTask<bool>> createConfirmation(const ItemInfo* item) = 0;

    const MemberPtr currentMember;

private:
    Future<> onPushItemButton(Entry entry) final;
};

class ChoiceSkillBookScene : public ChoiceItemForMemberScene {
public:
    using ChoiceItemForMemberScene::ChoiceItemForMemberScene;

    Future<> load() override;

private:
    std::string title() const override { return "どのスキルの書を使いますか？"; }
    ItemList getItems() const override;
    bool checkEnable(const Item& item) const override;
    std::string getDisableText() const override { return "既におぼえています"; }
    Ref<ModalTask<bool>> createConfirmation(const ItemInfo* item) override;
};

class ChoiceSkillSeedScene : public ChoiceItemForMemberScene {
public:
    using ChoiceItemForMemberScene::ChoiceItemForMemberScene;

    Future<> load() override;

private:
    std::string title() const override { return "どのスキルの種を使いますか？"; }
    ItemList getItems() const override;
    bool checkEnable(const Item& item) const override;
    std::string getDisableText() const override { return "おぼえていません"; }
    Ref<ModalTask<bool>> createConfirmation(const ItemInfo* item) override;
};

class ChoiceSkillBookToSeedScene : public ChoiceItemScene {
private:
    std::string title() const override { return "どのスキルの書を種と交換しますか？"; }
    ItemList getItems() const override;
    // No creature restricts the exchange, so the stacks keep the order of getItems.
    bool checkEnable(const Item&) const override { return true; }
    Future<> onPushItemButton(Entry entry) override;
};

}  // namespace game
