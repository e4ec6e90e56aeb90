#pragma once

#include "kestrun/KestrunSetting.h"
#include "kestrun/Prelude.h"
#include "orvel/async/Future.h"
#include "platform/core/Runtime.h"

namespace orvel {
class OAssetManager;
}

namespace kestrun {

/// The started display kit. It holds the fonts, and makes the game stand still while the app is in the background.
class Kestrun : public Owner {
public:
    /// Starts the kit, after the framework. Completes with the fonts' asset manager once they and the kit's atlas
    /// have loaded; a later call changes nothing and completes with null.
    static Future<Ref<OAssetManager>> init(KestrunSetting setting);
    /// Null before `init`.
    static Kestrun* current() { return findSingle<Kestrun>(); }
    /// Hands a held-back reminder to the server, then exits.
    static void terminateApp();

    explicit Kestrun(KestrunSetting setting);

    const KestrunSetting& setting() const { return _setting; }
    bool isCompleteInit() const { return _isCompleteInit; }
    /// The viewport's size.
    double stageWidth() const;
    double stageHeight() const;

private:
    Future<Ref<OAssetManager>> loadAssets();
    void onDeactive();
    void onActive();

    KestrunSetting _setting;
    Ref<OAssetManager> _assets;
    bool _isCompleteInit = false;
};

inline Kestrun* $k() {
    return Kestrun::current();
}

}  // namespace kestrun
