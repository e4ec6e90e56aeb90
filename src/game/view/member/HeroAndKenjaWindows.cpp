/*
 * Two windows about evolving into the hero and the sage: one with a fixed announcement, one with a
 * row of job figures for each. The figures come from the recipes in EvolutionHolder, so they
 * follow that data.
 */
#include "game/view/member/HeroAndKenjaWindows.h"

#include "game/model/evolution/EvolutionHolder.h"
#include "game/view/member/MemberFigure.h"
#include "game/view/ui/Cells.h"

namespace game {

MessageUnlockHeroAndKenjaWinView::MessageUnlockHeroAndKenjaWinView()
    : FramedWindow(300, 90, "勇者・賢者の進化が開放！") {
    tfExplain =
        addMessage("超上級ジョブの「勇者」「賢者」に\n進化転職できるようになりました。", 36, 13, HAlign::CENTER);
}

WinHeroAndKenjaEvolutionListWinView::WinHeroAndKenjaEvolutionListWinView()
    : FramedWindow(300, 200, "勇者・賢者に進化転職できるジョブ一覧") {
    addJobRow("【勇者に進化転職できるジョブ】", *EvolutionHolder::HERO(), 60);
    addJobRow("【賢者に進化転職できるジョブ】", *EvolutionHolder::KENJA(), 122);
}

// y is the top of the figures. For 60 the caption starts at 35 and the strip runs from 56 to 88,
// leaving 4 units above and below figures 24 high.
void WinHeroAndKenjaEvolutionListWinView::addJobRow(const std::string& caption, const Evolution& recipe, double y) {
    $cell(caption, PADDING, y - 25, width() - 2 * PADDING, 12).center().addTo(this);
    $strip(width(), y - 4, 32).alpha(0.5).addTo(this);
    std::vector<DisplayObject*> figures;
    for (const Job* job : recipe.baseJobs) figures.push_back($figure(job, 2).addTo(this));
    layOutRow(figures, width(), y, 6);
}

}  // namespace game
