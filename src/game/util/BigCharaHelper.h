#pragma once

#include <optional>
#include <string>

#include "game/model/event/Event.h"

namespace game {

/// What a scene that runs event scripts knows about who is talking.
class EventSpeakers {
public:
    /// The event whose script is running, or null.
    virtual EventPtr currentEvent() const = 0;
    /// The event of the map character that is shown for that id, or null.
    virtual EventPtr eventOfChara(int eventId) const = 0;

protected:
    ~EventSpeakers() = default;
};

/// Answers the message window's questions about a speaker's portrait.
struct BigCharaHelper {
    /// Each ghost picture holds two figures.
    static constexpr int FIRST_GHOST_IMAGE = 106;
    static constexpr int LAST_GHOST_IMAGE = 145;

    BigCharaHelper() = delete;

    // Null, or -1, when there is no such event or the current scene has no EventSpeakers.
    static EventPtr getSelfEvent();
    static EventPtr getEvent(int eventId);
    static int getSelfImageIndex();
    static int getEventImageIndex(int eventId);

    /// The name of the job that a picture shows, if it shows one.
    static std::optional<std::string> getName(int imageIndex, bool secondForm);
};

}  // namespace game
