/*
 * Plans one job for each atlas named in the .def lists, and draws, packs and writes that atlas
 * when its job runs. Planning uses just the names; the job parses the lists again through its own
 * context to get the frames. Pictures come from the atlas's own folder or else the shared one, and
 * the packed image, its XML and a contact sheet are made from the same drawn pictures.
 */
#include "bake/atlas/AtlasStep.h"

#include "bake/picture/ContactSheet.h"
#include "bake/picture/PackedAtlas.h"
#include "bake/picture/PictureFolder.h"

#include <regex>

namespace bake {
namespace {

const std::string ATLASES_FOLDER = "art/atlases/";
constexpr std::string_view FRAME_NUMBER = "0000";

struct ListedFrame {
    std::string name;
    Place place;

    // The first frame of an animation may be listed with its number while its picture goes
    // without: "walk0000" is drawn from "walk", but "walk0001" from "walk0001".
    std::string pictureName() const {
        return name.ends_with(FRAME_NUMBER) ? name.substr(0, name.size() - FRAME_NUMBER.size()) : name;
    }
};

/// The frames of every atlas, from the lists that the atlas classes are compiled from.
std::map<std::string, std::vector<ListedFrame>> readAtlasList(Sources& sources) {
    const std::regex atlasLine(R"(ATLAS\(Atlas_(\w+).*)");
    const std::regex frameLine(R"(FRAME\((\w+)\).*)");

    std::vector<SourceLine> lines;
    for (const std::string& list : sources.list("art/atlases", ".def")) {
        std::ranges::copy(sources.lines(list), std::back_inserter(lines));
    }

    std::map<std::string, std::vector<ListedFrame>> atlases;
    // Null outside an atlas, so that a FRAME line there falls through to the error. The pointer
    // stays good while atlases are added, as a std::map does not move its elements.
    std::vector<ListedFrame>* frames = nullptr;
    for (const SourceLine& line : lines) {
        std::smatch match;
        if (std::regex_match(line.text, match, atlasLine)) {
            frames = &atlases[match[1]];
        } else if (frames && std::regex_match(line.text, match, frameLine)) {
            frames->push_back({match[1], line.place});
        } else if (line.text == "END_ATLAS") {
            frames = nullptr;
        } else if (!line.text.empty() && !line.text.starts_with("//")) {
            throw ContentError(line.place, "expected ATLAS(...), then one FRAME(...) a line, then END_ATLAS");
        }
    }
    return atlases;
}

std::vector<Picture> drawFrames(Sources& sources, const std::string& atlas) {
    PictureFolder own(sources);
    own.addFolder(ATLASES_FOLDER + atlas);
    std::optional<PictureFolder> shared;

    std::vector<Picture> pictures;
    for (const auto atlases = readAtlasList(sources); const ListedFrame& frame : atlases.at(atlas)) {
        const bool isOwn = own.contains(frame.pictureName());
        // The atlas's own picture wins over a shared one of the same name. The shared folder is
        // opened at the first frame that needs it, and not at all for an atlas that has every
        // picture itself.
        if (!isOwn && !shared) {
            shared.emplace(sources).addFolder(ATLASES_FOLDER + "shared");
        }
        pictures.push_back((isOwn ? own : *shared).draw(frame.pictureName(), frame.place));
        // The picture was asked for without its "0000", but the atlas must list it under the full
        // frame name.
        pictures.back().name = frame.name;
    }
    return pictures;
}

void bakeAtlas(JobContext& job, const std::string& name) {
    const std::vector<Picture> pictures = drawFrames(job, name);
    const PackedAtlas atlas = packAtlas(name, pictures);
    job.write("img/" + name + ".png", atlas.image.encodePng());
    job.write("img/" + name + ".xml", atlas.xml);
    job.writeSheet("atlases/" + name + ".png", contactSheet(pictures));
}

}  // namespace

std::vector<Job> planAtlases(Sources& sources) {
    std::vector<Job> jobs;
    for (const auto& [name, frames] : readAtlasList(sources)) {
        // The name is captured by value because the job runs after this function's list of atlases
        // is gone.
        jobs.push_back({name, [name](JobContext& job) { bakeAtlas(job, name); }});
    }
    return jobs;
}

}  // namespace bake
