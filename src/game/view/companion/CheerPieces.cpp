/*
 * Adds pieces to a window that the caller owns: a face standing on a given point, and the cheer's
 * heading with the effects at the recorded level.
 */
#include "game/view/companion/CheerPieces.h"

#include "game/model/companion/PirukeSkillHolder.h"
#include "game/model/record/UserData.h"
#include "game/ui/Ui.h"
#include "game/ui/message/face/Face.h"
#include "game/view/ui/Cells.h"

namespace game {

void addPirukeFace(Sprite* window, Point foot, double scale) {
    const auto face = make<Face>();
    face->show(FaceId::PIRUKE_NORMAL);
    // The bounds are taken after show has chosen the face. The pivot at their bottom centre keeps
    // the feet on `foot` at whatever scale.
    const Rectangle area = face->bounds();
    $(face).pivot(area.center().x, area.bottom()).scale(scale).point(foot).untouchable().addTo(window);
}

void addCheerExplanation(FramedWindow* window, double x, double y) {
    $icon(Atlas_component_new::icon_piruke0000(), 16).pos(x, y + 1).addTo(window);
    $cell("応援", x + 20, y, 100, 12).color(UiColors::LIGHT_YELLOW).addTo(window);
    std::string effects = PirukeSkillHolder::getPirukeSkillExplain(UserData::current().pirukeLevel());
    if (effects.ends_with('\n')) effects.pop_back();
    // The width leaves 8 free at the right: x 10 in a window 280 wide gives 262.
    $label(effects, window->width() - 8 - x, 60, 10).autoScale().pos(x, y + 20).addTo(window);
}

}  // namespace game
