#pragma once

#include "game/view/member/ChoiceItem.h"
#include "game/view/ui/Buttons.h"
#include "game/view/ui/FramedWindow.h"
#include "orvel/util/Range.h"

namespace game {

/// A list in which the player ticks a number of entries. Only OK checks the count.
class ChoiceItemWindow : public FramedWindow {
public:
    /// The name of `showMember` heads the message.
    ChoiceItemWindow(const std::string& message, const ChoiceDatas& datas, orvel::Range count, bool enableCancel = true,
                     const MemberPtr& showMember = nullptr, const ChoiceDatas& checkedDatas = {});

    const orvel::Range range;
    /// In the order in which they were ticked.
    ChoiceDatas choiced;
    Ref<TextField> tfMessage;
    Ref<TextField> tfChoiceNum;
    Ref<ReturnButtonShortFx> ReturnButtonShort_;
    Ref<ShortOkButton> ShortOkButton_;
    Signal<const ChoiceDatas&> sigChoice;
    Signal<> sigReturn;

private:
    void addHeader(const std::string& message, const MemberPtr& showMember, double bottom);
    /// The member's drawn name, over the message.
    void addMemberName(const MemberPtr& member);
    void addRows(const ChoiceDatas& datas, const ChoiceDatas& checkedDatas, double top);
    void addFooter(bool enableCancel);
    void onChange(const ChoiceData& data, bool isChecked);
    void onOk();
    void showCount();
};

}  // namespace game
