#pragma once

#include "kestrun/Prelude.h"
#include "orvel/core/ActorSprite.h"

namespace kestrun {

/// The busy spinner. Its position is its centre.
class IconView : public ActorSprite {
public:
    IconView();

private:
    void spin();
};

}  // namespace kestrun
