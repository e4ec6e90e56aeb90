/*
 * Shows one name at a time on a small plate, as text or as a ready-made image. The setters all end
 * in `setContent`, which swaps the old content for the new and then dispatches `sigChangeName`
 * with the name as text, so that listeners can use it even when an image is shown.
 */
#include "game/ui/message/UiTalkerName.h"

#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/ui/NameImageHolder.h"
#include "game/ui/Ui.h"

namespace game {

namespace {

constexpr double PLATE_TEXT_WIDTH = 99;

TextFieldBuilder $plateText(const std::string& name) {
    return $label(name, PLATE_TEXT_WIDTH, 18, 11).middle().autoScale().pos(8, 6);
}

}  // namespace

UiTalkerName::UiTalkerName() {
    $window(115, 30).addTo(this);
    setVisible(false);
}

void UiTalkerName::setName(const std::string& name) {
    setVisible(true);
    setContent($plateText(name).toTextField(), name);
}

void UiTalkerName::setNativeText(const std::string& name) {
    setContent($plateText(name).fontName(FontNames::GOTHIC).toTextField(), name);
}

void UiTalkerName::setMemberName(int position) {
    const MemberPtr member = UserData::current().partyMembers().at(position);
    setNameImage(NameImageHolder::getImage(member), member->displayName);
}

void UiTalkerName::setHeroName() {
    setNameImage(NameImageHolder::getHeroNameImage(), UserData::current().heroName);
}

void UiTalkerName::setNameImage(Image* image, const std::string& name) {
    if (!image) return setNativeText(name);
    // Shrinks further only when the image would not fit: at 198 wide the factor is 99 / 198 = 0.5.
    image->setScale(std::min(0.85714, PLATE_TEXT_WIDTH / image->width()));
    // Follows the scaling, because centring needs the final height.
    image->setPosition(10, (uiHeight() - image->height()) / 2);
    setContent(image, name);
}

void UiTalkerName::setContent(DisplayObject* content, const std::string& name) {
    removeChild(_content);
    _content = addChild(content);
    sigChangeName.dispatch(name);
}

}  // namespace game
