#pragma once

#include "bake/core/Step.h"

#include <utility>

namespace bake {

/// The battle report's page is styled and scripted by Debian's Bootstrap 3 (libjs-bootstrap) and the jQuery that it
/// needs (libjs-jquery), where those packages put them and where the install holds them. They go out with the content,
/// and the page loads them from beside itself, never from a network.
inline constexpr std::pair<const char*, const char*> REPORT_RESOURCES[] = {
    {"/usr/share/javascript/bootstrap/css/bootstrap.min.css", "battle_test/report_resource/bootstrap.min.css"},
    {"/usr/share/javascript/bootstrap/js/bootstrap.min.js", "battle_test/report_resource/bootstrap.min.js"},
    {"/usr/share/javascript/jquery/jquery.min.js", "battle_test/report_resource/jquery.min.js"},
};

/// What is installed as it stands: the web view's pages, and the battle runner's tables and report resources.
std::vector<Job> planPlainFiles(Sources& sources);

}  // namespace bake
