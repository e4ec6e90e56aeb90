/*
 * Reads a tile set's source into a Legend. readFile sorts the lines by their first words and calls
 * itself for an include, at the place where it stands, so that later lines can replace or extend
 * what was included. readTerrain and readOption turn a line into a Terrain, and define puts it
 * into the list. References between letters are checked once the whole legend is there, because a
 * letter may be defined after the line that names it.
 */
#include "bake/tiles/Legend.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace bake {
namespace {

struct KindInfo {
    std::string_view word;
    Terrain::Kind kind;
    // The layer unless the option "layer" gives another.
    int layer;
};

constexpr std::array<KindInfo, 5> KINDS = {{
    {"ground", Terrain::Kind::GROUND, 0},
    {"patch", Terrain::Kind::PATCH, 1},
    {"wall", Terrain::Kind::WALL, 1},
    {"prop", Terrain::Kind::PROP, 2},
    {"route", Terrain::Kind::ROUTE, 2},
}};
constexpr int LAST_LAYER_BELOW_CHARACTERS = 2;

std::vector<std::string> splitAtCommas(std::string_view list) {
    std::vector<std::string> items;
    // An empty list gives no items, so "face=" counts as no face.
    for (const auto item : std::views::split(list, ',')) {
        items.emplace_back(item.begin(), item.end());
    }
    return items;
}

/// Such as "7-11,26".
std::vector<int> readIds(const SourceLine& line, std::string_view list) {
    std::vector<int> ids;
    for (const std::string& item : splitAtCommas(list)) {
        const std::size_t dash = item.find('-');
        // "7-11" runs from 7 to 11. Without a dash both ends are the whole item, so "26" gives the
        // one id.
        const int last = line.integer(dash == std::string::npos ? item : item.substr(dash + 1));
        for (int id = line.integer(item.substr(0, dash)); id <= last; ++id) {
            ids.push_back(id);
        }
    }
    return ids;
}

void readOption(Terrain& terrain, const std::string& option) {
    const SourceLine& line = terrain.line;
    const std::size_t equals = option.find('=');
    const std::string key = option.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : option.substr(equals + 1);

    // Flags are compared with the whole option, so "blocks=1" matches nothing and is refused at
    // the end. The same happens to "on" and "in" with more than one letter.
    if (option == "blocks") {
        terrain.blocks = true;
    } else if (option == "hurts") {
        terrain.hurts = true;
    } else if (option == "bare") {
        terrain.isBare = true;
    } else if (option == "indoors") {
        terrain.isIndoors = true;
    } else if (key == "rim") {
        terrain.rim = value;
    } else if (key == "face") {
        terrain.faces = splitAtCommas(value);
    } else if (key == "on" && value.size() == 1) {
        terrain.on = value.front();
    } else if (key == "in" && value.size() == 1) {
        terrain.in = value.front();
    } else if (key == "joins") {
        terrain.joins = value;
    } else if (key == "layer") {
        terrain.layer = line.integer(value);
    } else if (key == "ids") {
        terrain.ids = readIds(line, value);
    } else if (key == "edge-ids") {
        terrain.edgeIds = readIds(line, value);
    } else {
        throw ContentError(line.place, "there is no option \"{}\"", option);
    }
}

Terrain readTerrain(const SourceLine& line, const std::vector<std::string>& words) {
    constexpr std::size_t FIRST_OPTION = 4;
    // The count is tested first, because a short line has no third word to look up.
    const auto kind = words.size() < FIRST_OPTION ? KINDS.end() : std::ranges::find(KINDS, words[2], &KindInfo::word);
    if (kind == KINDS.end() || words[0].size() != 1) {
        throw ContentError(line.place, "expected \"letter name ground|patch|wall|prop|route drawings options...\"");
    }
    Terrain terrain{.letter = words[0].front(),
                    .name = words[1],
                    .kind = kind->kind,
                    .drawings = splitAtCommas(words[3]),
                    .layer = kind->layer,
                    .line = line};
    for (const std::string& option : words | std::views::drop(FIRST_OPTION)) {
        readOption(terrain, option);
    }
    // Each half is true when need and presence disagree. A patch without a rim gives true == true,
    // a prop with one gives false == false, and both are refused; walls and faces work alike. This
    // has to follow the options, which fill in both.
    if (terrain.hasRim() == terrain.rim.empty() || (terrain.kind == Terrain::Kind::WALL) == terrain.faces.empty()) {
        throw ContentError(line.place,
                           "patches, walls and routes need a rim and walls a face; nothing else takes them");
    }
    if (terrain.layer < 0 || terrain.layer > LAST_LAYER_BELOW_CHARACTERS) {
        throw ContentError(line.place, "there is no layer {} below the characters", terrain.layer);
    }
    return terrain;
}

/// A letter that an included legend has defined takes the new meaning.
void define(Legend& legend, Terrain terrain) {
    const auto earlier = std::ranges::find(legend.terrains, terrain.letter, &Terrain::letter);
    if (earlier == legend.terrains.end()) {
        legend.terrains.push_back(std::move(terrain));
    } else if (earlier->line.place.file == terrain.line.place.file) {
        throw ContentError(terrain.line.place, "\"{}\" already stands for {}", terrain.letter, earlier->name);
    } else {
        *earlier = std::move(terrain);
    }
}

void readFile(Legend& legend, Sources& sources, const std::string& name, const Place& namedAt, int depth) {
    constexpr int MAX_INCLUDE_DEPTH = 8;
    // A circle of includes is noticed by its depth: the legend itself is at 0, eight levels below
    // it are allowed, and the ninth is refused.
    if (depth > MAX_INCLUDE_DEPTH) {
        throw ContentError(namedAt, "{} ends up including itself", name);
    }
    bool isInSample = false;
    for (const SourceLine& line : sources.lines(fmt::format("{}/{}.tiles", Legend::FOLDER, name), namedAt)) {
        const auto words = line.words();
        if (words.empty()) {
            // A blank line ends the sample. Until then each line is a row of the map, even one
            // that reads like a keyword.
            isInSample = false;
        } else if (isInSample) {
            legend.sample.push_back(line);
        } else if (words.size() == 1 && words[0] == "sample") {
            // A later sample replaces an included one instead of adding rows to it.
            legend.sample.clear();
            isInSample = true;
        } else if (words.size() == 2 && words[0] == "include") {
            readFile(legend, sources, words[1], line.place, depth + 1);
        } else if (words.size() == 2 && words[0] == "all") {
            // Reaches the terrains defined so far, those from includes among them, but none that
            // follow.
            for (Terrain& terrain : legend.terrains) {
                readOption(terrain, words[1]);
            }
        } else if (words.size() == 2 && words[0] == "recolour") {
            legend.recolourings.push_back({line.place, words[1]});
        } else {
            // What is no keyword has to be a terrain, so a misspelt keyword ends in readTerrain's
            // error.
            define(legend, readTerrain(line, words));
        }
    }
}

void checkLetters(const Legend& legend, const Terrain& terrain) {
    // A prop or route cannot serve as the floor of another terrain. get also refuses a letter that
    // stands for nothing.
    for (const std::optional<char> floor : {terrain.on, terrain.in}) {
        if (floor && legend.get(*floor, terrain.line.place).standsOnAFloor()) {
            throw ContentError(terrain.line.place, "\"{}\" should be a ground, a patch or a wall", *floor);
        }
    }
}

}  // namespace

Legend Legend::read(Sources& sources, const std::string& name, const Place& namedAt) {
    Legend legend;
    readFile(legend, sources, name, namedAt, 0);
    // Later code may fall back on the first terrain, so it has to exist and be a ground.
    if (legend.terrains.empty() || legend.terrains.front().kind != Terrain::Kind::GROUND) {
        throw ContentError({fmt::format("{}/{}.tiles", FOLDER, name)}, "a legend begins with a ground");
    }
    for (const Terrain& terrain : legend.terrains) {
        checkLetters(legend, terrain);
    }
    return legend;
}

// The pointer leads into `terrains` and holds until that list changes.
const Terrain* Legend::find(char letter) const {
    const auto found = std::ranges::find(terrains, letter, &Terrain::letter);
    return found == terrains.end() ? nullptr : &*found;
}

// For letters that must have a meaning: where find gives null, this throws at the place that used
// the letter.
const Terrain& Legend::get(char letter, const Place& namedAt) const {
    const Terrain* terrain = find(letter);
    if (!terrain) {
        throw ContentError(namedAt, "the tile set has no letter \"{}\"", letter);
    }
    return *terrain;
}

}  // namespace bake
