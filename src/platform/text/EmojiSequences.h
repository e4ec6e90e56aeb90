#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

/// How many characters from `at` a phone draws as one emoji picture: a flag, a keycap, an emoji with its skin tone or
/// presentation selector, and emoji joined into one, as in 👨‍👩‍👧. 0 where no emoji begins, as before a
/// character that is drawn as text unless a selector asks for the picture (☀ alone, but not ☀️).
std::size_t emojiSequenceLength(std::u32string_view text, std::size_t at);

}  // namespace platform
