#pragma once

#include "game/ui/message/MapAnimations.h"
#include "game/ui/message/UiMessage.h"
#include "game/ui/message/UiTalkerName.h"
#include "game/ui/message/face/BigChara.h"
#include "game/ui/message/face/Face.h"
#include "game/ui/message/select/UiSelect.h"

namespace game {

struct Event;

/// The whole message window, at the bottom of the screen. It shows each talker's name and bust, and writes the log.
class UiMessageSet : public UiComponent {
public:
    UiMessageSet();

    /// The slot of the party for which the talker "find" stands.
    static int& findMemberIndex();

    /// A clip of the current map, behind the window.
    Future<> showAnime(std::string file, std::string clipName, double x, double y);
    void hideAnime();

    // From the bottom up.
    const Ref<Face> face = addChild(make<Face>());
    const Ref<BigChara> bigChara = addChild(make<BigChara>());
    const Ref<UiMessage> uiMessage = addChild(make<UiMessage>());
    const Ref<UiTalkerName> uiTalkerName = addChild(make<UiTalkerName>());
    const Ref<UiSelect> uiSelect = addChild(make<UiSelect>());

private:
    void writeToLog();
    void hidePortraits();

    void changeTalker(const std::string& key);
    void showMember(int slot);
    void showHero();
    void showHitogata(int position);
    void showJob(int jobId);
    void showMapCharacter(const std::string& key);
    void showResident(const Event& event);

    Ref<DisplayObject> _faceClip;
};

}  // namespace game
