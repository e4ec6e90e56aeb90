#pragma once

#include "kestrun/Prelude.h"

namespace game {
using namespace kestrun;
}
