#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/anim/AnimBundle.h"
#include "platform/anim/AnimLayer.h"
#include "platform/core/Json.h"
#include "platform/display/texture/TextureAtlas.h"
#include "platform/io/Zip.h"

namespace platform {

/// Turns the files of an animation ZIP (docs/formats.md) into a bundle.
class AnimReader {
public:
    /// Reads the archive's description. This and `readTimelines` touch nothing of the run, and may run on any thread.
    AnimReader(ZipArchive archive, std::string fileName);

    /// Decodes the pictures and reads the timelines, all but their sounds; `read` does it when this has not been
    /// called. Touches nothing of the run either.
    void readTimelines();
    /// Makes the sounds, which belong to the run, and the bundle. Throws a FormatError that names the file and the
    /// timeline, layer and frame at fault.
    AnimBundlePtr read();

private:
    /// A sound of a timeline, made on the frame loop.
    struct SoundCue {
        AnimTimeline* timeline;
        std::size_t index;
        std::string name;
        std::vector<std::string> place;
    };

    void readAtlas(const std::string& name);
    FormatError placed(const std::exception& error);
    AnimTimelinePtr timelineNamed(const std::string& name);
    void readTimeline(const Json& source, AnimTimeline& timeline);
    AnimLayer readLayer(const Json& source, const AnimTimeline& timeline);
    AnimLook::Subject readSubject(const Json& key);
    TexturePtr pictureNamed(const std::string& name) const;
    void makeSounds();
    std::string entryName(const std::string& entry) const { return _fileName + ": " + entry; }

    ZipArchive _archive;
    std::string _fileName;
    Json _root;
    std::string _name;
    std::vector<TextureAtlasPtr> _atlases;
    std::vector<SoundCue> _soundCues;
    /// The files of the sounds, by name.
    std::map<std::string, Bytes> _soundFiles;
    /// Null while a timeline is being read.
    std::map<std::string, AnimTimelinePtr, std::less<>> _timelines;
    /// The steps that lead to what is being read.
    std::vector<std::string> _place;
    bool _hasTimelines = false;
};

}  // namespace platform
