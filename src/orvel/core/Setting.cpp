/*
 * Fills an application record with just the setting's id and name.
 */
#include "orvel/core/Setting.h"

#include "orvel/wobbix/model/Application.h"

namespace orvel {

Application Setting::defaultApplication() const {
    return {.id = id, .name = name};
}

}  // namespace orvel
