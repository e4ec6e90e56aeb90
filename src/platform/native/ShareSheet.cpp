/*
 * Shares by copying the text to the clipboard, saving the picture to a file and telling the player
 * about both in a dialog. A post takes the same path whatever its network, which only chooses the
 * title.
 */
#include "platform/native/ShareSheet.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/native/Desktop.h"
#include "platform/native/NativeDialogs.h"

namespace platform {
namespace {

FilePath unusedPictureFile() {
    // Takes the first free number: with 001 and 003 there, it gives 002. After 999 the names
    // simply grow longer.
    for (int number = 1;; ++number) {
        const FilePath file = ShareSheet::picturesDirectory() / fmt::format("share-{:03}.png", number);
        if (!Files::exists(file)) return file;
    }
}

/// Gives what to tell the player about it.
std::string saveSharedPicture(ByteView picture) {
    const FilePath file = unusedPictureFile();
    try {
        Files::replace(file, picture);
        return "画像をここに保存しました。\n" + file.string();
    } catch (const IoError& error) {
        // A failed save becomes part of the message instead of ending the share, as the text has
        // already been copied.
        Log::warning("{}", error.what());
        return "画像は保存できませんでした。\n" + file.string();
    }
}

}  // namespace

bool ShareSheet::isNetworkSupported(SocialNetwork network) const {
    return std::ranges::count(networks, network) > 0;
}

void ShareSheet::share(const std::string& text, ByteView picture, const std::string& link, const std::string& subject) {
    Desktop::current().setClipboardText(link.empty() ? text : text + " " + link);
    std::string message = "文章をクリップボードにコピーしました。";
    if (!picture.empty()) message += "\n" + saveSharedPicture(picture);
    // No owner is needed, since nothing waits for the answer.
    NativeDialogs::current().show(nullptr, {subject.empty() ? "シェア" : subject, message});
}

void ShareSheet::post(const SocialPost& post, SocialNetwork network) {
    share(post.text, post.picture, post.link,
          network == SocialNetwork::TWITTER ? "Twitterでシェア" : "Facebookでシェア");
}

}  // namespace platform
