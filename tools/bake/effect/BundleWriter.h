#pragma once

#include "bake/effect/AnimSource.h"
#include "platform/core/Json.h"
#include "platform/io/Zip.h"

namespace bake {

/// Makes the ZIP of docs/formats.md from a source, with just the pictures, parts and sounds that it shows.
class BundleWriter {
public:
    BundleWriter(Sources& sources, const AnimSource& source) : _sources(sources), _source(source) {}

    Bytes write(const std::string& name) &&;

private:
    void addTimeline(const TimelineSource& timeline);
    void addStatement(const AnimStatement& statement, const TimelineSource& timeline, Json& result);
    Json subjectNamed(const std::string& name, const Place& place);
    void addSound(const std::string& name, const Place& place);

    Sources& _sources;
    const AnimSource& _source;
    ZipArchive _archive;
    Json _timelines = Json::object();
    std::set<std::string> _openTimelines;
    std::vector<Picture> _pictures;
};

}  // namespace bake
