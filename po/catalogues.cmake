# Compiles every shipped catalogue with msgfmt (which checks it) into the
# program: each .po becomes a .mo whose bytes a generated source holds, and
# a list of them the game chooses its edition from. A catalogue with a
# fuzzy or an untranslated entry stops the build.
include(${CMAKE_CURRENT_LIST_DIR}/languages.cmake)
find_program(TARVEN_MSGFMT msgfmt)
if(NOT TARVEN_MSGFMT)
  message(FATAL_ERROR "msgfmt not found: install gettext (the build compiles the catalogues in po/)")
endif()

set(catalogue_folder ${CMAKE_BINARY_DIR}/catalogues)
file(MAKE_DIRECTORY ${catalogue_folder})
set(catalogue_sources)
set(catalogue_declarations "")
set(catalogue_entries "")
foreach(language ${TARVEN_LANGUAGES})
  string(REPLACE "|" ";" fields "${language}")
  list(GET fields 0 code)
  list(GET fields 1 name)
  set(po ${CMAKE_CURRENT_LIST_DIR}/${code}.po)
  set(source ${catalogue_folder}/catalogue_${code}.cpp)
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DMSGFMT=${TARVEN_MSGFMT} -DPO=${po} -DMO=${catalogue_folder}/${code}.mo
            -DSOURCE=${source} -DCODE=${code} -P ${CMAKE_CURRENT_LIST_DIR}/compile_catalogue.cmake
    DEPENDS ${po} ${CMAKE_CURRENT_LIST_DIR}/compile_catalogue.cmake
    COMMENT "Compiling the ${name} catalogue"
    VERBATIM)
  list(APPEND catalogue_sources ${source})
  string(APPEND catalogue_declarations "extern const unsigned char catalogue_${code}[];\nextern const std::size_t catalogue_${code}_size;\n")
  string(APPEND catalogue_entries "    {\"${code}\", \"${name}\", catalogue_${code}, catalogue_${code}_size},\n")
endforeach()

set(list_source ${catalogue_folder}/embedded_catalogues.cpp)
file(CONFIGURE OUTPUT ${list_source} CONTENT
"// Written by the build from po/languages.cmake.
#include \"lang/embedded_catalogues.h\"

@catalogue_declarations@
const EmbeddedCatalogue embeddedCatalogues[] = {
@catalogue_entries@    {nullptr, nullptr, nullptr, 0},
};
const std::size_t embeddedCatalogueCount = sizeof embeddedCatalogues / sizeof embeddedCatalogues[0] - 1;
" @ONLY)
set(TARVEN_CATALOGUE_SOURCES ${catalogue_sources} ${list_source})
