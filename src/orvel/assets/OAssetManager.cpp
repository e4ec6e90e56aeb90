#include "orvel/assets/OAssetManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "orvel/assets/AnimUtil.h"
#include "orvel/assets/UnloadableFiles.h"
#include "orvel/async/Futures.h"
#include "platform/display/texture/SheetDescription.h"
#include "platform/text/Font.h"

namespace orvel {
namespace {

/// The picture that a description of its frames or glyphs is loaded with.
std::string pictureOf(const std::string& description) {
    // Used for messages and reports: "ui.xml" gives "ui.png". The picture itself is looked up by
    // asset name, in takePictureOf().
    return FilePath(description).replace_extension(".png").string();
}

/// Reads a description of parts of its picture. When a part lies outside the picture, the two do not belong together:
/// another picture in its place, or a description of another picture. The player hears of both.
template <class Parse>
auto blamingBoth(const std::string& description, Parse parse) -> decltype(parse()) {
    try {
        return parse();
    } catch (const FrameOutsidePictureError& error) {
        const std::string picture = pictureOf(description);
        // Only the picture is reported here. The error thrown next leads loadFiles() to report the
        // description.
        UnloadableFiles::current().report(picture);
        throw FormatError(fmt::format("{} {}", error.what(), picture));
    }
}

template <class Map>
auto findAsset(const Map& assets, std::string_view name) {
    const auto found = assets.find(name);
    return found == assets.end() ? nullptr : found->second;
}

/// The pictures that some manager holds, by file and scale. A picture that a scene still holds is neither decoded
/// again nor held twice when the next scene loads it too, as a map's successor does with its pictures.
class LoadedPictures {
public:
    static LoadedPictures& current() { return single<LoadedPictures>(); }

    using Key = std::tuple<std::string, double, std::optional<PixelArtGrid>>;

