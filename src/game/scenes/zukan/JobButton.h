#pragma once

#include "game/display/Kit.h"

namespace game {

struct Job;

/// The layers that the tiles of one list share, so that their like pieces are drawn together.
class JobButtonLayers : public Sprite {
public:
    // From the back to the front. The tiles themselves go into `buttons`.
    const Ref<Sprite> buttons = addChild(make<Sprite>());
    const Ref<Sprite> behindImages = $(make<Sprite>()).untouchable().addTo(this);
    const Ref<Sprite> images = $(make<Sprite>()).untouchable().addTo(this);
    const Ref<Sprite> texts = $(make<Sprite>()).untouchable().addTo(this);
    const Ref<Sprite> front = $(make<Sprite>()).untouchable().addTo(this);
};

/// A job's tile: its number, name, figure and rank.
class JobButton : public SpriteButtonES {
public:
    static constexpr double WIDTH = 94;
    static constexpr double HEIGHT = 70;

    /// `forceShow` draws the figure in colour although the job has not been got.
    JobButton(const Job* shownJob, bool forceShow, bool showLockIcon = true, bool showNewLabel = true);

    /// Adds the tile and its pieces, once the tile has its position.
    void initialize(JobButtonLayers* layers);
    void refreshNew();

    const Job* const job;
    Ref<TextField> tfName;
    Ref<Image> charaImage;

private:
    std::string createText() const;

    bool _forceShow;
    bool _showLockIcon;
    bool _showNewLabel;
    Ref<TextField> _tfNew;
};

}  // namespace game
