#pragma once

#include "game/view/ui/Pieces.h"
#include "kestrun/display/meter/QuadBatchMeter.h"

namespace game {

/// The colour tells the quantity.
struct GaugeColors {
    std::uint32_t top;
    std::uint32_t bottom;
};

namespace GaugeColor {
inline constexpr GaugeColors HP{0xFF6699, 0xFF3333};
inline constexpr GaugeColors SP{0x8989FC, 0x6633FF};
inline constexpr GaugeColors EXP{0xFFCC00, 0xFF6600};
inline constexpr GaugeColors MEMBER_EXP{0xFFBC5F, 0xFF6600};
inline constexpr GaugeColors STAMINA{0xCCFF33, 0x2C7E03};
inline constexpr GaugeColors HIGH_CLASS{0x995DE4, 0x6600CC};
}  // namespace GaugeColor

/// A bar with a highlight along its top. It takes no touches.
class Gauge : public QuadBatchMeter {
public:
    Gauge(double width, double height, GaugeColors colors, double max, double current);

    Ref<Quad> quad_レイヤー1;
    Ref<Quad> quad_レイヤー2;

protected:
    void initView() override;
};

template <int WIDTH, int HEIGHT, GaugeColors COLORS>
class SizedGauge : public Gauge {
public:
    SizedGauge(double max, double current) : Gauge(WIDTH, HEIGHT, COLORS, max, current) {}
};

using GuageMemberExp = SizedGauge<66, 8, GaugeColor::MEMBER_EXP>;
using PirukeSkillPointGuage = SizedGauge<78, 7, GaugeColor::EXP>;
using GuagePirukeSkillPointLong = SizedGauge<130, 8, GaugeColor::EXP>;
using GuageStamina = SizedGauge<130, 8, GaugeColor::STAMINA>;
using GuageRankExp = SizedGauge<130, 8, GaugeColor::HP>;
using NWGuageHp = SizedGauge<55, 12, GaugeColor::HP>;
using NWGuageSp = SizedGauge<55, 12, GaugeColor::SP>;
using NWLongGuageHp = SizedGauge<70, 12, GaugeColor::HP>;
using NWLongGuageSp = SizedGauge<70, 12, GaugeColor::SP>;
using NWGuageHpLong = SizedGauge<66, 12, GaugeColor::HP>;
using NWGuageSpLong = SizedGauge<66, 12, GaugeColor::SP>;
using GuageHighClassJob = SizedGauge<178, 10, GaugeColor::HIGH_CLASS>;
using GuageExpLong = SizedGauge<214, 13, GaugeColor::EXP>;

/// The bevelled track behind a gauge, which goes 2 units right of and below the frame's corner.
class GaugeFrame : public Sprite {
public:
    GaugeFrame(double width, double height);

    /// Puts a gauge, which has the same parent as this frame, in the middle of the track.
    void seat(Gauge* gauge) const;

    Ref<Quad> quad_guage_border3;
    Ref<Quad> quad_guage_border2;
    Ref<Quad> quad_guage_border1;
    Ref<Quad> quad_guage_bg;
};

template <int WIDTH, int HEIGHT>
class SizedGaugeFrame : public GaugeFrame {
public:
    SizedGaugeFrame() : GaugeFrame(WIDTH, HEIGHT) {}
};

using HeaderGuageBg = SizedGaugeFrame<134, 12>;
using HighClassJobGuageBg = SizedGaugeFrame<182, 14>;
using HpMpGuageBg = SizedGaugeFrame<60, 17>;
using HpMpGuageBg2 = SizedGaugeFrame<70, 16>;
using HpMpGuageBg3 = SizedGaugeFrame<74, 16>;
using SkillExpGuageBg = SizedGaugeFrame<204, 12>;

/// Labelled "EXP"; its track is at (2, 12).
class MemberExpGuageBg : public GaugeFrame {
public:
    MemberExpGuageBg();
};

/// Flat and translucent; its gauge lies exactly over it.
class PirukeSkillPointGuageBg : public Sprite {
public:
    const Ref<Quad> quad_guage_bg = $quad(78, 7, 0x424242).alpha(89.0 / 255).untouchable().addTo(this);
    const Ref<Quad> quad_guage_border1 = $quad(78, 1, 0xFFFFFF).alpha(63.0 / 255).untouchable().addTo(this);
};

}  // namespace game
