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

# The baker copies the battle report's framework into the install from the packages libjs-bootstrap and libjs-jquery
# (tools/bake/plain). A tree without them is told so now rather than at the end of its first build.
foreach(resource IN ITEMS
        /usr/share/javascript/bootstrap/css/bootstrap.min.css
        /usr/share/javascript/bootstrap/js/bootstrap.min.js
        /usr/share/javascript/jquery/jquery.min.js)
    if(NOT EXISTS ${resource})
        message(FATAL_ERROR "${resource} is missing; it comes with the packages libjs-bootstrap and libjs-jquery")
    endif()
endforeach()
