/*
 * Pages through the player's crystal history and keeps each page it receives, so that turning back
 * needs no request. initialize() lays out the screen and asks for the first page; onNext() turns
 * to a kept page or asks for another. The answers to both requests go through onPage(), which
 * stores them and calls showPage(). Page numbers start at 1, and 0 stands for an empty history.
 */
#include "game/scenes/menu/CrystalHistoryScene.h"

#include "game/display/DravoniFadeTransition.h"
#include "game/model/record/UserData.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/ui/Ui.h"
#include "game/view/party/StatusComponentView.h"
#include "kestrun/wobbix/display/LoadingIcon.h"
#include "orvel/wobbix/model/JsonRpcError.h"

namespace game {
namespace {

constexpr const char* NO_MORE_HISTORY = "これ以上、履歴はありません。";

}  // namespace

void CrystalHistoryScene::initialize() {
    const Rectangle area = ScreenResolutionUtil::drawableArea();
    const int bottom = ScreenResolutionUtil::bottomY();

    const auto winHas = $(make<FramedWindow>(310, 80, "所持クリスタル")).pos(5, area.y + 5.5).addTo(this);
    winHas->addMessage(fmt::format("無料のクリスタル残高　：{}", UserData::current().freeCrystal()), 43);

    // Grows one for one with the drawable area: at a height of 568 it is 295.025 + 568 - 430 =
    // 433.025.
    const double height = 295.025 + area.height - 430;
    const auto winHistory = $(make<FramedWindow>(310, height, "履歴")).pos(5, area.y + 90).addTo(this);
    _tfPageNum = $label("1ページめ", 100, 20, 10).right().middle().pos(198, 4).addTo(winHistory);
    _list = winHistory->addChild(make<ScrollList>(Rectangle{3.25, 26, 303.5, height - 30}));
    _list->setVerticalScrollPolicy(ScrollPolicy::ON);

    PrevButton_ =
        $(make<PrevButton>()).pos(5, bottom - 39).onPush(this, [this] { showPage(_pageNum - 1); }).addTo(this);
    NextButton_ = $(make<NextButton>()).y(bottom - 39).onPush(this, &CrystalHistoryScene::onNext).addTo(this);
    NextButton_->setX(area.width - 5 - NextButton_->width());
    $(make<ReturnButtonMini2>())
        .pos(66, bottom - 34.5)
        .onPush([] { $o()->container()->popScene(make<DravoniFadeTransition>(0.2, 0.05, 0.2)); })
        .addTo(this);

    // Both stay off until showPage() runs, so no push can ask for a further page before the first
    // has come.
    PrevButton_->setIsEnable(false);
    NextButton_->setIsEnable(false);
    fetch($history().getHistories());
}

void CrystalHistoryScene::onNext() {
    // Once the end is known, the alert comes without a request. Before that, with three pages
    // kept, page 2 turns to 3 at once and page 3 asks the server.
    if (_pageNum == _lastPage) {
        VelquinUi::showAlert(NO_MORE_HISTORY);
    } else if (_pageNum < std::ssize(_cacheHistories)) {
        showPage(_pageNum + 1);
    } else {
        fetch($history().nextHistories());
    }
}

void CrystalHistoryScene::fetch(const Future<HistoryService::Page>& request) {
    LoadingIcon::during(request).then(this, &CrystalHistoryScene::onPage, [](const Failure& failure) {
        VelquinUi::showAlert(JsonRpcError::from(failure).toString());
    });
}

void CrystalHistoryScene::onPage(const HistoryService::Page& page) {
    // The exchange returns the old value, so this is true for the first answer alone.
    const bool isFirst = !std::exchange(_doneFirst, true);
    if (!page.empty()) _cacheHistories.push_back(page);
    // An empty first answer still goes to showPage(), with 0 as nothing was kept. An empty later
    // one leaves the current page standing and marks it as the last.
    if (isFirst || !page.empty()) return showPage(std::ssize(_cacheHistories));
    _lastPage = _pageNum;
    VelquinUi::showAlert(NO_MORE_HISTORY);
}

void CrystalHistoryScene::showPage(int pageNum) {
    _pageNum = pageNum;
    _list->clear();
    _list->nextY = 5;
    if (pageNum == 0) {
        addLine("履歴がありません", 0);
    } else {
        // Page 1 is at index 0. Null records are passed over.
        for (const auto& record : _cacheHistories[pageNum - 1]) {
            if (record) addRecord(*record);
        }
    }
    _list->nextY += 100;
    _tfPageNum->setText(fmt::format("{}ページめ", pageNum));
    // Stays on even at the last page, where onNext() answers with the alert.
    NextButton_->setIsEnable(true);
    PrevButton_->setIsEnable(pageNum > 1);
}

void CrystalHistoryScene::addRecord(const History& record) {
    const auto* use = dynamic_cast<const HistoryUseCrystal*>(&record);
    const auto* gain = dynamic_cast<const HistoryGetCrystal*>(&record);
    // A record of another kind adds neither text nor height.
    if (!use && !gain) return;

    addLine(DisplayStringUtil::date_MDHMM(record.created), 0, UiColors::CAPTION);
    addLine(use ? fmt::format("-{}クリスタル", use->useCrystal) : fmt::format("+{}クリスタル", gain->crystal), 18);
    addLine(use ? use->getDetail() : gain->cause, 34);
    addLine(fmt::format("残高：{}クリスタル", record.currentCrystal), 50);
    // addLine() places text relative to `nextY` without moving it, so the step comes once per
    // record. From 5, the lines stand at 5, 23, 39 and 55, and the next record starts at 91.
    _list->nextY += 86;
}

void CrystalHistoryScene::addLine(const std::string& text, double y, std::uint32_t color) {
    $label(text, 250, 20, 12).color(color).autoScale().pos(8, _list->nextY + y).addTo(_list);
}

}  // namespace game
