#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/hint/layout/HintBuilder.h"
#include "game/model/job/JobHolder.h"

/// The shapes that most area pages share, so that a page is only its words. What an enemy is weak to and what it drops
/// comes from the master data; an enemy or a skill that they lack is reported as a defect.
///
/// What the words say about the game's data is told once more in fields, which the content check holds against the
/// master data and the maps: each name there must stand in the words as well.
namespace game::PageForms {

using Paragraphs = std::vector<std::string>;

/// An enemy or a skill by its name, and what there is to say about it. Its title, a level ("レベル46"), a skill used
/// every few turns ("3ターン目と、そこから4ターンごとに") and the actions of a turn ("1ターンに2回") are read from
/// the words themselves; so is every job that the words of a skill name, which must be able to learn it.
struct Entry {
    std::string name;
    std::string about;
    /// The enemy's skills and abilities that the words tell of.
    std::vector<std::string> moves;
    /// Elements, states (or "状態異常", all bad ones), or skills by their element or state, that hurt the enemy more
    /// than others; "物理攻撃" for blows.
    std::vector<std::string> weakTo;
    std::vector<std::string> resists;
};

/// Treasures in a room that the mini map never shows.
struct HiddenTreasure {
    /// The event file, without ".event".
    std::string map;
    /// Its name on the map, such as "C2".
    std::string room;
    /// Item names, and amounts such as "800G" or "10C".
    std::vector<std::string> what;
};

struct Section {
    std::string caption;
    Paragraphs paragraphs;
    /// The name of a help picture.
    std::string picture;
    std::vector<JobConstant> cards;
    std::vector<Entry> skills;
    std::optional<HiddenTreasure> hidden;
    /// An item that every enemy of the page drops.
    std::string droppedByAll;
};

struct StagePage {
    std::string title;
    Paragraphs intro;
    std::optional<Section> beforeEnemies;
    std::string aboutEnemies;
    std::vector<Entry> enemies;
    std::vector<Section> sections;
};

struct BossPage {
    std::string title;
    Paragraphs intro;
    /// Its name or its id.
    std::variant<std::string, int> boss;
    Paragraphs about;
    /// What `about` says, as on an enemy's entry.
    std::vector<std::string> moves;
    std::vector<std::string> weakTo;
    std::vector<std::string> resists;
    int paragraphGap = 6;
    int gapBeforeSkills = 26;
    std::vector<Entry> skills;
};

struct BallPage {
    std::string title;
    int ball = 0;
    /// The lines of the opening sentence, which begins with the ball's icon and name.
    Paragraphs opening;
    /// Its icon and name begin the second line.
    std::optional<int> otherBall;
    Paragraphs intro;
    std::vector<Section> sections;
};

/// The forms that pages are built from while it lives, for the content check.
struct FormLog {
    FormLog();
    ~FormLog();
    FormLog(const FormLog&) = delete;
    FormLog& operator=(const FormLog&) = delete;

    std::vector<StagePage> stages;
    std::vector<BossPage> bosses;
    std::vector<BallPage> balls;
};

HintPage stagePage(const StagePage& form);
HintPage bossPage(const BossPage& form);
HintPage ballPage(const BallPage& form);

// Blocks, for the pages of no form.

void addParagraphs(HintBuilder& page, const Paragraphs& paragraphs, int gap = 4);
/// 24 units below what precedes it.
void addSection(HintBuilder& page, const Section& section);
void addJobCards(HintBuilder& page, const std::vector<JobConstant>& jobs);
// An icon and a name within a line.
HintBuilder& addBall(HintBuilder& page, int ball, std::uint32_t color = HintBuilder::WHITE);
HintBuilder& addMaterialJob(HintBuilder& page, const Job* job);
/// The end of both lessons on evolution.
void addEvolutionCaution(HintBuilder& page);

}  // namespace game::PageForms
