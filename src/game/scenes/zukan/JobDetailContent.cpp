/*
 * Lays out the detail page of a job by reusing the header and parameter fields of its base class
 * and adding sections below. The constructor first moves the inherited pieces, then fills header,
 * parameters and figure, and last stacks the sections from top to bottom. All sections share
 * sectionY, the height at which the next one begins, so their order in the constructor is their
 * order on the page.
 */
#include "game/scenes/zukan/JobDetailContent.h"

#include "game/display/CharaImageHelper.h"
#include "game/model/job/Job.h"
#include "game/model/job/ZukanHelper.h"
#include "game/service/MasterService.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

// Ties a text field to the growth that it rates. The reference is the goal that counts as a ratio
// of 1, and is 650 where a row names none.
struct RatedParameter {
    Ref<TextField> ParameterFields::* field;
    ParameterGrowth Job::* growth;
    int reference = 650;
};

constexpr RatedParameter RATED_PARAMETERS[] = {
    {&ParameterFields::tfHp, &Job::hpGrowth, 990},
    {&ParameterFields::tfMp, &Job::spGrowth, 600},
    {&ParameterFields::tfAttack, &Job::attackGrowth},
    {&ParameterFields::tfDefense, &Job::defenseGrowth},
    {&ParameterFields::tfMagicalAttack, &Job::magicalAttackGrowth},
    {&ParameterFields::tfMagicalDefense, &Job::magicalDefenseGrowth},
    {&ParameterFields::tfSpeed, &Job::speedGrowth},
    {&ParameterFields::tfAvoid, &Job::avoidGrowth},
    {&ParameterFields::tfHit, &Job::hitGrowth},
};

/// From that share of the reference up.
constexpr std::pair<double, std::string_view> RATING_WORDS[] = {
    {1, "超絶高い"}, {0.85, "超高い"},   {0.7, "高い"}, {0.6, "少し高い"},
    {0.45, "普通"},  {0.35, "少し低い"}, {0.2, "低い"},
};

constexpr double JOB_SECTIONS_TOP = 184;
/// Names in boxes of 112 × 20 from 17 below the band, the kind icon 16 before the name and 4 lower, the touch area 20
/// before it and 2 lower.
constexpr DetailRowLayout JOB_ROWS{.top = 17, .nameWidth = 112, .nameHeight = 20, .icon = {-16, 4}, .touch = {-20, 2}};

}  // namespace

JobDetailContent::JobDetailContent(const Job* job) : _job(job) {
    // The facts fit beside the figure, so the parameters move up into their row.
    const double bandTop = quad_header_bg1->y() - 1;
    // Runs before this class adds any piece of its own, so only inherited children are shifted.
    // Those above the band stay in place.
    for (const auto& child : children())
        if (child->y() >= bandTop) child->setY(child->y() - (SECTIONS_TOP - JOB_SECTIONS_TOP) + 2);
    refreshHeader();
    refreshParameters();
    addFigure();

    sectionY = JOB_SECTIONS_TOP;
    addSkills("おぼえる可能性がある魔法・技", job->useSkillCandidates, SKILLS_HEIGHT);
    addSkills("おぼえる可能性がある特殊能力", job->abilityCandidates, ABILITIES_HEIGHT);
    refreshJobExplain();
    endSections();
}

// The words are tried from the highest share down and the first that fits wins, so the table must
// stay in falling order. A goal of 500 against 650 is about 0.77 and gives 高い, while 500 HP
// against 990 is about 0.51 and gives 普通. Below 0.2 a positive ratio still gets a word of its own,
// and 0 or less reads なし.
std::string_view JobDetailContent::getParamText(int goal, int reference) {
    const double ratio = static_cast<double>(goal) / reference;
    for (const auto& [lowest, word] : RATING_WORDS)
        if (ratio >= lowest) return word;
    return ratio > 0 ? "超絶低い" : "なし";
}

void JobDetailContent::refreshHeader() {
    constexpr double FACTS_Y = 40;
    // Moves and fills a field that the base class has already made, so a field may show something
    // other than its name says: tfBattlePower holds the growth type and tfNextExp the number got.
    const auto write = [](TextField* field, std::string text, double x, double y, double width) {
        $(field).pos(x, y).width(width);
        field->setText(std::move(text));
    };
    write(tfJob, "No. " + _job->displayJobNumber(), 68, 2, 80);
    $label(_job->displayName, 142, 20, 13).middle().autoScale().pos(68, 20).addTo(textContainer);
    write(labelLevel, "レベル上限", 180, 2, 70);
    write(tfLevel, std::to_string(_job->levelLimit), 248, 2, 30);
    tfMaxLevel->removeFromParent();
    write(labelBattlePower, "成長タイプ", 68, FACTS_Y, 58);
    // The growth type is read from the HP growth alone and stands for the whole job.
    write(tfBattlePower, std::string(growthTypeName(_job->hpGrowth.computeFunc)), 128, FACTS_Y, 64);
    write(labelNextExp, "ゲット数", 200, FACTS_Y, 48);
    write(tfNextExp, std::to_string(ZukanHelper::getGotNum(_job)), 248, FACTS_Y, 30);
    tfNextExp->setHAlign(HAlign::RIGHT);
    if (const TexturePtr badge = IconCreator::createJobRankTexture(_job->jobRank))
        $t(badge).pos(214, 23).addTo(imageContainer);
}

void JobDetailContent::refreshParameters() {
    for (const RatedParameter& rated : RATED_PARAMETERS)
        (this->*rated.field)->setText(std::string(getParamText((_job->*rated.growth).goal, rated.reference)));
}

void JobDetailContent::addFigure() {
    // The inherited area only lends its corner, which is read before the area is removed.
    const Point corner = quad_chara_image_area->position();
    quad_chara_image_area->removeFromParent();
    const auto figure =
        $(CharaImageHelper::createCharacterImage(_job->imageIndex)).scale(4).point(corner).addTo(imageContainer);
    // Unlike the tile in the list, this page has no silhouette: a job is shown either in colour or
    // as locked.
    if (!ZukanHelper::isLocked(_job)) return;
    figure->setColor(CharaImageHelper::LOCKED_COLOR);
    $t(Atlas_component_new::icon_lock0000()).scale(1.333).pos(corner.x + 11, corner.y + 5).addTo(imageContainer);
}

void JobDetailContent::addSkills(const std::string& title, const std::vector<Candidate>& candidates, double minHeight) {
    std::vector<DetailSkill> skills;
    // A candidate whose id finds no skill is left out without a gap. The band with the title is
    // drawn even if none remain.
    for (const Candidate& candidate : candidates)
        if (const Skill* skill = $master().getSkillById(candidate.data)) skills.emplace_back(skill);
    addJobSectionBand(title);
    addSkillRows(skills, nullptr, minHeight, JOB_ROWS);
}

void JobDetailContent::addJobSectionBand(const std::string& title) {
    $strip(WIDTH, sectionY, 16).addTo(quadContainer);
    const auto heading = $label(title, 200, 16, 10).middle().addTo(textContainer);
    heading->setPosition(10.925, sectionY);  // Past the builder, which keeps to whole units.
}

void JobDetailContent::refreshJobExplain() {
    addJobSectionBand("ジョブの特徴");
    // The band is 16 high, so the text begins 4 below it.
    sectionY += 20;
    const auto text =
        $label(_job->explain, 265, 20, 11).autoSize(TextFieldAutoSize::VERTICAL).pos(10, sectionY).addTo(textContainer);
    // The text grows with its content, so the next height is known only after it has been laid
    // out.
    sectionY += text->height() + 10;
}

}  // namespace game
