#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

namespace platform {

/// The run's one source of chance. The same seed gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _engine(seed) {}

    void seed(std::uint64_t seed) { _engine.seed(seed); }
    /// Uniform in [0, 1).
    double next() {
        if (_fixed.empty()) return static_cast<double>(_engine() >> 11) * 0x1p-53;
        const double draw = _fixed.front();
        _fixed.pop_front();
        return draw;
    }
    /// Decides the next draws, for tests.
    void fix(std::initializer_list<double> draws) { _fixed.insert(_fixed.end(), draws); }

private:
    std::mt19937_64 _engine;
    std::deque<double> _fixed;
};

}  // namespace platform
