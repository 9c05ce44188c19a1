# What a release says about itself, each in one place:
#   the version      project(VERSION) in CMakeLists.txt, with TARVEN_RELEASE_DATE
#   the copyright    the Copyright field of the first Files stanza of debian/copyright
#   the licence      its License field, and the first line of that licence's stanza
# The game's --version, the manual, the AppStream metadata and the packages
# take them from here; tests/release checks that NEWS and debian/changelog
# name the same version.
set(TARVEN_COPYRIGHT_FILE ${PROJECT_SOURCE_DIR}/debian/copyright)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TARVEN_COPYRIGHT_FILE})
file(READ ${TARVEN_COPYRIGHT_FILE} copyright_text)

# The first Files stanza's fields (a field ends at the end of its line).
string(REGEX MATCH "\nFiles: \\*\n([^\n]+\n)*" files_stanza "${copyright_text}")
string(REGEX MATCH "\nCopyright: ([^\n]+)" match "${files_stanza}")
set(TARVEN_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX MATCH "\nLicense: ([^\n]+)" match "${files_stanza}")
set(TARVEN_LICENSE "${CMAKE_MATCH_1}")
# Who holds it: the field without its years.
string(REGEX REPLACE "^[-0-9, ]+" "" TARVEN_COPYRIGHT_HOLDERS "${TARVEN_COPYRIGHT}")
# The licence's own stanza: its first line of text.
string(REGEX MATCH "\n\nLicense: ${TARVEN_LICENSE}\n ([^\n]+)" match "${copyright_text}")
set(TARVEN_LICENSE_LINE "${CMAKE_MATCH_1}")
if(NOT TARVEN_COPYRIGHT OR NOT TARVEN_LICENSE OR NOT TARVEN_LICENSE_LINE)
  message(FATAL_ERROR "${TARVEN_COPYRIGHT_FILE}: no Copyright and License in 'Files: *', "
                      "or no text in the stanza 'License: ${TARVEN_LICENSE}'")
endif()

# The date in the forms the manual (YYYY-MM-DD, which man and mandoc both
# read) and the Debian changelog want.
if(NOT TARVEN_RELEASE_DATE MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
  message(FATAL_ERROR "TARVEN_RELEASE_DATE '${TARVEN_RELEASE_DATE}' is not YYYY-MM-DD")
endif()

# The Debian changelog's newest entry: the upstream part of its version is
# this version, and its revision is the CPack package's.
set(TARVEN_DEBIAN_CHANGELOG ${PROJECT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TARVEN_DEBIAN_CHANGELOG})
file(STRINGS ${TARVEN_DEBIAN_CHANGELOG} changelog_first LIMIT_COUNT 1)
if(NOT changelog_first MATCHES "^tarven \\(([^)]+)-([^)-]+)\\) ")
  message(FATAL_ERROR "${TARVEN_DEBIAN_CHANGELOG} does not open with 'tarven (VERSION-REVISION) '")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(WARNING "${TARVEN_DEBIAN_CHANGELOG} opens with version ${CMAKE_MATCH_1}, "
                  "the project is ${PROJECT_VERSION}: add an entry (dch -v ${PROJECT_VERSION}-1)")
endif()
set(TARVEN_DEBIAN_REVISION ${CMAKE_MATCH_2})
