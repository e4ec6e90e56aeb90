enable_testing()
velquin_precompiled_header(pch-tests <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(pch-tests PRIVATE GTest::gmock)

# Fixtures, a library a layer: a test links none from above the layer that it tests.
function(velquin_support target)
    velquin_library(${target} ${ARGN})
    target_include_directories(${target} PUBLIC tests)
endfunction()
velquin_support(support FOLDERS tests/support EXCLUDE "tests/support/.*/" PUBLIC platform GTest::gmock)
velquin_support(support-orvel FOLDERS tests/support/orvel PUBLIC support kestrun)
velquin_support(support-rules FOLDERS tests/support/rules PUBLIC support-orvel rules)
velquin_support(support-screens FOLDERS tests/support/screens PUBLIC support-rules drive)

function(velquin_tests layer)
    cmake_parse_arguments(ARG "" "EXCLUDE;SHARDS" "FOLDERS;LINK" ${ARGN})
    velquin_sources(sources "${ARG_EXCLUDE}" ${ARG_FOLDERS})
    if(sources)
        add_executable(${layer}-tests ${sources})
        target_link_libraries(${layer}-tests PRIVATE ${ARG_LINK} GTest::gmock_main)
        velquin_compile(${layer}-tests pch-tests)
        # A slow program runs as several shards side by side.
        if(NOT ARG_SHARDS)
            set(ARG_SHARDS 1)
        endif()
        foreach(shard RANGE 1 ${ARG_SHARDS})
            math(EXPR index "${shard} - 1")
            add_test(NAME ${layer}-${shard} COMMAND ${layer}-tests --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
            set_tests_properties(${layer}-${shard} PROPERTIES
                ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
        endforeach()
    endif()
endfunction()
velquin_tests(platform FOLDERS tests/platform LINK support PkgConfig::Platform PkgConfig::TestHttp)
velquin_tests(orvel FOLDERS tests/orvel LINK support-orvel)
velquin_tests(kestrun FOLDERS tests/kestrun LINK support-orvel)
velquin_tests(rules FOLDERS tests/game/model tests/game/service tests/game/tmx LINK support-rules)
velquin_tests(screens FOLDERS tests/game tests/drive tests/app EXCLUDE "tests/game/(model|service|tmx)/"
    LINK support-screens SHARDS 6)
velquin_tests(server FOLDERS tests/server LINK support-rules server PkgConfig::Platform PkgConfig::TestHttp)
add_dependencies(server-tests velquin-server)
add_dependencies(screens-tests velquin-server)
velquin_tests(bake FOLDERS tests/bake LINK support-rules bake)

velquin_program(velquin-bench FOLDERS bench EXCLUDE "bench/(floor|turns)/" LINK support-screens benchmark::benchmark_main
    PkgConfig::TestHttp)
# Times the server program's database from inside, preloaded into it.
add_library(velquin-turns-timer MODULE bench/turns/TurnTimes.cpp)
target_link_libraries(velquin-turns-timer PRIVATE PkgConfig::Server)
set_target_properties(velquin-turns-timer PROPERTIES OUTPUT_NAME velquin-turns LIBRARY_OUTPUT_DIRECTORY
    ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
velquin_program(velquin-turns MAIN bench/turns/main.cpp LINK fmt::fmt)
add_dependencies(velquin-turns velquin-turns-timer)
# What bench/startup measures the game against.
velquin_program(velquin-floor MAIN bench/floor/main.cpp LINK platform PkgConfig::Platform)

# Each fuzzer of tests/fuzz is a program of its own. Built with libFuzzer it searches; built without, it replays its
# sound inputs and the ones kept in tests/fuzz/cases/NAME, which once broke the game, as a test.
file(GLOB fuzzers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/fuzz/*.cpp)
list(REMOVE_ITEM fuzzers tests/fuzz/Replay.cpp)
foreach(source IN LISTS fuzzers)
    cmake_path(GET source STEM name)
    if(VELQUIN_SANITIZE MATCHES "fuzzer")
        velquin_program(fuzz-${name} MAIN ${source} LINK support-rules server)
        target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
        set(replay -runs=0)
    else()
        velquin_program(fuzz-${name} MAIN ${source} tests/fuzz/Replay.cpp LINK support-rules server)
        set(replay)
    endif()
    if(EXISTS ${PROJECT_SOURCE_DIR}/tests/fuzz/cases/${name})
        list(APPEND replay tests/fuzz/cases/${name})
    endif()
    add_test(NAME fuzz-${name} COMMAND fuzz-${name} ${replay} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endforeach()

# The rules by which the sweep over a damaged install (tools/setup/damage-play) damages files and judges its cases.
add_test(NAME damage-play COMMAND python3 tests/setup/damage_play_test.py WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
