#include <fmt/ranges.h>

#include <csignal>
#include <cstdlib>
#include <ostream>

#include "drive/Driver.h"
#include "drive/commands/CommandSets.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/FileIOUtil.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/model/util/Lists.h"
#include "game/service/UserDataService.h"
#include "platform/io/Files.h"

namespace drive {
namespace {

using game::UserDataService;

std::vector<int> flagsOn(const game::BitSet& flags) {
    std::vector<int> on;
    for (int index = 0; index < flags.length(); ++index) {
        if (flags.data()[index / 8] & (1 << (index % 8))) on.push_back(index);
    }
    return on;
}

/// What a kill must not take back beyond the last save, and what a reward paid twice would show in: progress, roster,
/// items and money, and what the stage in play has found.
struct Figures {
    int highestMainStage = 0;
    std::map<int, int> cleared;
    std::vector<int> flags;
    std::vector<int> missions;
    std::map<std::string, std::vector<int>> treasures;
    std::map<int, int> items;
    std::vector<int> members;
    int totalCreate = 0;
    int boxes = 0;
    int gold = 0;
    int crystal = 0;
    int stageInPlay = -1;
    int foundGold = 0;
    int foundCrystal = 0;
    int foundItems = 0;
    int foundTreasures = 0;

    explicit Figures(const UserData& record) : highestMainStage(record.getMaxClearStageId()) {
        for (const auto& [stageId, count] : record.stageClearCount) {
            if (count > 0) cleared[stageId] = count;
        }
        flags = flagsOn(record.gflags);
        missions = record.clearedMissions();
        std::ranges::sort(missions);
        for (const auto& [file, opened] : record.openedTreasures().sets()) {
            if (std::vector<int> on = flagsOn(opened); !on.empty()) treasures[file] = std::move(on);
        }
        for (const ItemPtr& stack : record.getAllItems(false)) items[stack->getRawItemInfoId()] = stack->num;
        for (const auto& [memberId, member] : record.allMembers) members.push_back(memberId);
        totalCreate = record.totalCreate;
        boxes = static_cast<int>(record.treasureBoxItems.size() + record.memberWorkingTreasureBoxes.size());
        gold = record.money();
        crystal = record.crystal();
        if (const game::StageState* run = record.currentStageState.get()) {
            stageInPlay = run->stage ? run->stage->id : 0;
            foundGold = run->gold;
            foundCrystal = run->crystal;
            foundItems = static_cast<int>(run->items.size());
            foundTreasures = static_cast<int>(run->treasures.getAllTreasures().size());
        }
    }

    bool operator==(const Figures&) const = default;

    std::string describe() const {
        return fmt::format(
            "main {} cleared {} flags {} missions {} treasures {} items {} members {} created {} boxes {} gold {} "
            "crystal {} stage {} found {} {} {} {}",
            highestMainStage, cleared, flags, missions, treasures, items, members, totalCreate, boxes, gold, crystal,
            stageInPlay, foundGold, foundCrystal, foundItems, foundTreasures);
    }

    /// The first of the things that a game only gains which this one has lost against `earlier`, or the empty text.
    std::string lostSince(const Figures& earlier) const {
        for (const auto& [stageId, count] : earlier.cleared) {
            if (valueOrDefault(cleared, stageId) < count) return fmt::format("the clears of stage {}", stageId);
        }
        for (const int mission : earlier.missions) {
            if (!std::ranges::binary_search(missions, mission)) return fmt::format("the mission {}", mission);
        }
        for (const auto& [file, opened] : earlier.treasures) {
            for (const int treasure : opened) {
                if (!treasures.contains(file) || !std::ranges::binary_search(treasures.at(file), treasure))
                    return fmt::format("the treasure {} of {}", treasure, file);
            }
        }
        if (totalCreate < earlier.totalCreate) return "creatures that were made";
        return {};
    }
};

/// The record that the game would read from that data directory, by the game's own rule: the save, or else its backup.
/// The first file that is there has to be sound: a kill must never leave a save that the game sets aside.
UserData savedRecord(const FilePath& dataDirectory) {
    const FilePath storage = dataDirectory / "storage";
    for (const std::string& name :
         {std::string(UserDataService::SAVE_FILE), game::FileIOUtil::backupName(UserDataService::SAVE_FILE)}) {
        if (!Files::exists(storage / name)) continue;
        try {
            const Bytes bytes = Files::read(storage / name);
            if (!game::FileIOUtil::isKnown(storage, name, bytes)) throw Error("its bytes are none that its save wrote");
            UserData record;
            UserDataService::readSaveFile(bytes, record);
            return record;
        } catch (const std::exception& error) {
            throw Error(fmt::format("{} of {} cannot be read: {}", name, dataDirectory.string(), error.what()));
        }
    }
    return UserData();
}

/// The runs of this launch that have been won and paid out.
struct PaidRuns : Owner {
    std::vector<std::weak_ptr<game::StageState>> runs;

