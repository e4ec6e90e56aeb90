#include "drive/player/Reflexes.h"

#include <limits>

#include "game/model/enemy/Enemy.h"
#include "game/model/enemy/EnemyInfo.h"
#include "game/model/flag/TutorialHelper.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/item/ItemInfoUse.h"
#include "game/model/member/Member.h"
#include "game/model/member/MemberUtil.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/party/MemberParty.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/home/RuzavuRoomScene.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/picker/ChoiceJobMemberScene.h"
#include "game/scenes/picker/ChoiceMemberScene.h"
#include "game/scenes/video/AdMovieScene.h"
#include "game/scenes/world/SpotInfoDisplay.h"
#include "game/service/BattleService.h"
#include "game/ui/frame/GlobalTabView.h"
#include "game/ui/message/select/UiFukidashiSelect.h"
#include "game/ui/message/select/UiSelect.h"
#include "game/ui/widget/ToggleButton.h"
#include "game/view/item/DiscardItemWindow.h"
#include "game/view/item/MakeWindow.h"
#include "game/view/member/ChoiceItemWindow.h"
#include "platform/host/UserInput.h"

namespace drive {
namespace {

/// The beginnings of the labels that lead on, the most welcome first.
constexpr std::string_view ONWARD_LABELS[] = {
    "OK",
    "完了",
    "使う",
    "ヒトガタを紹介する",
    "つくる",
    "はい",
    "コンティニューしない",
    "持ち帰らない",
    "このまま次のフロアへ進む",
    "あとで",
    "いいえ",
    "閉じる",
    "とじる",
    "キャンセル",
    "戻る",
    "タイトル画面へ戻る",
};

constexpr std::string_view SYLLABLES[] = {"あ", "い", "う", "か", "き", "こ", "さ", "し", "た", "ち",
                                          "と", "な", "の", "は", "ま", "み", "も", "ゆ", "ら", "り",
                                          "る", "ん", "ガ", "ジ", "ド", "ポ", "ル", "山", "花", "丸"};

bool isAnswer(const DisplayObject* button) {
    while (button && !dynamic_cast<const UiSelect*>(button) && !dynamic_cast<const UiFukidashiSelect*>(button))
        button = button->parent();
    return button;
}

}  // namespace

bool Reflexes::isFree() {
    Scene* scene = Sight::scene();
    if (!scene) return false;
    if (const auto* map = as<MapEventScene>(scene)) {
        if (const auto* panel = Sight::find<SpotInfoDisplay>())
            return Sight::openPoint(*panel->view->ButtonStartAdventure_).has_value();
        return Sight::isOpen(*map) && !map->mapController->moving();
    }
    if (!mainSceneOf(scene) || Sight::pointedAt(*scene)) return false;
    const auto* tabs = Sight::find<GlobalTabView>();
    if (!tabs || !Sight::openPoint(*tabs->tabOf(MainScene::WORLD_MAP))) return false;
    const auto* room = as<RuzavuRoomScene>(scene);
    return !room || Sight::openPoint(*room->view->btnPlease) ||
           (room->isFirstLesson() && tabs->fingerAtStageSelect->visible());
}

void Reflexes::answerUntil(const std::function<bool()>& condition) {
    constexpr int MOST_ANSWERS = 5000;
    constexpr int LOOKS = 3;
    for (int answers = 0, looks = 0; looks < LOOKS; ++answers) {
        if (answers == MOST_ANSWERS) throw Error("the game does not stop asking");
        if (haltsWhen()) return;
        looks = condition() ? looks + 1 : 0;
        if (looks == 0) answer();
        _hand.wait(0.05);
    }
}

void Reflexes::answer() {
    Scene* scene = Sight::scene();
    const auto* map = as<MapEventScene>(scene);
    // An alert may hold up a change of scenes.
    if (!scene && (_hand.push("OK") || _hand.push("キャンセル"))) return;
    if (!scene || isFree() || (map && Sight::isOpen(*map))) return _hand.wait(0.1);
    if (tickEntries() || followFinger() || chooseAnswer() || enterName() || makeRoomInTheBag()) return _hand.wait(0.3);
    // A video that continues a battle plays over it, in a scene of its own.
    if (!as<BattleScene>(scene) && !as<VideoScene>(scene)) _battleBegan.clear();
    if (const auto* battle = as<BattleScene>(scene)) watchForDefeat(*battle);
    if (const auto* battle = as<BattleScene>(scene); battle && fight(*battle)) return;
    if (const auto* picker = as<ChoiceMemberScene>(scene); picker && pickForStory(*picker)) return;
    if (TutorialHelper::needSubStageTutorial() && _hand.push("冒険に出発する")) return;
    if (!pushKnownButton()) tapAside();
    _hand.wait(0.2);
}

bool Reflexes::followFinger() {
    const auto control = Sight::pointedAt(*Sight::scene());
    if (control) _hand.tap(control->point);
    return control.has_value();
}

std::string Reflexes::inventName(Random& random) {
    std::string name;
    for (int length = 3 + static_cast<int>(6 * random.next() * random.next()); length > 0; --length)
        name += SYLLABLES[static_cast<std::size_t>(random.next() * std::size(SYLLABLES))];
    return name;
}

bool Reflexes::enterName() {
    const auto isConfirmation = [](const Sight::Control& control) { return control.label == "これで決定"; };
    if (!UserInput::keyboardTarget() || std::ranges::none_of(Sight::controls(), isConfirmation)) return false;
    _hand.wait(0.5);
    if (!UserInput::keyboardTarget()) return true;
    Random& random = _hand.driver().random();
    std::string name;
    if (nameToType) {
        name = *std::exchange(nameToType, std::nullopt);
    } else if (!namesToType.empty()) {
        name = std::move(namesToType.front());
        namesToType.pop_front();
    } else {
        name = _everydayNames ? _everydayNames->next(random) : inventName(random);
    }
    _hand.driver().phone().type(name);
    _hand.push("これで決定");
    return true;
}

/// A question that comes again gets the next answer, unless the one wanted is among them.
bool Reflexes::chooseAnswer() {
    std::vector<Sight::Control> answers = Sight::controls();
    std::erase_if(answers, [](const Sight::Control& control) { return !isAnswer(control.object); });
    if (answers.empty()) return false;
    std::ranges::reverse(answers);
    const auto chosen = std::ranges::find_if(
        answers, [&](const Sight::Control& offered) { return answerToChoose && offered.label == *answerToChoose; });
    if (chosen != answers.end()) {
        _hand.tap(chosen->point);
        return true;
    }
    std::string question;
    for (const Sight::Control& offered : answers) question += offered.label;
    _hand.tap(answers[_timesAsked[question]++ % answers.size()].point);
    return true;
}

bool Reflexes::pushKnownButton() {
    // A crafting that lacks its materials or its gold is left for later.
    const HeadlessPhone& phone = _hand.driver().phone();
    if (Sight::find<MakeWindow>() &&
        (phone.shows(MakeResultStatus::SHORT_OF_ITEM) || phone.shows(MakeResultStatus::SHORT_OF_MONEY)) &&
        _hand.push("戻る"))
        return true;
    const std::vector<Sight::Control> controls = Sight::controls();
    for (const std::string_view label : ONWARD_LABELS) {
        for (const Sight::Control& control : controls) {
            if (!control.label.starts_with(label)) continue;
            _hand.tap(control.point);
            return true;
        }
    }
    return false;
}

void Reflexes::noteBattle() {
    const BattleService& state = $battle();
    if (!state.enemyParty || !state.memberParty) return;
    const auto party = [&] {
        std::string hp;
        for (const MemberPtr& member : state.memberParty->members())
            hp += fmt::format(" {}/{} {}/{}", member->hp, member->parameter().maxHp, member->sp,
                              member->parameter().maxSp);
        return hp;
    };
    if (state.turn <= 1 && _battleBegan.empty()) _battleBegan = party();
    std::string note = fmt::format("turn {}:", state.turn);
    for (const EnemyPtr& enemy : state.enemyParty->enemys())
        note += fmt::format(" {} {}", enemy->info()->id, enemy->hp);
    _lastBattle = note + " against" + party() + ", which began with" + _battleBegan;
}

/// The companion's cheer is full, and the party has lost a member or half its HP.
bool Reflexes::needsCheer() {
    constexpr int FULL_CHEER = 100;
    const BattleService& state = $battle();
    if (!state.memberParty || state.disablePirukeSkill || UserData::current().pirukeSkillPoint() < FULL_CHEER)
        return false;
    int hp = 0, maxHp = 0;
    for (const MemberPtr& member : state.memberParty->members()) {
        if (member->hp <= 0) return true;
        hp += member->hp;
        maxHp += member->parameter().maxHp;
    }
    return 2 * hp < maxHp;
}

bool Reflexes::fight(const BattleScene& battle) {
    noteBattle();
    // The offer after a fall comes first, however long the battle has lasted.
    if (continueAfterDefeat()) return true;
    const bool isCheerAwaited = BattleUi::isCheerLessonDue() || $battle().specialPirukeSkill || needsCheer();
    if (isCheerAwaited && _hand.tap(battle.pirukeAnime)) return true;
    // The cheer is given between turns, so the auto battle stops for it and starts again after.
    if (const Ref<ToggleButton>& toggle = battle.ui->autoToggle;
        needsCheer() && toggle && toggle->parent() && toggle->value() && _hand.tap(toggle))
        return true;
    const bool isSlow = UserData::current().battleSpeed + 1 < std::ssize(UserData::BATTLE_SPEED());
    if (isSlow && battle.ui->battleSpeedButton && _hand.tap(battle.ui->battleSpeedButton)) return true;
    // A battle that goes nowhere, such as a lone healer's against enemies who heal, is left where it can be. Where
    // no escape can succeed, as from a boss, a try only gives the enemy a free turn, so the party fights on.
    constexpr int LONG_BATTLE = 60;
    if ($battle().turn > LONG_BATTLE && $battle().enableEscape && !$battle().disableEscape) {
        const Ref<ToggleButton>& toggle = battle.ui->autoToggle;
        if (toggle && toggle->parent() && toggle->value() && _hand.tap(toggle)) return true;
        return _hand.push("逃げる");
    }
    for (const Sight::Control& control : Sight::controls()) {
        if (control.label != "オートバトル") continue;
        _hand.tap(control.point);
        return true;
    }
    for (const auto& enemy : battle.space->getAliveFrontEnemySprite()) {
        const auto point = enemy->touchQuad ? Sight::openPoint(*enemy->touchQuad) : std::nullopt;
        if (!point) continue;
        _hand.tap(*point);
        return true;
    }
    return _hand.push("戦う");
}

/// Goes on as any player may: with crystals while they last, and else after a video, which heals less. A video that
/// has failed once after a fall is not asked for again, and the offer is refused.
bool Reflexes::continueAfterDefeat() {
    if (_continueTapped == "a video") return false;
    if (UserData::current().crystal() >= BattleService::CONTINUE_PRICE &&
        _hand.push(fmt::format("{} でコンティニュー", BattleService::CONTINUE_PRICE))) {
        _continueTapped = "crystals";
        return true;
    }
    if (!_hand.push("動画広告を見てコンティニュー")) return false;
    _continueTapped = "a video";
    return true;
}

/// Notes each fall of the party as the game announces it, and whether the run went on after it. The game offers one
/// continue a run, and counts it in the run's state.
void Reflexes::watchForDefeat(const BattleScene& battle) {
    const StageStatePtr& run = UserData::current().currentStageState;
    const int continues = run ? run->continueCount : 0;
    if (!_defeats.empty() && _defeats.back().continuedWith.empty() && continues > _continuesBefore)
        _defeats.back().continuedWith = _continueTapped.empty() ? "an unknown way" : _continueTapped;
    const bool isShown = !battle.data->allowLose && _hand.driver().phone().shows("やられてしまった…");
    if (isShown && !_isDefeatShown) {
        noteBattle();
        _defeats.push_back({.battle = _lastBattle, .continuedWith = {}});
        _continuesBefore = continues;
        _continueTapped.clear();
    }
    _isDefeatShown = isShown;
}

bool Reflexes::pick(const MemberPtr& member) {
    for (ChoiceMemberButton* tile : Sight::all<ChoiceMemberButton>(Sight::scene())) {
        if (tile->member == member) return _hand.tap(tile);
    }
    return false;
}

/// Of a list from which a number of entries has to be chosen, it takes the first.
bool Reflexes::tickEntries() {
    auto* window = Sight::find<ChoiceItemWindow>();
    if (!window || std::ssize(window->choiced) == window->range.end) return false;
    const bool hasTooMany = std::ssize(window->choiced) > window->range.end;
    for (const ChoiceItem* row : Sight::all<ChoiceItem>(window)) {
        if (row->checkBox->checked() != hasTooMany) continue;
        _hand.tap(row->checkBox);
        break;
    }
    return true;
}

/// Throws away what it never uses: all but its best crystal balls and a few of each material that the story may ask
/// for. Only a bag that still has too little room then loses its best balls, down to a few.
bool Reflexes::makeRoomInTheBag() {
    constexpr int ROOM_WANTED = 30;
    constexpr int KEPT_OF_A_MATERIAL = 3;
    constexpr int KEPT_OF_THE_BEST_BALL = 10;
    const UserData& record = UserData::current();
    if (!record.isOverItemLimit()) return false;
    auto* window = Sight::find<DiscardItemWindow>();
    if (!window) return _hand.push("捨てる");
    if (record.hasItemNum() - window->selectNum <= record.itemLimit - ROOM_WANTED)
        return _hand.tap(window->DiscardButton_);
    const int bestBall = CrystalBall::getItemId(record.unlockCrystalBall);
    for (const int keptOfTheBest : {std::numeric_limits<int>::max(), KEPT_OF_THE_BEST_BALL}) {
        std::map<int, int> seen;
        for (CheckItemButton* row : Sight::all<CheckItemButton>(window)) {
            const auto* unit = std::any_cast<ItemPtr>(&row->data);
            if (!unit) continue;
            const int itemId = (*unit)->itemInfoId();
            const auto* use = dynamic_cast<const ItemInfoUse*>((*unit)->itemInfo());
            const int kept = itemId == bestBall ? keptOfTheBest : use && use->isMaterial ? KEPT_OF_A_MATERIAL : 0;
            if (++seen[itemId] <= kept || row->check->visible()) continue;
            _hand.tap(row);
            return true;
        }
    }
    return _hand.tap(window->DiscardButton_);
}

/// A picker that cannot be left, or that asks for certain jobs, is offered one creature after the other.
bool Reflexes::pickForStory(const ChoiceMemberScene& picker) {
    MemberList offered = picker.members;
    if (const auto* recruiter = dynamic_cast<const ChoiceJobMemberScene*>(&picker)) {
        std::erase_if(offered, [&](const MemberPtr& member) {
            return std::ranges::count(recruiter->choicableJob, member->job) == 0 || MemberUtil::isPartyMember(*member);
        });
    } else if (picker.needBackButton) {
        return false;
    }
    return !offered.empty() && pick(offered[_picks++ % offered.size()]);
}

/// Where no button is, for whatever waits for a tap; now and then the back key, for a window without a known button.
void Reflexes::tapAside() {
    constexpr Point PLACES[] = {{2, 200}, {160, 100}, {160, 300}};
    constexpr std::size_t TAPS_BEFORE_THE_KEY = 7;
    const Point place = PLACES[++_idleTaps % std::size(PLACES)];
    const std::vector<Sight::Control> controls = Sight::controls();
    const auto isCancel = [](const Sight::Control& control) { return as<CancelButton>(control.object) != nullptr; };
    const auto isThere = [&](const Sight::Control& control) { return control.object->globalBounds().contains(place); };
    if (_idleTaps % TAPS_BEFORE_THE_KEY == 0 && std::ranges::any_of(controls, isCancel)) return _hand.back();
    if (std::ranges::none_of(controls, isThere)) _hand.tap(place);
}

}  // namespace drive
