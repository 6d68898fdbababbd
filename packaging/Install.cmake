# The game as a desktop program: what `cmake --install` puts where, the
# Debian package `cpack -G DEB` builds from it, and the checks of both.

include(GNUInstallDirs)

# Installing and packaging take the program as built; they do not build the
# whole tree (tests and benchmarks) first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(ORVALLE_APP_ID example.orvalle_game.OrvalleGame)
set(ORVALLE_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

install(TARGETS orvalle-game RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The audio output, loaded by the program from ../lib/orvalle-game beside
# its own folder (sound/AudioOut.h): a private module, not a library for others.
install(TARGETS orvalle_audio LIBRARY DESTINATION lib/orvalle-game)
# The seats window and server, loaded the same way when seats are turned on.
install(TARGETS orvalle_seats_window LIBRARY DESTINATION lib/orvalle-game)
# The history and lab windows with Qt Charts, loaded from the same folder
# (rooms/Rooms.h) the first time one of them opens.
install(TARGETS orvalle_rooms_module LIBRARY DESTINATION lib/orvalle-game)
# The file name is the one the application gives the desktop
# (QGuiApplication::desktopFileName), so the window finds its entry.
install(FILES ${ORVALLE_PACKAGING_DIR}/orvalle-game.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ORVALLE_PACKAGING_DIR}/${ORVALLE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Debian's place for the licence of a package: the machine-readable
# copyright file under the package's own documentation directory.
install(FILES ${ORVALLE_PACKAGING_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvalle-game)
# Every size the picture program drew, under the name the entry asks for.
file(GLOB ORVALLE_ICONS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/pictures/icon_*.png)
foreach(icon ${ORVALLE_ICONS})
  string(REGEX MATCH "icon_([0-9]+)\\.png$" _ ${icon})
  install(FILES ${icon}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${CMAKE_MATCH_1}x${CMAKE_MATCH_1}/apps
          RENAME orvalle-game.png)
endforeach()

# ---- Debian package -----------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvalle-game)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvalle Game developers")
set(CPACK_PACKAGE_CONTACT "Orvalle Game developers <developers@orvalle-game.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "roulette table for one to five players sharing one screen")
set(CPACK_PACKAGE_DESCRIPTION
    "A roulette table with the whole betting layout of 159 bet spots, for up to\n"
    "five members taking turns at one screen and one mouse. American and\n"
    "European wheels. Chips are play tokens: no money is involved.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orvalle-game.example/")
# Named, not only worked out from the program's libraries: the window
# system plugin, the Japanese font and Qt's Japanese button texts are loaded
# at run time and no library lookup finds them; so is the journal's SQLite
# driver.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), qt6-qpa-plugins (>= 6.4), libqt6charts6 (>= 6.4), libqt6multimedia6 (>= 6.4), libqt6sql6-sqlite (>= 6.4), libqt6network6 (>= 6.4), libqrencode4, libjpeg62-turbo (>= 1:2.0), fonts-ipafont-gothic, qt6-translations-l10n")
find_program(ORVALLE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ORVALLE_DPKG_SHLIBDEPS)
  # Adds the C and C++ runtime with the versions this build needs.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)

# ---- checks -------------------------------------------------------------------
if(ORVALLE_BUILD_TESTS)
  enable_testing()
  # The validators are optional tools: a machine without them skips the check.
  find_program(ORVALLE_DESKTOP_FILE_VALIDATE desktop-file-validate)
  if(ORVALLE_DESKTOP_FILE_VALIDATE)
    add_test(NAME packaging.desktop_entry
             COMMAND ${ORVALLE_DESKTOP_FILE_VALIDATE} ${ORVALLE_PACKAGING_DIR}/orvalle-game.desktop)
    # The validator prints its findings and still exits 0 for hints.
    set_tests_properties(packaging.desktop_entry PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning")
  endif()
  find_program(ORVALLE_APPSTREAMCLI appstreamcli)
  if(ORVALLE_APPSTREAMCLI)
    add_test(NAME packaging.metainfo
             COMMAND ${ORVALLE_APPSTREAMCLI} validate --no-net --explain
                     ${ORVALLE_PACKAGING_DIR}/${ORVALLE_APP_ID}.metainfo.xml)
  endif()
  add_test(NAME packaging.install_tree
           COMMAND ${CMAKE_COMMAND}
                   -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/packaging-check
                   -DAPP_ID=${ORVALLE_APP_ID}
                   -P ${ORVALLE_PACKAGING_DIR}/CheckInstall.cmake)
  find_program(ORVALLE_DPKG_DEB dpkg-deb)
  if(ORVALLE_DPKG_DEB)
    add_test(NAME packaging.deb
             COMMAND ${CMAKE_COMMAND}
                     -DBUILD_DIR=${CMAKE_BINARY_DIR}
                     -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/packaging-deb
                     -DAPP_ID=${ORVALLE_APP_ID}
                     -DDPKG_DEB=${ORVALLE_DPKG_DEB}
                     -DCPACK=${CMAKE_CPACK_COMMAND}
                     -P ${ORVALLE_PACKAGING_DIR}/CheckDeb.cmake)
  endif()
endif()
