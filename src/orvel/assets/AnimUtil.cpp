#include "orvel/assets/AnimUtil.h"

#include "orvel/async/Futures.h"
#include "orvel/async/Requests.h"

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
    return converted(Futures::success(std::move(zip)),
                     [source](const Bytes& bytes) { return AnimBundle::fromZip(bytes, source); });
}

}  // namespace orvel
