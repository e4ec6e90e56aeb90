/*
 * Keeps, for each type of video, the time after which it may be watched again; a stored 0 lies in
 * the past and so means available.
 */
#include "game/model/progress/VideoRewardInterval.h"

#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "orvel/time/DateSource.h"

namespace game {

bool VideoRewardInterval::isAvailable(int type) const {
    return getAvailable(type) < DateSource::currentDate();
}

// The wait runs from now, 6 hours for TYPE_BALL and 12 for the others. A type outside 0 to 2
// throws.
void VideoRewardInterval::setNextAvailable(int type) {
    const int hours = type == TYPE_BALL ? 6 : 12;
    _availables.at(type) = DateSource::currentDate() + hours * MILLIS_PER_HOUR;
}

void VideoRewardInterval::read(DataReader& reader) {
    for (Millis& available : _availables) available = reader.readTime();
}

void VideoRewardInterval::write(DataWriter& writer) const {
    for (const Millis available : _availables) writer.writeTime(available);
}

}  // namespace game
