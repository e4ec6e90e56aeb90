#pragma once

#include "game/view/member/StatusDetailWindowView.h"
#include "game/view/skill/SkillDetailInfo.h"
#include "game/view/ui/Cells.h"

namespace game {

/// Where a list's rows stand: the first row's top below the band's top, the names' box, and the kind icon's and the
/// touch area's corners from the name's.
struct DetailRowLayout {
    double top = 20;
    double nameWidth = 108;
    double nameHeight = CELL_HEIGHT;
    Point icon{-17, 2};
    Point touch{-20, 0};
};

/// The upper block with sections stacked under it.
class SectionedDetailView : public StatusDetailWindowView {
public:
    // Above the upper block, from the bottom up.
    const Ref<Sprite> charaImageContainer = addChild(make<Sprite>());
    const Ref<Sprite> imageContainer = addChild(make<Sprite>());
    const Ref<Sprite> quadContainer = addChild(make<Sprite>());
    const Ref<Sprite> textContainer = addChild(make<Sprite>());
    const Ref<Sprite> touchContainer = addChild(make<Sprite>());

protected:
    /// The least heights of the two lists: three rows of active skills and two of abilities.
    static constexpr double SKILLS_HEIGHT = 82;
    static constexpr double ABILITIES_HEIGHT = 63;
    static constexpr double ROW_PITCH = 19;

    /// The band of a section at `sectionY`, with `count` at its right end.
    void addSectionBand(const std::string& title, const std::string& count = {});
    /// Under the band: two columns of skills that open their details, or "なし". `sectionY` moves past them.
    void addSkillRows(const std::vector<DetailSkill>& skills, const MemberPtr& member, double minHeight,
                      const DetailRowLayout& layout = {});
    /// A line of the section's list.
    Ref<TextField> addRowText(const std::string& text, double x, int row, double width,
                              const DetailRowLayout& layout = {});
    /// Lets the scroll range reach `sectionY`.
    void endSections();

    double sectionY = SECTIONS_TOP;
};

}  // namespace game
