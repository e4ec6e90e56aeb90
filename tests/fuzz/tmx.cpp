// Whatever a tile map holds, it is refused or gives a map that can be walked.

#include "game/model/Prelude.h"
#include "game/tmx/PassageGrid.h"
#include "game/tmx/TmxMap.h"
#include "platform/core/Bytes.h"
#include "platform/core/Error.h"
#include "platform/io/Xml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace game;
    try {
        const TmxMap map(parseXml(asText({data, size}), "input").document_element());
        const TilePassages passages = {{0, 5}, {1, 0}};
        const PassageGrid grid(map, [&](const std::string&) { return &passages; }, size % 2 == 0);
        grid.getPassageAt(map.width - 1, map.height - 1);
    } catch (const FormatError&) {
    }
    return 0;
}
