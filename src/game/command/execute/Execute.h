/*
 * Declares the overload sets through which commands take effect: holds answers a condition and
 * execute carries out the rest, chosen by the type of the command. An overload that returns a
 * Future gives the script something to wait for. One that returns void does not, even where it
 * starts a tween that goes on afterwards, as blinking does. Commands come by reference, and a
 * coroutine keeps only that reference, so the command and the scene must outlive the returned
 * future; a ScriptStep comes by value and is copied into the coroutine.
 */
#pragma once

#include "game/command/CommandDispatch.h"
#include "game/model/event/Command.h"

// What each command does; CommandDispatch.h explains the forms. Each group has a source file of its own.
namespace game {

// The forward declaration is enough for the pointers and references below. A source file that uses
// a character's members needs the full type.
class Character;

// ---- Conditions

bool holds(const cmd::IfGFlagOn& condition);
bool holds(const cmd::IfGFlagOff& condition);
bool holds(const cmd::IfLFlagOn& condition);
bool holds(const cmd::IfLFlagOff& condition);
bool holds(const cmd::IfFlags& condition);
// Only compares: the sum is not taken from the player.
bool holds(const cmd::IfMoney& condition);
bool holds(const cmd::IfMember& condition);
bool holds(const cmd::IfItemOn& condition);
// Also holds for an item name that the master data does not know.
bool holds(const cmd::IfItemOff& condition);
// A stageId of -1 asks about the stage in play instead of looking up a particular stage.
bool holds(const cmd::IfStageClear& condition);
bool holds(const cmd::IfStageNotClear& condition);
// False when no stage is in play, whatever id is asked for.
bool holds(const cmd::IfStage& condition);
/// The member who has the skill becomes the talker "find".
bool holds(const cmd::IfSkillLearned& condition);

// ---- Flow

inline void execute(MapEventScene&, const cmd::Label&) {}
// The body is empty, as for Label, so a script that reaches one of them simply goes on.
inline void execute(MapEventScene&, const cmd::Blank&) {}
// Hands the label to the event controller, which decides where the script continues.
void execute(MapEventScene& scene, const cmd::Jump& command);
void execute(MapEventScene& scene, const cmd::ScriptEnd& command);
// Not entirely inert: one exact text refreshes the party and its companion display, and other
// texts are ignored.
void execute(MapEventScene& scene, const cmd::Comment& command);
Future<> execute(MapEventScene& scene, const cmd::Wait& command);
Future<> execute(MapEventScene& scene, const cmd::KeyWait& command);
Future<> execute(MapEventScene& scene, const cmd::Generic& command);
// Returns a future, unlike GFlagOff, because setting a flag can open passages on the world map or
// show an alert for a key item.
Future<> execute(MapEventScene& scene, const cmd::GFlagOn& command);
void execute(MapEventScene& scene, const cmd::GFlagOff& command);
void execute(MapEventScene& scene, const cmd::LFlagOn& command);
void execute(MapEventScene& scene, const cmd::LFlagOff& command);

// ---- Talk

Future<> execute(MapEventScene& scene, cmd::ViewText& command, ScriptStep step);
// The command is not const here, nor in ViewText and OpenTreasure, so the caller must pass a
// command object that may be modified; a temporary does not bind.
Future<> execute(MapEventScene& scene, cmd::Select& command);
void execute(MapEventScene& scene, const cmd::FaceView& command);
void execute(MapEventScene& scene, const cmd::FaceDel& command);

// ---- Party

Future<> execute(MapEventScene& scene, const cmd::PlayerMove& command);
// The direction is used as it stands, whereas EventDirection halves its value first.
void execute(MapEventScene& scene, const cmd::PlayerDirection& command);
void execute(MapEventScene& scene, const cmd::PlayerDirectionLock& command);
void execute(MapEventScene& scene, const cmd::PlayerDirectionUnlock& command);
// Acts on the map scene that is current when it runs, which need not be the scene passed in.
// PlayerInvisible does the same.
void execute(MapEventScene& scene, const cmd::PlayerVisible& command);
void execute(MapEventScene& scene, const cmd::PlayerInvisible& command);
void execute(MapEventScene& scene, const cmd::PlayerEmotion& command);
Future<> execute(MapEventScene& scene, const cmd::GatherAll& command);
Future<> execute(MapEventScene& scene, const cmd::StairIn& command);
// The Ref is taken by value, so the coroutine has its own copy to use after each wait.
Future<> execute(MapEventScene& scene, Ref<Character> character, const cmd::ConflictMove& command);
Future<> execute(MapEventScene& scene, const cmd::MovePoint& command);
void execute(MapEventScene& scene, const cmd::RecPos& command);
Future<> execute(MapEventScene& scene, const cmd::ReturnPos& command);
// Toggles the setting, so a second command undoes the first. StepStart and StepStop, by contrast,
// set a definite value and can be repeated without effect.
void execute(MapEventScene& scene, const cmd::AnywherePass& command);
void execute(MapEventScene& scene, const cmd::StepStart& command);
void execute(MapEventScene& scene, const cmd::StepStop& command);

// ---- Figures

Future<> execute(MapEventScene& scene, const cmd::EventMove& command, ScriptStep step);
// The overloads of this group that take a Character pointer do not test it for null. Since
// characterOf can return null, the caller has to check before calling them.
void execute(MapEventScene& scene, Character* character, const cmd::EventDirection& command);
void execute(MapEventScene& scene, Character* character, const cmd::EventDirectionLock& command);
void execute(MapEventScene& scene, Character* character, const cmd::EventDirectionUnlock& command);
void execute(MapEventScene& scene, Character* character, const cmd::EventLook& command);
void execute(MapEventScene& scene, Character* character, const cmd::EventVisible& command);
void execute(MapEventScene& scene, Character* character, const cmd::EventInvisible& command);
void execute(MapEventScene& scene, Character* character, const cmd::EventGhostShow& command);
void execute(MapEventScene& scene, Character* character, const cmd::EventGhostHide& command);
Future<> execute(MapEventScene& scene, Character* character, const cmd::GhostAnimation& command);
void execute(MapEventScene& scene, Character* character, const cmd::EventEmotion& command);
// Needs no character because it removes all emotions of the scene at once.
void execute(MapEventScene& scene, const cmd::DelEmotion& command);
// Returns immediately while the blinking runs on the scene's juggler, so the next command can
// already act on a character that is still blinking.
void execute(MapEventScene& scene, Character* character, const cmd::EventBlink& command);
// Consults no wait setting: the shake's own future is returned. EventRotate does the same with its
// tween.
Future<> execute(MapEventScene& scene, Character* character, const cmd::EventVibration& command);
void execute(MapEventScene& scene, Character* character, const cmd::EventStep& command);
Future<> execute(MapEventScene& scene, Character* character, const cmd::EventRotate& command);
Future<> execute(MapEventScene& scene, Character* character, const cmd::EventJump& command);
void execute(MapEventScene& scene, Character* character, const cmd::EventChangeImage& command);
// Erases the event of the running step, not one named by the command, and does nothing when the
// step has no event.
void execute(MapEventScene& scene, const cmd::EventErase& command, ScriptStep step);

// ---- Screen

Future<> execute(MapEventScene& scene, const cmd::FadeOut& command);
Future<> execute(MapEventScene& scene, const cmd::WipeOut& command);
Future<> execute(MapEventScene& scene, const cmd::FadeIn& command);
Future<> execute(MapEventScene& scene, const cmd::WipeIn& command);
Future<> execute(MapEventScene& scene, const cmd::ScreenFlash& command);
// Gives the script no future, so a pause for the shake has to come from a command such as Wait.
void execute(MapEventScene& scene, const cmd::ScreenShake& command);
void execute(MapEventScene& scene, const cmd::FilterIn& command);
void execute(MapEventScene& scene, const cmd::FilterOut& command);
Future<> execute(MapEventScene& scene, const cmd::ScreenScroll& command);
Future<> execute(MapEventScene& scene, const cmd::ScrollReturn& command);
void execute(MapEventScene& scene, const cmd::ScrollModeRoom& command);
void execute(MapEventScene& scene, const cmd::ScrollModeSmooth& command);
void execute(MapEventScene& scene, const cmd::BgmPlay& command);
void execute(MapEventScene& scene, const cmd::BgmStop& command);
void execute(MapEventScene& scene, const cmd::BgmFadeOut& command);
void execute(MapEventScene& scene, const cmd::PlayMapBgm& command);
void execute(MapEventScene& scene, const cmd::SePlay& command);
Future<> execute(MapEventScene& scene, const cmd::Animation& command);
void execute(MapEventScene& scene, const cmd::AnimationRemove& command);

// ---- Possessions

Future<> execute(MapEventScene& scene, const cmd::ItemOn& command);
void execute(MapEventScene& scene, const cmd::ItemOff& command);
Future<> execute(MapEventScene& scene, const cmd::Money& command);
void execute(MapEventScene& scene, const cmd::MemberOn& command);
void execute(MapEventScene& scene, const cmd::MemberOff& command);
void execute(MapEventScene& scene, const cmd::AllHeal& command);
Future<> execute(MapEventScene& scene, cmd::OpenTreasure& command, ScriptStep step);
Future<> execute(MapEventScene& scene, const cmd::MakeItem& command);
Future<> execute(MapEventScene& scene, const cmd::Blacksmith& command);
Future<> execute(MapEventScene& scene, const cmd::PirukeExp& command);
Future<> execute(MapEventScene& scene, const cmd::HitogataSelect& command);

// ---- Travel

Future<> execute(MapEventScene& scene, const cmd::Warp& command);
Future<> execute(MapEventScene& scene, const cmd::NextFloor& command);
Future<> execute(MapEventScene& scene, const cmd::PrevFloor& command);
Future<> execute(MapEventScene& scene, const cmd::RoomMove& command);
void execute(MapEventScene& scene, const cmd::StageClear& command);

// ---- Fight

Future<> execute(MapEventScene& scene, const cmd::Battle& command, ScriptStep step);

// ---- What the groups share

/// The character of an event; below 0, of the one whose script runs. Null when it has none.
Character* characterOf(const MapEventScene& scene, int eventId, const ScriptStep& step);

/// For a command whose `wait` decides whether the script waits for what it has started.
inline Future<> waitIf(bool wait, const Future<>& effect) {
    // The effect has already been started when it arrives here. With wait false it therefore still
    // runs, and the script merely gets an empty future in place of the one that tracks it.
    return wait ? effect : Future<>();
}

}  // namespace game