    bool contains(const game::StageStatePtr& run) const {
        return std::ranges::any_of(runs, [&](const auto& paid) { return paid.lock() == run; });
    }
};

/// What the bytes that are about to become the save hold must never be resumed into a reward paid once more.
void checkSave(const FilePath& temporary) {
    const UserData& live = UserData::current();
    UserData saved;
    try {
        const Bytes bytes = Files::read(temporary);
        game::DataReader reader(bytes);
        saved.fromDataReader(reader);
    } catch (const std::exception& error) {
        const FilePath kept = temporary.native() + ".refused";
        Files::copy(temporary, kept);
        Runtime::reportDefect(
            fmt::format("the game would not read what it saves ({}): {}", kept.string(), error.what()));
        return;
    }
    if (saved.currentStageState && single<PaidRuns>().contains(live.currentStageState))
        Runtime::reportDefect("a save holds a run that has been won: a restart would resume it and pay it again");
    if (!saved.currentStageState) return;
    const game::GetTreasures& found = saved.currentStageState->treasures;
    for (const std::string& file : found.getMapEventFiles()) {
        for (const game::Treasure& treasure : *found.getTreasures(file)) {
            if (saved.openedTreasures().isOpened(file, treasure.id))
                Runtime::reportDefect(fmt::format(
                    "a save holds the treasure {} of {} both as found in the stage in play and as opened for good",
                    treasure.id, file));
        }
    }
}

/// From now on, in this launch, every save of the player's record is checked before it takes the place of the last.
void watchSaves(Driver& driver, const Arguments&) {
    UserData& record = loadedRecord(driver);
    record.sigClearStage.add(&single<PaidRuns>(),
                             [](int) { single<PaidRuns>().runs.push_back(UserData::current().currentStageState); });
    Disk& disk = single<Disk>();
    disk.fails = [earlier = disk.fails](platform::FileOperation operation, const FilePath& path) {
        if (operation == platform::FileOperation::MOVE && path == Files::stored(UserDataService::SAVE_FILE))
            checkSave(Files::stored(std::string(UserDataService::SAVE_FILE) + ".tmp"));
        return earlier && earlier(operation, path);
    };
}

/// Where a kill inside the saves of the player's record stands.
struct SaveKill {
    int left = 0;
    /// Tells the saves apart as they start: a full save with a write, a position save with a read of the save.
    bool isSaving = false;
    bool isPosition = false;
    /// While the hooks before this one look at the disk themselves.
    bool isAsking = false;
    /// The write or copy that the kill cuts in half, which has just been made whole.
    std::optional<FilePath> halfDone;
    std::string step;
};

bool isSaveFile(const FilePath& path) {
    return path.parent_path() == Files::storageDirectory() &&
           path.filename().string().starts_with(UserDataService::SAVE_FILE) &&
           path.filename().string().find(".unreadable") == std::string::npos;
}

[[noreturn]] void dieInSave(Driver& driver, const SaveKill& kill) {
    driver.output() << "dies in a " << (kill.isPosition ? "position" : "full") << " save: " << kill.step << std::endl;
    ::raise(SIGKILL);
    std::abort();
}

/// The run ends as a kill would, at the N-th file operation of the saves of the player's record from now on.
void dieInSave(Driver& driver, const Arguments& arguments) {
    loadedRecord(driver);
    auto kill = std::make_shared<SaveKill>();
    kill->left = arguments.integer(0);
    if (kill->left < 1) throw Error("die-in-save: the first operation is 1");
    Disk& disk = single<Disk>();
    disk.fails = [&driver, kill, earlier = disk.fails](platform::FileOperation operation, const FilePath& path) {
        if (kill->isAsking) return false;
        if (isSaveFile(path)) {
            if (kill->halfDone) {
                std::filesystem::resize_file(*kill->halfDone, Files::size(*kill->halfDone) / 2);
                dieInSave(driver, *kill);
            }
            if (!kill->isSaving) {
                kill->isSaving = true;
                kill->isPosition = operation == platform::FileOperation::READ;
            }
            static constexpr const char* verbs[] = {"before the read of ", "in the write of ", "in the copy to ",
                                                    "before the move to ", "before the removal of "};
            kill->step = verbs[static_cast<int>(operation)] + path.filename().string();
            if (--kill->left == 0) {
                if (operation != platform::FileOperation::WRITE && operation != platform::FileOperation::COPY)
                    dieInSave(driver, *kill);
                kill->halfDone = path;
            }
            if (operation == platform::FileOperation::MOVE && path == Files::stored(UserDataService::SAVE_FILE))
                kill->isSaving = false;
        }
        kill->isAsking = true;
        const bool fails = earlier && earlier(operation, path);
        kill->isAsking = false;
        return fails;
    };
}

void dumpRecord(Driver& driver, const Arguments&) {
    driver.output() << "record " << Figures(loadedRecord(driver)).describe() << "\n";
}

/// Right after a restart: the game has read what was saved in the copy, all of it, and has set no file aside.
void expectResumed(Driver& driver, const Arguments& arguments) {
    const Figures resumed(loadedRecord(driver));
    for (const FilePath& file : Files::list(Files::dataDirectory() / "storage")) {
        if (file.filename().string().find(".unreadable") != std::string::npos)
            throw Error(fmt::format("the game has set {} aside", file.filename().string()));
    }
    const Figures saved(savedRecord(arguments.text(0)));
    if (resumed != saved)
        throw Error(
            fmt::format("the game resumed with\n  {}\nbut had saved\n  {}", resumed.describe(), saved.describe()));
    if (arguments.size() > 1) {
        const std::string lost = saved.lostSince(Figures(savedRecord(arguments.text(1))));
        if (!lost.empty()) throw Error(fmt::format("{} saved earlier are gone", lost));
    }
    driver.output() << "resumed " << saved.describe() << "\n";
}

}  // namespace

Commands recordCommands() {
    return {
        {"dump-record", dumpRecord},
        {"watch-saves", watchSaves},
        {"die-in-save N", dieInSave},
        {"expect-resumed DIR", expectResumed},
        {"expect-resumed DIR EARLIER", expectResumed},
    };
}

}  // namespace drive
