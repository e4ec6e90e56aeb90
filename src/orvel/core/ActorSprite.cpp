/*
 * Ties a display object's place in the actor loop to its time on the stage, through handlers on
 * the two stage signals. The template bodies are in this file, so a new base class needs its own
 * instantiation at the end.
 */
#include "orvel/core/ActorSprite.h"

#include "orvel/core/Orvel.h"
#include "platform/anim/AnimClip.h"

namespace orvel {

template <class Base>
SceneContainer* DisplayActor<Base>::container() const {
    for (DisplayObject* above = this->parent(); above; above = above->parent())
        if (auto* found = as<SceneContainer>(above)) return found;
    return $o() ? $o()->container() : nullptr;
}

template <class Base>
void DisplayActor<Base>::dispose() {
    // Without this, adding the disposed object to a stage again would put it back in the loop.
    this->signals().addedToStage.remove(this, &DisplayActor::joinLoop);
    leaveLoop();
    Base::dispose();
}

template <class Base>
void DisplayActor<Base>::followStage() {
    this->signals().addedToStage.add(this, &DisplayActor::joinLoop);
    this->signals().removedFromStage.add(this, &DisplayActor::leaveLoop);
}

template <class Base>
void DisplayActor<Base>::joinLoop() {
    if ($o()) $o()->addActor(this);
}

template <class Base>
void DisplayActor<Base>::leaveLoop() {
    if ($o()) $o()->removeActor(this);
}

template class DisplayActor<Sprite>;
template class DisplayActor<Image>;
template class DisplayActor<AnimClip>;

}  // namespace orvel
