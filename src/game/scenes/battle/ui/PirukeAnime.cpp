/*
 * Shows the companion's animated portrait with its skill gauge and lets it react to the battle.
 * Battle signals end in play, which swaps the main clip, or in playYurubeSequence, which runs a
 * second clip in front of it. _clip and _yurubeClip hold what is on show, and replacing
 * _yurubeClip is also how a running sequence is called off. finalize has to cut the signals and
 * drop both clips before the animation source is let go.
 */
#include "game/scenes/battle/ui/PirukeAnime.h"

#include "game/model/flag/SituationUtil.h"
#include "game/model/member/Member.h"
#include "game/model/party/MemberParty.h"
#include "game/model/record/UserData.h"
#include "game/service/BattleService.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/Blinking.h"

namespace game {

namespace {

constexpr double PORTRAIT_SIDE = 80;
constexpr int FULL_SKILL_POINTS = 100;
constexpr std::pair<std::string_view, double> CHEER_SECONDS[] = {{"ouen1", 3.8}, {"ouen2", 4.6}, {"ouen3", 4.4}};
// Clips not named here loop until they are replaced.
constexpr std::string_view CLIPS_PLAYED_ONCE[] = {"gogo", "rolling", "ouen1", "ouen2", "ouen3"};

int shownSkillPoints() {
    // Points above 100 count as 100, so a test for equality is enough to find a full gauge.
    return std::min(UserData::current().pirukeSkillPoint(), FULL_SKILL_POINTS);
}

}  // namespace

/// What the second companion does between popping in and leaving.
struct PirukeAnime::YurubeAct {
    const char* clipId;
    bool loops;
    double seconds;
};

PirukeAnime::PirukeAnime(AnimHelper* anim, const TexturePtr& battleBackground, bool forBattleScene)
    : _forBattleScene(forBattleScene), _anim(anim), _prevSkillPointValue(shownSkillPoints()) {
    constexpr double SIDE = PORTRAIT_SIDE;
    $t(battleBackground->subTexture({45, 74, 30, 30})).smoothing(TextureSmoothing::NONE).size(SIDE, SIDE).addTo(this);
    // The frame lines are added after the backdrop. Clips are later inserted at index 1, so they
    // lie over the backdrop and under the frame.
    for (const Rectangle& edge :
         {Rectangle{0, 0, SIDE, 1}, {0, 0, 1, SIDE}, {0, SIDE - 1, SIDE, 1}, {SIDE - 1, 0, 1, SIDE}})
        addChild(QuadUtil::createFromRectangle(edge, 0x000000));
    playWait();

    _guageLayer = $(make<Sprite>()).pos(1, 72).addTo(this);
    _guageLayer->addChild(make<PirukeSkillPointGuageBg>());
    _guage = _guageLayer->addChild(make<PirukeSkillPointGuage>(FULL_SKILL_POINTS, _prevSkillPointValue));
    $(make<TransparentTouchQuad>(SIDE, SIDE)).onPush(this, [this] { sigPush.dispatch(); }).addTo(this);

    refreshGuage();
    UserData::current().sigPirukeSkillPoint.add(this, &PirukeAnime::refreshGuage);
    if (forBattleScene) followBattle();
}

void PirukeAnime::followBattle() {
    static constexpr YurubeAct ATTACK{"yurube_gogo", false, 3.2};
    static constexpr YurubeAct HELP{"yurube_banzai", true, 2.8};
    BattleService& battle = $battle();
    battle.sigAttack.add(this, [this](const MemberPtr& member) { react(member, "gogo", 2, ATTACK); });
    battle.sigFriendMagic.add(this, [this](const MemberPtr& member) { react(member, "banzai", 2.5, HELP); });
    battle.sigOpponentMagic.add(this, [this](const MemberPtr& member) { react(member, "jumon", 3, ATTACK); });
    battle.sigGaveDamage.add(this, [this] { play("ase", 1.2); });
    battle.sigStartTurn.add(this, &PirukeAnime::playIdle);
    battle.sigStartSelectAction.add(this,
                                    [this] { shownSkillPoints() == FULL_SKILL_POINTS ? play("age") : playIdle(); });
    battle.sigWin.add(this, [this] { play("rolling"); });
}

void PirukeAnime::finalize() {
    cancelBindings();
    // Emptying the fields also makes a waiting playYurubeClip return false, so its sequence ends
    // without asking for another clip when _anim is null.
    for (const auto& clip : {std::exchange(_clip, nullptr), std::exchange(_yurubeClip, nullptr)})
        removeChild(clip, true);
    _anim = nullptr;
}

void PirukeAnime::react(const MemberPtr& member, const std::string& clipId, double seconds,
                        const YurubeAct& yurubeAct) {
    const bool isSummoned = member->isSupporter() && !member->isSpecialSupporter;
    // The second companion acts just for supporters who are not special, and only if the pair
    // exists. Everybody else's action is played by the main clip.
    if (!isSummoned || !SituationUtil::existPirukeAndYurube()) return play(clipId, seconds);
    // A further action during an act is ignored; it does not restart the act.
    if (!_isYurubePlaying) playYurubeSequence(yurubeAct);
}

Ref<ExAnimClip> PirukeAnime::createClip(const std::string& clipId, bool loops, double maskWidth,
                                        double maskHeight) const {
    const auto clip = $(_anim->createExAnimClip(clipId)).untouchable().get();
    clip->setLoop(loops);
    // In battle a new clip starts at the current speed: at speed 2 its own frame rate is doubled.
    if (_forBattleScene) clip->setFrameRate(clip->frameRate() * $o()->juggler()->speed);
    clip->setClipRect(Rectangle{1, 1, maskWidth, maskHeight});
    clip->play();
    return clip;
}

void PirukeAnime::play(const std::string& clipId, std::optional<double> seconds) {
    // An interrupted act is sent off first. Its exit clip keeps running in front of the new main
    // clip.
    if (_isYurubePlaying) sendYurubeOff();
    removeChild(_clip, true);
    _clipId = clipId;
    _clip = addChildAt(createClip(clipId, std::ranges::count(CLIPS_PLAYED_ONCE, clipId) == 0, 78, 78), 1);

    if (!seconds) return noWork();
    // The time left shrinks with each update: 1.2 seconds with steps of 0.5 go to 0.7, 0.2 and
    // -0.3, and the third step returns to the idle clip.
    setUpdateFunc(this, [this, playEndTime = *seconds](double dt) mutable {
        if ((playEndTime -= dt) <= 0) playIdle();
    });
}

void PirukeAnime::playIdle() {
    // The party can be null, which counts as nobody having fallen.
    const auto& party = $battle().memberParty;
    play(party && !party->deadBattlers().empty() ? "run" : "wait");
}

Future<> PirukeAnime::playAnimeAndWait(const std::string& clipId) {
    for (const auto& [cheer, seconds] : CHEER_SECONDS) {
        if (cheer != clipId) continue;
        play(clipId, seconds);
        // Only the listed cheers are waited for: "ouen1" completes after 3.8 seconds. Any other
        // clip gets no time limit, and its future is complete at once.
        return Futures::delayed(seconds);
    }
    play(clipId);
    return Futures::success();
}

Future<> PirukeAnime::playYurubeSequence(YurubeAct act) {
    _isYurubePlaying = true;
    // Each step goes on only if its clip was not replaced meanwhile. An act cut short by play
    // therefore does not send the companion off a second time.
    if (co_await playYurubeClip("yurube_return", false, 0.4) &&
        co_await playYurubeClip(act.clipId, act.loops, act.seconds))
        co_await sendYurubeOff();
}

Future<> PirukeAnime::sendYurubeOff() {
    // Cleared before the exit clip, so a new act may begin while it plays. That act replaces the
    // clip, the wait below yields false, and the new clip is not removed.
    _isYurubePlaying = false;
    if (co_await playYurubeClip("yurube_escape", false, 0.4)) removeChild(std::exchange(_yurubeClip, nullptr), true);
}

Future<bool> PirukeAnime::playYurubeClip(std::string clipId, bool loops, double seconds) {
    removeChild(_yurubeClip, true);
    const Ref<ExAnimClip> clip = _yurubeClip = $(createClip(clipId, loops, 63, 70)).pos(15, 8).addToAt(this, 2);
    // The wait is shortened with the battle's speed, as the frame rate is raised: 3.2 seconds at
    // speed 2 last 1.6.
    co_await Futures::delayed(seconds / $o()->juggler()->speed);
    co_return _yurubeClip == clip;
}

void PirukeAnime::changeFps(double factor) {
    if (!_forBattleScene) return;
    // Sets the rate from a fixed base of 24, so repeated changes do not multiply up.
    for (const auto& clip : {_clip, _yurubeClip})
        if (clip) clip->setFrameRate(24 * factor);
}

void PirukeAnime::refreshGuage() {
    const int points = shownSkillPoints();
    if (_forBattleScene && points < _prevSkillPointValue)
        _guage->refreshWithAnimation(points, 0.6);
    else
        _guage->refresh(points);

    if (!_forBattleScene || points < FULL_SKILL_POINTS) return removeBlinkQuad();
    // Created once and kept while the gauge is full, so repeated refreshes do not stack quads. It
    // lies at the place of the gauge layer.
    if (!_blinkQuad) _blinkQuad = $(make<BlinkQuad>(78, 7, 0xFFFF00, 0.6, 0.08)).pos(1, 72).untouchable().addTo(this);
}

void PirukeAnime::removeBlinkQuad() {
    removeChild(std::exchange(_blinkQuad, nullptr));
}

}  // namespace game
