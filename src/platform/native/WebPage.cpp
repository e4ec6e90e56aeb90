/*
 * Turns HTML into a title and a list of text blocks in one pass from left to right. At each
 * position the reader tries a tag, then an entity, then a plain byte, and whichever matches
 * removes what it used from the front of the input. Text gathers in one buffer until a block tag,
 * the title's end or the end of the input empties it.
 */
#include "platform/native/WebPage.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

namespace platform {
namespace {

class PageReader {
public:
    explicit PageReader(std::string_view html) : _rest(html) {}

    WebPage read() {
        while (!_rest.empty()) {
            if (!takeTag() && !takeEntity()) takeByte();
        }
        endBlock(false);
        return std::move(_page);
    }

private:
    bool takeTag() {
        // A `<` at the very end or before a blank is text, so `a < b` keeps it.
        if (!_rest.starts_with('<') || _rest.size() < 2 || _rest[1] == ' ') return false;
        const bool closes = _rest[1] == '/';
        std::string name;
        for (const unsigned char c : _rest.substr(closes ? 2 : 1)) {
            if (!std::isalnum(c)) break;
            name += static_cast<char>(std::tolower(c));
        }
        const bool hidesContent = !closes && (name == "script" || name == "style");
        // When the end is not found, the rest of the page is used up.
        skipPast(_rest.starts_with("<!--") ? "-->" : hidesContent ? "</" + name + ">" : ">");
        applyTag(name, closes);
        return true;
    }

    void applyTag(const std::string& name, bool closes) {
        static const std::set<std::string> BLOCKS = {"p", "div", "li", "tr", "dt", "dd", "ul", "ol", "hr", "body"};
        const bool isHeading = name.size() == 2 && name[0] == 'h' && std::isdigit(name[1]);
        // Taking the text here empties the buffer, which keeps the title out of the blocks.
        if (name == "title" && closes) _page.title = takeText();
        // Both the opening and the closing tag end a block: `Hi<h1>A</h1>` gives "Hi" as plain
        // text at `<h1>`, then "A" as a heading at `</h1>`.
        if (isHeading || BLOCKS.contains(name)) endBlock(isHeading && closes);
        if (name == "br") _text += '\n';
        if (name == "li" && !closes) _text = "・";
    }

    bool takeEntity() {
        constexpr std::pair<std::string_view, std::string_view> ENTITIES[] = {
            {"&amp;", "&"}, {"&lt;", "<"},   {"&gt;", ">"},  {"&quot;", "\""},
            {"&#39;", "'"}, {"&nbsp;", " "}, {"&copy;", "©"}};
        for (const auto& [entity, text] : ENTITIES) {
            if (!_rest.starts_with(entity)) continue;
            // The result goes to the text and is not read again, so `&amp;lt;` becomes `&lt;` and
            // not `<`.
            _text += text;
            _rest.remove_prefix(entity.size());
            return true;
        }
        return false;
    }

    void takeByte() {
        const unsigned char byte = _rest.front();
        _rest.remove_prefix(1);
        if (byte > ' ') {
            _text += static_cast<char>(byte);
        } else if (!_text.empty()) {
            // A line break of the source is a blank between Latin words, and nothing within Japanese text.
            const unsigned char last = _text.back();
            if (last > ' ' && (last < 0x80 || byte == ' ')) _text += ' ';
            _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\r\n"), _rest.size()));
        }
    }

    void skipPast(std::string_view end) {
        const std::size_t position = _rest.find(end);
        _rest.remove_prefix(position == _rest.npos ? _rest.size() : position + end.size());
    }

    std::string takeText() {
        // For a text of blanks only, the search gives npos, and npos + 1 is 0, so all of it is
        // erased.
        _text.erase(_text.find_last_not_of(" \n") + 1);
        return std::exchange(_text, {});
    }

    void endBlock(bool isHeading) {
        if (std::string text = takeText(); !text.empty()) _page.blocks.push_back({std::move(text), isHeading});
    }

    std::string_view _rest;
    std::string _text;
    WebPage _page;
};

}  // namespace

WebPage WebPage::fromHtml(std::string_view html) {
    return PageReader(html).read();
}

}  // namespace platform
