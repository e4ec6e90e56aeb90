/*
 * Defines the base of the operation results and the texts that they report. Each text doubles as a
 * status code: the player reads it, and code compares against it. All groups share one success
 * text, so isSuccess works whichever operation filled the status. Some groups borrow texts from
 * earlier ones, so the order of the structs matters.
 */
#pragma once

#include <optional>
#include <string>

namespace game {

/// What every operation's result begins with. The status is a text for the player; it stays unset in a dry run that
/// meets no obstacle, except in the dry run of strengthening.
struct OperationResult {
    static constexpr auto SUCCESS_TEXT = "成功しました";

    std::optional<std::string> status;

    // Compares the characters, not the pointers. An unset status equals no text, so it gives false
    // without a separate test.
    bool isSuccess() const { return status == SUCCESS_TEXT; }
};

// Serves selling as well as fusion: the last two texts are about creatures chosen for sale.
struct GattaiResultStatus {
    static constexpr auto SUCCESS = OperationResult::SUCCESS_TEXT;
    static constexpr auto SHORT_OF_MONEY = "お金がたりません";
    // This text and the next must differ from each other and from the rest, because
    // isErrorExcludesOverSkillAndAbility tells these two cases apart by comparing texts.
    static constexpr auto OVER_SKILL = "スキルがオーバーしています";
    static constexpr auto OVER_ABILITY = "特殊能力がオーバーしています";
    static constexpr auto MISSING_MEMBER = "存在しないはずのキャラが選ばれています";
    static constexpr auto NO_MATERIAL = "誰も素材に選ばれていません";
    static constexpr auto SHORT_OF_MATERIAL = "素材が不足しています";
    static constexpr auto OVER_MATERIAL = "必要以上の素材が選択されています";
    static constexpr auto NOT_MAX_LEVEL = "レベルが最大ではありません";
    static constexpr auto CONTAINS_NO_NEED_MATERIAL = "不要な素材が含まれています";
    static constexpr auto NO_CHOICED = "売却するヒトガタを選んでください";
    static constexpr auto CANNOT_SELL_ALL_MEMBER = "すべてのヒトガタを売ることはできません";
};

struct SkillLearnResultStatus {
    static constexpr auto SUCCESS = OperationResult::SUCCESS_TEXT;
    static constexpr auto CANNOT_LEARN = "この職業は、このスキルを覚えることはできません";
    static constexpr auto SHORT_OF_ITEM = "アイテムを所持していません";
    static constexpr auto ALREDY_LEARN = "既にこのスキルを覚えています";
    static constexpr auto LIMIT_OVER = "覚えられるスキルが上限をこえています";
};

struct AddSkillExpResultStatus {
    static constexpr auto SUCCESS = OperationResult::SUCCESS_TEXT;
    // The same text as in the group above, so a comparison with either constant matches both.
    static constexpr auto SHORT_OF_ITEM = SkillLearnResultStatus::SHORT_OF_ITEM;
    static constexpr auto LEVEL_MAX = "既にスキルレベルが最大に達しています";
    static constexpr auto NOT_LEARNED = "このスキルはまだ覚えていません";
};

struct LevelupItemResultStatus {
    static constexpr auto SUCCESS = OperationResult::SUCCESS_TEXT;
    // Has its own wording, which names the seeds, so it does not equal the constant of the same
    // name in the skill groups. Compare a status with the group of the operation that produced it.
    static constexpr auto SHORT_OF_ITEM = "しあわせの種が足りません";
    static constexpr auto REACH_LIMIT = "これ以上レベルアップできません";
};

struct AddMaxLevelResultStatus {
    static constexpr auto SUCCESS = OperationResult::SUCCESS_TEXT;
    static constexpr auto SHORT_OF_MONEY = GattaiResultStatus::SHORT_OF_MONEY;
    // The cap is written into the text, so a change of the cap has to be made here too.
    static constexpr auto OVER_LIMIT = "レベルは99までしかあげられません";
};

struct ReincarnateResultStatus {
    static constexpr auto SUCCESS = OperationResult::SUCCESS_TEXT;
    static constexpr auto SHORT_OF_BALL = "水晶玉を持っていません";
    static constexpr auto NO_REINCARNATE_JOB = "転生することができないヒトガタです";
};

// Must stay below GattaiResultStatus, from which it takes two texts.
struct DisassembleResultStatus {
    static constexpr auto SUCCESS = OperationResult::SUCCESS_TEXT;
    static constexpr auto SHORT_OF_MONEY = GattaiResultStatus::SHORT_OF_MONEY;
    static constexpr auto SHORT_OF_CRYSTAL = "クリスタルがたりません";
    static constexpr auto NOT_MAX_LEVEL = GattaiResultStatus::NOT_MAX_LEVEL;
    static constexpr auto NO_SKILL = "スキルを覚えていません";
    static constexpr auto CANNOT_DISASSEMBLE_ALL_MEMBER = "すべてのヒトガタを分解することはできません";
};

struct ContinueResultStatus {
    static constexpr auto SUCCESS = OperationResult::SUCCESS_TEXT;
    // Equal to the text for disassembling, so the status alone does not tell which operation ran
    // short.
    static constexpr auto SHORT_OF_CRYSTAL = DisassembleResultStatus::SHORT_OF_CRYSTAL;
    static constexpr auto FAIL_WATCH_MOVIE = "動画の視聴に失敗しました";
    static constexpr auto NO_STAGE_STATUS = "ステージ状態がありません";
};

}  // namespace game
