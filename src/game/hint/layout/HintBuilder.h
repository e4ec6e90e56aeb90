#pragma once

#include <optional>
#include <vector>

#include "game/hint/layout/HintContent.h"
#include "game/hint/layout/LayoutCommand.h"
#include "game/model/event/Direction.h"
#include "game/ui/UiColors.h"

namespace game {

struct EnemyInfo;
struct Job;

/// Describes one hint page in a chain of calls:
///     return HintBuilder::build().caption("分解とは？").multilineText("…").spaceY(24).toContent();
class HintBuilder {
public:
    using Self = HintBuilder&;
    /// A text, or the colour of the texts after it.
    using Run = std::variant<std::string, std::uint32_t>;

    static constexpr std::uint32_t WHITE = 0xFFFFFF;

    static HintBuilder build() { return {}; }
    HintPage toContent();

    Self caption(std::string text, std::uint32_t color = UiColors::CAPTION);
    /// A piece of the current line. It never wraps.
    Self text(std::string text, std::uint32_t color = WHITE, int size = 12, int offsetX = 0, int offsetY = 0);
    Self noAutoSizeText(std::string text, int width, std::uint32_t color = WHITE, int size = 12, int offsetX = 0,
                        int offsetY = 0);
    /// A paragraph across the page.
    Self multilineText(std::string text, std::uint32_t color = WHITE, int size = 12);
    /// Pieces, which begin white. "\n" ends the line.
    Self texts(const std::vector<Run>& runs);

    Self chara(int imageIndex, int size = 32, int offsetX = 1, int offsetY = 3, int direction = Direction::DOWN);
    Self job(const Job* job, int size = 32, int offsetX = 1, int offsetY = 3, int direction = Direction::DOWN);
    // These three centre a picture over its name, and go back to the left. An unknown enemy adds nothing.
    Self jobLarge(const Job* job);
    Self enemy(int id, double scale = 3, int offsetX = 1, int offsetY = 3);
    Self enemyByName(std::string_view name, double scale = 3, int offsetX = 1, int offsetY = 3);

    Self image(TexturePtr texture, int offsetX = 1, int offsetY = 3, std::optional<int> size = {});
    /// `name` is the file's, without folder and extension. A scale of 0 makes it as wide as a paragraph.
    Self imagePath(std::string path, std::string name, double scale = 1, bool smoothing = true, int offsetX = 1,
                   int offsetY = 3);
    /// "help/NAME.png" across the page.
    Self helpPicture(const std::string& name) { return imagePath("help/" + name + ".png", name, 0, false); }

    Self breakLine() { return record(BreakLineCommand{}); }
    Self spaceY(int units) { return breakLine().record(SpaceYCommand{units}); }
    Self spaceX(int units) { return record(SpaceXCommand{units}); }
    Self left() { return record(AlignCommand{HAlign::LEFT}); }
    Self right() { return record(AlignCommand{HAlign::RIGHT}); }
    Self center() { return record(AlignCommand{HAlign::CENTER}); }
    // Both count from the line that is being built.
    Self setGapH(int units) { return record(SetGapHCommand{units}); }
    Self setGapV(int units) { return record(SetGapVCommand{units}); }

private:
    Self record(LayoutCommand command);
    Self enemyBlock(const EnemyInfo* info, double scale, int offsetX, int offsetY);

    std::vector<LayoutCommand> _commands;
};

}  // namespace game
