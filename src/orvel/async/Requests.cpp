/*
 * Turns file access, web requests and decoding into futures. The web loads all end in urlRequest2,
 * which alone talks to the HTTP client, and the typed loaders stack conversions on its result:
 * body, then text, then JSON or XML, or else a bitmap. Conversions run through `converted`, so an
 * exception thrown while parsing or decoding fails the returned future and does not reach the
 * caller.
 */
#include "orvel/async/Requests.h"

#include "orvel/async/Futures.h"
#include "orvel/util/StringUtil.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/display/texture/Bitmap.h"
#include "platform/io/Xml.h"
#include "platform/net/HttpClient.h"

namespace orvel {

std::string HttpResult::toString() const {
    std::vector<std::string> names;
    for (const HttpHeader& header : responseHeaders) names.push_back(header.name);
    return fmt::format(
        "HttpResult{{_urlLoader={} bytes,_responseHeaders={},_responseURL={},_status={},_contentType={}}}", data.size(),
        StringUtil::concat(names, ","), responseURL, status, contentType().value_or("null"));
}

Future<Bytes> Requests::openFile(FilePath file) {
    // The path is the value that arrives on the next frame, so the read happens then, and an
    // exception from it fails the future.
    return converted(Futures::success(std::move(file)), &Files::read);
}

Future<> Requests::writeFile(FilePath file, std::function<void(Bytes&)> writer) {
    const Completer<> completer;
    try {
        Bytes bytes;
        writer(bytes);
        Files::write(file, bytes);
        // The file is already written at this point; only the completion waits for the next frame.
        // An exception from the writer or the write skips this line.
        completer.wrap(Futures::later());
    } catch (...) {
        completer.completeError(Failure::current());
    }
    return completer.future();
}

Future<HttpResult> Requests::urlRequest2(HttpRequest request) {
    const Completer<HttpResult> completer;
    HttpListener listener;
    listener.onResponse = [completer](const HttpResponse& response) {
        // The status is passed on unjudged: an answer with 404 completes the future just as one
        // with 200 does.
        completer.complete({response.body, response.headers, response.url, response.status});
    };
    listener.onError = [completer](const Failure& error) { completer.completeError(error); };
    listener.onProgress = [completer](double ratio) { completer.setProgress(ratio); };
    HttpClient::current().send(nullptr, std::move(request), std::move(listener));
    return completer.future();
}

Future<Bytes> Requests::urlRequest(HttpRequest request) {
    // Only the body goes on from here, so a caller that needs the status or the headers has to use
    // urlRequest2.
    return converted(urlRequest2(std::move(request)), [](const HttpResult& result) { return result.data; });
}

Future<std::string> Requests::loadUrl(std::string url) {
    return converted(loadByteArray(std::move(url)), [](const Bytes& body) { return std::string(asText(body)); });
}

Future<Json> Requests::loadJson(std::string url) {
    return converted(loadUrl(url), [url](const std::string& text) {
        try {
            return parseJson(text, url);
        } catch (const FormatError&) {
            Log::debug("Json Parse Error {} {}", url, text);
            // Rethrown so that `converted` fails the future; the catch only adds the address and
            // the text to the log.
            throw;
        }
    });
}

Future<std::shared_ptr<pugi::xml_document>> Requests::loadXml(std::string url) {
    return converted(loadUrl(url), [url](const std::string& text) {
        return std::make_shared<pugi::xml_document>(parseXml(text, url));
    });
}

Future<Bitmap> Requests::loaderLoad(std::string url) {
    return converted(loadByteArray(url), [url](const Bytes& bytes) { return Bitmap::decodePng(bytes, url); });
}

Future<Bitmap> Requests::loaderLoadBytes(Bytes bytes) {
    return converted(Futures::success(std::move(bytes)),
                     [](const Bytes& png) { return Bitmap::decodePng(png, "picture"); });
}

}  // namespace orvel
