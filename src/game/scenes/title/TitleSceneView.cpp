/*
 * Chooses the title's chapter from the cleared stages and draws it: the background, the figures
 * from back to front, then the logo and the touch text. TITLE_CHAPTERS ties a title id to the
 * stage it follows, its atlas, its figures and the suffix of its lettering. The caller gets the
 * id, loads the atlas that atlasOf() gives for it, and then builds the view, whose constructor
 * reads the frames.
 */
#include "game/scenes/title/TitleSceneView.h"

#include "game/assets/Atlases.h"
#include "game/display/Kit.h"
#include "game/model/flag/Progress.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"

namespace game {
namespace {

// A figure with `isShown` false stays in the list but isn't drawn, so each condition can stand
// beside its frame.
struct TitleFigure {
    std::string frame;
    Point place;
    bool isShown = true;
};

/// From the back to the front.
using TitleFigures = std::vector<TitleFigure>;

// The party function and the chapters share these places, so companions stand alike from one
// chapter to the next.
constexpr Point COMPANION_PLACE{62, 336};
constexpr Point SECOND_COMPANION_PLACE{230, 336};

/// The party, seen from behind, in front of the others. The atlases differ in the frames' suffix.
TitleFigures withParty(TitleFigures others, const std::string& suffix, bool hasCompanion = true) {
    // The party is appended, so it is drawn over the others. With the suffix "2" the last figure
    // is "hero_back2".
    others.push_back({"piruke_back" + suffix, COMPANION_PLACE, hasCompanion});
    others.push_back({"sarban_back" + suffix, {94, 332}});
    others.push_back({"chrloe_back" + suffix, {190, 338}});
    others.push_back({"hero_back" + suffix, {142, 340}});
    return others;
}

// Clearing stage 5 swaps the whole scene: the front views give way to the side views. `hasChloe`
// includes `atWar`, so her flag alone shows nothing before that.
TitleFigures villageFigures() {
    const bool atWar = Progress::hasCleared(5);
    const bool hasChloe = atWar && Progress::isOn(FlagId::UNLOCK_CHLOE);
    return {
        {"sarban_front", {98, 324}, !atWar && Progress::isOn(FlagId::UNLOCK_SURBAN)},
        {"hero_front", {140, 332}, !atWar},
        {"piruke_front", {190, 334}, !atWar},
        {"sarban_left", {220, 310}, atWar},
        {"chrole_left", {246, 330}, hasChloe},
        {"hero_left", {184, 328}, atWar},
        {"piruke_left", {196, 286}, atWar},
        {"yurube_right", {108, 304}, atWar},
        {"monster_right", {52, 312}, atWar},
        {"monster_right", {22, 338}, atWar},
        {"monster_right", {70, 346}, hasChloe},
    };
}

TitleFigures desertFigures() {
    return withParty({{"yurube_front", {226, 296}}}, "");
}

// A missing town counts as not grown. The finished ship replaces the one being built, which needs
// a town of level 3 or more. With DONE_GIVE_FUNADAIKU on and the town at level 2, the figure in
// front is the real one and the two at the sides are ghosts; at level 3 all three are real.
TitleFigures harbourFigures() {
    const MemberPtr town = UserData::current().townRude;
    const bool hasGrown = town && town->level >= 3;
    const bool hasShip = Progress::isOn(FlagId::COMPLETE_MAKING_SHIP);
    const bool hasMetal = Progress::isOn(FlagId::DONE_RUDE_METAL_INTRO);
    const bool hasShipwright = Progress::isOn(FlagId::DONE_GIVE_FUNADAIKU);
    const bool wasInSeiryu = Progress::isOn(FlagId::DONE_YURUBE_SEIRYU_TAINAI_EVENT);
    return withParty(
        {
            {"ship", {172, 196}, hasShip},
            {"making_ship", {172, 204}, hasGrown && !hasShip},
            {"metal_front", {64, 300}, hasMetal},
            {"funadaiku_front", {132, 292}, hasShipwright},
            {"ghost_funadaiku_front", {132, 292}, hasMetal && !hasShipwright},
            {"funadaiku_right", {22, 298}, hasShipwright && hasGrown},
            {"funadaiku_left", {270, 298}, hasShipwright && hasGrown},
            {"ghost_funadaiku_right", {22, 298}, hasShipwright && !hasGrown},
            {"ghost_funadaiku_left", {270, 298}, hasShipwright && !hasGrown},
            {"yurube_front2", SECOND_COMPANION_PLACE, !wasInSeiryu},
            {"yurube_right2", SECOND_COMPANION_PLACE, wasInSeiryu},
        },
        "2");
}

// There are three phases. Before stage 43 is cleared neither of these figures shows, then the
// first does until the spot's flag is on, and after that the second takes over if the record has
// her.
TitleFigures monstilFigures() {
    const UserData& record = UserData::current();
    const bool isRescued = Progress::isOn(FlagId::CLEAR_SPOT_MONSTIL);
    return withParty(
        {
            {"yurube_harituke", {136, 238}, Progress::hasCleared(43) && !isRescued},
            {"yurube_back", SECOND_COMPANION_PLACE, isRescued && record.existsYurube()},
        },
        "2", record.existsPiruke());
}

TitleFigures byakkoFigures() {
    return withParty({{"yurube_back2", SECOND_COMPANION_PLACE}}, "");
}

TitleFigures demonCastleFigures() {
    return withParty({{"yurube_back", SECOND_COMPANION_PLACE}}, "2");
}

// The atlas and the figures are functions, so the table can be constant while the flags are read
// only when a view is built.
struct TitleChapter {
    int titleId;
    int afterStageId;
    CountedAtlas& (*atlas)();
    TitleFigures (*figures)();
    const char* letteringSuffix = "";
};

/// The latest first.
constexpr TitleChapter TITLE_CHAPTERS[] = {
    {6, 113, Atlas_title6::counted, demonCastleFigures, "2"},
    {5, 51, Atlas_title5::counted, byakkoFigures},
    {4, 33, Atlas_title4::counted, monstilFigures, "2"},
    {3, 21, Atlas_title3::counted, harbourFigures},
    {2, 15, Atlas_title2::counted, desertFigures},
    {0, 0, Atlas_title::counted, villageFigures},
};

// Takes the first entry whose id isn't above the one asked for, which relies on the falling order.
// Id 3 finds 3; id 1 has no entry of its own and falls to 0. A negative id matches nothing and
// throws.
const TitleChapter& chapterOf(int titleId) {
    for (const TitleChapter& chapter : TITLE_CHAPTERS)
        if (chapter.titleId <= titleId) return chapter;
    throw ArgumentError(fmt::format("There is no title {}", titleId));
}

}  // namespace

// The latest cleared chapter wins: with stages 21 and 33 cleared but not 51 or 113, the answer is
// 4.
int TitleSceneView::getTitleId() {
    for (const TitleChapter& chapter : TITLE_CHAPTERS)
        if (Progress::hasCleared(chapter.afterStageId)) return chapter.titleId;
    return 0;
}

CountedAtlas& TitleSceneView::atlasOf(int titleId) {
    return chapterOf(titleId).atlas();
}

TitleSceneView::TitleSceneView(int titleId) {
    const TitleChapter& chapter = chapterOf(titleId);
    const bool isFirst = chapter.titleId == 0;
    // Frames in the atlas end in "0000", so "hero_back2" is looked up as "hero_back20000". The
    // image's name stays without that ending.
    const auto picture = [&](const std::string& name) { return $t(chapter.atlas().frame(name + "0000")).name(name); };

    picture(isFirst ? "title0" : "title").rect(-0.5, -44, 321, 576).smoothing(TextureSmoothing::NONE).addTo(this);
    for (const TitleFigure& figure : chapter.figures()) {
        if (figure.isShown) picture(figure.frame).point(figure.place).smoothing(TextureSmoothing::NONE).addTo(this);
    }

    // The first chapter's logo moves up by the whole offset, the later ones by half of it. At an
    // offset of 44 that gives 17 and -12.025.
    const double offsetY = ScreenResolutionUtil::offsetY();
    const std::string suffix = chapter.letteringSuffix;
    logo = picture("icon_logo" + suffix).pos(20, isFirst ? 61 - offsetY : 9.975 - offsetY / 2).addTo(this);
    textTouch = picture("text_touch_start" + suffix).pos(70, 396).addTo(this);
}

}  // namespace game
