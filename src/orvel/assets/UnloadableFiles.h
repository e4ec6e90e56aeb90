#pragma once

#include <set>
#include <string>

#include "orvel/Prelude.h"

namespace orvel {

/// The files of the install that the run's loads could not read. The boot stops over its own; for a load after it,
/// the game tells the player, who plays on without the file.
class UnloadableFiles {
public:
    static UnloadableFiles& current() { return single<UnloadableFiles>(); }

    /// `path` as the install names it, such as "img/battle_bg_forest.png"; heard of once a run.
    void report(const std::string& path);
    /// For a reader that has its own words for the player: true the first time that `path` is heard of, when the
    /// reader tells of it; it is not heard of again, and `sigUnloadable` leaves it to that reader.
    bool reportTold(const std::string& path);
    bool contains(std::string_view path) const { return _paths.contains(path); }

    /// Once for each file.
    Signal<const std::string&> sigUnloadable;
    /// Once for each file that a reader with its own words tells of.
    Signal<const std::string&> sigToldByReader;
    /// Each file heard of so far.
    const std::set<std::string, std::less<>>& paths() const { return _paths; }

private:
    std::set<std::string, std::less<>> _paths;
};

}  // namespace orvel
