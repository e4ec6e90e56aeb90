#pragma once

#include "kestrun/Prelude.h"
#include "orvel/async/Future.h"
#include "platform/display/QuadBatch.h"

namespace kestrun {

/// A gauge: a subclass draws the full bar once, and it is scaled from its left edge to show a value.
class QuadBatchMeter : public QuadBatch {
public:
    /// For `refresh`: leaves that number as it is.
    static constexpr int KEEP = -1;

    /// A meter width of 0 stands for the width that `initView` draws.
    QuadBatchMeter(int meterWidth, double max, double current);

    void refresh(double current, double max = KEEP, int meterWidth = KEEP);
    Future<> refreshWithAnimation(double current, double seconds);

    int meterWidth() const { return _meterWidth; }
    double max() const { return _max; }
    double current() const { return _current; }

protected:
    /// Adds the quads of the full bar, from x = 0. It runs right after construction.
    virtual void initView() = 0;
    void setUp() override;

private:
    int barLength() const;

    int _meterWidth;
    double _max;
    double _current;
};

}  // namespace kestrun
