/*
 * Plans a job for each *.fnt file, which passes the description on unchanged beside a blank
 * picture of one pixel.
 */
#include "bake/font/FontStep.h"

#include "platform/display/texture/Bitmap.h"
#include "platform/text/Font.h"

namespace bake {
namespace {

void bakeFont(JobContext& job, const std::string& path) {
    const std::string& description = job.read(path);
    const Bitmap blank(1, 1);
    // Parsed before anything is written, so a description on which this throws leaves no output.
    // The font itself is dropped.
    Font::parse(description, Texture::fromBitmap(blank), path);
    job.write("font/" + stemOf(path) + ".fnt", description);
    job.write("font/" + stemOf(path) + ".png", blank.encodePng());
}

}  // namespace

std::vector<Job> planFonts(Sources& sources) {
    std::vector<Job> jobs;
    for (const std::string& path : sources.list("fonts", ".fnt")) {
        jobs.push_back({stemOf(path), [path](JobContext& job) { bakeFont(job, path); }});
    }
    return jobs;
}

}  // namespace bake
