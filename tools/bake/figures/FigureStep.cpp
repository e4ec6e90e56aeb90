/*
 * Plans one job for the creatures and one for the objects. Each reads its table, draws the figures
 * once, and uses them both for the image that the game loads and for two contact sheets: portraits
 * from the front and walks in all directions.
 */
#include "bake/figures/FigureStep.h"

#include "bake/figures/FigureSheet.h"
#include "bake/picture/ContactSheet.h"
#include "game/model/event/Direction.h"

namespace bake {
namespace {

constexpr int PORTRAIT_ZOOM = 8;
constexpr int WALK_ZOOM = 4;

/// Both steps of every direction.
Bitmap walkOf(const Figure& figure) {
    // One pixel more than a frame, so that neighbours do not touch. Directions run across here and
    // steps down, the other way round than in the baked sheet.
    constexpr int PITCH = DRAWN_SIDE + 1;
    Bitmap walk(PITCH * game::Direction::ALL.size(), PITCH * Figure::STEPS);
    for (const int direction : game::Direction::ALL) {
        for (int step = 0; step < Figure::STEPS; ++step) {
            walk.draw(figure.frame(direction, step), direction * PITCH, step * PITCH);
        }
    }
    return walk;
}

void bakeSheet(JobContext& job, const FigureSheet& sheet, const std::string& name, const std::string& output) {
    const std::vector<Figure> figures = sheet.drawFigures();
    job.write(output, sheet.draw(figures).encodePng());

    std::vector<Picture> portraits;
    std::vector<Picture> walks;
    for (std::size_t index = 0; index < figures.size(); ++index) {
        // Figures come in the order of the entries, so one index serves both.
        const SheetEntry& entry = sheet.entries()[index];
        portraits.push_back({entry.name, figures[index].frame(game::Direction::DOWN, 0)});
        // A figure confined to one direction is left out of the walks.
        if (!entry.direction) {
            walks.push_back({fmt::format("{} {}", entry.cell, entry.name), walkOf(figures[index])});
        }
    }
    job.writeSheet("figures/" + name + ".png", contactSheet(portraits, PORTRAIT_ZOOM));
    job.writeSheet("figures/" + name + "_walking.png", contactSheet(walks, WALK_ZOOM));
}

}  // namespace

std::vector<Job> planFigures(Sources&) {
    // The tables are read when the jobs run, not while planning.
    return {
        {"creatures",
         [](JobContext& job) { bakeSheet(job, FigureSheet::creatures(job), "creatures", "img/chara_velquin.png"); }},
        {"objects", [](JobContext& job) { bakeSheet(job, FigureSheet::objects(job), "objects", "img/obj.png"); }},
    };
}

}  // namespace bake
