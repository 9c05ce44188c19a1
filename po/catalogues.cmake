# Compiles every shipped catalogue with msgfmt (which checks it) into the
# program: each .po becomes a .mo whose bytes a generated source holds, and
# a list of them the game chooses its edition from. A catalogue with a
# fuzzy or an untranslated entry stops the build.
# TARVEN_PSEUDO_EDITION adds the tests' pseudo-edition "qps": the English
# catalogue with every text a reader sees between marks ({...}), made by
# msgfilter at build time. It is never listed among the editions, and the
# shipped builds leave it out.
include(${CMAKE_CURRENT_LIST_DIR}/languages.cmake)
option(TARVEN_PSEUDO_EDITION "Build in the tests' pseudo-edition (--lang qps)" OFF)
find_program(TARVEN_MSGFMT msgfmt)
find_program(TARVEN_MSGFILTER msgfilter)
if(NOT TARVEN_MSGFMT)
  message(FATAL_ERROR "msgfmt not found: install gettext (the build compiles the catalogues in po/)")
endif()

set(catalogue_folder ${CMAKE_BINARY_DIR}/catalogues)
file(MAKE_DIRECTORY ${catalogue_folder})
set(catalogue_sources)
set(catalogue_declarations "")
set(catalogue_entries "")
set(all_languages ${TARVEN_LANGUAGES})
if(TARVEN_PSEUDO_EDITION)
  set(pseudo_po ${catalogue_folder}/qps.po)
  add_custom_command(
    OUTPUT ${pseudo_po}
    COMMAND ${TARVEN_MSGFILTER} --keep-header -i ${CMAKE_CURRENT_LIST_DIR}/en.po -o ${pseudo_po}
            sh ${CMAKE_CURRENT_LIST_DIR}/pseudo_filter.sh
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/en.po ${CMAKE_CURRENT_LIST_DIR}/pseudo_filter.sh
    COMMENT "Making the pseudo-edition's catalogue"
    VERBATIM)
  list(APPEND all_languages "qps|pseudo|hidden")
endif()
foreach(language ${all_languages})
  string(REPLACE "|" ";" fields "${language}")
  list(GET fields 0 code)
  list(GET fields 1 name)
  list(LENGTH fields field_count)
  set(listed true)
  set(po ${CMAKE_CURRENT_LIST_DIR}/${code}.po)
  if(field_count GREATER 2)
    set(listed false)
    set(po ${catalogue_folder}/${code}.po)
  endif()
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
  string(APPEND catalogue_entries "    {\"${code}\", \"${name}\", catalogue_${code}, catalogue_${code}_size, ${listed}},\n")
endforeach()

set(list_source ${catalogue_folder}/embedded_catalogues.cpp)
file(CONFIGURE OUTPUT ${list_source} CONTENT
"// Written by the build from po/languages.cmake.
#include \"lang/embedded_catalogues.h\"

@catalogue_declarations@
const EmbeddedCatalogue embeddedCatalogues[] = {
@catalogue_entries@    {nullptr, nullptr, nullptr, 0, false},
};
const std::size_t embeddedCatalogueCount = sizeof embeddedCatalogues / sizeof embeddedCatalogues[0] - 1;
" @ONLY)
set(TARVEN_CATALOGUE_SOURCES ${catalogue_sources} ${list_source})
