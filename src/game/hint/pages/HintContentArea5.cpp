/*
 * Builds the hint pages for the fifth area out of fixed Japanese text. Stage, boss and ball pages
 * fill in a form and hand it to stagePage, bossPage or ballPage, which decide order and spacing;
 * the other pages drive a HintBuilder themselves and finish with toContent(). Nothing is kept
 * between calls, so a page is built anew whenever it is asked for. Enemy weaknesses and drops are
 * looked up while a form is turned into a page, so the master data has to be available by then.
 */
#include "game/hint/pages/HintContentAreas.h"
#include "game/hint/pages/PageForms.h"

namespace game {

using namespace PageForms;

// Enemy entries are positional: name, words, moves, weakTo. An enemy with a weakness but no moves
// to tell of, like the first one, therefore needs the empty braces before its weakTo list. The
// name is also the lookup key in the master data, so a spelling that differs from it loses the
// picture and the facts and is reported as a defect.
HintPage HintContentArea5::stage5_3_5_5forest() {
    return stagePage({
        .title = "5-3〜5-5 迷路の森",
        .intro = {"似たような景色が続く森です。同じ場所に戻されたと思ったら、マップをひらいて別の道を選びましょう。",
                  "敵の弱点がばらばらなので、いろいろな属性を用意しておくと楽になります。"},
        .enemies =
            {{"突撃ブタ", "前しか見ていません。当たると痛いので、目つぶしにして空ぶりさせましょう。", {}, {"目つぶし"}},
             {"風来ボーイ",
              "追い風で仲間を速くし、たつまきで全員を巻きこみます。まっさきに倒しましょう。",
              {"追い風", "たつまき"}},
             {"コウモリネコ", "攻撃をよくかわし、血を吸って回復します。魔法なら、かわされません。", {}},
             {"地獄剣士",
              "見切りのかまえの間に技や攻撃魔法を当てると、やりかえされます。かまえたら、通常攻撃に切りかえましょう。",
              {"見切りのかまえ"}}},
        .sections = {{"さまよう魂",
                      {"迷ったまま出られなくなった魂が、5-5のゴールとは別の道の先にいます。会いに行って天界へ送ると、"
                       "ぺけろんに経験値が入ります。"}}},
    });
}

HintPage HintContentArea5::monstil() {
    HintBuilder page;
    // The gap of 10 replaces the default of 4 and goes between the two paragraphs, not before the
    // first or after the last.
    addParagraphs(
        page.caption("モンスティルに入るには？"),
        {"モンスティルは魔物の町です。人間がひとりでもまじっていると、門番が通してくれません。",
         "パーティの全員をモンスタージョブにして訪ねましょう。魔物がひとりだけでも通れます。土の玉から生まれる"
         "ドラゴンや悪魔なら、町の中で戦いになっても安心です。"},
        10);
    return page.toContent();
}

// The `hidden` field of the last section is not drawn: the player learns of the treasure from the
// paragraphs alone. When the room, map or amount changes, the words and the field have to be
// changed together.
HintPage HintContentArea5::stage5_7_5_8dessert() {
    return stagePage({
        .title = "5-7、5-8 炎熱砂漠",
        .intro = {"スザクの城のまわりに広がる、焼けつく砂漠です。氷に弱い敵が多いので、氷の魔法を主役にしましょう。"},
        .enemies =
            {{"ヒートタートル",
              "はげしい炎で全員を焼きます。殻にこもったターンは、ほかの敵をねらいましょう。",
              {"はげしい炎"}},
             {"ハイエナマウス",
              "HPのいちばん低い仲間をねらい、次々に仲間を呼びます。全体魔法でまとめて片づけましょう。",
              {}},
             {"呪いの刀",
              "カースでHPを半分にしてから斬りかかってきます。呪われた刀なので、光をあてると、とてもよく効きます。",
              {"カース"},
              {"光"}},
             {"砂ダルマ", "砂あらしで全員を目つぶしにします。HPが高いので、魔法でくずしましょう。", {"砂あらし"}}},
        .sections = {{"さまよう魂",
                      {"5-8には、形見の指輪をさがしている魂がいます。指輪は、5-7の隠された場所に落ちています。"}},
                     {.caption = "隠された宝箱",
                      .paragraphs = {"5-7の東の岩のかげに、マップにない道がかくれています。矢印がなくても、岩の"
                                     "すきまを歩いてみましょう。隊商の残したお金が見つかります。"},
                      .hidden = HiddenTreasure{"stage5_7", "C2", {"10000G"}}}},
    });
}

HintPage HintContentArea5::pirukeTasuke() {
    HintBuilder page;
    addParagraphs(page.caption("ぺけろんを救出するには？"),
                  {"スザクのわなで、ぺけろんとパーティの仲間がつかまってしまいました。",
                   "つかまったヒトガタは、助け出すまで使えません。別のヒトガタで救出隊を組みましょう。"});
    addSection(page,
               {"ヒトガタを集めよう",
                {"まずは、手もとの玉でヒトガタを作りましょう。水の玉や土の玉なら、すぐに戦えるレベルで生まれます。",
                 "玉が足りなければ、異界の扉からレオッソ霊山へ。そこら中に落ちています。",
                 "あまったヒトガタは、救出隊の強化合体に使いましょう。"}});
    // This sentence runs over several calls because an icon stands in the middle of it.
    // addMaterialJob returns the builder, so the text after the job's name continues on the same
    // line until breakLine().
    addMaterialJob(page.breakLine().setGapV(0).text("ただし、"), JobHolder::FAIRY).text("が生まれたら、").breakLine();
    page.text("素材にせず取っておきましょう。").breakLine();
    page.text("上級ジョブへの進化転職に").breakLine().text("かならず必要になります。");
    addSection(page, {"ゆるべぴるけの助っ人",
                      {"ゆるべぴるけが、生まれてはじめて本気を出します。助っ人を5体まで指定しておくと、毎ターン1体ずつ"
                       "加勢してくれます。"}});
    addSection(page, {"牢屋の鍵",
                      {"牢屋をあける鍵は、スザク城の中にあります。鍵を見つけてから、地下の牢屋へ向かいましょう。"}});
    return page.toContent();
}

// With no sections given, the page ends with the last enemy's words and the facts looked up for
// it.
HintPage HintContentArea5::stage5_11() {
    return stagePage({
        .title = "5-11 スザク城",
        .intro = {"フロアがいくつもある炎の城です。状態異常をしかけてくる敵が多いので、オールキュアがあると心強いでしょ"
                  "う。"},
        .enemies = {{"毛目玉",
                     "金しばりで動きを止めて、レーザーを撃ちます。見てのとおり、目つぶしがよく効きます。",
                     {"金しばり", "レーザー"},
                     {"目つぶし"}},
                    {"黄金のサソリ", "金ぴかの殻は、剣をはじきます。HPは低いので、魔法ならすぐです。", {}},
                    {"まなざしの悪魔", "目が合うと混乱します。魔法にも強いので、技で一気に倒しましょう。", {}},
                    {"スザクの戦士",
                     "遠ぼえで仲間の攻撃力を上げ、炎の牙でかみつきます。長びかせないように。",
                     {"遠ぼえ", "炎の牙"}}},
    });
}

// There is no intro here, so bossPage also leaves out the gap that would follow one. The boss's
// weaknesses and drops are attached to the first paragraph of `about`, which is why that list must
// not be empty. `moves` repeats names from the words and is not drawn. The dance described in the
// third paragraph falls on turns 3, 7, 11 and so on.
HintPage HintContentArea5::suzaku() {
    return bossPage({
        .title = "5-11 スザク",
        .boss = "スザク",
        .about = {"四天王でもっとも美しく、ゆいいつ字の読める相手です（本人談）。レベル58くらいを目安にしましょう。",
                  "1ターンに2回行動し、急降下で先手もとってきます。HPはいつも多めに保ちましょう。",
                  "3ターン目と、そこから4ターンごとの紅蓮の舞は、全員を焼いてやけどさせます。",
                  "ときどき、戦いを忘れて毛づくろいをします。助っ人も5体そろえて、そのすきにたたみかけましょう。"},
        .moves = {"急降下", "紅蓮の舞", "毛づくろい"},
        .skills = {{"ブリザード", "弱点をつく主力です。スキルレベルを上げておきましょう。"},
                   {"トルネード", "こちらも弱点です。占い師なら、回復の合間に撃てます。"},
                   {"氷結斬り", "魔法の苦手な仲間も、これなら弱点をつけます。"},
                   {"炎耐性", "攻撃の多くは火です。赤魔術師を素材にして、全員につけましょう。"},
                   {"マジックシールド", "全員の魔法防御を上げます。2回まで重ねがけできます。"},
                   {"オールキュア", "紅蓮の舞のやけどを、まとめて治せます。"},
                   {"ヒールシャワー", "全体攻撃が続いても追いつける回復魔法です。光魔術師や冒険者がおぼえます。"}},
    });
}

HintPage HintContentArea5::evolution() {
    // In the lists given to texts(), a colour stands before the words it belongs to. PLAIN has to
    // follow a highlighted name to bring the rest of the sentence back to white.
    constexpr std::uint32_t FROM = UiColors::LIGHT_YELLOW;
    constexpr std::uint32_t GOAL = UiColors::STRONG_TEXT_COLOR;
    constexpr std::uint32_t PLAIN = HintBuilder::WHITE;
    HintBuilder page;
    page.caption("進化転職をして上級ジョブを目指そう").setGapV(0);
    page.multilineText("レベルが上限に達しても、そこで終わりではありません。").breakLine();
    page.texts({FROM, "戦士", PLAIN, "や", FROM, "侍", PLAIN, "などのジョブは、", FROM, "進化転職", PLAIN, "で", "\n"});
    page.texts({GOAL, "上級ジョブ", PLAIN, "に生まれ変われます。"});

    page.spaceY(24).caption("上級ジョブとは？");
    page.texts({GOAL, "上級ジョブ", PLAIN, "は、レベル99まで育ちます。", "\n"});
    page.multilineText("能力の伸びも、おぼえるスキルも別格です。進化には、ゴールドと素材のヒトガタを使います。");

    page.spaceY(24).caption("進化には妖精が必要");
    // The argument is evaluated before addMaterialJob runs, so the opening words land in front of
    // the icon and name.
    addMaterialJob(page.text("どの進化にも、素材として"), JobHolder::FAIRY).text("が必要です。").breakLine();
    addMaterialJob(page, JobHolder::FAIRY).text("は、");
    // Read this from the inside out: ball 2, then "や", then ball 3, then "から". The inner call has
    // to finish before the outer one can add its icon, which keeps the order on the line.
    addBall(addBall(page, 2).text("や"), 3).text("から").breakLine();
    page.text("まれに生まれます。").spaceY(8).setGapV(4);
    page.multilineText("異界の扉から行ける「妖精の森」をクリアすれば、確実に仲間にできます。");

    // No spaceY(24) is needed here as it was before the captions above, because addSection puts in
    // that distance itself.
    addSection(page, {"勇者と賢者への道",
                      {"16種の上級ジョブに進化すると、超上級ジョブの勇者と賢者に進化できるようになります。"}});
    addEvolutionCaution(page);
    return page.toContent();
}

// The job cards bring their own text from each job's `explain`, so the caption is the only wording
// kept here.
HintPage HintContentArea5::monsterJob() {
    HintBuilder page;
    addJobCards(page.caption("オススメのモンスタージョブ"),
                {JobHolder::DRAGON, JobHolder::DORAKYURA, JobHolder::ONION});
    return page.toContent();
}

// The first opening line starts with a particle because ballPage puts the ball's icon and name
// directly before it. All three sections end in cards, and a card leaves 24 units below itself, so
// just the first section gets the usual section gap added. Fields named with a dot must stay in
// the order in which the form declares them, or the initializer does not compile.
HintPage HintContentArea5::ball3() {
    return ballPage({
        .title = "土の玉のおすすめジョブ",
        .ball = 3,
        .opening = {"からは、動物やモンスターなど、", "人間ではないジョブが生まれます。"},
        .intro = {"友だちの名前で豚が生まれても、本人には黙っておきましょう。"},
        .sections = {{.caption = "動物のジョブ",
                      .paragraphs = {"強化合体の素材にすると、自慢の能力をだれにでも渡せます。"},
                      .cards = {JobHolder::GORIRA, JobHolder::CAT, JobHolder::USHI, JobHolder::PIG}},
                     {.caption = "モンスターのジョブ",
                      .paragraphs = {"能力が高く、生まれてすぐ戦力になります。",
                                     "魔物の町には、パーティ全員が魔物でないと入れません。何体か残しておきましょう。"},
                      .cards = {JobHolder::DRAGON, JobHolder::DORAKYURA}},
                     {.caption = "めずらしいジョブ",
                      .paragraphs = {"もはや畑にあるものですが、あなどれません。"},
                      .cards = {JobHolder::KAKASHI, JobHolder::ONION}}},
    });
}

}  // namespace game
