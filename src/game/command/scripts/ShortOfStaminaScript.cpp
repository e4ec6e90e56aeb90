/*
 * Builds the talk as a list of commands: the face comes first, then the texts, then the stamina
 * hint by its id. DONE_STAMINA_HINT is switched on by the last command, so a talk that stops
 * earlier leaves it unset.
 */
#include "game/command/scripts/ShortOfStaminaScript.h"

#include "game/model/event/Command.h"
#include "game/model/flag/FlagId.h"
#include "game/ui/message/face/FaceId.h"

namespace game {

Script ShortOfStaminaScript::createScripts() {
    return makeScript(
        cmd::FaceView{.id = FaceId::RUZAVU_NORMAL},
        cmd::ViewText{.text = "おや、この世界を救いたいという気持ちがなくなってしまったようだね。"},
        cmd::ViewText{
            .text = "いくら、キミが立派な勇者だろうと\nモンスター退治の旅は過酷だからね。\nつかれるのも仕方ないよ。"},
        cmd::ViewText{.text = "しばらく休んで、時間がたてば\n「救いたさ」が回復するはずだよ。"},
        cmd::ViewText{.text = "どうしても、すぐに「救いたさ」を\n"
                              "回復したければ、このボクにお布施として50クリスタルをはらえば、\n"
                              "すぐに回復してあげるよ。フフフ…"},
        cmd::Generic{.id = "show_stamina_hint"}, cmd::GFlagOn{.flag = FlagId::DONE_STAMINA_HINT});
}

}  // namespace game
