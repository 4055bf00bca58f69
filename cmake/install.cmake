# What `cmake --install` puts where: the two programs, the desktop entry with its icons,
# the MIME type of function files (so that .FY files open in Fylex), and the man pages.
# The help pages are built into fylex and need no files of their own.
include(GNUInstallDirs)

set(_desktop ${CMAKE_SOURCE_DIR}/data/desktop)

install(TARGETS fylex-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(FYLEX_BUILD_GUI)
  install(TARGETS fylex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${_desktop}/fylex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${_desktop}/fylex-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME fylex.xml)
  install(FILES ${_desktop}/icons/fylex.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The function files show the program's icon too.
  install(FILES ${_desktop}/icons/fylex.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
          RENAME application-x-fylex.svg)
  foreach(_size 16 24 32 48 64 128 256)
    install(FILES ${_desktop}/icons/fylex-${_size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps
            RENAME fylex.png)
  endforeach()
  # The start-up figure and palettes, read when the current folder has none.
  install(FILES ${CMAKE_SOURCE_DIR}/data/startup/title.fy ${CMAKE_SOURCE_DIR}/data/startup/title.pl
          DESTINATION ${CMAKE_INSTALL_DATADIR}/fylex)
endif()

# The man pages carry the version of this build.
foreach(_page fylex fylex-cli)
  if(_page STREQUAL "fylex" AND NOT FYLEX_BUILD_GUI)
    continue()
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/data/man/${_page}.1.in ${CMAKE_BINARY_DIR}/man/${_page}.1 @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/man/${_page}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
