#pragma once

#include "bake/figures/Drawings.h"

namespace bake {

/// A figure put together from layers, in four directions and two steps.
class Figure {
public:
    static constexpr int STEPS = 2;

    /// `motion` says how the second step follows from the first; `layers` name drawings, from the bottom up.
    Figure(const Drawings& drawings, const std::string& motion, std::span<const std::string> layers,
           const SourceLine& line);

    Bitmap frame(int direction, int step) const;

private:
    enum class View { FRONT, SIDE, BACK };
    struct Family;
    struct Layer {
        const Family* family;
        Bitmap drawing;
    };

    static const Family& familyOf(const std::string& drawingName);
    static Bitmap placed(const Layer& layer, View view, int step);
    void readMotion(const std::string& motion, const SourceLine& line);
    Bitmap stacked(View view, int step) const;
    Bitmap moved(const Bitmap& rest) const;

    std::vector<Layer> _layers;
    /// In the second step, what is above this row sinks onto it; the rows from the other one on are mirrored.
    int _dipRow = 0;
    int _mirrorRow = DRAWN_SIDE;
    bool _floats = false;
};

}  // namespace bake
