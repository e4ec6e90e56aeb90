# Every library comes from Debian; tools/setup/packages.txt lists the packages.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
# Beast and Asio, which carry the shared server's HTTP, are headers only.
find_package(Boost 1.81 REQUIRED CONFIG)

pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
    sdl2 glesv2 egl freetype2 harfbuzz libmpg123 libzip zlib libpng libcurl libcrypto libssl)
pkg_check_modules(Server REQUIRED IMPORTED_TARGET sqlite3)
# The tests' and benchmarks' own HTTP clients, and the stand-in servers of the client's tests.
pkg_check_modules(TestHttp REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Bake REQUIRED IMPORTED_TARGET librsvg-2.0 lame)
# Its pkg-config file carries feature macros that clash with the precompiled header.
find_library(FLUIDSYNTH_LIBRARY fluidsynth REQUIRED)
target_link_libraries(PkgConfig::Bake INTERFACE ${FLUIDSYNTH_LIBRARY})
