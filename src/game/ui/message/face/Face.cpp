/*
 * Turns a face number into a label and stops a single clip at that frame. The clip is made when
 * the first listed face is shown and is reused afterwards, so an unlisted number only hides the
 * sprite and does not need the faces to be loaded.
 */
#include "game/ui/message/face/Face.h"

#include "game/display/Kit.h"
#include "game/display/anim/FaceAnim.h"

namespace game {

namespace {

struct FaceLabel {
    int faceId;
    std::string_view label;
};

// The labels do not always follow the constants: `PIRUKE_NAMIDA` is "piruke_cry".
constexpr FaceLabel LABELS[] = {
    {FaceId::PIRUKE_NORMAL, "piruke_normal"},
    {FaceId::PIRUKE_TOBI_ASE, "piruke_tobi_ase"},
    {FaceId::PIRUKE_TARE_ASE, "piruke_tare_ase"},
    {FaceId::PIRUKE_NAMIDA, "piruke_cry"},
    {FaceId::PIRUKE_HIEPITA, "piruke_hiepita"},
    {FaceId::PIRUKE_TEHEHE, "piruke_tehehe"},
    {FaceId::RUZAVU_NORMAL, "ruzavu"},
    {FaceId::RUZAVU_UP, "ruzavu_up"},
    {FaceId::YURUBE_NORMAL, "yurube_normal"},
    {FaceId::YURUBE_TOBI_ASE, "yurube_tobi_ase"},
    {FaceId::YURUBE_TARE_ASE, "yurube_tare_ase"},
    {FaceId::YURUBE_NAMIDA, "yurube_cry"},
    {FaceId::METAL_NORMAL, "metaru"},
};

}  // namespace

void Face::show(int faceId) {
    const auto* found = std::ranges::find(LABELS, faceId, &FaceLabel::faceId);
    setVisible(found != std::end(LABELS));
    // Leaves before `found` is read, as it points past the table here.
    if (!visible()) return;

    if (!_faceClip) {
        const AnimHelper* faces = FaceAnim::instance().helper();
        if (!faces) throw IllegalOperationError("The faces are not loaded");
        // The height is fixed here once: a `bottomY` of 400 gives 295.
        _faceClip = $(faces->createExAnimClip()).pos(235, bottomY - 105).addTo(this);
    }
    _faceClip->gotoAndStop(found->label);
}

}  // namespace game
