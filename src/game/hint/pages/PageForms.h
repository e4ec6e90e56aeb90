#pragma once

#include <string>
#include <vector>

#include "game/hint/layout/HintBuilder.h"
#include "game/model/job/JobHolder.h"

/// The shapes that most area pages share, so that a page is only its words. What an enemy is weak to and what it drops
/// comes from the master data; an enemy or a skill that they lack is reported as a defect.
namespace game::PageForms {

using Paragraphs = std::vector<std::string>;

/// An enemy or a skill by its name, and what there is to say about it.
struct Entry {
    std::string name;
    std::string about;
};

struct Section {
    std::string caption;
    Paragraphs paragraphs;
    /// The name of a help picture.
    std::string picture;
    std::vector<JobConstant> cards;
    std::vector<Entry> skills;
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
