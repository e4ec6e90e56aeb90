#pragma once

#include "game/display/anim/AnimHelper.h"
#include "game/scenes/fusion/show/StrengthenResultWin.h"
#include "orvel/core/scene/Scene.h"

namespace game {

/// The stage of every fusion show: the pictures, sounds and timings of its steps. The show chooses their order.
class StrengthenDisplayHelper : public Object {
public:
    static constexpr Point ORIGIN{160, 215};
    static constexpr double BASE_SCALE = 12;

    StrengthenDisplayHelper(MemberPtr base, Scene* scene, OAssetManager* assets)
        : baseMember(std::move(base)), _scene(scene), _assets(assets) {}

    /// False when the bundle cannot be loaded, which the player has then been told.
    Future<bool> load();
    Future<> showBaseMember();
    /// They appear clockwise from the top, on a circle round the base. Each has its pivot in its middle.
    Future<> addMaterialImages(std::vector<Ref<Image>> images);
    Future<> moveMaterialMembers();
    Future<> showCompleteText();
    /// Makes room for the result window, and raises it.
    Future<> moveUpCharaAndText();
    Future<> countUpExp() { return _resultWin->countUpExp(getLevelupClip(), _assets); }
    /// Level-ups may have taught more than the base has slots for.
    Future<> choiceSkillWhenOverLimit();
    /// The base in white, in a container over everything that is still transparent.
    Ref<Image> addWhitedBaseMember();
    /// Completes at the push of "完了".
    Future<> addCompleteButtons();
    Ref<ExAnimClip> getLevelupClip();

    const MemberPtr baseMember;
    Ref<Image> baseChara;
    /// Made by `addWhitedBaseMember`. The silhouette is scaled, and its container faded.
    Ref<Image> whiteChara;
    Ref<Sprite> whiteCharaContainer;

    // Set before the first step.
    double materialScale = 1;
    std::string animFileName;
    std::string completeClipId;
    /// Unset for a show without experience.
    std::optional<StrengthenResult> strengthenResult;

private:
    static constexpr double RADIUS = 130;

    Ref<Image> addBaseFigure(Point centre);
    Future<> addSingleMaterialChara(Ref<Image> image, double angle, double delay);
    Future<> absorb(Ref<Image> image, double delay);
    Future<> pulseBase();

    WeakRef<Scene> _scene;
    Ref<OAssetManager> _assets;
    std::vector<Ref<Image>> _materialCharas;
    Ref<AnimHelper> _anim;
    Ref<ExAnimClip> _completeClip;
    Ref<ExAnimClip> _levelupClip;
    Ref<StrengthenResultWin> _resultWin;
};

}  // namespace game
