#pragma once

#include <string>
#include <vector>

#include "game/model/event/JsonFields.h"
#include "game/model/event/commands/CommandList.h"

namespace game {

/// One answer of a choice.
struct SelectItem {
    std::string name;  // an answer without a name is not offered
    std::string label;
    int needFlag = 0;
    bool enable = false;
    JSON_FIELDS(name, label, needFlag, enable)
};

// Talking to the player.
namespace cmd {

struct ViewText {
    std::string text;                       // "/" breaks the line
    bool beforeAnimateObjectValue = false;  // run state: whether the map was animating before the conversation
    COMMAND_FIELDS(ViewText, text, beforeAnimateObjectValue)
};

struct Select {
    std::vector<SelectItem> items;
    int infoId = 0;  // 100 shows the money; 1 to 99 offers speech balloons
    int x = 0;
    int y = 0;
    bool back = false;
    bool beforeAnimateObjectValue = false;
    COMMAND_FIELDS(Select, items, infoId, x, y, back, beforeAnimateObjectValue)

    bool isFukidashiSelect() const { return infoId >= 1 && infoId <= 99; }
};

struct FaceView {
    int id = 0;  // a FaceId
    COMMAND_FIELDS(FaceView, id)
};

struct FaceDel {
    COMMAND_FIELDS(FaceDel)
};

/// The kinds of this file, as `All` (Command.h) lists them.
using MessageCommands = List<ViewText, Select, FaceView, FaceDel>;

}  // namespace cmd

}  // namespace game
