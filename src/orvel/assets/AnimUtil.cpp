#include "orvel/assets/AnimUtil.h"

#include "orvel/async/Futures.h"
#include "orvel/async/Requests.h"
#include "platform/anim/AnimReader.h"
#include "platform/display/texture/PictureDecoder.h"

namespace orvel {

Future<AnimBundlePtr> AnimUtil::loadZip(const std::string& source) {
    const double fetchShare = source.starts_with("http") ? 0.5 : 0.1;
    const Completer<AnimBundlePtr> completer;
    Requests::loadByteArray(source)
        .onProgress([=](double ratio) { completer.setProgress(ratio * fetchShare); })
        .then([=](const Bytes& zip) { completer.wrap(zipToAnimBundle(zip, source)); },
              [=](const Failure& error) { completer.completeError(error); });
    return completer.future();
}

Future<AnimBundlePtr> AnimUtil::zipToAnimBundle(Bytes zip, const std::string& source) {
    // The archive, its description, its pictures and its timelines are read off the frame loop; the sounds, which
    // belong to the run, on the next frame.
    using Reader = std::shared_ptr<AnimReader>;
    auto reader = std::make_shared<std::future<Reader>>(
        PictureDecoder::current().run<Reader>([zip = std::move(zip), source]() -> Reader {
            auto reader = std::make_shared<AnimReader>(ZipArchive::decode(zip, source), source);
            reader->readTimelines();
            return reader;
        }));
    return converted(Futures::success(reader),
                     [](const auto& reader) { return PictureDecoder::take(*reader)->read(); });
}

}  // namespace orvel
