#pragma once

#include "platform/core/Numbers.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/core/Signal.h"

// Each layer sees the names of those below it.
namespace orvel {
using namespace platform;
}
