#pragma once

#include "game/scenes/developer/DebugScene.h"

/// The pages that the root of the developer menu leads to.
namespace game::DebugPages {

// ---- RecordPages.cpp

DebugRows globalFlags();
/// Only while a map is in play.
DebugRows localFlags();
DebugRows members();
DebugRows addHitogata();
DebugRows handOver();
/// Asks the server first.
Future<> openSnapshots();

// ---- GoodsPages.cpp

DebugRows treasureBoxes();
void openDailySales();

// ---- ServicePages.cpp

DebugRows appLovinVideo();
DebugRows admobVideo();
DebugRows share();
DebugRows notifications();
DebugRows achievements();

}  // namespace game::DebugPages
