// velquin-turns COMMAND [ARGUMENT...]: runs a command (a benchmark against the server program, say) with the server's
// database timed from inside, and then tells how long its transactions and its copies of the journal took. Every
// process that the command starts is timed: run one server at a time.

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <new>

#include "TurnCounts.h"

namespace {

void tell(const char* what, const TurnCounts::Durations& durations) {
    if (durations.count == 0) return;
    fmt::print(stderr, "{}: {}, over 1 ms {}, over 5 ms {}, over 20 ms {}, mean {:.2f} ms, most {:.1f} ms\n", what,
               durations.count.load(), durations.over1ms.load(), durations.over5ms.load(), durations.over20ms.load(),
               durations.microseconds / 1000.0 / durations.count, durations.mostMicroseconds / 1000.0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "usage: velquin-turns COMMAND [ARGUMENT...]\n");
        return 2;
    }
    char path[] = "/tmp/velquin-turns-XXXXXX";
    const int file = mkstemp(path);
    if (file < 0 || ftruncate(file, sizeof(TurnCounts)) != 0) return 1;
    void* place = mmap(nullptr, sizeof(TurnCounts), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    close(file);
    if (place == MAP_FAILED) return 1;
    const auto* counts = new (place) TurnCounts{};

    const auto library = std::filesystem::read_symlink("/proc/self/exe").replace_filename("libvelquin-turns.so");
    const pid_t child = fork();
    if (child == 0) {
        setenv("LD_PRELOAD", library.c_str(), 1);
        setenv("VELQUIN_TURNS", path, 1);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    unlink(path);

    tell("transactions", counts->transactions);
    const char* modes[] = {"copies, passive", "copies, full", "copies, restart", "copies, truncate"};
    for (int mode = 0; mode < 4; ++mode) tell(modes[mode], counts->copies[mode]);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
