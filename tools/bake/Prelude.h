#pragma once

namespace platform {}

namespace bake {
using namespace platform;
}
