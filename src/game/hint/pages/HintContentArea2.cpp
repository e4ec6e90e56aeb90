/*
 * Builds the pages on stages 2-5 to 2-7 and on general matters such as names, gold, skills and
 * defeat. A stage page is one table passed to stagePage(), while the others add to a HintBuilder
 * step by step and end with toContent(). In the enemy tables the first list after the text repeats
 * moves named in that text, and the second holds what the text advises using against the enemy, so
 * a renamed move has to change in both places.
 */
#include "game/hint/pages/HintContentAreas.h"
#include "game/hint/pages/PageForms.h"

namespace game {

using namespace PageForms;

// Neighbouring string literals join into one, and only a comma starts a new paragraph: the three
// literals on going back to the surface make two paragraphs.
HintPage HintContentArea2::stage2_5cave() {
    return stagePage({
        .title = "2-5 山の洞くつ",
        .intro = {"はじめての、フロアがいくつもあるステージです。先は長いので、MPを使いきらないように進みましょう。"},
        .beforeEnemies =
            Section{"つらくなったら地上へ",
                    {"フロアの切れ目では、いったん地上へ戻ることができます。見つけたアイテムとお金は、そのまま持ち帰れ"
                     "ます。",
                     "次は続きのフロアから、HPもMPも全快で再開できます。全滅する前に、いさぎよく帰りましょう。"}},
        .enemies = {{"おおカマキリ",
                     "大鎌の一撃が痛い相手です。HPの低い仲間がねらわれる前に、先に倒しましょう。",
                     {"大鎌"}},
                    {"台風の目",
                     "突風でパーティ全員をけずってきます。攻撃をよくかわすので、魔法で攻めるのが確実です。",
                     {"突風"}}},
    });
}

HintPage HintContentArea2::stage2_6forest() {
    return stagePage({
        .title = "2-6 山麓の森",
        .intro = {"植物の魔物だらけの森です。つまり、よく燃えます。ファイヤーウォールさえあれば、散歩も同然です。"},
        .enemies =
            {{"ホラーツリー", "HPが高いうえに、かたくなって守りを固めます。なぐり合いにはつきあわず、魔法で。", {}},
             {"不気味な花", "ねむりの花粉で全員を眠らせにきます。木より先に、花をつみましょう。", {"ねむりの花粉"}}},
        .sections = {{.caption = "隠された宝箱",
                      .paragraphs = {"この森には、マップにのっていない場所があります。矢印がなくても、東の木のすき"
                                     "まをタップして歩いてみましょう。銀の宝箱が待っています。"},
                      .hidden = HiddenTreasure{"stage2_6", "C2", {"銀の宝箱"}}}},
    });
}

// The beam's rhythm, turn 3 and then every 4 turns, means turns 3, 7, 11 and so on.
HintPage HintContentArea2::stage2_7bionic_tama() {
    return stagePage({
        .title = "2-7 ナザンの関所",
        .intro = {"ナザン地方のボスは、お供を2匹つれて現れます。レベル20を目安に、回復役を入れてから挑みましょう。"},
        .enemies = {{"バイオニックタマ",
                     "3ターン目と、そこから4ターンごとに、全体攻撃のタマビームを撃ちます。その前に回復を。"
                     "毛づくろいを始めたら攻めどきです。猫なので。",
                     {"タマビーム", "毛づくろい"}},
                    {"あばれ犬",
                     "遠ぼえで、タマの攻撃力まで上げてしまいます。先に倒すか、眠りの魔法で止めておきましょう。",
                     {"遠ぼえ"},
                     {"眠り"}}},
    });
}

HintPage HintContentArea2::hintName() {
    HintBuilder page;
    page.caption("名前と誕生するヒトガタ");
    page.multilineText(
        "どんなヒトガタが生まれるかは、名前で決まります。家族、友だち、今日の晩ごはん。思いつくかぎり試してみましょう"
        "。");
    addSection(
        page,
        {"レベル",
         {"生まれたときのレベルも名前しだいです。ソウルランクが上がると、より高いレベルで生まれるようになります。"}});
    addSection(page, {"玉の種類",
                      {"玉によって、生まれるジョブの顔ぶれが変わります。命の玉ではぱっとしなかった名前も、別の玉では化"
                       "けるかもしれません。"}});
    addSection(page,
               {"個性",
                {"名前によっては、個性をもって生まれます。同じジョブでも、個性があれば一味ちがう働きをしてくれます。"},
                "individuality"});
    page.spaceY(30).caption("心得");
    page.multilineText(
        "ほかのジョブの心得をもって生まれることもあります。心得のあるジョブを強化合体の素材にすると、そのスキルをおぼえ"
        "られます。");
    // breakLine() puts the picture under the paragraph, and spaceY(24) ends the picture's line
    // before adding its space.
    return page.breakLine().helpPicture("knowledge").spaceY(24).toContent();
}

HintPage HintContentArea2::earnGold() {
    HintBuilder page;
    page.caption("ゴールドを稼ぐ方法");
    page.multilineText("強化合体にはゴールドがかかります。死んでもお金の心配はなくなりません。");
    addSection(page,
               {"ラッキーボーナス", {"天界でときどき受けられるラッキーボーナスには、お金がふえる効果もあります。"}});
    page.breakLine()
        .text("・敵がおとすお金が2倍になる")
        .breakLine()
        .text("・ヒトガタの売却価格が2倍になる")
        .breakLine();
    page.multilineText("効果は15分間。引き当てたら、まとめて稼ぎましょう。");
    // Without the last breakLine() the paragraph would start to the right of the picture, at 10 +
    // 1 + 275 = 286 of 300 units: margin, offset and picture width.
    page.spaceY(24).caption("ミッション").helpPicture("mission").breakLine();
    page.multilineText(
        "ステージのミッションを達成すると、報酬がもらえます。強くなってから前のステージに戻れば、楽に達成できます。");
    // The caption's line is already placed when the gap becomes 0, so the change draws together
    // the coloured line and the paragraph that carries on its sentence.
    page.spaceY(24).caption("修業の道").setGapV(0);
    page.text("異界の扉", UiColors::SUPER_STRONG_TEXT_COLOR).text("から行ける「修業の道」では、").breakLine();
    return page
        .multilineText(
            "敵から得られる経験値とお金が3倍になります。ゴールまで自動で進むので、手間もまったくかかりません。")
        .toContent();
}

HintPage HintContentArea2::strengthenSkill() {
    HintBuilder page;
    page.caption("スキルを鍛えよう！");
    page.multilineText(
        "魔法・技・特殊能力には、それぞれスキルレベルがあります。とくに魔法は、スキルレベルで威力が大きく変わります。");
    addSection(page, {"スキルレベルが上がると", {"レベルごとに、こんなボーナスがつきます。"}});
    // Each bullet ends the line before it, and the last one is ended by the spaceY(24) that
    // follows.
    for (const char* bonus :
         {"・ダメージや回復量がふえる", "・消費するMPやHPがへる", "・命中率や、状態異常にする確率が上がる"})
        page.breakLine().text(bonus);

    page.spaceY(24).caption("スキルレベルの上げ方");
    page.text("1. 強化合体で上げる", UiColors::SUPER_STRONG_TEXT_COLOR, 14).breakLine();
    addParagraphs(page,
                  {"ベースと同じスキルをもつヒトガタを素材にすると、そのスキルに経験値が入ります。",
                   "素材のスキルレベルが高いほど、入る経験値も多くなります。",
                   "ジョブはちがってもかまいません。売る前に、スキルをたしかめましょう。"},
                  0);
    page.spaceY(8).text("2. スキルの種で上げる", UiColors::SUPER_STRONG_TEXT_COLOR, 14).breakLine();
    page.multilineText("敵や宝箱から手に入る種を使うと、対応するスキルに経験値が入ります。");
    addSection(page, {.caption = "スキルレベルの見かた", .picture = "explain_skill_level"});
    return page.toContent();
}

HintPage HintContentArea2::ball0() {
    HintBuilder page;
    page.caption("序盤のおすすめジョブ");
    page.multilineText(
        "命の玉から生まれるジョブでは、この4つが頼りになります。なぐる役、治す役、魔法の役がそろえば安心です。");
    // spaceY() returns the same page, so its space is recorded before the cards. The paragraph
    // above speaks of four jobs, which is the length of this list.
    addJobCards(page.spaceY(10), {JobHolder::SENSHI, JobHolder::SOURYO, JobHolder::MAHOTSUKAI, JobHolder::ARCHER});
    return page.toContent();
}

HintPage HintContentArea2::gameOver() {
    constexpr std::uint32_t KEY = UiColors::SUPER_STRONG_TEXT_COLOR;
    HintBuilder page;
    // text() never wraps, so the sentences built from it are cut into lines by hand, with a
    // separate piece for a change of colour.
    addBall(page.caption("敵に勝てないときは…？").setGapV(1), 0, KEY).text("でヒトガタをたくさん作って、").breakLine();
    page.text("強化合体でパーティのレベルを上げましょう。").spaceY(8);
    page.multilineText(
        "玉が足りなければ、クリアしたステージでまた集められます。負けても、もう死んでいるので大丈夫です。");
    page.spaceY(24).caption("同じジョブを合体させよう").spaceY(4);
    page.text("ベースと同じジョブを素材にすると、").breakLine();
    page.text("もらえる").text("経験値が1.5倍", KEY).text("になります。").breakLine();
    page.text("さらに、素材のもっている").breakLine();
    // The last line needs no breakLine(), as the layouter ends it.
    return page.text("スキルもおぼえる", KEY).text("ことができます。").toContent();
}

}  // namespace game
