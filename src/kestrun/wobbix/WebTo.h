#pragma once

#include <string>

#include "kestrun/Prelude.h"

namespace kestrun {

/// Opens web pages in the system's browser.
struct WebTo {
    WebTo() = delete;

    static void navigate(const std::string& url);
    /// Signed in if the server answers within ten seconds, and plainly otherwise. The busy overlay is up meanwhile.
    static void navigateWithLogin(const std::string& url);
};

}  // namespace kestrun
