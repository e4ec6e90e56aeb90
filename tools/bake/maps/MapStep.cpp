/*
 * Plans the jobs that bake the maps: one for each field map, and one each for the world, its
 * picture and the rules of the campaign. Every job makes a catalogue of its own from its context,
 * so the jobs share no state here and the world is compiled anew wherever it is needed.
 */
#include "bake/maps/MapStep.h"

#include "bake/maps/Campaign.h"
#include "bake/maps/MapCompiler.h"
#include "bake/maps/MapPicture.h"
#include "game/model/event/MapEventUtil.h"

namespace bake {
namespace {

// Writes the pair of files that make up a map: its events as JSON and its ground as TMX, the
// latter under the layout name that the event names.
void writeMap(JobContext& job, const CompiledMap& map) {
    job.write("_event/" + map.file(), writeJson(Json::parse(game::MapEventUtil::toJson(*map.event))));
    job.write("_tmx/" + map.event->info.layout, map.grid.tmx());
}

void bakeFieldMap(JobContext& job, const std::string& path) {
    Catalogue catalogue(job);
    // The picture must be drawn with the catalogue that compiled the map, because landmarks point
    // into its figure entries.
    const CompiledMap map = compileFieldMap(catalogue, path);
    writeMap(job, map);
    job.writeSheet("maps/" + stemOf(path) + ".png", drawMapPicture(map, catalogue).encodePng());
}

void bakeWorld(JobContext& job) {
    Catalogue catalogue(job);
    const Campaign campaign(catalogue);
    writeMap(job, campaign.world());
    job.write("_master/eventIndex.json", writeJson(campaign.eventIndex()));
}

void drawWorld(JobContext& job) {
    Catalogue catalogue(job);
    job.writeSheet("maps/world.png", drawMapPicture(compileWorldMap(catalogue), catalogue).encodePng());
}

/// A job of its own, so that a map can be looked at and played while it is still unfinished.
void checkCampaign(JobContext& job) {
    Catalogue catalogue(job);
    Campaign(catalogue).check();
}

}  // namespace

std::vector<Job> planMaps(Sources& sources) {
    std::vector<Job> jobs = {{"world", bakeWorld}, {"world-picture", drawWorld}, {"rules", checkCampaign}};
    for (const std::string& path : fieldMapPaths(sources)) {
        // The path is captured by value, since the job runs after the loop's reference is gone.
        jobs.push_back({stemOf(path), [path](JobContext& job) { bakeFieldMap(job, path); }});
    }
    return jobs;
}

}  // namespace bake
