#pragma once

namespace platform {

/// The motion along one axis of a scroller: dragged, thrown, springing back from beyond an end, or gliding to a goal.
class ScrollAxis {
public:
    double position() const { return _position; }
    double maximum() const { return _maximum; }
    bool isMoving() const { return _motion != Motion::AT_REST; }
    /// Thrown, and still too fast to aim at.
    bool isFlying() const;

    /// A position at rest stays within 0 and the maximum.
    void setMaximum(double maximum);
    void jumpTo(double position);
    /// Moves smoothly; further calls add up.
    void glideBy(double distance);

    /// The finger came down, which stops any motion.
    void grab();
    /// The finger's whole way since `grab`, towards the end of the content. Beyond an end the content follows at half
    /// the pace.
    void dragTo(double distance);
    void release();
    void advance(double seconds);

private:
    enum class Motion { AT_REST, HELD, THROWN, GLIDING };

    double withinEnds(double position) const;
    void coast(double seconds);
    void glide(double seconds);

    Motion _motion = Motion::AT_REST;
    double _position = 0;
    double _maximum = 0;
    /// Where the finger grabbed, or where a glide leads.
    double _anchor = 0;
    double _previousPosition = 0;
    /// Units a second.
    double _velocity = 0;
};

}  // namespace platform
