#include "game/scenes/boot/BootScene.h"

#include "game/VelquinKestrunSetting.h"
#include "game/assets/CommonAssets.h"
#include "game/display/anim/FaceAnim.h"
#include "game/hint/HintHolder.h"
#include "game/model/evolution/EvolutionHolder.h"
#include "game/model/flag/Progress.h"
#include "game/model/job/JobHelper.h"
#include "game/model/save/FileIOUtil.h"
#include "game/model/stage/SubStageUnlockChecker.h"
#include "game/model/world/StageSelectMapHolder.h"
#include "game/phone/AdMovieUtil.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/service/achievement/AchievementService.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/service/treasure/TreasureBoxService.h"
#include "game/ui/GlobalUiManager.h"
#include "game/ui/Ui.h"
#include "game/ui/notice/NoticeManager.h"
#include "game/util/AndroidSplachScreen.h"
#include "kestrun/native/NativeUi.h"
#include "orvel/ad/RewardVideoManager.h"
#include "orvel/core/Orvel.h"
#include "orvel/core/scene/SceneContainer.h"
#include "orvel/util/OsUtil.h"
#include "platform/core/Log.h"
#include "platform/display/texture/PictureDecoder.h"
#include "platform/io/Files.h"
#include "platform/io/InstalledFiles.h"
#include "platform/native/StageText.h"

