/*
 * Finds out who is speaking, and which portrait and name belong to a speaker. Questions about
 * events go to a displayed scene that implements EventSpeakers, and the portrait queries build on
 * the event queries. Names need no scene: a picture index in the ghost range selects a table row
 * and one of its two forms, and other indexes go to JobHelper.
 */
#include "game/util/BigCharaHelper.h"

#include "game/model/job/JobHelper.h"
#include "game/model/job/JobHolder.h"
#include "orvel/core/Orvel.h"

namespace game {
namespace {

// An empty side means that this figure has no job, and so no name.
struct GhostJobs {
    std::optional<JobConstant> first;
    std::optional<JobConstant> second;
};

/// One row for each picture from the first ghost on; the later ghosts have no job.
constexpr GhostJobs GHOST_IMAGE_TO_JOB[] = {
    {JobHolder::HERO, std::nullopt},
    {std::nullopt, JobHolder::TRAVELER},
    {JobHolder::SENSHI, JobHolder::SOURYO},
    {JobHolder::NEET, JobHolder::KENJA},
    {JobHolder::SHONIN, JobHolder::ENGINEER},
    {JobHolder::CHOMIN, JobHolder::OUSAMA},
    {JobHolder::HIME, JobHolder::HEISHI},
    {JobHolder::NOUMIN, JobHolder::KNIGHT},
    {JobHolder::TAVERN_GIRL, JobHolder::PRINCE},
    {JobHolder::SHUFU, JobHolder::GIRL},
    {JobHolder::CHORO, JobHolder::CHILD},
    {JobHolder::SWORDMAN, JobHolder::BUTOKA},
    {JobHolder::MAHOTSUKAI, JobHolder::KAJIYA},
    {JobHolder::FUNA_DAIKU, JobHolder::DAIKU},
    {JobHolder::TOUZOKU, JobHolder::ARCHER},
    {JobHolder::DANCER, JobHolder::ALCHEMIST},
    {JobHolder::BARD, JobHolder::SHOWMAN},
    {JobHolder::RAVER, JobHolder::MERCENARY},
    {JobHolder::SAMURAI, JobHolder::KAIZOKU},
    {JobHolder::FOURTUNE_TELLER, JobHolder::SCHOLAR},
    {JobHolder::ENGINEER, JobHolder::TRAVELER},
    {JobHolder::ILLUSIONIST, JobHolder::OUSAMA},
    {JobHolder::DARK_MAGICIAN, std::nullopt},
};

// The ghost range covers 40 pictures but the table has 23 rows, so pictures from 129 on, row 23
// and up, give null. The row must not be negative, which getName ensures by its range test.
const Job* ghostJob(int row, bool secondForm) {
    if (row >= std::ssize(GHOST_IMAGE_TO_JOB)) return nullptr;
    // Picture 108 is row 2: SENSHI in the first form, SOURYO in the second.
    const auto job = secondForm ? GHOST_IMAGE_TO_JOB[row].second : GHOST_IMAGE_TO_JOB[row].first;
    return job ? JobHolder::get(job->id) : nullptr;
}

/// A map begins to talk while it fades in, before it is the current scene.
const EventSpeakers* currentSpeakers() {
    // The first child that is an EventSpeakers wins; the current scene is asked only when there is
    // none.
    for (const auto& shown : $o()->container()->children())
        if (const auto* speakers = as<EventSpeakers>(shown)) return speakers;
    return as<EventSpeakers>($o()->container()->currentScene());
}

int portraitOf(const EventPtr& event) {
    return event ? event->imageId : -1;
}

}  // namespace

EventPtr BigCharaHelper::getSelfEvent() {
    const EventSpeakers* speakers = currentSpeakers();
    return speakers ? speakers->currentEvent() : nullptr;
}

EventPtr BigCharaHelper::getEvent(int eventId) {
    const EventSpeakers* speakers = currentSpeakers();
    return speakers ? speakers->eventOfChara(eventId) : nullptr;
}

int BigCharaHelper::getSelfImageIndex() {
    return portraitOf(getSelfEvent());
}

int BigCharaHelper::getEventImageIndex(int eventId) {
    return portraitOf(getEvent(eventId));
}

std::optional<std::string> BigCharaHelper::getName(int imageIndex, bool secondForm) {
    // Both ends belong to the range. A ghost without a job gets no name, as JobHelper is not asked
    // in its place.
    const bool isGhost = imageIndex >= FIRST_GHOST_IMAGE && imageIndex <= LAST_GHOST_IMAGE;
    const Job* job =
        isGhost ? ghostJob(imageIndex - FIRST_GHOST_IMAGE, secondForm) : JobHelper::getJobByImageIndex(imageIndex);
    return job ? std::optional(job->displayName) : std::nullopt;
}

}  // namespace game
