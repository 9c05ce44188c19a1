# Installation like a Debian game, and the .deb that CPack makes from it.
#
#   cmake --install build --prefix /usr        (DESTDIR=... for a staged tree)
#   cd build && cpack -G DEB                   (tarven_<version>-<release>_<arch>.deb)
#
# The files: the game in games/ (Debian's place for games: ordinary users
# have /usr/games on their PATH), its man page in section 6, a menu entry
# with icons, the AppStream metadata that software centres list, the
# README, and a small launcher in libexec/ that the menu entry runs so that positions saved from the menu land in the player's
# data directory instead of wherever the menu happened to start the game.
include(GNUInstallDirs)

# The modes Debian wants, whatever the builder's umask: data files 0644 and
# programs 0755 (each install rule names its mode), directories 0755
# (fix-install-modes.cmake, run last).

set(TARVEN_GAMES_DIR games CACHE STRING "Where the game is installed, under the prefix")
set(TARVEN_DEB_RELEASE ${TARVEN_DEBIAN_REVISION} CACHE STRING "Debian revision of the package (debian/changelog's)")
set(TARVEN_MAINTAINER "tarven maintainers <maintainers@users.noreply.c-seed-8e194060.example>"
    CACHE STRING "Maintainer field of the package")

set(packaging_source ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_build ${PROJECT_BINARY_DIR}/packaging)
set(TARVEN_LAUNCHER_DIR ${CMAKE_INSTALL_LIBEXECDIR}/tarven)
file(RELATIVE_PATH TARVEN_LAUNCHER_TO_GAME /${TARVEN_LAUNCHER_DIR} /${TARVEN_GAMES_DIR}/tarven)

configure_file(${packaging_source}/tarven.6.in ${packaging_build}/tarven.6 @ONLY)
configure_file(${packaging_source}/tarven-menu.in ${packaging_build}/tarven-menu @ONLY)
# The listing in software centres (AppStream), named by the component's id.
set(TARVEN_APPSTREAM_ID org.example.tarven)
configure_file(${packaging_source}/tarven.metainfo.xml.in ${packaging_build}/${TARVEN_APPSTREAM_ID}.metainfo.xml @ONLY)

install(TARGETS tarven RUNTIME DESTINATION ${TARVEN_GAMES_DIR})
install(PROGRAMS ${packaging_build}/tarven-menu DESTINATION ${TARVEN_LAUNCHER_DIR})
# The door for callers over ssh, beside the menu's launcher; it finds the
# game by the same relative path. Its sshd configuration is an example,
# not enabled: README.Debian says how.
if(TARGET tarven-door)
  target_link_options(tarven-door PRIVATE LINKER:-z,relro,-z,now)
  target_compile_definitions(tarven-door PRIVATE TARVEN_DOOR_TO_GAME="${TARVEN_LAUNCHER_TO_GAME}")
  install(TARGETS tarven-door RUNTIME DESTINATION ${TARVEN_LAUNCHER_DIR})
  install(FILES ${packaging_source}/door/tarven-door.conf DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
  install(FILES ${packaging_source}/door/README.Debian DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
install(FILES ${packaging_build}/tarven.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging_source}/tarven-48x48.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps
        RENAME tarven.png)
install(FILES ${packaging_source}/tarven.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${packaging_build}/${TARVEN_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/NEWS ${TARVEN_COPYRIGHT_FILE}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The menu entry names the launcher by its absolute path, which is known
# only at install time (`cmake --install --prefix`, CPack's own prefix).
set(desktop_template ${packaging_source}/tarven.desktop.in)
configure_file(${packaging_source}/install-desktop-entry.cmake.in
               ${packaging_build}/install-desktop-entry.cmake @ONLY)
install(SCRIPT ${packaging_build}/install-desktop-entry.cmake)
# Last of the install rules: the directories made get 0755 whatever the umask.
install(SCRIPT ${packaging_source}/fix-install-modes.cmake)

# The Debian package.
if(TARVEN_STATIC_RUNTIME)
  message(WARNING "TARVEN_STATIC_RUNTIME is on: a package or installation of this build carries its own "
                  "libstdc++, which the system's security updates do not reach")
endif()
set(CPACK_PACKAGE_NAME tarven)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the tarven developers")
set(CPACK_PACKAGE_CONTACT "${TARVEN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text adventure in Serbian for the terminal")
# Lines of the long description as they stand in the control file.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Misterija TARVEN-a is a text adventure in Serbian (plain ASCII, no"
  "diacritics) on an 80 x 25 colour text screen, with melodies on the sound"
  "card. You start in your own room; somewhere under the floor, the sewer"
  "tunnels lead to the premises of the VELOR bulletin board."
  "Commands are a verb and an object, typed in a one-line editor with TAB"
  "completion and function-key shortcuts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TARVEN_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARVEN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The speaker loads libasound when the first tone sounds, so the library
# finder does not see it: the package that holds it is named here.
find_library(TARVEN_ALSA_LIBRARY NAMES asound)
set(tarven_alsa_package libasound2)
if(TARVEN_ALSA_LIBRARY)
  get_filename_component(tarven_alsa_file ${TARVEN_ALSA_LIBRARY} REALPATH)
  execute_process(COMMAND dpkg-query -S ${tarven_alsa_file} OUTPUT_VARIABLE tarven_alsa_owner
                  ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX MATCH "^[^:,]+" tarven_alsa_owner "${tarven_alsa_owner}")
  if(tarven_alsa_owner AND NOT tarven_alsa_owner MATCHES "-dev$")
    set(tarven_alsa_package ${tarven_alsa_owner})
  endif()
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${tarven_alsa_package}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The staged tree gets what Debian wants of a package: the man page and the
# changelog compressed (CPACK_TARVEN_* reach the CPack run).
set(CPACK_TARVEN_CHANGELOG ${TARVEN_DEBIAN_CHANGELOG})
set(CPACK_TARVEN_LINTIAN_OVERRIDES ${PROJECT_SOURCE_DIR}/debian/tarven.lintian-overrides)
set(CPACK_TARVEN_DOCDIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_TARVEN_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_PRE_BUILD_SCRIPTS ${packaging_source}/finish-deb-tree.cmake)
# The entries' time stamps: SOURCE_DATE_EPOCH, else the changelog's date.
find_program(TARVEN_DPKG_PARSECHANGELOG dpkg-parsechangelog)
mark_as_advanced(TARVEN_DPKG_PARSECHANGELOG)
if(TARVEN_DPKG_PARSECHANGELOG)
  execute_process(COMMAND ${TARVEN_DPKG_PARSECHANGELOG} -l ${TARVEN_DEBIAN_CHANGELOG} -STimestamp
                  OUTPUT_VARIABLE CPACK_TARVEN_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
set(CPACK_PROJECT_CONFIG_FILE ${packaging_source}/cpack-options.cmake)
# The .deb's own members get the same mode whatever the umask.
set(CPACK_POST_BUILD_SCRIPTS ${packaging_source}/finish-deb-file.cmake)
include(CPack)
