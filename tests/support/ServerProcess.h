#pragma once

#include <sys/wait.h>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/core/Error.h"

namespace server {

/// `velquin-server` on a free port, until it is stopped or killed. `options` are more of its command line; `program` is
/// another build of it.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& database, const std::string& options = "",
                           std::filesystem::path program = {}) {
        if (program.empty())
            program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("velquin-server");
        const std::string command =
            "echo $$; exec '" + program.string() + "' --port 0 --db '" + database.string() + "' " + options;
        _output = popen(command.c_str(), "r");
        char address[64];
        if (fscanf(_output, "%d listening on %63s", &_id, address) != 2)
            throw platform::Error("The server has not started");
        url = address;
        url.pop_back();
    }
    ~ServerProcess() {
        if (_output) {
            kill(_id, SIGKILL);
            pclose(_output);
        }
    }

    /// Asks it to end with `ending`, as a system that shuts down does, or as Ctrl-C does, and waits for it: true when
    /// it ended well.
    bool stop(int ending = SIGTERM) {
        kill(_id, ending);
        const int status = pclose(std::exchange(_output, nullptr));
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    pid_t id() const { return _id; }

    std::string url;

private:
    FILE* _output;
    pid_t _id = 0;
};

}  // namespace server
