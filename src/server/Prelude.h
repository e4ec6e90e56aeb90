#pragma once

#include "platform/core/Json.h"
#include "platform/io/Files.h"
#include "platform/net/HttpMessage.h"

namespace server {
using namespace platform;
}
