# `cmake --install build/release [--prefix DIR]`: the game, its server, the baked content and a desktop entry.
# The game finds its content as share/velquin beside its bin, so the tree keeps that shape.
include(GNUInstallDirs)
install(TARGETS velquin velquin-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/velquin DESTINATION ${CMAKE_INSTALL_DATADIR})
install(FILES ${CMAKE_BINARY_DIR}/share/velquin/icon.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps RENAME velquin.png)
# The entry names the program by its full path, which is known only once the prefix of the install is.
install(CODE "
    file(READ ${PROJECT_SOURCE_DIR}/cmake/velquin.desktop.in entry)
    string(REPLACE @BINDIR@ \${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR} entry \"\${entry}\")
    file(WRITE \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/velquin.desktop \"\${entry}\")
    message(STATUS \"Installing: \${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/velquin.desktop\")")
