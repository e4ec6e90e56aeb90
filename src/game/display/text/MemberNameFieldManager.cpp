/*
 * Lends name fields from a shared pool keyed by text and creates one when the pool has none. A
 * lent field is no longer in the pool, so it must come back through putPool() to be used again.
 */
#include "game/display/text/MemberNameFieldManager.h"

#include "game/display/text/NameTextFieldCreator.h"
#include "game/display/text/TextFieldPool.h"
#include "platform/core/Runtime.h"

namespace game {

Ref<TextField> MemberNameFieldManager::getOrCreate(const std::string& name) {
    constexpr int FONT_SIZE = 10;
    constexpr int WIDTH = 87;
    constexpr int HEIGHT = 20;

    const Ref<TextField> field = getFromPoll(name);
    if (!field)
        return NameTextFieldCreator::create(name, FONT_SIZE, 0xFFFFFF, WIDTH, HEIGHT, VAlign::TOP, HAlign::CENTER);
    field->setVisible(true);
    // Undoes size and alignment changes made by the previous borrower.
    NameTextFieldCreator::reshape(field, FONT_SIZE, WIDTH, HEIGHT, VAlign::TOP, HAlign::CENTER);
    return field;
}

Ref<TextField> MemberNameFieldManager::getFromPoll(const std::string& name) {
    return single<TextFieldPool>().get(name);
}

void MemberNameFieldManager::putPool(TextField* field) {
    single<TextFieldPool>().add(field);
}

void MemberNameFieldManager::clear() {
    single<TextFieldPool>().clear();
}

}  // namespace game
