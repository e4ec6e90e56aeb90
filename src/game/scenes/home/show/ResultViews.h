#pragma once

#include "game/display/Kit.h"
#include "game/model/member/Member.h"

namespace game {

/// Puts the middle of a job's figure at that point, whatever its scale.
void centreFigure(Image* figure, const Job* job, Point centre);
/// The figures of the jobs that the creature has the knowledge of.
std::vector<Ref<Image>> createKnowledgeFigures(const Member& member);

/// The two panels under a new creature. Its owner adds the battle power.
class ResultWindow : public Sprite {
public:
    ResultWindow();

    Ref<Scale9Image> winBattlePower;
    Ref<Scale9Image> winFavo;
    Ref<TextField> labelBattlePower;
    Ref<TextField> labelFavo;
    Ref<TextField> tfIndividuality;
};

class ResultLevel : public Sprite {
public:
    ResultLevel();

    void showLevelOf(const Member& member);

    Ref<TextField> labelLevel;
    Ref<TextField> tfLevel;
    Ref<TextField> tfMax;
};

/// The knowledge of a creature as a row of small figures. A tap on it opens the page that explains them.
class KnowledgeRow : public Sprite {
public:
    explicit KnowledgeRow(MemberPtr member);

private:
    void tint(std::uint32_t color);

    std::vector<Ref<Image>> _figures;
};

}  // namespace game
