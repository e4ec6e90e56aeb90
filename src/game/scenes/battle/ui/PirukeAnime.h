#pragma once

#include "game/display/anim/AnimHelper.h"
#include "game/model/battler/BattlerFwd.h"
#include "game/view/ui/Gauges.h"
#include "orvel/core/ActorSprite.h"

namespace game {

class BlinkQuad;

/// The companion's portrait, 80 units a side, with the gauge of its cheer. In battle it reacts to what happens.
class PirukeAnime : public ActorSprite {
public:
    /// Its backdrop is cut from the battle background.
    PirukeAnime(AnimHelper* anim, const TexturePtr& battleBackground, bool forBattleScene);

    /// A cheer's clip, for its fixed time. Any other clip plays on, and is not waited for.
    Future<> playAnimeAndWait(const std::string& clipId);
    void playWait() { play("wait"); }
    void showGuage() { _guageLayer->setVisible(true); }
    void hideGuage() { _guageLayer->setVisible(false); }
    void removeBlinkQuad();
    void changeFps(double factor);
    void finalize();

    /// The name of the companion's clip.
    const std::string& clipId() const { return _clipId; }

    Signal<> sigPush;

private:
    struct YurubeAct;

    void followBattle();
    void react(const MemberPtr& member, const std::string& clipId, double seconds, const YurubeAct& yurubeAct);
    /// Without a time it plays until the next one.
    void play(const std::string& clipId, std::optional<double> seconds = {});
    void playIdle();
    Ref<ExAnimClip> createClip(const std::string& clipId, bool loops, double maskWidth, double maskHeight) const;
    Future<> playYurubeSequence(YurubeAct act);
    /// False when another clip has taken its place meanwhile.
    Future<bool> playYurubeClip(std::string clipId, bool loops, double seconds);
    Future<> sendYurubeOff();
    void refreshGuage();

    const bool _forBattleScene;
    Ref<AnimHelper> _anim;
    std::string _clipId;
    Ref<ExAnimClip> _clip;
    Ref<ExAnimClip> _yurubeClip;
    bool _isYurubePlaying = false;
    Ref<Sprite> _guageLayer;
    Ref<PirukeSkillPointGuage> _guage;
    Ref<BlinkQuad> _blinkQuad;
    int _prevSkillPointValue;
};

}  // namespace game
