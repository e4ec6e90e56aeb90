#include "game/scenes/Scenes.h"
#include "game/scenes/battle/ui/BattleViews.h"
#include "game/scenes/battle_test/BattleTestRun.h"
#include "game/scenes/battle_test/TestTables.h"
#include "game/ui/Ui.h"
#include "game/view/party/PartyMemberComponent.h"
#include "orvel/assets/UnloadableFiles.h"
#include "platform/core/Log.h"

namespace game {

/// Shows what the runner's tables hold, and starts a run.
class BattleTestReadyScene : public Scene {
public:
    void initialize() override {
        addChild(ScreenResolutionUtil::createScreenSizeQuadAll(0xCCCCCC));
        winBgParty = $window(310, 106).pos(5, 5).addTo(this);
        _memberCards = $(make<Sprite>()).pos(12, 10).addTo(this);
        winEnemyParty = $window(310, 300).pos(5, 130).addTo(this);
        _tfEnemyParty = $label("", 300, 250, 10).leading(4).autoScale().pos(14, 140).addTo(this);
        btnRefreshMember = $(make<SmallTextButton>("再読み込み"))
                               .pos(232, 106)
                               .onPush(this, [this] { loadMembers(/*asked=*/true); })
                               .addTo(this);
        btnRefreshEnemy = $(make<SmallTextButton>("再読み込み"))
                              .pos(14, 394)
                              .onPush(this, [this] { loadEnemies(/*asked=*/true); })
                              .addTo(this);
        const auto btnStart = $(make<BattleStartButton>()).onPush(this, &BattleTestReadyScene::onStart).addTo(this);
        btnStart->setPosition(306 - btnStart->width(), 422 - btnStart->height());
        loadMembers(/*asked=*/false);
        loadEnemies(/*asked=*/false);
    }

private:
    /// A table that cannot be read is told of by name, once a run, as any file of the install; the runner goes on
    /// without it. A reload that its button asked for tells of it again, as the one who pushed it waits for an answer.
    static std::optional<std::vector<CsvLoader::Row>> loadTable(const std::string& name, bool asked) try {
        return CsvLoader::load(name);
    } catch (const Error& error) {
        Log::warning("{}", error.what());
        const std::string path = CsvLoader::pathOf(name);
        if (asked && UnloadableFiles::current().contains(path))
            VelquinUi::showAlert(path + " を読み込めませんでした。");
        else
            UnloadableFiles::current().report(path);
        return std::nullopt;
    }

    void loadMembers(bool asked) {
        if (const auto rows = loadTable("MemberParty", asked)) _members = readTestMembers(*rows);
        _memberCards->removeChildren(0, -1, true);
        for (int slot = 0; slot < std::ssize(_members); ++slot)
            $(make<PartyMemberComponent>(_members[slot], PartyMemberComponent::Stats::HP_AND_MP, slot))
                .x(99.5 * slot)
                .addTo(_memberCards);
    }

    void loadEnemies(bool asked) {
        if (const auto rows = loadTable("EnemyParty", asked)) _enemyParties = readTestEnemyParties(*rows);
        _tfEnemyParty->setText(createEnemyPartyText());
    }

    /// A line for each party to fight, counted from 1.
    std::string createEnemyPartyText() const {
        std::string text;
        for (int number = 1; const EnemyPartyInfo& party : _enemyParties)
            text += fmt::format("{}) {}\n", number++, party.displayText());
        return text;
    }

    void onStart() {
        // Without its overrides the enemies fight as the master data has them.
        if (const auto overrides = loadTable("EnemyInfo", /*asked=*/false)) overrideEnemies(*overrides);
        BattleTestRun::current().start(_members, _enemyParties);
    }

    Ref<Scale9Image> winBgParty;
    Ref<Scale9Image> winEnemyParty;
    Ref<SmallTextButton> btnRefreshMember;
    Ref<SmallTextButton> btnRefreshEnemy;
    MemberList _members;
    std::vector<EnemyPartyInfo> _enemyParties;
    Ref<Sprite> _memberCards;
    Ref<TextField> _tfEnemyParty;
};

Scenes::Provider Scenes::battleTestReady() {
    return SceneProvider::fromClass<BattleTestReadyScene>();
}

}  // namespace game
