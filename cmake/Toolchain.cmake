if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Clang 19 or later is required: GCC 12 frees twice a temporary aggregate or lambda "
                        "inside a co_await expression. Use ./play or a preset.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# One name must give one creature on every machine, so no operation is ever fused with another.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pthread
                    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/= "SHELL:-Xclang -fno-pch-timestamp")
# The std::stable_sort of libstdc++ 12 calls a function that the same library marks as deprecated.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=lld-19 -pthread)
# The game as it is played keeps only the code that it can reach, and one copy of functions that compile alike: a
# tenth less code to load and to keep in memory.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(LINKER:--gc-sections LINKER:--icf=safe)
endif()

set(VELQUIN_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(VELQUIN_SANITIZE)
    add_compile_options(-fsanitize=${VELQUIN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VELQUIN_SANITIZE})
endif()

file(CONFIGURE OUTPUT ${GENERATED_DIR}/Version.h CONTENT "#pragma once\n#define VELQUIN_VERSION \"@PROJECT_VERSION@\"\n")
