#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "drive/Prelude.h"
#include "platform/display/texture/PictureDecoder.h"

namespace drive {

/// The processor time of every frame of a run, to weigh against the budgets in docs/performance.md.
class FrameTimes {
public:
    /// In seconds; `scene` is asked for only when the frame is among the slowest.
    void add(double update, double batching, const std::function<std::string()>& scene);
    /// What the run's decoding threads did meanwhile.
    void addDecoding(const PictureDecoder::Statistics& statistics) { _decoding.add(statistics); }
    /// Percentiles and maxima in milliseconds, the slowest frames, and the peak resident memory of the process.
    std::string report() const;

private:
    struct Slow {
        double milliseconds = 0;
        std::size_t frame = 0;
        std::string scene;
    };

    std::vector<float> _updates;
    std::vector<float> _batchings;
    std::vector<Slow> _slowest;
    /// Of the frames over the budget, how many each scene had.
    std::map<std::string, int> _overBudget;
    PictureDecoder::Statistics _decoding;
};

}  // namespace drive
