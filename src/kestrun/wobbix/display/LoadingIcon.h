#pragma once

#include "kestrun/Prelude.h"

namespace kestrun {

/// The busy overlay: a dark cover that takes every touch, with a spinner. It is up from the first `show` to the `hide`
/// that matches it, and keeps the back key from popping a scene meanwhile.
struct LoadingIcon {
    LoadingIcon() = delete;

    static void show();
    /// Without `removeDark` the cover stays until `removeDarkRect`. A `hide` too many does nothing.
    static void hide(bool removeDark = true);
    static void removeDarkRect();
    /// Up until the future has settled. Gives that future, whose later listeners find the overlay gone.
    template <class Work>
    static Work during(Work work) {
        show();
        work.then([] { hide(); }, [] { hide(); });
        return work;
    }
    /// How many have shown it and not hidden it yet.
    static int numConnection();
};

}  // namespace kestrun
