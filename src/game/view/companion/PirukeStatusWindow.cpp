/*
 * Fills a window with the companion's face, level, title, experience and cheer, read once from the
 * current record. The gauge and the text above it are first made as for the highest level, and
 * overwritten when the record is below it.
 */
#include "game/view/companion/PirukeStatusWindow.h"

#include "game/model/record/UserData.h"
#include "game/view/companion/CheerPieces.h"
#include "game/view/ui/Cells.h"

namespace game {

namespace {

// The titles stand in order of level, 13 of them, beginning with level 1.
constexpr std::array JOB_NAMES{"自称精霊",          "クラゲぴるけの下僕", "たぶん精霊",       "ひよっこ精霊",
                               "へっぽこ精霊",      "まあまあの精霊",     "一人前の精霊",     "できる精霊",
                               "プロ精霊",          "すごい精霊",         "かなりすごい精霊", "エリート精霊",
                               "トップエリート精霊"};

}  // namespace

PirukeStatusWindow::PirukeStatusWindow() : FramedWindow(260, 175) {
    const UserData& record = UserData::current();
    const int level = record.pirukeLevel();
    addPirukeFace(this, {46, 70}, 0.7);
    $cell("ぺけろん", 96, 8, 100, 12).addTo(this);
    $cellLabel("LV", 96, 26, 16, 11).addTo(this);
    tfLevel = $cell(level, 111, 26, 18, 11).addTo(this);
    tfJob = $cell(getJobName(level), 132, 26, 118, 11).addTo(this);

    const auto frame = $(make<HeaderGuageBg>()).pos(96, 47).addTo(this);
    GuageRankExp_ = addChild(make<GuageRankExp>(100, 100));
    frame->seat(GuageRankExp_);
    tfNextExp = $cell("MAX", 96, 44, 130, 9).right().addTo(this);
    // At the highest level there is no next one to count towards, so the full gauge and MAX stay.
    // Otherwise a need of 120 with 45 gained leaves 75 to show.
    if (!record.isMaxPirukeLevel()) {
        const int need = UserData::getNeedPirukeExp(level);
        GuageRankExp_->refresh(record.pirukeExp(), need);
        tfNextExp->setText(fmt::format("あと{}", need - record.pirukeExp()));
    }

    $strip(width(), 66, 16).addTo(this);
    $cellLabel("ぴるけスキル", PADDING, 65, 200, 10).addTo(this);
    addCheerExplanation(this, PADDING, 86);
}

std::string PirukeStatusWindow::getJobName(int level) {
    // Level 1 takes index 0. The clamp gives levels below 1 the first title and levels above 13
    // the last, so the index stays inside the table.
    return JOB_NAMES[std::clamp<std::ptrdiff_t>(level - 1, 0, std::ssize(JOB_NAMES) - 1)];
}

}  // namespace game
