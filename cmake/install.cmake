# Where `cmake --install` puts the program, and how `cpack` (make package) turns
# the same files into a Debian package. The program reads its fonts from the
# Debian font packages and its data from the folder it runs in, so nothing here
# points back into the build folder.
include(GNUInstallDirs)

# Debian keeps manual pages and a native package's change log compressed, with
# no time stamp in the gzip header so that two builds give the same bytes.
set(TABELLON_MANUAL ${CMAKE_SOURCE_DIR}/docs/tabellon.1)
add_custom_command(OUTPUT tabellon.1.gz
  COMMAND gzip -9nc ${TABELLON_MANUAL} > tabellon.1.gz
  DEPENDS ${TABELLON_MANUAL} VERBATIM)
add_custom_command(OUTPUT changelog.gz
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog > changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(tabellon_install_files ALL
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/tabellon.1.gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)

install(TARGETS tabellon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/tabellon.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/tabellon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tabellon.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md packaging/copyright
              ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The README links these by their place in the source tree.
install(FILES docs/fidelity.md docs/reliability.md DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(DIRECTORY docs/images DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tabellon)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tabellon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "TABELLON")
set(CPACK_PACKAGE_CONTACT "TABELLON maintainers <maintainers@users.noreply.c-seed-70165a3b.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Italian football championships: results, fixtures and standings")
set(CPACK_PACKAGE_DESCRIPTION
"TABELLON keeps the data of the Italian football championships, Serie A and
Serie B, season by season: the clubs, the fixture calendar, the results, the
standings, season statistics and graphs of the clubs' progress.

It runs on an 80 x 25 text screen in a terminal (also over SSH), in a desktop
window, or headless for scripts. Everything on screen is in Italian. The data
of each division and season are kept in two files in the current folder.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip-package.cmake)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the binary links give most of Depends (dpkg-shlibdeps).
# SDL2 (the window, the tones) and libchafa with GLib (the terminal's images) are
# opened by name when first used, which dpkg-shlibdeps cannot see, and the fonts
# are read at start-up: their packages are named by hand (the versions that
# brought the functions the program calls).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libsdl2-2.0-0 (>= 2.0.5), libchafa0 (>= 1.10), libglib2.0-0, hershey-fonts-data, console-data, console-setup-linux")
include(CPack)
