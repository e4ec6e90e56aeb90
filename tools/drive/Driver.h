#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "drive/FrameTimes.h"
#include "drive/Prelude.h"
#include "platform/host/DataDirectory.h"
#include "platform/host/headless/HeadlessPhone.h"

namespace drive {

class Player;
class ShownWindow;

/// velquin-drive-UID in the temporary directory, the user's alone (0700): made when missing, and refused by name when
/// a link, or another user's folder, stands there, for anybody may plant one in a shared temporary directory.
FilePath defaultShotsFolder();

struct DriverOptions {
    /// Noon in Japan on a Monday, the first of April 2024.
    static constexpr Millis DEFAULT_DATE = 1'711'940'400'000;

    /// Starts the game in a fresh run.
    std::function<void()> launchGame;
    LaunchOptions launch;
    /// Empty for a temporary one.
    FilePath dataDirectory;
    /// What the file names of screenshots are relative to; when empty, `defaultShotsFolder`, never the current
    /// directory, which may be anybody's.
    FilePath shotsDirectory;
    std::uint64_t seed = 1;
    Millis date = DEFAULT_DATE;
    /// Measures every frame, as `FrameTimes`.
    bool timesFrames = false;
    /// When above 0, the runs draw every so many frames in a window of the game's own and sound through its audio
    /// device, as `ShownWindow`. It does not go with `timesFrames`.
    int showEveryFrames = 0;
    /// Prints each launch and each line of a script as it begins, and, as the frames go, each change of scene, each
    /// dialog of the phone's and each text that comes onto the screen: what a player is shown, even when a long
    /// command passes it by.
    bool logsShown = false;
    /// A defect or an uncaught error is printed, once, and fails nothing: for a game played over damage, where what
    /// the game itself tells the player is what counts.
    bool goesOnAfterFaults = false;
};

/// Plays the game on a virtual clock, as a rule without a window. Whatever fails throws an Error.
class Driver {
public:
    static constexpr double UNTIL_LIMIT_SECONDS = 60;

    /// Launches the game. What the commands print goes to `output`.
    Driver(DriverOptions options, std::ostream& output);
    ~Driver();

    /// Its error names the script and the line. Files that it includes are looked for beside it.
    void runFile(const FilePath& script);
    void runScript(std::istream& script, const FilePath& name);
    void runLine(std::string_view line);
    /// Ends the run as closing the window would, and fails when it leaves objects behind.
    void finish();

    // For the commands.

    HeadlessPhone& phone() const { return HeadlessPhone::current(); }
    std::ostream& output() const { return _output; }
    /// Empty while there is no scene.
    std::string sceneName() const;
    /// Steps frames until `condition` holds; the failure says that `awaited` has not come.
    void until(const std::function<bool()>& condition, std::string_view awaited, double seconds = UNTIL_LIMIT_SECONDS);
    /// Throws the first uncaught error or defect. Every command ends with it; a long one calls it on its way.
    void checkHealth();
    /// The next defect whose description holds that text is no failure.
    void allowDefect(std::string part) { _allowedDefect = std::move(part); }
    /// Prints the scene and the texts on the screen.
    void look() const;
    /// Gives the file that it has written.
    FilePath saveShot(const FilePath& name) const;
    void include(const FilePath& script);
    /// Closes the game and launches it again on the same data.
    void restart();
    bool isRunning() const { return _runtime.has_value(); }
    /// Chance for what the driver does, apart from the game's own.
    Random& random() { return _random; }
    /// The automatic player, who remembers through restarts.
    Player& player() { return *_player; }
    /// Null unless the options ask for it.
    const FrameTimes* frameTimes() const { return _frameTimes.get(); }

private:
    void launch();
    void throwProblem();
    void logShown();

    DriverOptions _options;
    std::ostream& _output;
    std::optional<TemporaryDirectory> _temporaryData;
    std::optional<DataDirectory> _heldData;
    Random _random;
    std::unique_ptr<Player> _player;
    std::unique_ptr<FrameTimes> _frameTimes;
    std::unique_ptr<ShownWindow> _window;
    std::vector<FilePath> _openScripts;
    std::optional<std::string> _problem;
    std::optional<std::string> _allowedDefect;
    std::set<std::string> _printedFaults;
    std::string _shownScene;
    std::string _shownDialog;
    bool _shownExit = false;
    std::set<std::string> _shownTexts;
    const int _objectsBefore = Object::liveCount();
    std::optional<Runtime> _runtime;
};

}  // namespace drive
