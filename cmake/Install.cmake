# `cmake --install` gives a game that runs from its prefix: the programs in bin/, the baked assets in
# share/milktea (where the programs look, beside bin/), a desktop entry and the icon.

include(GNUInstallDirs)
install(TARGETS milktea milktea-drive milktea-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${MILKTEA_SHARE} DESTINATION ${CMAKE_INSTALL_DATADIR})
install(FILES assets/Desktop/milktea.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/Desktop/milktea.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# A raster icon too, for desktops that take no SVG.
set(icon_png ${PROJECT_BINARY_DIR}/icons/milktea.png)
add_custom_command(OUTPUT ${icon_png} DEPENDS assets/Desktop/milktea.svg COMMENT "Drawing the icon"
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons
    COMMAND rsvg-convert -w 256 -h 256 ${PROJECT_SOURCE_DIR}/assets/Desktop/milktea.svg -o ${icon_png})
add_custom_target(icon ALL DEPENDS ${icon_png})
install(FILES ${icon_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
