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
    /// Reads the archive's description. This and `readAtlases` touch nothing of the run, and may run on any thread.
    AnimReader(ZipArchive archive, std::string fileName);

    /// Decodes the pictures; `read` does it when this has not been called.
    void readAtlases();
    /// Throws a FormatError that names the file and the timeline, layer and frame at fault.
    AnimBundlePtr read();

private:
    void readAtlas(const std::string& name);
    FormatError placed(const std::exception& error);
    AnimTimelinePtr timelineNamed(const std::string& name);
    void readTimeline(const Json& source, AnimTimeline& timeline);
    AnimLayer readLayer(const Json& source, const AnimTimeline& timeline);
    AnimLook::Subject readSubject(const Json& key);
    TexturePtr pictureNamed(const std::string& name) const;
    Ref<Sound> soundNamed(const std::string& name);
    std::string entryName(const std::string& entry) const { return _fileName + ": " + entry; }

    ZipArchive _archive;
    std::string _fileName;
    Json _root;
    std::vector<TextureAtlasPtr> _atlases;
    std::map<std::string, Ref<Sound>> _sounds;
    /// Null while a timeline is being read.
    std::map<std::string, AnimTimelinePtr, std::less<>> _timelines;
    /// The steps that lead to what is being read.
    std::vector<std::string> _place;
    bool _hasAtlases = false;
};

}  // namespace platform
