/*
 * Turns picture files below art/images/ into PNGs. planImages makes one job for each source it
 * picks, and that job, when run, draws the file's pictures, writes each one and gathers them on
 * one contact sheet.
 */
#include "bake/image/ImageStep.h"

#include "bake/picture/ContactSheet.h"
#include "bake/picture/PictureFolder.h"

namespace bake {
namespace {

const std::string IMAGES_FOLDER = "art/images/";

/// `source` is a path below the images folder.
void bakeImages(JobContext& job, const std::string& source) {
    PictureFolder file(job);
    file.addFile(IMAGES_FOLDER + source);
    const std::vector<Picture> pictures = file.drawAll();

    // Only the first folder is kept: a source "ui/map/a" writes below "ui/", and one with no slash
    // writes without a folder.
    const std::size_t slash = source.find('/');
    const std::string outputFolder = slash == std::string::npos ? "" : source.substr(0, slash + 1);
    for (const Picture& picture : pictures) {
        job.write(outputFolder + picture.name + ".png", picture.bitmap.encodePng());
    }
    job.writeSheet("images/" + source + ".png", contactSheet(pictures));
}

}  // namespace

std::vector<Job> planImages(Sources& sources) {
    std::vector<Job> jobs;
    for (const std::string& path : sources.list(IMAGES_FOLDER)) {
        // A stem that begins with an underscore gets no job.
        if (PictureFolder::isPictureFile(path) && !stemOf(path).starts_with('_')) {
            const std::string source = path.substr(IMAGES_FOLDER.size());
            jobs.push_back({source, [source](JobContext& job) { bakeImages(job, source); }});
        }
    }
    return jobs;
}

}  // namespace bake
