#pragma once

#include <map>
#include <set>
#include <string>

#include "orvel/async/Future.h"
#include "platform/anim/AnimBundle.h"
#include "platform/audio/Sound.h"
#include "platform/display/texture/PictureDecoder.h"
#include "platform/display/texture/TextureAtlas.h"

namespace orvel {

/// Loads a queue of files of the install directory as one future, and finds each by its name: the file's without
/// folder and extension. A picture and an ".xml" of one name make an atlas, a picture and a ".fnt" a font.
/// What cannot be loaded is reported as a defect and to `UnloadableFiles`, and left out: the getters stand in for it
/// with a picture that shows nothing, a silent sound or a bundle without timelines.
///
/// Pictures are decoded off the frame loop from the moment that the load starts, and taken in queue order at a fixed
/// share of pixels a frame, so a large queue spreads over several frames, and how many depends on its pictures alone.
class OAssetManager : public Object {
public:
    static constexpr double DEFAULT_SCALE_FACTOR = 2;
    /// A decoding thread does this many in a few milliseconds, so it keeps ahead of the frames that take them.
    static constexpr std::int64_t PIXELS_PER_FRAME = 500'000;

    explicit OAssetManager(double scaleFactor = DEFAULT_SCALE_FACTOR) : _scaleFactor(scaleFactor) {}
    ~OAssetManager() override;

    void enqueue(const std::string& path) { enqueueWithName(path, ""); }
    void enqueue(std::initializer_list<std::string> paths);
    void enqueueWithName(const std::string& path, const std::string& name);
    /// A picture of pixel art drawn larger than it is made, which is held at its own size when it lies on the grid.
    void enqueuePixelArt(const std::string& path, const PixelArtGrid& grid, const std::string& name = "");
    /// Starts loading at once. Without a name the bundle keeps its own.
    void enqueueAnimZip(const std::string& path, const std::string& name = "");
    /// Bundles stay counted after they have loaded.
    int numQueuedAssets() const { return static_cast<int>(_queue.size() + _animBundleLoaders.size()); }

    /// Never fails, and never completes inside the call. While a load runs, further calls share its future. Its
    /// progress moves with each file that is in and with each bundle's own, the files together weighing as one bundle.
    Future<> loadQueueAsync();
    /// What the loads so far could not load, each as its path and the reason.
    const std::vector<std::string>& unloadable() const { return _unloadable; }
    /// Throws an error that names them, when there are any: for what the game cannot do without.
    void requireAllLoaded() const;

    // Each gives null for a name that was never loaded, and a stand-in for one that could not be.
    /// A loose picture, or a frame of any atlas; once an atlas is left out, a stand-in for any frame not found. A
    /// probe, for a frame that a caller can do without: null tells nobody.
    TexturePtr getTexture(std::string_view name);
    /// The same, for a frame that a screen shows. One that no atlas holds means that the atlases are not the ones
    /// that the game was made with: they count as files that did not load, and a clear frame stands in.
    TexturePtr neededTexture(std::string_view name);
    /// Null for an atlas left out too, whose frames `getTexture` stands in for.
    TextureAtlasPtr getTextureAtlas(std::string_view name) const;
    Ref<Sound> getSound(std::string_view name) const;
    AnimBundlePtr getAnimBundle(std::string_view name) const;
    /// A getter stands in for it, for a caller that would rather do without.
    bool isLeftOut(std::string_view name) const;

    double scaleFactor() const { return _scaleFactor; }
    /// Lets go of everything. Pictures that are still shown and sounds that still play are not disturbed.
    void dispose();

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct QueuedFile {
        std::string path;
        std::string name;
        std::optional<PixelArtGrid> pixelArt;
        /// Of a picture, once its load has started.
        PictureDecoder::Job picture;
        std::exception_ptr unreadable;
    };
    struct BundleLoader {
        std::string path;
        std::string name;
        Future<AnimBundlePtr> bundle;
    };

    Future<> loadEverything();
    Future<> loadFiles();
    void startDecoding(QueuedFile& file);
    Future<> registerBundle(BundleLoader loader);
    void loadFile(QueuedFile& file);
    TexturePtr takePictureOf(const QueuedFile& description);
    void reportProgress();
    void reportUnloadable(const std::string& path, const std::string& name);

    double _scaleFactor;
    std::vector<QueuedFile> _queue;
    std::vector<BundleLoader> _animBundleLoaders;
    std::optional<Completer<>> _loading;
    ByName<TexturePtr> _textures;
    ByName<TextureAtlasPtr> _atlases;
    /// The description that each atlas was read from, as the install names it.
    ByName<std::string> _atlasFiles;
    ByName<Ref<Sound>> _sounds;
    ByName<AnimBundlePtr> _animBundles;
    std::vector<std::string> _fontNames;
    std::vector<std::string> _unloadable;
    /// The names of what was left out, by kind.
    std::set<std::string, std::less<>> _lostPictures;
    std::set<std::string, std::less<>> _lostSounds;
    std::set<std::string, std::less<>> _lostBundles;
    bool _lostAtlas = false;
    /// Of the load under way, which reports its progress as each of them is in.
    int _filesQueued = 0;
    int _filesDone = 0;
    /// Rises with every `dispose`, which ends a load that is under way.
    int _disposals = 0;
};

}  // namespace orvel
