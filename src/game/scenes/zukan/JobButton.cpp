/*
 * Draws one job's tile, with its pieces spread over layers that all tiles of a list share. The
 * constructor makes only the background, and initialize adds the rest once the tile has been
 * positioned. What the player has got, locked or found decides the colour of the figure, the
 * wording of the name and the NEW label.
 */
#include "game/scenes/zukan/JobButton.h"

#include "game/display/CharaImageHelper.h"
#include "game/model/job/Job.h"
#include "game/model/job/ZukanHelper.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"

namespace game {

JobButton::JobButton(const Job* shownJob, bool forceShow, bool showLockIcon, bool showNewLabel)
    : job(shownJob), _forceShow(forceShow), _showLockIcon(showLockIcon), _showNewLabel(showNewLabel) {
    $window(WIDTH, HEIGHT).addTo(upSprite());
    // A silhouette needs light behind it.
    $t(Atlas_component_new::white_grow0000()).rect(4, 9, 86, 60).color(0x9C9CF0).addTo(upSprite());
}

void JobButton::initialize(JobButtonLayers* layers) {
    layers->buttons->addChild(this);
    // Turns a place within the tile into one in the shared layer: for a tile at (100, 70) the name
    // at (6, 2) lands on (106, 72). The position is read here once, so it has to be set
    // beforehand.
    const auto place = [this](auto piece, double left, double top, Sprite* layer) {
        addIllegitimateChild($(piece).pos(x() + left, y() + top).addTo(layer));
        return piece;
    };

    charaImage = $(CharaImageHelper::createCharacterImage(job->imageIndex)).scale(3).get();
    // A job not got is a black silhouette unless forced, and then gets no lock even if locked.
    if (!ZukanHelper::isGot(job) && !_forceShow) {
        charaImage->setColor(0x000000);
    } else if (ZukanHelper::isLocked(job)) {
        charaImage->setColor(CharaImageHelper::LOCKED_COLOR);
        if (_showLockIcon) place(make<Image>(Atlas_component_new::icon_lock0000()), 36.5, 27, layers->front);
    }
    place($icon(Atlas_component_new::chara_bg0000(), 40).get(), 27, 19, layers->behindImages);
    place(charaImage, 29, 20, layers->images);
    tfName = place($label(createText(), 84, 20, 10).middle().autoScale().toTextField(), 6, 2, layers->texts);
    if (const TexturePtr badge = IconCreator::createJobRankTexture(job->jobRank))
        place($t(badge).scale(0.7).get(), 4, 55.5, layers->front);
    _tfNew = place($label("", 30, 14, 9).color(UiColors::SUPER_STRONG_TEXT_COLOR).right().toTextField(), 58, 53,
                   layers->texts);
    refreshNew();
}

void JobButton::refreshNew() {
    // Needs the tile's leave as well as a job that is both got and new. Otherwise the field stays
    // but is empty.
    _tfNew->setText(_showNewLabel && ZukanHelper::isGot(job) && ZukanHelper::isNew(job) ? "NEW" : "");
}

std::string JobButton::createText() const {
    // Ranks 1 to 5 always show their name. Other ranks need it found or the job got, and forceShow
    // does not help here.
    const bool isCommonKnowledge = job->jobRank >= 1 && job->jobRank <= 5;
    const bool isNamed = isCommonKnowledge || ZukanHelper::foundName(job) || ZukanHelper::isGot(job);
    return job->displayJobNumber() + " " + (isNamed ? job->displayName : "？？？？？");
}

}  // namespace game
