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

# The battle report's page is styled and scripted by Debian's Bootstrap 3 (libjs-bootstrap) and the jQuery that it
# needs (libjs-jquery). They go out with the content, and the page loads them from beside itself, never from a network.
set(reportResources
    /usr/share/javascript/bootstrap/css/bootstrap.min.css
    /usr/share/javascript/bootstrap/js/bootstrap.min.js
    /usr/share/javascript/jquery/jquery.min.js)
set(reportFolder ${CMAKE_BINARY_DIR}/share/velquin/battle_test/report_resource)
set(reportCopies)
foreach(resource IN LISTS reportResources)
    if(NOT EXISTS ${resource})
        message(FATAL_ERROR "${resource} is missing; it comes with the packages libjs-bootstrap and libjs-jquery")
    endif()
    get_filename_component(name ${resource} NAME)
    add_custom_command(OUTPUT ${reportFolder}/${name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${reportFolder}
        COMMAND ${CMAKE_COMMAND} -E copy ${resource} ${reportFolder}/${name}
        DEPENDS ${resource})
    list(APPEND reportCopies ${reportFolder}/${name})
endforeach()
add_custom_target(report-resources ALL DEPENDS ${reportCopies})
