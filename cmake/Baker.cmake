# The baker knows the digests of its own folders, so that a step runs again when its code has changed, and only then.
file(GLOB_RECURSE bakerSources CONFIGURE_DEPENDS tools/bake/*/*)
add_custom_command(OUTPUT ${GENERATED_DIR}/BakerDigests.inc
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}/tools/bake -DOUTPUT=${GENERATED_DIR}/BakerDigests.inc
            -P ${PROJECT_SOURCE_DIR}/cmake/DigestFolders.cmake
    DEPENDS ${bakerSources} cmake/DigestFolders.cmake)
target_sources(bake PRIVATE ${GENERATED_DIR}/BakerDigests.inc)
target_include_directories(bake PRIVATE ${GENERATED_DIR})

add_custom_target(content ALL
    COMMAND velquin-bake --content content --out ${CMAKE_BINARY_DIR}/share/velquin --sheets build/sheets
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} USES_TERMINAL)
