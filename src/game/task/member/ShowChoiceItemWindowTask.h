#pragma once

#include "game/task/ModalTask.h"
#include "game/view/member/ChoiceItem.h"
#include "orvel/util/Range.h"

namespace game {

/// Answers with the ticked entries in the order of ticking, or with nothing when the player goes back.
class ShowChoiceItemWindowTask : public ModalTask<std::optional<ChoiceDatas>> {
public:
    ShowChoiceItemWindowTask(DisplayObjectContainer* container, std::string message, ChoiceDatas datas,
                             orvel::Range range, bool enableCancel = true, MemberPtr showMember = nullptr,
                             ChoiceDatas checkedDatas = {});

private:
    Future<std::optional<ChoiceDatas>> run() override;
    /// Without a way back, the key must not reach what lies below either.
    void swallowBackKey();

    std::string _message;
    ChoiceDatas _datas;
    orvel::Range _range;
    bool _enableCancel;
    MemberPtr _showMember;
    ChoiceDatas _checkedDatas;
};

}  // namespace game
