#include "game/VelquinSetting.h"
#include "game/display/DravoniFadeTransition.h"
#include "game/phone/SelfAdUtil.h"
#include "game/phone/UrlUtil.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/menu/CheatEntries.h"
#include "game/scenes/menu/CrystalHistoryScene.h"
#include "game/scenes/menu/ShowConfigWindowTask.h"
#include "game/scenes/menu/ShowOfficialAccountTask.h"
#include "game/scenes/menu/StageStatusScene.h"
#include "game/scenes/menu/VelquinWebViewScene.h"
#include "game/service/UserDataService.h"
#include "game/service/achievement/AchievementService.h"
#include "game/task/item/InventoryTasks.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/Ui.h"
#include "game/util/FutureUtil.h"
#include "kestrun/wobbix/WebTo.h"
#include "kestrun/wobbix/display/LoadingIcon.h"
#include "orvel/assets/OAssetManager.h"
#include "orvel/util/OsUtil.h"
#include "orvel/wobbix/WobbixWebUrl.h"

namespace game {
namespace {

template <class Page, class... Arguments>
MenuEntry pageEntry(const char* label, Arguments... arguments) {
    return {label, [=](TextButtonES&) {
                $o()->container()->pushScene<Page>(make<DravoniFadeTransition>(0.3, 0.01, 0.2), arguments...);
            }};
}

/// The save goes to the server first, so that whoever answers can look at it. An install without a web site still
/// sends it, and then says that the page is not there.
Future<> inquire() {
    const Future<> upload = LoadingIcon::during($userData().uploadUserData(/*withCode=*/false, "support"));
    const bool goesOn =
        co_await FutureUtil::succeeds(upload) ||
        co_await VelquinUi::showQuestion(
            "問い合わせ用データの送信に失敗しました。データを送らずに問い合わせページに行きますか？", "はい", "いいえ");
    if (!goesOn) co_return;
    if (const std::string page = WobbixWebUrl::INQUIRY(); page.empty())
        UrlUtil::open(page);
    else
        WebTo::navigateWithLogin(page);
}

}  // namespace

/// The rightmost tab: a column of everything that has no tab of its own.
class EtcScene : public RpgVelquinBaseScene, public IsMainScene<MainScene::OTHER> {
public:
    bool globalHeaderVisible() const override { return true; }
    bool globalBgVisible() const override { return true; }

    Future<> load() override {
        SelfAdUtil::enque(assets());
        return assets()->loadQueueAsync();
    }

    void initialize() override {
        const auto list = _list = addChild(make<ScrollList>(GlobalHeader::areaBelow()));
        list->nextY = 14;
        if (const auto banner = SelfAdUtil::createAd(assets())) list->addRow(banner, 90, 20);
        for (const MenuEntry& entry : entries()) {
            const auto button = list->addRow(make<TextButtonES>(ButtonFace::GRAY, entry.label, 280, 32), 50, 18);
            button->sigPush.add(button.get(), [action = entry.action, &pushed = *button] { action(pushed); });
        }
        list->nextY += 100;
    }

private:
    std::vector<MenuEntry> entries() {
        std::vector<MenuEntry> rows{
            windowEntry<ShowItemWindowTask>("アイテム"),    windowEntry<ShowDiscardItemWindowTask>("アイテムを捨てる"),
            windowEntry<ShowValuablesWindowTask>("貴重品"), pageEntry<StageStatusScene>("ステージクリア状況"),
            popupEntry<ShowConfigWindowTask>("設定"),
        };
        if (OsUtil::isIos() && $achievement().isSupported())
            rows.push_back({"達成項目", [](TextButtonES&) { $achievement().showAchievements(); }});
        rows.push_back(pageEntry<CrystalHistoryScene>("クリスタル履歴"));
        std::ranges::move(cheatEntries(), std::back_inserter(rows));
        rows.push_back(popupEntry<ShowOfficialAccountTask>("公式アカウント"));
        rows.push_back({"問い合わせ", [](TextButtonES&) { inquire(); }});
        rows.push_back(pageEntry<VelquinWebViewScene>("利用規約", "利用規約", VelquinSetting::current().termsUrl));
        return rows;
    }

    /// The buttons that keep these actions go with the scene.
    template <class Task>
    MenuEntry windowEntry(const char* label) {
        return {label, [this](TextButtonES&) { showWithoutBars(make<Task>(this)); }};
    }

    /// The list stands aside under a popup, whose backdrop its rows would show through on both sides of the window and
    /// half covered between the window and its 戻る.
    template <class Task>
    MenuEntry popupEntry(const char* label) {
        return {label, [this](TextButtonES&) { showOverHiddenList<Task>(); }};
    }

    template <class Task>
    Future<> showOverHiddenList() {
        _list->setVisible(false);
        co_await make<Task>()->start();
        _list->setVisible(true);
    }

    /// The list goes with the bars, for its last rows would show under the window where the tab bar was.
    Future<> showWithoutBars(Ref<ModalTask<>> task) {
        GlobalHeader::instance()->hide();
        GlobalTab::instance()->hide();
        _list->setVisible(false);
        co_await task->start();
        _list->setVisible(true);
        GlobalHeader::instance()->show();
        GlobalTab::instance()->show();
    }

    Ref<ScrollList> _list;
};

Scenes::Provider Scenes::otherMenu() {
    return SceneProvider::fromClass<EtcScene>();
}

}  // namespace game