    TexturePtr find(const Key& key) const {
        const auto found = _pictures.find(key);
        return found == _pictures.end() ? nullptr : found->second.lock();
    }
    void note(const Key& key, const TexturePtr& picture) {
        // The entries are weak, so this table keeps no picture alive. Those whose picture has gone
        // are swept out whenever another is noted.
        std::erase_if(_pictures, [](const auto& entry) { return entry.second.expired(); });
        _pictures[key] = picture;
    }

private:
    std::map<Key, std::weak_ptr<Texture>> _pictures;
};

}  // namespace

OAssetManager::~OAssetManager() {
    dispose();
}

void OAssetManager::enqueue(std::initializer_list<std::string> paths) {
    for (const std::string& path : paths) enqueue(path);
}

void OAssetManager::enqueueWithName(const std::string& path, const std::string& name) {
    _queue.push_back({.path = path, .name = name.empty() ? FilePath(path).stem().string() : name});
}

void OAssetManager::enqueuePixelArt(const std::string& path, const PixelArtGrid& grid, const std::string& name) {
    enqueueWithName(path, name);
    // Relies on enqueueWithName() having just appended the file.
    _queue.back().pixelArt = grid;
}

void OAssetManager::enqueueAnimZip(const std::string& path, const std::string& name) {
    // A bundle starts loading as soon as it is queued, without waiting for loadQueueAsync().
    _animBundleLoaders.push_back({path, name, AnimUtil::loadZip(path)});
}

Future<> OAssetManager::loadQueueAsync() {
    // Calls made during a load share its future; a call after its end starts a new load.
    if (!_loading) {
        _loading.emplace();
        for (QueuedFile& file : _queue) startDecoding(file);
        // Callers may drop the manager and keep only the future.
        loadEverything().keep(nullptr, this);
    }
    return _loading->future();
}

void OAssetManager::requireAllLoaded() const {
    if (!_unloadable.empty()) throw IoError(fmt::format("{}", fmt::join(_unloadable, "\n")));
}

TexturePtr OAssetManager::getTexture(std::string_view name) {
    if (auto texture = findAsset(_textures, name)) return texture;
    // The first atlas that has the frame wins, and the frame is stored under its name so that the
    // next lookup finds it directly.
    for (const auto& [atlasName, atlas] : _atlases)
        if (auto frame = atlas->getTexture(name)) return _textures[std::string(name)] = frame;
    // Clear, and one pixel a side: a part cut from it shows nothing either.
    if (isLeftOut(name)) return Texture::fromColor(1, 1, 0);
    return nullptr;
}

TexturePtr OAssetManager::neededTexture(std::string_view name) {
    if (TexturePtr texture = getTexture(name)) return texture;
    std::vector<std::string> files;
    // Which atlas should have had the frame cannot be told, so each loaded one is named and
    // reported.
    for (const auto& [atlas, file] : _atlasFiles) files.push_back(file);
    Runtime::reportDefect(
        files.empty() ? fmt::format("No picture \"{}\" is loaded", name)
                      : fmt::format("{} could not be loaded: none has a frame \"{}\"", fmt::join(files, ", "), name));
    for (const std::string& file : files) UnloadableFiles::current().report(file);
    return Texture::fromColor(1, 1, 0);
}

TextureAtlasPtr OAssetManager::getTextureAtlas(std::string_view name) const {
    return findAsset(_atlases, name);
}

Ref<Sound> OAssetManager::getSound(std::string_view name) const {
    if (auto sound = findAsset(_sounds, name)) return sound;
    // Ends at once, so that whoever waits for its end goes on.
    return _lostSounds.contains(name) ? make<Sound>(0.0) : nullptr;
}

AnimBundlePtr OAssetManager::getAnimBundle(std::string_view name) const {
    if (auto bundle = findAsset(_animBundles, name)) return bundle;
    // Each of its timelines is an empty one, reported as a defect.
    return _lostBundles.contains(name)
               ? std::make_shared<AnimBundle>(std::string(name), std::map<std::string, AnimTimelinePtr, std::less<>>())
               : nullptr;
}

bool OAssetManager::isLeftOut(std::string_view name) const {
    if (_lostPictures.contains(name) || _lostSounds.contains(name) || _lostBundles.contains(name)) return true;
    // Any name that it does not hold may be a frame of the atlas that was lost.
    if (!_lostAtlas || findAsset(_textures, name) || findAsset(_sounds, name) || findAsset(_animBundles, name))
        return false;
    // So with one atlas lost, "button" counts as left out unless something loaded goes by that
    // name.
    return std::ranges::none_of(_atlases, [&](const auto& entry) { return entry.second->getTexture(name) != nullptr; });
}

void OAssetManager::dispose() {
    // Fonts live in a registry outside this manager, so clearing the maps would not remove them.
    if (auto* fonts = findSingle<FontRegistry>())
        for (const std::string& name : _fontNames) fonts->remove(name);
    _fontNames.clear();
    // Tells a loadFiles() that is waiting for a frame that its files are no longer wanted.
    ++_disposals;
    _queue.clear();
    _animBundleLoaders.clear();
    _textures.clear();
    _atlases.clear();
    _atlasFiles.clear();
    _sounds.clear();
    _animBundles.clear();
    _lostPictures.clear();
    _lostSounds.clear();
    _lostBundles.clear();
    _lostAtlas = false;
}

Future<> OAssetManager::loadEverything() {
    const Completer<> nextFrame;
    // Without this wait, a load with nothing to do could run to its end inside loadQueueAsync()
    // and empty _loading before its future is returned.
    Runtime::current().juggler().delayCall(0, [nextFrame] { nextFrame.complete(); });
    co_await nextFrame.future();

    _filesDone = _filesQueued = 0;
    for (const BundleLoader& loader : _animBundleLoaders)
        if (!loader.bundle.isCompleted()) loader.bundle.onProgress(this, [this](double) { reportProgress(); });
    co_await loadFiles();
    // Goes by index and reads the size anew each time, because the list may grow or be cleared
    // during the wait.
    for (std::size_t i = 0; i < _animBundleLoaders.size(); ++i) co_await registerBundle(_animBundleLoaders[i]);
    co_await loadFiles();  // Whatever was queued meanwhile.
    // Emptied before it completes, so a listener can call loadQueueAsync() again and get a fresh
    // load.
    std::exchange(_loading, {})->complete();
}

Future<> OAssetManager::loadFiles() {
    const int disposals = _disposals;
    while (!_queue.empty()) {
        // Moves the batch out, because files may be queued during the waits below; the outer loop
        // takes those as its next batch. The partition turns ui.xml, ui.png, hit.mp3 into ui.png,
        // ui.xml, hit.mp3.
        auto files = std::exchange(_queue, {});
        // Descriptions come after their pictures.
        std::ranges::stable_partition(files, [](const QueuedFile& file) { return file.path.ends_with(".png"); });
        for (QueuedFile& file : files) startDecoding(file);
        _filesQueued += static_cast<int>(files.size());
        std::int64_t pixels = 0;
        for (QueuedFile& file : files) {
            const std::int64_t before = pixels;
            pixels += file.picture.pixels();
            // Waits one frame for each multiple of the budget that the running total passes. With
            // a budget of 100, pictures of 60 and 70 pixels give 0 waits and then 1, as the total
            // goes from 60 to 130. Files without a picture add nothing.
            for (auto frames = pixels / PIXELS_PER_FRAME - before / PIXELS_PER_FRAME; frames > 0; --frames) {
                co_await Futures::later();
                if (_disposals != disposals) co_return;
            }
            try {
                loadFile(file);
            } catch (const std::exception&) {
                reportUnloadable(file.path, file.name);
            }
            ++_filesDone;
            reportProgress();
        }
    }
}

void OAssetManager::startDecoding(QueuedFile& file) {
    // This runs from loadQueueAsync() and again from loadFiles(), so a file that already has a job
    // or a failure is skipped. Other kinds than pictures are read in loadFile().
    if (!file.path.ends_with(".png") || file.picture.valid() || file.unreadable) return;
    if (TexturePtr loaded = LoadedPictures::current().find({file.path, _scaleFactor, file.pixelArt})) {
        // A picture that is still held becomes a finished job, so loadFile() treats it like a
        // decoded one.
        file.picture = PictureDecoder::Job::done(std::move(loaded));
        return;
    }
    try {
        file.picture = PictureDecoder::current().decode(Files::read(Files::installed(file.path)), file.path,
                                                        _scaleFactor, file.pixelArt);
    } catch (...) {
        // Kept until the file's turn, when loadFile() throws it again and it is reported like any
        // other failure.
        file.unreadable = std::current_exception();
    }
}

// Takes its loader by value, since the list it comes from may change while this waits.
Future<> OAssetManager::registerBundle(BundleLoader loader) {
    try {
        const AnimBundlePtr bundle = co_await loader.bundle;
        _animBundles[loader.name.empty() ? bundle->name() : loader.name] = bundle;
    } catch (const std::exception&) {
        // A bundle that failed has no name of its own to offer, so the file's stem stands for it:
        // "hero" for "hero.zip".
        _lostBundles.insert(loader.name.empty() ? FilePath(loader.path).stem().string() : loader.name);
        reportUnloadable(loader.path, "");
    }
}

void OAssetManager::loadFile(QueuedFile& file) {
    if (file.unreadable) std::rethrow_exception(file.unreadable);
    const FilePath path = Files::installed(file.path);
    if (file.picture.valid()) {
        const TexturePtr picture = file.picture.take();
        LoadedPictures::current().note({file.path, _scaleFactor, file.pixelArt}, picture);
        _textures[file.name] = picture;
    } else if (path.extension() == ".xml") {
        const TexturePtr picture = takePictureOf(file);
        // The right side is evaluated first, so a description that cannot be parsed leaves no null
        // atlas under the name.
        _atlases[file.name] =
            blamingBoth(file.path, [&] { return TextureAtlas::parse(picture, Files::readText(path), file.path); });
        _atlasFiles[file.name] = file.path;
    } else if (path.extension() == ".fnt") {
        const TexturePtr picture = takePictureOf(file);
        FontRegistry::current().add(
            file.name, blamingBoth(file.path, [&] { return Font::parse(Files::readText(path), picture, file.path); }));
        _fontNames.push_back(file.name);
    } else if (path.extension() == ".mp3") {
        _sounds[file.name] = Sound::load(path);
    } else {
        throw FormatError("it is of no known kind");
    }
}

// Moves the picture out of _textures, so a sheet can no longer be had whole by its name. Both
// files must be queued under the same name, as ui.png and ui.xml are by default. If the
// description then fails to parse, its picture is gone from the manager too.
TexturePtr OAssetManager::takePictureOf(const QueuedFile& description) {
    const auto picture = _textures.extract(description.name);
    if (!picture) throw FormatError(fmt::format("its picture {} is missing", pictureOf(description.path)));
    return picture.mapped();
}

// Must be called while an exception is being handled, because the message comes from the current
// failure. The names noted here are what isLeftOut() and getSound() go by; registerBundle() notes
// a bundle's name itself and passes none.
void OAssetManager::reportUnloadable(const std::string& path, const std::string& name) {
    const std::string kind = FilePath(path).extension().string();
    if (kind == ".png") _lostPictures.insert(name);
    if (kind == ".xml") _lostAtlas = true;
    if (kind == ".mp3") _lostSounds.insert(name);
    _unloadable.push_back(fmt::format("{} could not be loaded: {}", path, Failure::current().message()));
    Runtime::reportDefect(_unloadable.back());
    UnloadableFiles::current().report(path);
}

void OAssetManager::reportProgress() {
    if (!_loading) return;
    // All the files together weigh as much as one bundle.
    double done = _filesQueued == 0 ? 1 : static_cast<double>(_filesDone) / _filesQueued;
    for (const BundleLoader& loader : _animBundleLoaders) done += loader.bundle.progress();
    // With 3 of 4 files done and two bundles at 0.5 and 0, this is (0.75 + 0.5 + 0) / 3, about
    // 0.42. A later batch raises the number of files queued, so the value can fall again.
    _loading->setProgress(done / static_cast<double>(_animBundleLoaders.size() + 1));
}

}  // namespace orvel