namespace game {
namespace {

/// A load of the boot, under the name by which the player hears of its failure.
struct BootLoad {
    const char* name;
    Future<> future;
};

/// What went wrong, without the loads that went right beside it.
std::string causeOf(const Failure& failure) {
    const auto* parallel = failure.as<ParallelError>();
    if (!parallel) return failure.message();
    std::vector<std::string> causes;
    for (const ParallelResult& result : parallel->results)
        if (result.error) causes.push_back(causeOf(*result.error));
    return fmt::format("{}", fmt::join(causes, "\n"));
}

std::string failedLoad(std::string_view name, const Failure& failure) {
    return fmt::format("{}を読み込めませんでした。\n{}\n", name, causeOf(failure));
}

Future<> awaitLoads(std::vector<BootLoad> loads) {
    std::string failures;
    for (const BootLoad& load : loads) {
        try {
            co_await load.future;
        } catch (const std::exception&) {
            failures += failedLoad(load.name, Failure::current());
        }
    }
    if (!failures.empty()) throw Error(failures);
}

/// Every file of the install against the list that came with it, off the frame loop and shared among the decoding
/// threads: a damaged picture, sound or map is named before the first screen that would need it. Taken on the next
/// frame, as the master data is, so that a run takes as many frames however fast the disk is.
Future<> checkInstalledFiles() {
    const FilePath directory = Files::installDirectory();
    const auto entries = std::make_shared<const std::vector<InstalledFiles::Entry>>(InstalledFiles::read(directory));
    const int parts = PictureDecoder::defaultThreadCount();
    std::vector<std::future<std::vector<std::string>>> checking;
    for (int part = 0; part < parts; ++part) {
        checking.push_back(PictureDecoder::current().run<std::vector<std::string>>([directory, entries, part, parts] {
            std::vector<InstalledFiles::Entry> share;
            for (std::size_t i = part; i < entries->size(); i += parts) share.push_back((*entries)[i]);
            return InstalledFiles::problemsWith(directory, share);
        }));
    }
    co_await Futures::later();
    std::vector<std::string> problems;
    for (auto& share : checking) std::ranges::move(PictureDecoder::take(share), std::back_inserter(problems));
    // Each begins with its file: in the order of the list.
    std::ranges::sort(problems);
    InstalledFiles::report(problems);
}

/// The files are parsed off the frame loop, and the tables are read from them on the frames after.
Future<> loadMasterData() {
    auto parsing = PictureDecoder::current().run(MasterService::readSources());
    co_await Futures::later();
    auto sources = std::make_shared<const MasterService::Sources>(PictureDecoder::take(parsing));
    co_await $master().load(sources);
    // Freeing the parsed files is no work for the frame loop either.
    PictureDecoder::current().run<bool>([sources = std::move(sources)]() mutable {
        sources.reset();
        return true;
    });
}

/// Every screen draws with them, so none may be left out.
Future<> loadCommonAssets() {
    co_await CommonAssets::instance()->loadQueueAsync();
    CommonAssets::instance()->requireAllLoaded();
}

Future<> reportBootFailure(Failure failure) {
    Log::error("The game cannot start: {}", failure.message());
    co_await NativeUi::showAlert("起動できません", failure.message(), "終了");
    NativeApplication::current().exit();
}

/// Tells the player what became of a save that could not be read. False when the game cannot go on.
Future<bool> reportLoad(UserDataService::LoadResult result) {
    using enum UserDataService::LoadResult;
    const std::vector<std::string>& kept = $userData().keptSaves();
    const auto tellKept = [&kept](std::string_view whatNow) {
        return NativeUi::showAlert("セーブデータ", FileIOUtil::withKept(whatNow, kept));
    };
    switch (result) {
        case UNREADABLE: co_await tellKept("セーブデータを読み込めませんでした。\n最初からはじめます。"); break;
        case FROM_BACKUP:
            co_await tellKept(
                "さいごのセーブデータが\n読み込めなかったので、\nひとつ前のセーブから続けます。\n"
                "時間がちょっともどっちゃった。\nごめんね！");
            break;
        case NEWER:
            co_await NativeUi::showAlert(
                "セーブデータ",
                fmt::format("このセーブデータは、新しいバージョンの\nミョルネ勇者で保存されています。\n"
                            "アプリを最新版にアップデートして\nから、また遊んでね。\n"
                            "セーブデータ「{}」には\nなにも手をつけていません。",
                            kept.at(0)),
                "終了");
            NativeApplication::current().exit();
            co_return false;
        case LOADED:
        case NEW_GAME: break;
    }
    co_return true;
}

void connectToServers() {
    $userData().startTrackAndBackup();
    if (UserData::current().clearRank == 0 && Progress::isOn(FlagId::DONE_GAMECLEAR)) $userData().trackClear();
    $achievement().connect();
}

void setUpSound() {
    const bool isPhone = !OsUtil::isEmulator();
    SoundUtil::setEnableBgm(isPhone && UserData::current().enableBgm);
    SoundUtil::setEnableSe(isPhone && UserData::current().enableSe);
    SoundHolder::initialize();
}

void setUpRules() {
    EvolutionHolder::initialize();
    JobHelper::initialize();
    SubStageUnlockChecker::instance();
    UserData::current().addUpdateStaminaActor();
}

void setUpScreenFrame() {
    GlobalUiManager::initialize();
    NoticeManager::intialize();
    VelquinUi::showPlayerMessages();
    $treasureBox().playVideo = &AdMovieUtil::playIncentiveAd;
    $userData().sigHandedOver.add(&TransitionSceneUtil::transitTitle);
}

}  // namespace

BootScene::Hooks& BootScene::hooks() {
    return single<Hooks>();
}

BootScene::BootScene() {
    schedule(&BootScene::updateInitialize1);
}

void BootScene::schedule(Step step) {
    setUpdateFunc(this, [this, step] {
        noWork();
        (this->*step)().then(this, nullptr, [](const Failure& failure) { reportBootFailure(failure); });
    });
}

Future<> BootScene::updateInitialize1() {
    ScreenResolutionUtil::init();
    if (!OsUtil::isEmulator()) RewardVideoManager::instance().init();
    CommonAssets::instance()->enqueueFonts();
    co_await awaitLoads({
        {"ゲームのファイル", checkInstalledFiles()},
        {"マスターデータ", loadMasterData()},
        {"画面の部品", Kestrun::init(VelquinKestrunSetting())},
        {"起動画面", AndroidSplachScreen::shown()},
    });
    schedule(&BootScene::updateInitialize2);
}

Future<> BootScene::updateInitialize2() {
    co_await awaitLoads({{"共通の画像と音", loadCommonAssets()}});
    schedule(&BootScene::updateInitialize3);
}

Future<> BootScene::updateInitialize3() {
    const auto saveResult = $userData().load();
    $userData().finishHandOver();
    FileIOUtil::checkWritable();
    const Future<DeveloperLaunch> launch = DeveloperLaunch::getTestEvent();
    const Future<> warmUps = Futures::parallel(warmNativeTextField(), warmStageText(), warmLayers());
    co_await awaitLoads({
        {"顔のアニメーション", FaceAnim::instance().load()},
        {"画面の画像", Atlas_component_new::load()},
        {"ふきだしの画像", Atlas_fukidashi::load()},
        {"ワールドマップ", StageSelectMapHolder::load()},
    });
    co_await Futures::parallel(warmUps, launch);
    if (!co_await reportLoad(saveResult)) co_return;

    connectToServers();
    setUpSound();
    setUpRules();
    if (hooks().editData) hooks().editData();
    setUpScreenFrame();
    DiagnoseService::current().getTrendNames();
    if (OsUtil::isAndroid()) AndroidSplachScreen::remove();
    co_await handOver(launch.value());
}

Future<> BootScene::warmNativeTextField() {
    // A text of alpha 0 would not be drawn at all.
    const auto field = $text("ミョルネ勇者", 160, 20).fontName(FontNames::GOTHIC).fontSize(14).color(0xFFFFFF);
    const auto shown = $(field.toTextField()).pos(80, 89).alpha(0.00001).addTo(this);
    co_await Futures::delayed(0.1);
    shown->removeFromParent();
}

/// The first text with a glow sets the graphics driver up to draw into a layer, which would otherwise fall on the first
/// such text of the game, in the home room's first picture. A frame of its own, while the boot waits for its loads and
/// after the first answers of the server.
Future<> BootScene::warmLayers() {
    co_await Futures::delayed(0.05);
    const auto field = $text("ミョルネ", 80, 20).fontName(FontNames::GOTHIC).fontSize(14).color(0xFFFFFF);
    const auto shown = $(field.toTextField()).pos(80, 120).alpha(0.00001).addTo(this);
    shown->setFilter(GlowFilter{0x3A2410, 1, 2, 2, 6});
    co_await Futures::delayed(0.1);
    shown->removeFromParent();
}

Future<> BootScene::warmStageText() {
    const auto input = make<StageText>(/*multiline=*/true);
    input->setText(" ");
    input->setViewPort({0, 0, 320, 50});
    input->attach();
    co_await Futures::delayed(0.2);
    input->dispose();
}

Future<> BootScene::handOver(DeveloperLaunch launch) {
    if (launch.isTest()) {
        co_await launch.start();
    } else if (hooks().CHECK_HINT_CONTENT) {
        co_await hooks().CHECK_HINT_CONTENT();
        HintHolder::checkAllHintText();
    } else {
        // The first screen loads its own pictures, and one that cannot be loaded stops the boot too. Once that screen
        // has taken this one's place, this waits no longer.
        const Completer<> failed;
        $o()->container()->sigChangeFailed.addOnce(
            this, [failed](const Failure& failure) { failed.completeError(Error(failedLoad("最初の画面", failure))); });
        TransitionSceneUtil::transitTitle();
        co_await failed.future();
    }
}

}  // namespace game
