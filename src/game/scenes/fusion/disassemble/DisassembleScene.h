#pragma once

#include "game/scenes/fusion/FusionScene.h"
#include "game/service/UserDataService.h"

namespace game {

/// Which books a creature could yield, and what taking it apart costs in gold and in crystals.
class DisassembleScene : public FusionScene {
public:
    explicit DisassembleScene(MemberPtr member) : _member(std::move(member)) {}

    void initialize() override;

private:
    /// One of the two currencies.
    struct Way {
        DisassembleResult (UserDataService::*commit)(MemberPtr);
        TexturePtr currency;
        int price;
        int getNum;
        /// Null while the player can pay.
        const char* shortage;
    };

    void addCandidateWindow(const ItemList& candidates, double top, double bottom);
    void addButton(const Way& way, Point place);
    void commit(const Way& way);

    const MemberPtr _member;
};

}  // namespace game
