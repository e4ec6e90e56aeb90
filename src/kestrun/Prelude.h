#pragma once

#include "orvel/Prelude.h"

namespace kestrun {
using namespace orvel;
}
