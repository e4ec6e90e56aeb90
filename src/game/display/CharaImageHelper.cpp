/*
 * Turns an image index into a rectangle of the creature sheet, and that into textures and
 * ready-made images. Every picture goes through createImageRect, which first translates the
 * special indexes from 10000 up into ordinary cells. A separate table leads from a figure to its
 * ghost.
 */
#include "game/display/CharaImageHelper.h"

#include "game/assets/CommonAssets.h"
#include "game/model/job/Job.h"
#include "game/model/job/ZukanHelper.h"

namespace game {

namespace {

struct SharedCell {
    int cell;
    int row;
    // When false, the caller's frame offset still applies, so the figure can step; when true, the
    // second frame shows whatever the caller asks for.
    bool isSecondFrame = false;
};

/// In the order of the special image indexes.
constexpr auto SHARED_CELLS = [] {
    using namespace Direction;
    // Entries are found by position, so a new special index needs its entry at the same place here
    // as in the enum.
    return std::to_array<SharedCell>({
        {156, UP, true}, {84, RIGHT},  {84, UP, true}, {84, RIGHT, true}, {84, DOWN, true}, {133, UP},
        {135, RIGHT},    {135, UP},    {135, LEFT},    {134, DOWN},       {133, LEFT},      {134, RIGHT},
        {134, LEFT},     {133, DOWN},  {133, RIGHT},   {132, DOWN},       {132, RIGHT},     {132, UP},
        {132, LEFT},     {131, RIGHT}, {131, DOWN},    {134, UP},         {135, DOWN},
    });
}();

constexpr std::pair<int, double> NORMAL_TO_GHOST[] = {
    {0, 107.5},  {1, 106},   {2, 108},     {3, 108.5},  {4, 109},     {5, 109.5},  {6, 110},    {7, 110.5},
    {8, 111},    {9, 111.5}, {10, 112},    {11, 112.5}, {13, 113},    {18, 113.5}, {19, 117},   {20, 117.5},
    {21, 120.5}, {25, 121},  {26, 121.5},  {27, 122},   {28, 122.5},  {29, 125},   {30, 125.5}, {31, 123},
    {32, 123.5}, {33, 124},  {34, 124.5},  {68, 114},   {69, 114.5},  {70, 115},   {96, 116.5}, {97, 116},
    {98, 115.5}, {102, 118}, {149, 119.5}, {150, 119},  {151, 118.5}, {152, 120},  {164, 126},
};

}  // namespace

Rectangle CharaImageHelper::createImageRect(int imageIndex, int direction, int frameOffset, int sourceHeight) {
    constexpr int COLUMNS = 19;
    constexpr int FIGURE = 12;
    constexpr int PITCH = FIGURE + 1;

    // The caller's direction is dropped for these, because the row is part of the figure's
    // identity. Index 10001 becomes cell 84, row RIGHT. The cells in the table are ordinary
    // indexes, so the call goes only one level deep.
    if (imageIndex >= TOWN_IMAGE_INDEX && imageIndex <= KEMUKUJARA_IMAGE_INDEX) {
        const SharedCell& shared = SHARED_CELLS[imageIndex - TOWN_IMAGE_INDEX];
        return createImageRect(shared.cell, shared.row, shared.isSecondFrame ? SECOND_FRAME : frameOffset,
                               sourceHeight);
    }
    // A cell is two figures wide and four directions high. Index 20 is in column 1 of the second
    // band, so its first frame has x = 26 and its second x = 39, while y = 13 * (4 + direction).
    const int x = 2 * PITCH * (imageIndex % COLUMNS) + (frameOffset == SECOND_FRAME ? PITCH : frameOffset);
    const int y = PITCH * (4 * (imageIndex / COLUMNS) + direction);
    // A source height of 12 gives 6 rows, the upper half of the figure; an odd height loses its
    // last pixel.
    const int rows = sourceHeight == FULL_HEIGHT ? FIGURE : sourceHeight / 2;
    return {x + 0.5, y + 0.5, FIGURE, static_cast<double>(rows)};
}

TexturePtr CharaImageHelper::createTexture(int imageIndex, int direction, int frameOffset, int sourceHeight) {
    return nonNullTexture(CommonAssets::instance()->charaVelquinTexture())
        ->subTexture(createImageRect(imageIndex, direction, frameOffset, sourceHeight));
}

Ref<Image> CharaImageHelper::createCharacterImage(int imageIndex, int direction, int frameOffset, int sourceHeight) {
    const auto image = make<Image>(createTexture(imageIndex, direction, frameOffset, sourceHeight));
    image->setSmoothing(TextureSmoothing::NONE);
    image->setScale(2);
    return image;
}

std::vector<Ref<Image>> CharaImageHelper::createCharacterImages(const std::vector<const Job*>& jobs,
                                                                bool darkenLocked) {
    std::vector<Ref<Image>> images;
    for (const Job* job : jobs) {
        images.push_back(createCharacterImage(job->imageIndex));
        if (darkenLocked && ZukanHelper::isLocked(job)) images.back()->setColor(LOCKED_COLOR);
    }
    return images;
}

double CharaImageHelper::normalToGhostImage(int imageIndex) {
    // Index 0 gives 107.5, which means cell 107 drawn at the second frame offset.
    for (const auto& [normal, ghost] : NORMAL_TO_GHOST)
        if (normal == imageIndex) return ghost;
    return -1;
}

}  // namespace game
