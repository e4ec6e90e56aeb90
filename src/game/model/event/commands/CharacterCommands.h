#pragma once

#include <string>

#include "game/model/event/JsonFields.h"
#include "game/model/event/commands/CommandList.h"

// Staging the characters of events. An `id` or `eventId` below 0 means the event whose script is running.
namespace game::cmd {

struct EventMove {
    int id = 0;
    int direction = 0;
    int distance = 0;
    int speed = 0;
    bool wait = false;
    bool syncWait = false;  // starts together with the next move that waits
    COMMAND_FIELDS(EventMove, id, direction, distance, speed, wait, syncWait)
};

struct EventDirection {
    int id = 0;
    int direction = 0;  // twice the Direction
    COMMAND_FIELDS(EventDirection, id, direction)
};

struct EventDirectionLock {
    int id = 0;
    COMMAND_FIELDS(EventDirectionLock, id)
};

struct EventDirectionUnlock {
    int id = 0;
    COMMAND_FIELDS(EventDirectionUnlock, id)
};

struct EventLook {
    int id = 0;
    COMMAND_FIELDS(EventLook, id)
};

struct EventVisible {
    int id = 0;
    COMMAND_FIELDS(EventVisible, id)
};

struct EventInvisible {
    int id = 0;
    COMMAND_FIELDS(EventInvisible, id)
};

struct EventGhostShow {
    int eventId = 0;
    int imageId = 0;
    std::string direction;
    COMMAND_FIELDS(EventGhostShow, eventId, imageId, direction)
};

struct EventGhostHide {
    int eventId = 0;
    COMMAND_FIELDS(EventGhostHide, eventId)
};

struct GhostAnimation {
    int id = 0;
    bool wait = true;
    COMMAND_FIELDS(GhostAnimation, id, wait)
};

struct EventEmotion {
    int eventId = 0;
    int emotion = 0;
    COMMAND_FIELDS(EventEmotion, eventId, emotion)
};

struct DelEmotion {
    COMMAND_FIELDS(DelEmotion)
};

struct EventBlink {
    int eventId = 0;
    double time = 0;
    COMMAND_FIELDS(EventBlink, eventId, time)
};

struct EventVibration {
    int eventId = 0;
    double strength = 0;
    double time = 0.5;
    COMMAND_FIELDS(EventVibration, eventId, strength, time)
};

struct EventStep {
    int eventId = 0;
    int step = 0;  // 1 on, anything else off
    COMMAND_FIELDS(EventStep, eventId, step)
};

struct EventRotate {
    int eventId = 0;
    int rotate = 0;  // 0 upside down, 1 to the left, 2 to the right, anything else upright
    COMMAND_FIELDS(EventRotate, eventId, rotate)
};

struct EventJump {
    int eventId = 0;
    bool wait = false;
    COMMAND_FIELDS(EventJump, eventId, wait)
};

struct EventChangeImage {
    int id = 0;
    int imageId = 0;
    std::string direction;
    COMMAND_FIELDS(EventChangeImage, id, imageId, direction)
};

struct EventErase {
    COMMAND_FIELDS(EventErase)
};

/// The kinds of this file, as `All` (Command.h) lists them.
using CharacterCommands =
    List<EventMove, EventDirection, EventDirectionLock, EventDirectionUnlock, EventLook, EventVisible, EventInvisible,
         EventGhostShow, EventGhostHide, GhostAnimation, EventEmotion, DelEmotion, EventBlink, EventVibration,
         EventStep, EventRotate, EventJump, EventChangeImage, EventErase>;

}  // namespace game::cmd
