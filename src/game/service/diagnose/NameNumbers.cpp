/*
 * Hashes a name and keeps bytes 3, 7, 11 and so on up to 31 of the digest.
 */
#include "game/service/diagnose/NameNumbers.h"

#include "game/model/Prelude.h"
#include "platform/io/Digest.h"

namespace game {

NameNumbers::NameNumbers(std::string_view name) {
    const Bytes digest = sha256(asBytes(name));
    for (size_t word = 0; word < _numbers.size(); ++word) _numbers[word] = digest[4 * word + 3];
}

}  // namespace game
