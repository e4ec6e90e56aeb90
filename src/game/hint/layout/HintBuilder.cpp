/*
 * Turns a chain of calls into a list of layout commands; no place on the page is worked out here.
 * Calls for pictures, jobs and enemies come down to a few kinds of command, and record() appends
 * each one and returns the builder for the next call. Offsets travel in the command or in the
 * object's own x and y, where the layouter reads them. toContent() hands the list over and ends
 * the chain.
 */
#include "game/hint/layout/HintBuilder.h"

#include "game/display/CharaImageHelper.h"
#include "game/display/Kit.h"
#include "game/display/text/BitmapFontChecker.h"
#include "game/hint/layout/HintContentLayouter.h"
#include "game/model/DebugConfig.h"
#include "game/model/enemy/EnemyInfo.h"
#include "game/model/job/Job.h"
#include "game/service/MasterService.h"

namespace game {

HintPage HintBuilder::toContent() {
    return HintContentLayouter::createContent(std::move(_commands));
}

HintBuilder& HintBuilder::caption(std::string text, std::uint32_t color) {
    return record(CaptionCommand{std::move(text), color});
}

HintBuilder& HintBuilder::text(std::string text, std::uint32_t color, int size, int offsetX, int offsetY) {
    return noAutoSizeText(std::move(text), 0, color, size, offsetX, offsetY);
}

// A width of 0 lets the field grow with its text, and a positive one makes it wrap there. The
// development check reads the text before it is moved into the command.
HintBuilder& HintBuilder::noAutoSizeText(std::string text, int width, std::uint32_t color, int size, int offsetX,
                                         int offsetY) {
    if (DebugConfig::current().development) BitmapFontChecker::check(text);
    return record(TextCommand{std::move(text), color, size, width, offsetX, offsetY});
}

HintBuilder& HintBuilder::multilineText(std::string text, std::uint32_t color, int size) {
    return noAutoSizeText(std::move(text), HintContentLayouter::TEXT_WIDTH, color, size);
}

// The colour lasts across line ends until another one comes: "a", 0xFF0000, "b", "\n", "c" gives a
// white a, then b and c in red on two lines. Only a piece that is exactly "\n" breaks the line.
HintBuilder& HintBuilder::texts(const std::vector<Run>& runs) {
    std::uint32_t color = WHITE;
    for (const Run& run : runs) {
        const auto* piece = std::get_if<std::string>(&run);
        if (!piece)
            color = std::get<std::uint32_t>(run);
        else if (*piece == "\n")
            breakLine();
        else
            text(*piece, color);
    }
    return *this;
}

HintBuilder& HintBuilder::chara(int imageIndex, int size, int offsetX, int offsetY, int direction) {
    const Ref<Image> figure = CharaImageHelper::createCharacterImage(imageIndex, direction);
    return record(ImageCommand{$(figure).rect(offsetX, offsetY, size, size).get()});
}

HintBuilder& HintBuilder::job(const Job* job, int size, int offsetX, int offsetY, int direction) {
    return chara(job->imageIndex, size, offsetX, offsetY, direction);
}

// center() and left() also end the line being built, so the name's line is closed before the next
// call.
HintBuilder& HintBuilder::jobLarge(const Job* job) {
    return center().job(job, 72).breakLine().text(job->displayName, UiColors::CAPTION).left();
}

HintBuilder& HintBuilder::enemy(int id, double scale, int offsetX, int offsetY) {
    return enemyBlock($master().getEnemyById(id), scale, offsetX, offsetY);
}

HintBuilder& HintBuilder::enemyByName(std::string_view name, double scale, int offsetX, int offsetY) {
    return enemyBlock($master().getEnemyByName(name), scale, offsetX, offsetY);
}

// A null info returns before center(), so neither the open line nor the alignment changes.
HintBuilder& HintBuilder::enemyBlock(const EnemyInfo* info, double scale, int offsetX, int offsetY) {
    if (!info) return *this;
    const std::string name = info->getFullTextureName();
    center().imagePath("img/" + name + ".png", name, scale, false, offsetX, offsetY).breakLine();
    return text(info->name, UiColors::CAPTION).left();
}

HintBuilder& HintBuilder::image(TexturePtr texture, int offsetX, int offsetY, std::optional<int> size) {
    const Ref<Image> picture = $t(std::move(texture)).pos(offsetX, offsetY).get();
    if (size) $(picture).size(*size, *size);
    return record(ImageCommand{picture});
}

HintBuilder& HintBuilder::imagePath(std::string path, std::string name, double scale, bool smoothing, int offsetX,
                                    int offsetY) {
    return record(ImagePathCommand{std::move(path), std::move(name), scale, smoothing, offsetX, offsetY});
}

HintBuilder& HintBuilder::record(LayoutCommand command) {
    _commands.push_back(std::move(command));
    return *this;
}

}  // namespace game
