#pragma once

#include "game/model/Prelude.h"
#include "game/ui/message/face/FaceId.h"
#include "kestrun/display/SdSprite.h"

namespace game {

class ExAnimClip;

/// A companion's face, at the right of the screen.
class Face : public SdSprite {
public:
    /// A face without a picture hides it.
    void show(int faceId);

    /// The line that it stands on. Set it before the first `show`.
    int bottomY = 0;

private:
    Ref<ExAnimClip> _faceClip;
};

}  // namespace game
