#pragma once

#include <memory>

#include "orvel/async/Future.h"
#include "platform/core/JsonFwd.h"
#include "platform/io/Files.h"
#include "platform/net/HttpMessage.h"

namespace pugi {
class xml_document;
}

namespace platform {
class Bitmap;
}

namespace orvel {

/// The outcome of a web request, whatever its status.
struct HttpResult {
    Bytes data;
    HttpHeaders responseHeaders;
    /// Who answered, after redirects.
    std::string responseURL;
    int status = 0;

    std::string_view text() const { return asText(data); }
    std::optional<std::string> contentType() const { return findHeader(responseHeaders, "content-type"); }
    std::string toString() const;
};

/// Futures of files and web requests. An address without a scheme is a file of the install directory.
/// None of them completes inside the call.
struct Requests {
    Requests() = delete;

    static Future<Bytes> openFile(FilePath file);
    /// Fails inside the call when the writer throws or the file cannot be written.
    static Future<> writeFile(FilePath file, std::function<void(Bytes&)> writer);

    /// Fails only when no answer arrives.
    static Future<HttpResult> urlRequest2(HttpRequest request);
    /// These give the body alone.
    static Future<Bytes> urlRequest(HttpRequest request);
    static Future<Bytes> loadByteArray(std::string url) { return urlRequest({.url = std::move(url)}); }
    static Future<std::string> loadUrl(std::string url);
    static Future<Json> loadJson(std::string url);
    static Future<std::shared_ptr<pugi::xml_document>> loadXml(std::string url);

    /// Pictures.
    static Future<Bitmap> loaderLoad(std::string url);
    static Future<Bitmap> loaderLoadBytes(Bytes bytes);
};

/// Follows `source`, progress included, through `convert`; what that throws fails the future.
template <class T, class Convert>
auto converted(const Future<T>& source, Convert convert) {
    const Completer<std::invoke_result_t<Convert, const T&>> completer;
    const auto onValue = [completer, convert](const T& value) {
        std::optional<std::invoke_result_t<Convert, const T&>> result;
        try {
            result = convert(value);
        } catch (...) {
            return completer.completeError(Failure::current());
        }
        completer.complete(std::move(*result));
    };
    source.onProgress([completer](double ratio) { completer.setProgress(ratio); })
        .then(onValue, [completer](const Failure& error) { completer.completeError(error); });
    return completer.future();
}

}  // namespace orvel
