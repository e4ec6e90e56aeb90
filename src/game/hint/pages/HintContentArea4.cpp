/*
 * Builds the pages on stages between 4-3 and 4-12, on rebuilding the town by the sea and on the
 * jobs of the water ball. All but one are fixed tables given to stagePage(), bossPage() or
 * ballPage(). The exception is rude(), which records its lines itself and reads the player's data,
 * so its page depends on the town's level at the moment of the call.
 */
#include "game/hint/pages/HintContentAreas.h"
#include "game/hint/pages/HintContentSystem.h"
#include "game/hint/pages/PageForms.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"

namespace game {

using namespace PageForms;

// ゴーレム has an empty move list, as its text names no move. The treasure's list names both finds of
// the paragraph, the silver chest and the water ball, so the two change together.
HintPage HintContentArea4::stage4_3_and_4_4() {
    return stagePage({
        .title = "4-3、4-4",
        .intro = {"剣が通らない敵と、剣が当たらない敵がいっしょに出ます。氷の魔法があれば、どちらにも困りません。"},
        .enemies = {{"イノシシ",
                     "猪突猛進は強烈ですが、よくはずれます。目つぶしにすれば、なおさらです。",
                     {"猪突猛進"},
                     {"目つぶし"}},
                    {"ハリケーン",
                     "突風で全員を攻撃し、こちらの攻撃はひらひらかわします。魔法で止めましょう。",
                     {"突風"}},
                    {"ゴーレム",
                     "かたくて重くて遅い相手です。ぼんやりしていることも多いので、あとまわしでかまいません。",
                     {}}},
        .sections = {{.caption = "隠された宝箱",
                      .paragraphs = {"4-3の東のはし、行き止まりに見える場所も歩いてみましょう。マップにない小道の"
                                     "先に、銀の宝箱と水の玉があります。"},
                      .hidden = HiddenTreasure{"stage4_3", "D3", {"銀の宝箱", "水の玉"}}}},
    });
}

// マスクス has an empty second list so that 混乱 falls into the third, for what does not work: the text
// says it is never confused. サイレス stands in the second list of its enemy, as the text recommends
// it.
HintPage HintContentArea4::stage4_5cave() {
    return stagePage({
        .title = "4-5 海底洞くつ",
        .intro = {"海の下へもぐっていく、フロアがいくつもある洞くつです。底では大王イカが待っています。"},
        .enemies =
            {{"マスクス",
              "まなざしと脳天割りで、こちらを混乱させてきます。本人は決して混乱しません。",
              {"脳天割り"},
              {},
              {"混乱"}},
             {"呪われし魔術師",
              "闇の魔法と、HPを半分にするカースを使います。サイレスで黙らせれば、ただの顔色の悪い人にすぎません。",
              {"カース"},
              {"サイレス"}}},
        .sections =
            {{"地下2階から先へ進むには",
              {"地下2階の下り階段は、まっすぐ進むだけでは見つかりません。わき道もひとつずつ、よく調べてみましょう。"}}},
    });
}

// The picture and the treasure belong to 4-7 alone, though the page also serves 4-6, so the
// paragraph begins with the stage number.
HintPage HintContentArea4::stage4_6_4_7beach() {
    return stagePage({
        .title = "4-6 ケーウのビーチ、4-7 たつのこ海岸",
        .intro = {"青い海、白い砂、そして魔物。泳いでいる場合ではありません。",
                  "海の魔物に氷はあまり効きません。雷の魔法や技を用意しましょう。",
                  "こちらは氷の攻撃をたくさん浴びます。氷耐性があると楽になります。"},
        .enemies = {{"シーファイター", "二連撃で手数をかせぐ、海の戦士です。数が多いときは全体魔法で。", {"二連撃"}},
                    {"うみがえる", "いやしの蜜で仲間全員を回復します。残しておくと戦いが長びきます。", {"いやしの蜜"}},
                    {"セイリュウキッズ",
                     "こおりの息で、全員をこごえさせることがあります。倒すと親が出てきそうですが、しかたありません。",
                     {"こおりの息"}}},
        .sections = {{.caption = "隠された宝箱",
                      .paragraphs = {"4-7には、マップにのっていない浜があります。矢印のない東へ砂が続いていたら、"
                                     "タップして歩いてみましょう。金の宝箱が流れついています。"},
                      .picture = "stage4_7",
                      .hidden = HiddenTreasure{"stage4_7", "C2", {"金の宝箱"}}}},
    });
}

HintPage HintContentArea4::stage4_8_4_9forest() {
    return stagePage({
        .title = "4-8 毒の森、4-9 大木の森",
        .intro = {"毒の沼が広がる森です。船のマストにする大木は、4-9の奥にあります。"},
        .enemies = {{"デスツリー",
                     "ただれる毒液で、全員をやけどさせてきます。HPは高いものの、動きは遅い相手です。",
                     {"ただれる毒液"}},
                    {"おしまいの花",
                     "おむかえが決まると、一撃で気絶します。名前のとおりになる前に、最優先で倒しましょう。",
                     {"おむかえ"}},
                    {"カミナリキッド",
                     "とてもすばやく、高圧電流で全員を攻撃します。HPに余裕をもって戦いに入りましょう。",
                     {"高圧電流"}}},
        .sections = {{"毒のダメージをふせぐには",
                      {"毒の沼は、1歩ごとにHPをうばいます。地面をタップして、沼をよけながら歩きましょう。",
                       "旅人がおぼえる「長ぐつ」があれば、沼のダメージをへらせます。",
                       "沼をわたったら、敵にぶつかる前に回復を。魔法やアイテムは、移動中にも使えます。"}}},
    });
}

// The boss is given by name, unlike the number used for stage 3-9. The great wave comes on turns
// 3, 7, 11 and so on, and the advice to heal beforehand rests on that count.
HintPage HintContentArea4::stage4_12seiryu() {
    return bossPage({
        .title = "4-12 セイリュウ",
        .intro = {"のみこまれてしまったものは、しかたありません。おなかの中を進んで、持ち主と話をつけましょう。",
                  "レベル46が目安です。全員を回復できる仲間を、かならず入れてください。"},
        .boss = "セイリュウ",
        .about = {"1ターンに2回行動します。まるのみでHPを吸い、わが子まで呼びよせます。",
                  "3ターン目と、そこから4ターンごとに大津波がきます。全員が氷のダメージを受けるので、その前に回復してお"
                  "きましょう。"},
        .moves = {"まるのみ", "大津波"},
        .paragraphGap = 4,
        .skills = {{"メガサンダー", "弱点をつける雷の大魔法です。錬金術師や黄魔術師がおぼえます。"},
                   {"ヒールミスト", "大津波やしっぽ回しのあとの立てなおしに。占い師がおぼえます。"},
                   {"氷耐性", "大津波のダメージをへらします。青魔術師を素材にして、全員に配りましょう。"}},
    });
}

HintPage HintContentArea4::rude() {
    HintBuilder page;
    addParagraphs(
        page.caption("ケーウの町から先に進むには？"),
        {"この先は海です。わたるには船がいります。",
         "ところが町はセイリュウにつぶされて、船をつくる人手がありません。ヒトガタを送って、町を立てなおしましょう。"});
    // Without a town in the player's data the page is built for level 1; a town at level 5 gives
    // 5.
    const MemberPtr& town = UserData::current().townRude;
    // spaceY() returns the page itself, so what the call adds lands on this page, below the
    // paragraphs and 20 units of space.
    HintContentSystem::_buildRudeHint(page.spaceY(20), town ? town->level : 1);
    return page.toContent();
}

// Unlike the wind ball's page this one sets no otherBall, so its second opening piece simply
// carries on the sentence. The first section speaks of four jobs and lists four, so a job added
// there changes the wording too.
HintPage HintContentArea4::ball2() {
    return ballPage({
        .title = "水の玉のおすすめジョブ",
        .ball = 2,
        .opening = {"からは、一芸にひいでた", "頼もしいジョブが生まれます。"},
        .sections = {{.caption = "おすすめのジョブ",
                      .paragraphs = {"この4つは、これまでのジョブよりひとまわり強く育ちます。",
                                     "どれも上級ジョブに進化できるので、育ててむだになりません。"},
                      .cards = {JobHolder::SAMURAI, JobHolder::ALCHEMIST, JobHolder::FOURTUNE_TELLER,
                                JobHolder::FUNA_DAIKU}},
                     {.caption = "素材におすすめのジョブ",
                      .paragraphs = {"職人たちを強化合体の素材にすると、能力を上げる特殊能力をだれにでも渡せます。"},
                      .cards = {JobHolder::KAJIYA, JobHolder::DAIKU, JobHolder::ENGINEER}},
                     {.caption = "宝箱をあけるジョブ",
                      .paragraphs = {"鍵のかかった宝箱がたまっていませんか？　その道のプロにまかせましょう。"},
                      .cards = {JobHolder::TOUZOKU}},
                     {.caption = "めずらしいジョブ",
                      .paragraphs = {"戦いには向きませんが、それぞれに大事な使い道があります。"},
                      .cards = {JobHolder::FUGO, JobHolder::YOBUN, JobHolder::FAIRY}}},
    });
}

}  // namespace game
