#pragma once

#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/service/history/HistoryService.h"
#include "game/view/ui/Buttons.h"
#include "game/view/ui/ScrollList.h"

namespace game {

/// The crystals spent and received, as the server keeps them. A page is fetched when it is first turned to.
class CrystalHistoryScene : public RpgVelquinBaseScene {
public:
    bool globalTabVisible() const override { return false; }
    bool globalBgVisible() const override { return true; }
    void initialize() override;

    Ref<PrevButton> PrevButton_;
    Ref<NextButton> NextButton_;

private:
    void onNext();
    void fetch(const Future<HistoryService::Page>& request);
    void onPage(const HistoryService::Page& page);
    void showPage(int pageNum);
    void addRecord(const History& record);
    void addLine(const std::string& text, double y, std::uint32_t color = 0xFFFFFF);

    Ref<TextField> _tfPageNum;
    Ref<ScrollList> _list;
    std::vector<HistoryService::Page> _cacheHistories;
    /// From 1; 0 while there are no records.
    int _pageNum = 0;
    /// Known once a fetch has come back empty.
    std::optional<int> _lastPage;
    bool _doneFirst = false;
};

}  // namespace game
