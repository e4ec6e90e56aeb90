#pragma once

#include <string_view>
#include <utility>
#include <variant>

#include "game/model/event/Script.h"
#include "game/model/event/commands/CharacterCommands.h"
#include "game/model/event/commands/FlowCommands.h"
#include "game/model/event/commands/ItemCommands.h"
#include "game/model/event/commands/MessageCommands.h"
#include "game/model/event/commands/PartyCommands.h"
#include "game/model/event/commands/ScreenCommands.h"
#include "game/model/event/commands/StageCommands.h"

namespace game {

namespace cmd {

/// Every command there is. Listing a struct here is all that event files need in order to read and write it.
// clang-format off
using Any = std::variant<
    Label, Jump, ScriptEnd, Blank, Comment, Wait, KeyWait, ExeScript, ExeSubScript, Generic, IfGFlagOn, IfGFlagOff,
    IfLFlagOn, IfLFlagOff, IfFlags, IfMoney, IfMember, IfItemOn, IfItemOff, IfStageClear, IfStageNotClear, IfStage,
    IfSkillLearned, GFlagOn, GFlagOff, LFlagOn, LFlagOff,
    ViewText, Select, FaceView, FaceDel,
    PlayerMove, PlayerDirection, PlayerDirectionLock, PlayerDirectionUnlock, PlayerVisible, PlayerInvisible,
    PlayerEmotion, GatherAll, ConflictMove, MovePoint, RecPos, ReturnPos, AnywherePass, StepStart, StepStop, Flip,
    EventMove, EventDirection, EventDirectionLock, EventDirectionUnlock, EventLook, EventVisible, EventInvisible,
    EventGhostShow, EventGhostHide, GhostAnimation, EventEmotion, DelEmotion, EventBlink, EventVibration, EventStep,
    EventRotate, EventJump, EventChangeImage, EventErase,
    FadeIn, FadeOut, WipeIn, WipeOut, ScreenFlash, ScreenShake, FilterIn, FilterOut, ScreenScroll, ScrollReturn,
    ScrollModeRoom, ScrollModeSmooth, BgmPlay, BgmStop, BgmFadeOut, PlayMapBgm, SePlay, Animation, AnimationRemove,
    ItemOn, ItemOff, Money, MemberOn, MemberOff, AllHeal, OpenTreasure, Shop, MakeItem, Blacksmith, PirukeExp,
    HitogataSelect,
    Warp, NextFloor, PrevFloor, RoomMove, StairIn, StageClear, Battle, Encounter>;
// clang-format on

}  // namespace cmd

/// One step of a script, as data. Whoever runs it dispatches with `std::visit` on `data`.
struct Command {
    cmd::Any data;

    /// Such as "ViewText".
    std::string_view name() const;

    /// Whether it is a command of any of these kinds.
    template <class... Kinds>
    bool is() const {
        return (std::holds_alternative<Kinds>(data) || ...);
    }

    /// Null for a command of another kind.
    template <class Kind>
    Kind* as() {
        return std::get_if<Kind>(&data);
    }
    template <class Kind>
    const Kind* as() const {
        return std::get_if<Kind>(&data);
    }
};

CommandPtr makeCommand(cmd::Any data);

/// A script written in code: `makeScript(cmd::FaceView{.id = 18}, cmd::ViewText{.text = "…"})`.
template <class... Kinds>
Script makeScript(Kinds... commands) {
    return {makeCommand(std::move(commands))...};
}

}  // namespace game
