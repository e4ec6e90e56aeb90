#include "game/model/save/FileIOUtil.h"

#include "kestrun/native/NativeUi.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"

namespace game {
namespace {

/// Whether the player has been told that saves fail.
struct SaveTrouble {
    bool isTold = false;
};

}  // namespace

void FileIOUtil::saveByteArray(const std::string& name, ByteView bytes) {
    const FilePath current = Files::stored(name);
    const FilePath temporary = Files::stored(name + ".tmp");
    Files::write(temporary, bytes);
    if (Files::exists(current)) Files::copy(current, Files::stored(backupName(name)));
    Files::move(temporary, current);
}

void FileIOUtil::replaceHead(const std::string& name, ByteView head) {
    Bytes bytes = Files::read(Files::stored(name));
    bytes.resize(std::max(bytes.size(), head.size()));
    std::ranges::copy(head, bytes.begin());
    saveByteArray(name, bytes);
}

bool FileIOUtil::saveOrTell(const std::function<void()>& save) {
    SaveTrouble& trouble = single<SaveTrouble>();
    try {
        save();
        trouble.isTold = false;
        return true;
    } catch (const IoError& error) {
        Log::warning("Not saved: {}", error.what());
        if (!std::exchange(trouble.isTold, true)) {
            NativeUi::showAlert("データ保存失敗",
                                "端末の空き容量が不足しているか、書き込みができない状態のため、"
                                "データを保存できませんでした。"
                                "不要なアプリやデータを削除するなどして容量を確保してください。"
                                "このまま終了すると、最後に保存できたところから先の進行は失われます。");
        }
        return false;
    }
}

bool FileIOUtil::checkWritable() {
    const FilePath probe = Files::stored("probe.tmp");
    const bool isWritable = saveOrTell([&] { Files::write(probe, Bytes{0}); });
    try {
        Files::remove(probe);
    } catch (const IoError&) {
        // An empty file on a storage that takes nothing; the next start tries again.
    }
    return isWritable;
}

std::optional<Bytes> FileIOUtil::loadByteArray(const std::string& name, const Check& check) {
    if (auto bytes = loadFile(name, check)) return bytes;
    return loadFile(backupName(name), check);
}

std::optional<Bytes> FileIOUtil::loadFile(const std::string& name, const Check& check) {
    const FilePath file = Files::stored(name);
    if (!Files::exists(file)) return std::nullopt;
    try {
        Bytes bytes = Files::read(file);
        if (check) check(bytes);
        return bytes;
    } catch (const std::exception& error) {
        Log::debug("{} is passed over: {}", name, error.what());
        return std::nullopt;
    }
}

bool FileIOUtil::setAside(const std::string& name) {
    const FilePath file = Files::stored(name);
    if (!Files::exists(file)) return false;

    const auto asideName = [&](int number) { return Files::stored(fmt::format("{}.unreadable{}", name, number)); };
    int number = 1;
    while (Files::exists(asideName(number))) ++number;
    Files::move(file, asideName(number));
    Log::warning("{} cannot be read, and is kept as {}", name, asideName(number).string());
    return true;
}

}  // namespace game
