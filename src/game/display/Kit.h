#pragma once

// What nearly every screen is written with, for its source file to include in one line.

#include "game/model/Prelude.h"
#include "game/util/ScreenResolutionUtil.h"
#include "kestrun/Kestrun.h"
#include "kestrun/display/Toast.h"
#include "kestrun/display/button/CancelButton.h"
#include "kestrun/display/button/ImageButton.h"
#include "kestrun/display/button/SpriteButtonES.h"
#include "kestrun/display/button/TransparentTouchQuad.h"
#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "kestrun/display/util/QuadUtil.h"
#include "kestrun/display/util/TextFieldBuilder.h"
#include "orvel/core/Orvel.h"
#include "platform/display/SlicedImage.h"
