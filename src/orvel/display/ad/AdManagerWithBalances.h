#pragma once

#include "orvel/Prelude.h"
#include "orvel/wobbix/model/RecordsFwd.h"

namespace orvel {

/// Fills the banner strip: it tries the networks' banners by the server's weights, each once, then the house banner.
struct AdManagerWithBalances {
    AdManagerWithBalances() = delete;

    /// Off, show() does nothing.
    static bool& SHOW_AD();
    static bool isShowBanner();

    static void show();
    /// The next show() brings the same banner back.
    static void hide();
    static void refresh();
    static void showOrRefresh() { isShowBanner() ? refresh() : show(); }
    /// Takes the place of an earlier one.
    static void startAutoRefresh(double seconds);
    static void stopAutoRefresh();
    /// Adds this system's network banner to those that are still to be tried. Nothing before the first show().
    static void updateBalance(const AdRatio& ratio);
};

}  // namespace orvel
