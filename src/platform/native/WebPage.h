#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The text of a page, without its markup.
struct WebPage {
    struct Block {
        std::string text;
        bool isHeading = false;

        bool operator==(const Block&) const = default;
    };

    /// Takes any text; what is no tag or entity stays as it is.
    static WebPage fromHtml(std::string_view html);

    std::string title;
    std::vector<Block> blocks;
};

}  // namespace platform
