#pragma once

#include <array>
#include <string>

#include "game/display/map/objects/MapObject.h"
#include "game/model/event/Direction.h"
#include "orvel/animation/OJuggler.h"
#include "platform/display/Image.h"

namespace game {

/// Where a figure begins on the character sheet, the object sheet or a tile set. It spans two columns, its steps, and
/// four rows, its directions.
struct SheetCell {
    static constexpr int FIGURES_PER_ROW = 19;
    static constexpr int FIGURES_PER_TILE_SET_ROW = 21;

    TexturePtr sheet;
    int column = 0;
    int row = 0;

    static SheetCell onCharacterSheet(int column, int row);
    static SheetCell ofImage(TexturePtr sheet, int imageIndex, int figuresPerRow = FIGURES_PER_ROW);

    /// The picture that many columns and rows further, one tile large; null outside the sheet.
    Ref<Image> getImage(int columnOffset = 0, int rowOffset = 0) const;
    /// Whether a sheet as large as a picture of the install may be would hold the whole figure: one that no sheet
    /// could hold was never drawn.
    bool fitsAnySheet() const;
};

/// A map object with two steps in each of four directions. Its bounds are one tile, whatever floats about it.
class Character : public MapObject {
public:
    static constexpr int STEPS = 2;
    /// By direction, then step; a null picture shows nothing.
    using Frames = std::array<std::array<Ref<Image>, STEPS>, Direction::ALL.size()>;

    static Frames framesAt(const SheetCell& cell);
    /// By a job's image index; some of those share their cell with others.
    static Frames framesOfFigure(int imageIndex);

    /// The direction holds even for one that is fixed.
    explicit Character(Frames frames, bool isFixed = false, int direction = Direction::LEFT);
    explicit Character(const SheetCell& cell, bool isFixed = false, int direction = Direction::LEFT)
        : Character(framesAt(cell), isFixed, direction) {}

    int direction() const { return _direction; }
    /// Ignored while it is fixed, and for NONE.
    void setDirection(int direction);
    /// Turns along the longer axis towards the other; on a tie sideways.
    void look(const MapObject* other);

    /// Null when it shows nothing.
    virtual Image* currentImage() const;
    /// The new pictures appear with the next step or turn.
    void changeAnimation(Frames frames) { _frames = std::move(frames); }

    /// As event files write it, such as "DOWN1".
    std::string toEventDirection() const;
    /// Writes its tile and facing into its event, if it has one.
    void storeEventPosition();

    /// It floats and shimmers from now on, or with `fadeInWhenAppear` rises into its place once.
    void startGhost(OJuggler* clock);
    /// The figure of that cell of the character sheet floats behind it.
    void startBehindGhost(OJuggler* clock, int column, int row);
    void stopBehindGhost();

    double ghostOffsetY() const { return _ghostOffsetY; }
    void setGhostOffsetY(double offset);
    double behindGhostOffsetY() const { return _behindGhostOffsetY; }
    void setBehindGhostOffsetY(double offset);
    double behindGhostAlpha() const { return _behindGhostAlpha; }
    void setBehindGhostAlpha(double alpha);

    /// It never turns.
    bool fixed = false;
    bool fadeInWhenAppear = false;
    /// The follower that is the companion.
    bool isPiruke = false;

protected:
    void setUp() override { update(); }
    void update() override;
    Rectangle contentBounds(const Matrix& matrix) const override;

private:
    void draw(Image* image, double offsetY, double alpha);

    Frames _frames;
    int _direction = Direction::LEFT;
    double _ghostOffsetY = 0;
    std::array<Ref<Image>, Direction::ALL.size()> _behindGhost;
    double _behindGhostOffsetY = 0;
    double _behindGhostAlpha = 1;
    Ref<OTween> _behindGhostTween;
};

/// The figure of an event without a picture.
class EmptyCharacter : public Character {
public:
    EmptyCharacter() : Character(Frames{}, true) {}

    TileRect hitArea() const override { return {posX, posY, 0, 0}; }
};

}  // namespace game
