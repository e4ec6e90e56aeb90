/*
 * Shows the lines, faces and choices of a conversation, and keeps the map's figures still while it
 * lasts. Each line looks ahead in the script to learn whether another line or a choice follows. If
 * so, it passes on whether the figures were stepping before the conversation, so that the command
 * that ends it can restore this. A choice ends by jumping to the label of the picked answer.
 */
#include "game/command/ViewText.h"
#include "game/command/execute/Execute.h"
#include "game/display/Kit.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/ui/message/UiManager.h"
#include "game/view/popup/GoldWin.h"
#include "orvel/util/StringUtil.h"

namespace game {
namespace {

constexpr int INFO_MONEY = 100;

/// The next command that decides whether a conversation goes on; null when there is none.
Command* nextThatMatters(const EventController& controller, const ScriptStep& step) {
    if (!step.event) return nullptr;
    const Script& script = step.event->script;
    // The search begins behind the running command, as the loop raises the index before it reads.
    int index = step.index;
    // Counted, since jumps may lead round in a circle.
    for (auto visitsLeft = script.size(); visitsLeft > 0 && ++index < std::ssize(script); --visitsLeft) {
        Command& command = *script[index];
        if (const auto* jump = command.as<cmd::Jump>()) {
            // The loop then raises the index once more, so a label at 7 continues with command 8.
            // A label that is not found is passed over, and the search goes on behind the jump.
            if (const int label = controller.getIndexAtLabel(jump->label); label >= 0) index = label;
        } else if (!command
                        .is<cmd::FaceView, cmd::FaceDel, cmd::GFlagOn, cmd::GFlagOff, cmd::LFlagOn, cmd::LFlagOff>()) {
            // Jumps, faces and flags do not interrupt a conversation. Any other command is
            // returned, and the caller treats it as the end unless it is a line or a choice.
            return &command;
        }
    }
    return nullptr;
}

/// Stills the map's figures, and keeps whether they were stepping before the conversation.
void freezeFigures(MapController& map, bool& wereStepping) {
    // From the second line on, the figures are already still, so the map alone would say false.
    // The value handed over from the line before keeps the true that was read at the start.
    wereStepping = wereStepping || map.animateObject;
    map.animateObject = false;
}

/// The figure that stands beside the balloons of such a choice.
std::optional<int> bustOfChoice(int infoId) {
    if (infoId == 1) return 106;
    if (infoId == 2) return 1;
    return {};
}

Future<int> offerAnswers(MapEventScene& scene, std::vector<std::string> names, int infoId) {
    UiManager* ui = scene.uiManager;
    // Balloons need no tidying here, while the plain list below is taken down step by step after
    // the pick.
    if (const auto bust = bustOfChoice(infoId)) co_return co_await ui->fukidashiSelect(names, *bust);

    const int picked = co_await ui->select(names);
    ui->removeNameImage();
    ui->hideSelect();
    ui->pop();
    co_return picked;
}

}  // namespace

Future<> execute(MapEventScene& scene, cmd::ViewText& command, ScriptStep step) {
    Command* next = nextThatMatters(*scene.eventController, step);
    auto* choice = next ? next->as<cmd::Select>() : nullptr;
    auto* message = next ? next->as<cmd::ViewText>() : nullptr;
    const bool endsConversation = !choice && !message;
    // With StepStop next, the window closes but the figures stay still. With no next command at
    // all, they are released.
    const bool thawsFigures = endsConversation && !(next && next->is<cmd::StepStop>());
    // In front of a plain choice no tap is asked for, so the answers appear while the text is
    // still up. A choice in balloons waits for the tap first.
    const bool waitsForTap = !ViewText::FORCE_NOWAIT() && (!choice || choice->isFukidashiSelect());

    freezeFigures(*scene.mapController, command.beforeAnimateObjectValue);
    if (choice) choice->beforeAnimateObjectValue = command.beforeAnimateObjectValue;
    if (message) message->beforeAnimateObjectValue = command.beforeAnimateObjectValue;

    // A slash in the script's text is a line break: "a/b" is shown on two lines.
    const std::string text = StringUtil::replace(command.text, "/", "\n");
    co_await scene.uiManager->showMessage(text, endsConversation, waitsForTap, choice != nullptr);
    if (thawsFigures) scene.mapController->animateObject = command.beforeAnimateObjectValue;
}

Future<> execute(MapEventScene& scene, cmd::Select& command) {
    std::vector<std::string> names;
    std::vector<std::string> labels;
    for (const SelectItem& answer : command.items) {
        // Names and labels are skipped together, so one index fits both lists. From A, an empty
        // name and C, picking 1 leads to C's label.
        if (answer.name.empty()) continue;
        names.push_back(answer.name);
        labels.push_back(answer.label);
    }
    // Checked before the figures are stilled, so there is nothing to undo when it throws.
    if (names.empty()) throw FormatError("A choice offers no answer");

    freezeFigures(*scene.mapController, command.beforeAnimateObjectValue);
    Ref<GoldWin> purse;
    if (command.infoId == INFO_MONEY) {
        const double headerBottom = MapEventScene::HEADER_HEIGHT - ScreenResolutionUtil::offsetY();
        purse = $(make<GoldWin>()).pos(10, headerBottom + 12).addTo(&scene);
    }

    const int picked = co_await offerAnswers(scene, names, command.infoId);
    if (purse) purse->removeFromParent(true);
    scene.mapController->animateObject = command.beforeAnimateObjectValue;
    // A pick outside the list throws here instead of reading past its end.
    scene.eventController->jumpToLabel(labels.at(picked));
}

void execute(MapEventScene& scene, const cmd::FaceView& command) {
    scene.uiManager->showFace(command.id);
}

void execute(MapEventScene& scene, const cmd::FaceDel&) {
    scene.uiManager->hideFace();
}

}  // namespace game
