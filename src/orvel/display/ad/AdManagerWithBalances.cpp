/*
 * Keeps one banner in the strip and moves on to another when it fails. show() draws a banner from
 * a weighted pool, and the banner's signals then set the shared state in BannerStrip. A failure
 * discards the banner and, while one is still wanted, calls show() again, which draws the next.
 * Once the pool is empty, the house banner is drawn.
 */
#include "orvel/display/ad/AdManagerWithBalances.h"

#include "orvel/display/ad/AdSelfBanner.h"
#include "orvel/display/ad/AdmobBanner.h"
#include "orvel/util/WeightedRandomChoicer.h"
#include "orvel/wobbix/Wobbix.h"
#include "orvel/wobbix/model/Application.h"

namespace orvel {
namespace {

using BannerFactory = Ref<AdBanner> (*)();

template <class Banner>
Ref<AdBanner> createBanner() {
    return make<Banner>();
}

struct BannerStrip : Owner {
    static BannerStrip& current() { return single<BannerStrip>(); }

    void drawBanner() {
        // Removing each choice is what ends the retries: with one network banner in the pool, its
        // failure leaves a weight of 0, and the second draw gives the house banner.
        banner = pool->sumWeight() > 0 ? pool->choice(/*remove=*/true)() : createBanner<AdSelfBanner>();
        banner->sigSuccessReceiving.add(this, [this] { isShown = true; });
        banner->sigReshowBanner.add(this, [this] { isShown = true; });
        banner->sigFailureReceiving.add(this, &BannerStrip::replaceBanner);
    }
    // Both the flag and the banner have to be cleared before show(), which returns early for a
    // shown banner and draws only when there is none.
    void replaceBanner() {
        isShown = false;
        std::exchange(banner, nullptr)->dispose();
        if (isWanted) AdManagerWithBalances::show();
    }

    bool isEnabled = true;
    /// Between show() and hide(), whether or not an advert has arrived.
    bool isWanted = false;
    bool isShown = false;
    Ref<AdBanner> banner;
    /// None until the first show().
    std::optional<WeightedRandomChoicer<BannerFactory>> pool;
    Ref<DelayedCall> autoRefresh;
};

AdRatio storedRatio() {
    if ($w()) return $w()->application().ad.value_or(AdRatio());
    const Json weights = {{"adMob", 100}};
    return {.android = weights, .ios = weights};
}

}  // namespace

bool& AdManagerWithBalances::SHOW_AD() {
    return BannerStrip::current().isEnabled;
}

bool AdManagerWithBalances::isShowBanner() {
    return BannerStrip::current().isShown;
}

void AdManagerWithBalances::show() {
    BannerStrip& strip = BannerStrip::current();
    if (!strip.isEnabled) return;
    if (!strip.pool) {
        // The pool has to exist first, because updateBalance() does nothing without one.
        strip.pool.emplace();
        updateBalance(storedRatio());
    }
    // Set before the banner is asked to show, since it may fail within that very call, and
    // replaceBanner() goes on only if an advert is wanted.
    strip.isWanted = true;
    if (strip.isShown) return;
    if (!strip.banner) strip.drawBanner();
    strip.banner->show();
}

void AdManagerWithBalances::hide() {
    BannerStrip& strip = BannerStrip::current();
    strip.isWanted = false;
    if (strip.banner) strip.banner->hide();
    strip.isShown = false;
}

void AdManagerWithBalances::refresh() {
    BannerStrip& strip = BannerStrip::current();
    if (strip.banner && strip.isShown && !strip.banner->refresh()) strip.replaceBanner();
}

void AdManagerWithBalances::startAutoRefresh(double seconds) {
    stopAutoRefresh();
    BannerStrip& strip = BannerStrip::current();
    strip.autoRefresh = Runtime::current().juggler().repeatCall(&strip, seconds, &refresh);
}

void AdManagerWithBalances::stopAutoRefresh() {
    if (const auto call = std::exchange(BannerStrip::current().autoRefresh, nullptr)) call->cancel();
}

void AdManagerWithBalances::updateBalance(const AdRatio& ratio) {
    auto& pool = BannerStrip::current().pool;
    const int weight = AdRatio::weightOf(ratio.weightsOfThisSystem(), "adMob");
    if (!pool || weight == 0) return;
    // The pool holds factories, so no banner is made until one is drawn. Adding again after a draw
    // gives the network another try.
    pool->add(OsUtil::isIos() ? createBanner<AdmobBannerForIos> : createBanner<AdmobBannerForAndroid>, weight);
}

}  // namespace orvel
