/*
 * Draws gauges and the bevelled tracks behind them. A gauge and its frame are separate siblings,
 * and `seat` lines up their centres.
 */
#include "game/view/ui/Gauges.h"

namespace game {

Gauge::Gauge(double width, double height, GaugeColors colors, double max, double current)
    : QuadBatchMeter(0, max, current),
      quad_レイヤー1($gradation(width, height, colors.top, colors.bottom).get()),
      quad_レイヤー2($quad(width, 1, 0xFFFFFF).alpha(127.0 / 255).untouchable().get()) {
    setTouchable(false);
}

void Gauge::initView() {
    addQuad(quad_レイヤー1);
    addQuad(quad_レイヤー2);
}

GaugeFrame::GaugeFrame(double width, double height) {
    // Each layer leaves a 1 unit edge of those below: border3 shows at the right and bottom,
    // border2 at the top and left. A 134 by 12 frame ends with a 130 by 8 track at (2, 2).
    quad_guage_border3 = $quad(width, height, 0x484848).untouchable().addTo(this);
    quad_guage_border2 = $quad(width - 1, height - 1, 0x303130).untouchable().addTo(this);
    quad_guage_border1 = $quad(width - 2, height - 2, 0x000000).pos(1, 1).untouchable().addTo(this);
    quad_guage_bg = $gradation(width - 4, height - 4, 0x3C3D3C, 0x212121).pos(2, 2).addTo(this);
}

void GaugeFrame::seat(Gauge* gauge) const {
    // Only positions are added, so a frame that moves later has to seat its gauge again. With a
    // 134 by 12 frame at (10, 20) the middle is (77, 26), and a 130 by 8 gauge goes to (12, 22).
    const Point middle = position() + quad_guage_bg->bounds().center();
    gauge->setPosition(middle - gauge->quad_レイヤー1->bounds().center());
}

MemberExpGuageBg::MemberExpGuageBg() : GaugeFrame(70, 12) {
    $(quad_guage_border3).color(0xFFFFFF).y(10);
    $(quad_guage_border2).color(0x999999).rect(0, 11, 70, 11);
    quad_guage_border1->setY(11);
    quad_guage_bg->setY(12);
    $label("EXP", 30, 14, 9).addTo(this)->setPosition(-0.5, -3);
}

}  // namespace game
