/*
 * Maps the share of time passed between two keys to the share of the change made, and finds such
 * curves by name. The helpers hold the curves; `ease` picks one and mirrors it for the other
 * direction.
 */
#include "platform/anim/Easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace platform {
namespace {

double cubicCurve(double t) {
    return t * t * t;
}

// Dips below 0 before it rises: at 0.5 it gives about -0.088.
double backCurve(double t) {
    constexpr double OVERSHOOT = 1.70158;  // ten percent
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

// Swings that double in size with every tenth of the way. At 0 it is still about -0.0005, which
// `ease` hides by its fixed ends.
double elasticCurve(double t) {
    constexpr double PERIOD = 0.3;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi / PERIOD);
}

/// A fall and three rebounds, each half as long as the last.
double bounceCurve(double t) {
    // The fall takes 1 and the rebounds 1, 0.5 and 0.25, together 2.75. Each arc is 1 at its
    // edges, so they join without a jump; the first rebound goes back to 0.75.
    const double time = t * 2.75;
    const auto arc = [time](double middle, double halfWidth) {
        return (time - middle) * (time - middle) + 1 - halfWidth * halfWidth;
    };
    if (time < 1) return arc(0, 1);
    if (time < 2) return arc(1.5, 0.5);
    return time < 2.5 ? arc(2.25, 0.25) : arc(2.625, 0.125);
}

}  // namespace

double ease(Easing easing, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (easing) {
        case Easing::LINEAR: break;
        case Easing::EASE_IN: return cubicCurve(t);
        case Easing::EASE_OUT: return 1 - cubicCurve(1 - t);
        case Easing::EASE_IN_OUT: return t < 0.5 ? cubicCurve(2 * t) / 2 : 1 - cubicCurve(2 - 2 * t) / 2;
        case Easing::EASE_IN_BACK: return backCurve(t);
        case Easing::EASE_OUT_BACK: return 1 - backCurve(1 - t);
        case Easing::EASE_IN_ELASTIC: return elasticCurve(t);
        case Easing::EASE_OUT_ELASTIC: return 1 - elasticCurve(1 - t);
        case Easing::EASE_OUT_BOUNCE: return bounceCurve(t);
    }
    return t;
}

// Names must match exactly. "hold" is not among them, so `readEasing` deals with it beforehand.
std::optional<Easing> easingNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Easing> NAMES[] = {
        {"linear", Easing::LINEAR},
        {"easeIn", Easing::EASE_IN},
        {"easeOut", Easing::EASE_OUT},
        {"easeInOut", Easing::EASE_IN_OUT},
        {"easeInBack", Easing::EASE_IN_BACK},
        {"easeOutBack", Easing::EASE_OUT_BACK},
        {"easeInElastic", Easing::EASE_IN_ELASTIC},
        {"easeOutElastic", Easing::EASE_OUT_ELASTIC},
        {"easeOutBounce", Easing::EASE_OUT_BOUNCE},
    };
    for (const auto& [known, easing] : NAMES)
        if (known == name) return easing;
    return std::nullopt;
}

}  // namespace platform
