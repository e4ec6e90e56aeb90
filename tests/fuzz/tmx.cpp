// Whatever a tile map holds, it is refused or gives a map that can be walked.

#include "Seeding.h"
#include "game/model/Prelude.h"
#include "game/tmx/PassageGrid.h"
#include "game/tmx/TmxMap.h"
#include "platform/core/Bytes.h"
#include "platform/core/Error.h"
#include "platform/io/Xml.h"

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned random) {
    // The three layers give their tiles as elements, as base64 and as compressed base64, so that
    // mutations start near each of these ways of reading.
    static const platform::Bytes sound = platform::toBytes(R"(<map width="2" height="2" tilewidth="24" tileheight="24">
        <tileset firstgid="1" name="a" tilewidth="24" tileheight="24"><image source="forest2.png"/></tileset>
        <layer width="2"><data><tile gid="1"/><tile gid="2"/><tile gid="8"/><tile gid="191"/></data></layer>
        <layer width="2"><data encoding="base64">AQAAAAIAAAAAAAAAAwAAAA==</data></layer>
        <layer width="2"><data encoding="base64" compression="zlib">eJxjYEAFAAAQAAE=</data></layer>
        <objectgroup><object x="24" y="24"><properties><property name="a" value="1"/></properties></object></objectgroup>
        </map>)");
    return seedOrMutate(sound, data, size, maxSize, random);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace game;
    try {
        const TmxMap map(parseXml(asText({data, size}), "input").document_element());
        // The same small table answers for any image name. It is declared before the grid, which
        // is handed a pointer to it, and so outlives it.
        const TilePassages passages = {{0, 5}, {1, 0}};
        // The parity of the input's length picks the last argument, so the fuzzer reaches both
        // settings without a byte set aside for it.
        const PassageGrid grid(map, [&](const std::string&) { return &passages; }, size % 2 == 0);
        // Asks for the far corner, (1, 1) in the sound map, where a grid smaller than the map
        // claims would show.
        grid.getPassageAt(map.width - 1, map.height - 1);
    } catch (const FormatError&) {
    }
    return 0;
}
