// Without libFuzzer, a fuzz program replays its sound inputs and those that it is given, files or folders of them,
// each once. So the inputs that once broke the game run with every test.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <set>

#include "platform/io/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned random);

/// The custom mutators call it, but only libFuzzer calls them.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t*, std::size_t size, std::size_t) {
    return size;
}

namespace {

/// Every 64th call of a mutator starts again from a sound input, the one that `random / 64` picks.
int replaySoundInputs() {
    std::set<platform::Bytes> sound;
    platform::Bytes buffer(1 << 20);
    for (unsigned pick = 0; pick < 64; ++pick) {
        const std::size_t size = LLVMFuzzerCustomMutator(buffer.data(), 0, buffer.size(), pick * 64);
        sound.emplace(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size));
    }
    for (const platform::Bytes& input : sound) LLVMFuzzerTestOneInput(input.data(), input.size());
    return static_cast<int>(sound.size());
}

int replay(const platform::FilePath& path) {
    if (std::filesystem::is_directory(path)) {
        int count = replaySoundInputs();
        for (const platform::FilePath& entry : platform::Files::list(path)) count += replay(entry);
        return count;
    }
    const platform::Bytes input = platform::Files::read(path);
    LLVMFuzzerTestOneInput(input.data(), input.size());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        int count = replaySoundInputs();
        for (int index = 1; index < argc; ++index) count += replay(argv[index]);
        std::printf("%d inputs replayed\n", count);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
