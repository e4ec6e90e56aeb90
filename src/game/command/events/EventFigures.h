#pragma once

#include "game/display/map/objects/Character.h"

namespace game {

class Map;

/// Turns the picture of an event into a character on a map that has loaded.
struct EventFigures {
    EventFigures() = delete;

    /// `clock` runs the sparkle of a treasure.
    static Ref<Character> createCharacter(const Map& map, const EventPtr& event, OJuggler* clock);
    static void changeCharacter(const Map& map, Character* character, int imageId, const std::string& direction);
};

}  // namespace game
