/*
 * Turns a number into a personality word by taking the remainder over a list, so that large
 * numbers wrap round.
 */
#include "game/service/diagnose/PersonalityHolder.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// clang-format off
constexpr std::array PERSONALITY_WORDS{
    "でくのぼう", "食いしん坊", "熱血", "命知らず", "無鉄砲",
    "破天荒", "紳士", "おっちょこちょい", "負けずぎらい", "のんき",
    "世間知らず", "ガンコもの", "正直者", "真面目", "ゆるふわ",
    "クズ系", "ろくでなし", "聖人君子", "ガリ勉", "切れ者",
    "ひねくれ者", "見栄っぱり", "ワガママ", "泣き虫", "寂しがりや",
    "がまん強い", "おせっかい", "努力家", "マイペース", "ロマンチスト",
    "あまえんぼう", "うっかり", "一匹狼", "お調子者", "ひっこみじあん",
    "勇敢", "気が強い", "自由奔放", "冷静沈着", "慎重",
    "ド変態", "変わり者", "残酷", "無口", "好奇心旺盛",
    "誠実", "カオス", "活発", "女王様", "卑屈",
    "冷酷", "粘着質", "暴れん坊", "天才", "明鏡止水",
    "しっかり者", "用心深い", "おくびょう", "正義漢", "高潔",
    "不器用", "おとなしい", "やさしい", "やんちゃ", "情熱的",
    "女好き", "中二病", "クレイジー", "腹黒", "個性的",
    "勇ましい", "癒やし系", "元気",
};
// clang-format on

constexpr std::array SAFE_PERSONALITY_ID{13, 14, 28, 30, 38, 42, 46, 48, 56, 63, 70};
// Word 14 is 真面目.
constexpr int EARNEST_PERSONALITY_ID = 14;

// Word numbers start at 1 and array places at 0; a number outside 1 to 73 throws.
std::string personalityWord(int wordNumber) {
    return PERSONALITY_WORDS.at(wordNumber - 1);
}

}  // namespace

std::string PersonalityHolder::choice(const std::vector<int>& wordNumbers, int number) {
    if (!wordNumbers.empty()) {
        // A negative number leaves a remainder of 0 or less, which picks the first word of the
        // list.
        const int place = number % static_cast<int>(wordNumbers.size());
        return personalityWord(wordNumbers[std::max(place, 0)]);
    }
    // 1 gives word 1, 73 gives word 73 and 74 gives word 1 again. 0 gives place -1, and so the
    // fallback word.
    const int place = (number - 1) % static_cast<int>(PERSONALITY_WORDS.size());
    return personalityWord(place < 0 ? EARNEST_PERSONALITY_ID : place + 1);
}

std::string PersonalityHolder::choiceSafePersonality(int number) {
    return personalityWord(SAFE_PERSONALITY_ID[number % SAFE_PERSONALITY_ID.size()]);
}

}  // namespace game
