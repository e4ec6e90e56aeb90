/*
 * Builds the pages on stages between 3-4 and 3-9, the blocked road, the cheering level, the
 * element dungeons and the jobs of the wind ball. Stage, boss and ball pages are tables handed to
 * a form function that returns the page; the rest record their lines on a HintBuilder. An enemy's
 * lists hold, in order, moves named in its text, what the text says works well and what it says
 * works badly.
 */
#include "game/assets/Atlases.h"
#include "game/hint/pages/HintContentAreas.h"
#include "game/hint/pages/PageForms.h"

namespace game {

using namespace PageForms;

// The treasure's stage key ends in 1f, matching the floor that the paragraph names, so moving the
// room means changing both.
HintPage HintContentArea3::stage3_4castle() {
    return stagePage({
        .title = "3-4 ジョシュー城",
        .intro =
            {"ほろびた王国の城です。フロアがいくつもあり、いちばん奥では亡国の騎士が、名前も忘れた主を守っています。"},
        .enemies = {{"あばれコング",
                     "力をためた次の痛恨の一撃は、本当に痛恨です。頭を使うのは苦手で、眠りや混乱がとてもよく効きます。",
                     {"痛恨の一撃"},
                     {"眠り", "混乱"}},
                    {"冷血ボーイ",
                     "つめたい息で全員を冷やしてきます。HPは低いので、手早く倒しましょう。",
                     {"つめたい息"}}},
        .sections = {{.caption = "隠された宝箱",
                      .paragraphs = {"古い城には隠し部屋がつきものです。1Fの兵舎の東の壁に、マップにない部屋へ続く"
                                     "切れ目があります。奥には銀の宝箱が。"},
                      .hidden = HiddenTreasure{"stage3_4_1f", "D2", {"銀の宝箱"}}}},
    });
}

// The empty braces for ヒートマンティス keep the second list's place. Without them 火 would stand among the
// things that work well, the opposite of what its text says.
HintPage HintContentArea3::stage3_5_and_3_6desert() {
    return stagePage({
        .title = "3-5、3-6 大砂漠",
        .intro = {"熱い砂の上では、歩くだけでHPがへっていきます。タダンの町でひんやりシートを手に入れれば、へらなくなり"
                  "ます。"},
        .enemies = {{"ヒートマンティス",
                     "火の息で全員をあぶってきます。森のカマキリと同じつもりで火で攻めても、うまくいきません。",
                     {"火の息"},
                     {},
                     {"火"}},
                    {"サソリ",
                     "殻がかたく、剣はあまり通りません。毒針にさされるとやけどになるので、キュアがあるとひと安心です。",
                     {"毒針"}}},
    });
}

HintPage HintContentArea3::stage3_7cave() {
    return stagePage({
        .title = "3-7 砂漠の洞くつ",
        .intro = {"フロアがいくつもある長い洞くつです。魔法でないと倒しにくい敵がいるので、MPは残しておきましょう。"},
        .enemies = {{"かっぱ",
                     "砂漠の地下で、皿の水を守って暮らしています。その貴重な水を、水でっぽうで撃ってきます。",
                     {"水でっぽう"}},
                    {"あくりょう",
                     "物理攻撃は半分しか効きません。口ふうじで魔法を封じられる前に、魔法で倒しましょう。",
                     {"口ふうじ"},
                     {},
                     {"物理攻撃"}},
                    {"ネコカミ",
                     "すばやく三連撃をくり出し、仲間の回復までします。まっ先にねらいましょう。",
                     {"三連撃"}}},
    });
}

// The named fields must stay in the order in which the form declares them, and one left out keeps
// its default. The earth attack of turn 3 and every 4 turns after it falls on turns 3, 7, 11 and
// so on.
HintPage HintContentArea3::stage3_9genbu() {
    constexpr int GENBU = 31;
    return bossPage({
        .title = "3-9 ゲンブ",
        .intro = {"四天王の一番手です。レベル32を目安に、魔法の得意な仲間をつれていきましょう。"},
        .boss = GENBU,
        .about = {"甲羅がとてもかたく、そのうえ、さらにかたくなります。攻撃は魔法にまかせましょう。",
                  "3ターン目と、そこから4ターンごとに、大地の怒りで全員を攻撃します。甲羅プレスも、全員にのしかかる重い"
                  "攻撃です。",
                  "ただし、とにかく遅い。こちらの回復はまず間に合いますし、ときどきぼんやりしています。"},
        .moves = {"大地の怒り", "甲羅プレス", "ぼんやり"},
        .paragraphGap = 0,
        .gapBeforeSkills = 15,
        .skills = {{"トルネード", "弱点をつける主力です。緑魔術師を素材にすれば、だれでもおぼえられます。"},
                   {"サンダー", "落ちるまでに時間がかかりますが、相手は逃げも隠れもしません。"},
                   {"ラヒール", "HPが大きくへった仲間を、ひとりずつ確実に立てなおせます。"},
                   {"ヒールミスト", "大地の怒りのあと、全員をまとめて回復することができます。"},
                   {"シールド", "打たれ弱い魔法役にかけて、甲羅プレスにそなえましょう。"}},
    });
}

HintPage HintContentArea3::tadanRock() {
    HintBuilder page;
    page.caption("落盤した岩をどかすには？");
    // This breakLine() is needed because a paragraph does not end its own line, and the picture
    // would otherwise be placed beside it.
    page.multilineText("先へ進む道は、タダンの町の地下道です。ところが、落盤した岩が道をふさいでいます。").breakLine();
    page.helpPicture("tadan_rakuban").spaceY(10);
    page.multilineText(
        "地下への扉は、長老の家でもらえる鍵であきます。岩の前にいる学者は、呪文で岩をどかせるのですが、その呪文の本を"
        "なくしてしまいました。本は地下道のどこかで、思いもよらない使われ方をしています。");
    return page.toContent();
}

HintPage HintContentArea3::pirukeLevel() {
    HintBuilder page;
    page.caption("ぴるけレベルを上げよう！");
    page.multilineText(
        "町やステージの寄り道には、さまよう魂がいます。小さな願いをかなえて天界へ送ると、ぺけろんに経験値が入り、"
        "ぴるけレベルが上がります。");
    page.spaceY(20).caption("ぴるけレベルが上がると").text("応援で回復するHPがふえ、効果も加わります。").spaceY(4);
    // The \n characters stay inside one text field, so the three rows count as one line for the
    // layouter. The gap of 4 plus spaceY(6) then leaves 10 units below them.
    page.multilineText("・レベル4　気絶した仲間を起こす\n・レベル6　状態異常を治す\n・レベル11　MPも回復する")
        .spaceY(6);
    return page.multilineText("応援はターンを使いません。育てておくと、ボス戦の切り札になります。").toContent();
}

HintPage HintContentArea3::attributeDungeon() {
    HintBuilder page;
    page.caption("属性ダンジョンで魔法を鍛えよう！");
    // The label's offset of 6 leaves room after the icon, and its 10 lowers the label only. The
    // line is as high as the taller of the two, without counting that 10.
    page.image(Atlas_component_new::icon_fire0000()).text("火の洞くつ", HintBuilder::WHITE, 12, 6, 10).breakLine();
    page.image(Atlas_component_new::icon_ice0000()).text("氷の洞くつ", HintBuilder::WHITE, 12, 6, 10).breakLine();
    page.image(Atlas_component_new::icon_wind0000()).text("風の谷", HintBuilder::WHITE, 12, 6, 10).spaceY(10);
    page.multilineText("異界の扉から行けるこの3つでは、その属性の魔法の種や書がたくさん手に入ります。");
    addSection(page, {"弱点をつこう", {"属性ダンジョンには、その属性のモンスターばかりが出ます。弱点はこうです。"}});
    page.spaceY(10).multilineText("・火のモンスターには、風\n・氷のモンスターには、火\n・風のモンスターには、氷");
    page.spaceY(10).multilineText("相手と同じ属性で攻撃しても、あまりよく効きません。");
    page.spaceY(18).multilineText("効いているかどうかは、ダメージの数字の大きさでわかります。");
    return page.spaceY(10).helpPicture("number_size").toContent();
}

// The first two opening pieces begin with particles that follow a noun, so they read as sentences
// only after the names of ball and otherBall.
HintPage HintContentArea3::ball1() {
    return ballPage({
        .title = "風の玉のおすすめジョブ",
        .ball = 1,
        .opening = {"を使うと、", "とはちがうジョブのヒトガタが、", "高いレベルで生まれます。"},
        .otherBall = 0,
        .intro = {"前に使った名前も、もう一度試してみましょう。"},
        .sections =
            {{.caption = "おすすめのジョブ",
              .paragraphs = {"どれもパーティの主力になれます。いまの仲間より強ければ、思いきって入れ替えましょう。"},
              .cards = {JobHolder::BUTOKA, JobHolder::SWORDMAN, JobHolder::TRAVELER, JobHolder::KNIGHT,
                        JobHolder::MERCENARY}},
             {.caption = "素材におすすめのジョブ",
              .paragraphs =
                  {"「スキル継承」をもつジョブは、強化合体の素材にすると、どのジョブにでもスキルを渡せます。"},
              .cards = {JobHolder::SHONIN, JobHolder::GREEN_MAGICIAN, JobHolder::RED_MAGICIAN, JobHolder::BLUE_MAGICIAN,
                        JobHolder::WHITE_MAGICIAN}}},
    });
}

}  // namespace game
