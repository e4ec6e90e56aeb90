/*
 * Cuts a figure's pictures out of a sheet and draws the one for its direction and animation step.
 * SheetCell turns a position on the sheet into images, Character keeps them as frames by direction
 * and step, and update redraws the content from them. Whatever changes the direction, an offset or
 * the second ghost's alpha must call update to become visible. The ghost tweens work through such
 * setters, so they redraw as they run.
 */
#include "game/display/map/objects/Character.h"

#include "game/assets/CommonAssets.h"
#include "game/display/CharaImageHelper.h"
#include "game/display/map/Map.h"
#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "platform/display/texture/Bitmap.h"

namespace game {
namespace {

constexpr int FIGURE_ROWS = Direction::ALL.size();

// How a ghost floats.
constexpr double GHOST_ALPHA = 0.9;
constexpr double GHOST_FAINT_ALPHA = 0.7;
constexpr double GHOST_BOB_SECONDS = 1.5;
// Lifts the ghost behind the figure, and is also how far below its place an appearing ghost
// starts.
constexpr double GHOST_RISE = 18;

/// In units of the sheet's texture.
CommonAssets::FigureGrid gridOf(const TexturePtr& sheet) {
    if (sheet == CommonAssets::instance()->charaTexture()) return CommonAssets::CHARA_GRID;
    if (sheet == CommonAssets::instance()->objTexture()) return CommonAssets::OBJ_GRID;
    // Cell, pitch and margin: column 2 starts at 2 * 26 + 1 = 53 and is 24 wide.
    return {24, 26, 1};
}

}  // namespace

SheetCell SheetCell::onCharacterSheet(int column, int row) {
    return {CommonAssets::instance()->charaTexture(), column, row};
}

SheetCell SheetCell::ofImage(TexturePtr sheet, int imageIndex, int figuresPerRow) {
    // With 8 figures in a row, image 9 is the second figure of the second row: column STEPS, row
    // FIGURE_ROWS.
    return {std::move(sheet), imageIndex % figuresPerRow * Character::STEPS, imageIndex / figuresPerRow * FIGURE_ROWS};
}

Ref<Image> SheetCell::getImage(int columnOffset, int rowOffset) const {
    if (!sheet) return nullptr;
    const auto [cell, pitch, margin] = gridOf(sheet);
    const Rectangle region{(column + columnOffset) * pitch + margin, (row + rowOffset) * pitch + margin, cell, cell};
    // A cell beyond the sheet's edge gives null, which draw skips.
    if (!Rectangle{0, 0, sheet->width(), sheet->height()}.contains(region)) return nullptr;
    return $t(sheet->subTexture(region)).scale(Map::TILE_SIZE / cell).smoothing(TextureSmoothing::NONE).get();
}

bool SheetCell::fitsAnySheet() const {
    const auto [cell, pitch, margin] = gridOf(sheet);
    // Measures against the largest possible bitmap, not the present sheet, so it also works with
    // no sheet. A texture scale of 2 halves the units that fit.
    const double mostUnits = platform::Bitmap::MAX_SIDE / (sheet ? sheet->scale() : 1);
    const auto reaches = [&](int cells) { return cells * pitch + margin <= mostUnits; };
    return column >= 0 && row >= 0 && reaches(column + Character::STEPS) && reaches(row + FIGURE_ROWS);
}

Character::Frames Character::framesAt(const SheetCell& cell) {
    Frames frames;
    // The direction's number is the row offset, so the rows of a sheet must follow the order of
    // the Direction values.
    for (const int direction : Direction::ALL)
        for (int step = 0; step < STEPS; ++step) frames[direction][step] = cell.getImage(step, direction);
    return frames;
}

Character::Frames Character::framesOfFigure(int imageIndex) {
    if (imageIndex < CharaImageHelper::TOWN_IMAGE_INDEX || imageIndex > CharaImageHelper::KEMUKUJARA_IMAGE_INDEX)
        return framesAt(SheetCell::ofImage(CommonAssets::instance()->charaTexture(), imageIndex));

    // It has one row for all directions, and the sword's second column is the shield's.
    const bool hasSecondStep = imageIndex != CharaImageHelper::SWORD_IMAGE_INDEX;
    Frames frames;
    // All directions share the same two images, so such a figure looks alike whichever way it
    // turns.
    frames.fill({CharaImageHelper::createCharacterImage(imageIndex),
                 CharaImageHelper::createCharacterImage(imageIndex, Direction::DOWN,
                                                        hasSecondStep ? CharaImageHelper::SECOND_FRAME : 0)});
    return frames;
}

Character::Character(Frames frames, bool isFixed, int direction) : fixed(isFixed), _frames(std::move(frames)) {
    animationNum = STEPS;
    // Applies to a fixed character too, which setDirection will not turn later. A negative value
    // keeps the default direction.
    if (direction >= 0) _direction = direction % FIGURE_ROWS;
}

void Character::setDirection(int direction) {
    if (fixed || direction < 0) return;
    // The remainder keeps the value a valid index into the frames.
    _direction = direction % FIGURE_ROWS;
    update();
}

void Character::look(const MapObject* other) {
    const int dx = other->posX - posX;
    const int dy = other->posY - posY;
    // Another object at (2, -3) from here makes it look UP. Equal distances go sideways, and the
    // same tile gives RIGHT.
    if (std::abs(dx) < std::abs(dy))
        setDirection(dy >= 0 ? Direction::DOWN : Direction::UP);
    else
        setDirection(dx >= 0 ? Direction::RIGHT : Direction::LEFT);
}

Image* Character::currentImage() const {
    // The animation state may be negative, and the index must not be.
    return _frames[_direction][std::abs(animationState()) % STEPS];
}

std::string Character::toEventDirection() const {
    // Indexed by direction, so the order must match the Direction values. The step counts from 1:
    // facing DOWN in state 0 gives DOWN1.
    constexpr std::array NAMES{"LEFT", "UP", "RIGHT", "DOWN"};
    return fmt::format("{}{}", NAMES[_direction], animationState() % STEPS + 1);
}

void Character::storeEventPosition() {
    if (!event) return;
    event->x = posX;
    event->y = posY;
    event->direction = toEventDirection();
}

// ---- Ghosts

void Character::startGhost(OJuggler* clock) {
    if (fadeInWhenAppear) {
        const double restingY = y();
        // An appearing ghost moves as a whole and comes to rest. The other kind shifts only its
        // picture, so its own y stays free for steps.
        $(this).alpha(0).y(restingY + GHOST_RISE);
        clock->otween(this, 1.2, Easing::EASE_OUT).y(restingY).alpha(GHOST_ALPHA).play();
        return;
    }
    setGhostOffsetY(0);
    setAlpha(GHOST_ALPHA);
    clock->otween(this, GHOST_BOB_SECONDS)
        .alpha(GHOST_FAINT_ALPHA)
        .animate(&Character::ghostOffsetY, &Character::setGhostOffsetY, -4)
        .pingPong()
        .play();
}

void Character::startBehindGhost(OJuggler* clock, int column, int row) {
    // Disposes of a running tween first, or two of them would pull at the same offset and alpha.
    stopBehindGhost();
    // Rounds down to the figure's first row: with four rows to a figure, row 6 becomes 4.
    const auto cell = SheetCell::onCharacterSheet(column, row / FIGURE_ROWS * FIGURE_ROWS);
    for (const int direction : Direction::ALL) _behindGhost[direction] = cell.getImage(0, direction);
    // With GHOST_RISE taken off in update, the picture floats between -14 and -17.
    setBehindGhostOffsetY(4);
    setBehindGhostAlpha(GHOST_ALPHA);
    _behindGhostTween = &clock->otween(this, GHOST_BOB_SECONDS)
                             .animate(&Character::behindGhostAlpha, &Character::setBehindGhostAlpha, GHOST_FAINT_ALPHA)
                             .animate(&Character::behindGhostOffsetY, &Character::setBehindGhostOffsetY, 1)
                             .pingPong();
    _behindGhostTween->play();
}

void Character::stopBehindGhost() {
    _behindGhost = {};
    // The endless tween has to be disposed of here, or it would go on redrawing. The exchange lets
    // a second call pass without effect.
    if (const auto tween = std::exchange(_behindGhostTween, nullptr)) tween->dispose();
    update();
}

void Character::setGhostOffsetY(double offset) {
    _ghostOffsetY = offset;
    update();
}

void Character::setBehindGhostOffsetY(double offset) {
    _behindGhostOffsetY = offset;
    update();
}

void Character::setBehindGhostAlpha(double alpha) {
    _behindGhostAlpha = alpha;
    update();
}

// ---- Drawing

void Character::update() {
    reset();
    // Drawn first so that it lies beneath the figure.
    draw(_behindGhost[_direction], _behindGhostOffsetY - GHOST_RISE, _behindGhostAlpha);
    draw(currentImage(), _ghostOffsetY, 1);
}

void Character::draw(Image* image, double offsetY, double alpha) {
    if (!image) return;
    image->setY(offsetY);
    image->setAlpha(alpha);
    addImage(image);
}

Rectangle Character::contentBounds(const Matrix& matrix) const {
    // One tile whatever is drawn, so neither the bobbing nor a ghost above the figure changes the
    // bounds.
    return matrix.boundsOf(Map::getTileRect(0, 0));
}

}  // namespace game
