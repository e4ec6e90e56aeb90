#pragma once

#include "orvel/Prelude.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace orvel {

// The framework's names for display objects with `signals()`, which every one of the platform's has.
using SSprite = Sprite;
using SQuad = Quad;
using SImage = Image;
using STextField = TextField;

}  // namespace orvel
