/*
 * Turns the filled-in forms into hint pages and offers the smaller blocks that free-form pages
 * use. A form is first copied into the living FormLog, if there is one, then written to a
 * HintBuilder from top to bottom. Enemy names or ids are resolved against the master data on the
 * way, and the weaknesses and drops found there are appended to the form's own words. Unknown
 * enemies and skills are reported without stopping the page.
 */
#include "game/hint/pages/PageForms.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/assets/Atlases.h"
#include "game/display/CharaImageHelper.h"
#include "game/hint/layout/HintContentLayouter.h"
#include "game/model/enemy/EnemyInfo.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/item/ItemInfo.h"
#include "game/service/MasterService.h"
#include "kestrun/display/util/TextFieldBuilder.h"
#include "platform/core/Runtime.h"
#include "platform/text/TextLayout.h"

namespace game::PageForms {

namespace {

// Equal to the space addJobCards leaves below a card, so a section looks equally far from the one
// before it in either case.
constexpr int SECTION_GAP = 24;

// Points to the FormLog that is alive, without owning it; null means that forms are not recorded.
FormLog* formLog = nullptr;

void reportUnknown(std::string_view kind, const auto& name) {
    Runtime::current().reportDefect(fmt::format("a hint names the unknown {} {}", kind, name));
}

/// "【LABEL】A・B", where a name that would not fit the rest of the line begins the next one rather than leave its end
/// there alone, as in 「居合い斬りの／種」.
std::string listedByLines(std::string_view label, const std::vector<std::string>& names) {
    if (names.empty()) return {};
    constexpr int TEXT_SIZE = 12;  // that of the page's paragraphs
    // Measures by laying out a real label at the page's text width, since the width of a name
    // depends on its glyphs and not on its length in bytes.
    const auto fitsOneLine = [](const std::string& line) {
        return $label(line, HintContentLayouter::TEXT_WIDTH, 0, TEXT_SIZE).toTextField()->layout().numLines() == 1;
    };
    std::string text = fmt::format("【{}】{}", label, names.front());
    std::string line = text;
    for (auto name = names.begin() + 1; name != names.end(); ++name) {
        // `line` holds just the line being filled, while `text` holds the whole result. If B fits
        // after A but C does not, the text becomes "【label】A・B・", a break, then "C", and `line`
        // restarts as "C". The separator stays at the end of the old line.
        const bool isSameLine = fitsOneLine(line + "・" + *name);
        text += (isSameLine ? "・" : "・\n") + *name;
        line = isSameLine ? line + "・" + *name : *name;
    }
    return text;
}

/// One line each for the elements that hurt it more, less and not at all, and for its drops apart from balls.
std::string factsAbout(const EnemyInfo& enemy) {
    std::vector<std::string> weak, resisted, immune, drops;
    for (int element = 0; element < AttributeId::COUNT; ++element) {
        const int percent = enemy.tolerance.attribute[element];
        // 100 percent is normal damage and not worth a mention. 150 would count as weak, 50 as
        // resisted, and 0 or less as immune.
        if (percent == 100) continue;
        (percent > 100 ? weak : percent > 0 ? resisted : immune).push_back(displayText(Attribute(element)));
    }
    for (const DropItem& drop : enemy.dropItems) {
        const ItemInfo* item = drop.itemInfo();
        if (item && drop.rate > 0 && !CrystalBall::checkCrystallBall(item->id)) drops.push_back(item->name);
    }

    const auto listed = [](std::string_view label, const std::vector<std::string>& names) {
        return names.empty() ? std::string() : fmt::format("【{}】{}", label, fmt::join(names, "・"));
    };
    // The three element groups share one line and the drops start another. Each line that has
    // content is preceded by a break, so the result can be attached straight to the end of a
    // paragraph, and an enemy with nothing to tell adds nothing.
    std::string facts;
    for (const std::string& line :
         {listed("弱点", weak) + listed("耐性", resisted) + listed("無効", immune), listedByLines("落とし物", drops)}) {
        if (!line.empty()) facts += "\n" + line;
    }
    return facts;
}

/// Adds its picture and name, and returns the facts that end the text about it.
std::string addEnemy(HintBuilder& page, const std::variant<std::string, int>& key) {
    // `id` is null when the key holds a name, which makes the std::get for the string valid in
    // that branch.
    const int* id = std::get_if<int>(&key);
    const EnemyInfo* enemy = id ? $master().getEnemyById(*id) : $master().getEnemyByName(std::get<std::string>(key));
    if (!enemy) {
        std::visit([](const auto& name) { reportUnknown("enemy", name); }, key);
        return {};
    }
    id ? page.enemy(*id) : page.enemyByName(enemy->name);
    return factsAbout(*enemy);
}

// An unknown skill is reported but its text is still shown. Comparing addresses with the first
// element puts the gap between entries only, which works because the loop takes references and not
// copies.
void addSkills(HintBuilder& page, const std::vector<Entry>& skills) {
    for (const Entry& skill : skills) {
        if (!$master().getSkillByName(skill.name)) reportUnknown("skill", skill.name);
        if (&skill != &skills.front()) page.spaceY(14);
        page.text(skill.name, UiColors::STRONG_TEXT_COLOR).breakLine().multilineText(skill.about);
    }
}

// Leaves the distance above to the caller, as ballPage has to vary it. `hidden` and `droppedByAll`
// are not drawn.
void addSectionHere(HintBuilder& page, const Section& section) {
    addParagraphs(page.caption(section.caption), section.paragraphs);
    if (!section.picture.empty()) page.breakLine().helpPicture(section.picture);
    if (!section.cards.empty()) addJobCards(page.spaceY(10), section.cards);
    addSkills(page, section.skills);
}

}  // namespace

FormLog::FormLog() {
    // If this throws, the destructor of the second log does not run, so the first one stays
    // registered.
    if (formLog) throw IllegalOperationError("one form log at a time");
    formLog = this;
}

FormLog::~FormLog() {
    formLog = nullptr;
}

HintPage stagePage(const StagePage& form) {
    if (formLog) formLog->stages.push_back(form);
    HintBuilder page;
    addParagraphs(page.caption(form.title), form.intro);
    page.spaceY(20);
    // Just the caption and paragraphs of this section are used; a picture, cards or skills set on
    // it would not appear.
    if (form.beforeEnemies) {
        addParagraphs(page.caption(form.beforeEnemies->caption), form.beforeEnemies->paragraphs, 0);
        page.spaceY(20);
    }
    page.caption("出現する敵");
    if (!form.aboutEnemies.empty()) page.multilineText(form.aboutEnemies).spaceY(15);
    for (const Entry& enemy : form.enemies) {
        if (&enemy != &form.enemies.front()) page.spaceY(15);
        // This call draws the picture and name, so it has to come before the words are written.
        const std::string facts = addEnemy(page, enemy.name);
        page.multilineText(enemy.about + facts);
    }
    for (const Section& section : form.sections) addSection(page, section);
    return page.toContent();
}

HintPage bossPage(const BossPage& form) {
    if (formLog) formLog->bosses.push_back(form);
    HintBuilder page;
    addParagraphs(page.caption(form.title), form.intro);
    if (!form.intro.empty()) page.spaceY(20);
    // A copy, because the facts are added to the first paragraph and the form is const. `about`
    // needs at least one paragraph for front() to be valid.
    Paragraphs about = form.about;
    about.front() += addEnemy(page, form.boss);
    addParagraphs(page, about, form.paragraphGap);
    addSkills(page.spaceY(form.gapBeforeSkills).caption("有効なスキル"), form.skills);
    return page.spaceY(14).toContent();
}

HintPage ballPage(const BallPage& form) {
    if (formLog) formLog->balls.push_back(form);
    HintBuilder page;
    addBall(page.caption(form.title).setGapV(0), form.ball, UiColors::STRONG_TEXT_COLOR);
    for (size_t line = 0; line < form.opening.size(); ++line) {
        // The second ball is drawn only when there is a second opening line for it to begin.
        if (line == 1 && form.otherBall) addBall(page, *form.otherBall);
        page.text(form.opening[line]).breakLine();
    }
    addParagraphs(page.setGapV(4), form.intro);

    // For three sections that all have cards, the added gaps are 24, 0 and 0; without this, the
    // later ones would stand 48 units apart.
    bool endsWithCard = false;  // A card brings its own gap.
    for (const Section& section : form.sections) {
        addSectionHere(page.spaceY(endsWithCard ? 0 : SECTION_GAP), section);
        endsWithCard = !section.cards.empty();
    }
    return page.toContent();
}

// With an empty list the loop body never runs, so front() is not reached and the page stays
// unchanged.
void addParagraphs(HintBuilder& page, const Paragraphs& paragraphs, int gap) {
    for (const std::string& paragraph : paragraphs) {
        if (&paragraph != &paragraphs.front()) page.spaceY(gap);
        page.multilineText(paragraph);
    }
}

void addSection(HintBuilder& page, const Section& section) {
    addSectionHere(page.spaceY(SECTION_GAP), section);
}

void addJobCards(HintBuilder& page, const std::vector<JobConstant>& jobs) {
    for (const Job* job : jobs) page.jobLarge(job).multilineText(job->explain, HintBuilder::WHITE, 11).spaceY(24);
}

// The ball id must have both an icon frame and item data. The returned builder lets the caller go
// on with the same line.
HintBuilder& addBall(HintBuilder& page, int ball, std::uint32_t color) {
    page.image(Atlas_component_new::frame(CrystalBall::getIconFrameByBallId(ball).value()), 1, 3, 14);
    return page.text(CrystalBall::getItemInfo(ball)->name, color);
}

HintBuilder& addMaterialJob(HintBuilder& page, const Job* job) {
    page.image(CharaImageHelper::createTexture(job->imageIndex), 1, 3, 12);
    return page.text(job->displayName, UiColors::STRONG_TEXT_COLOR);
}

// The three bullets form the subject of a sentence that the text after the section completes, so
// the two parts must stay together and in this order.
void addEvolutionCaution(HintBuilder& page) {
    addSection(page, {"注意",
                      {"・レベルが上限に達していないヒトガタ\n"
                       "・ぴるけやエレメンタルなど進化先のないジョブ\n"
                       "・頂点に立ってしまった勇者と賢者"}});
    page.spaceY(1).text("は、進化転職できません。");
}

}  // namespace game::PageForms
