#pragma once

#include "orvel/core/Actor.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace orvel {

class SceneContainer;

/// A display object that is in the actor loop for as long as it is on the stage.
template <class Base>
class DisplayActor : public Base, public Actor {
public:
    Object& object() override { return *this; }
    /// The scene container above it, or else the framework's.
    SceneContainer* container() const;
    void dispose() override;

protected:
    template <class... Args>
    explicit DisplayActor(Args... args) : Base(std::move(args)...) {
        followStage();
    }

private:
    void followStage();
    void joinLoop();
    void leaveLoop();
};

extern template class DisplayActor<Sprite>;
extern template class DisplayActor<Image>;

class ActorSprite : public DisplayActor<Sprite> {};

class ActorImage : public DisplayActor<Image> {
public:
    explicit ActorImage(TexturePtr texture) : DisplayActor(std::move(texture)) {}
};

}  // namespace orvel
