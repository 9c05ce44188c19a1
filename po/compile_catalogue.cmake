# cmake -DMSGFMT= -DPO= -DMO= -DSOURCE= -DCODE= -P compile_catalogue.cmake
# Checks and compiles one .po with msgfmt, refuses fuzzy and untranslated
# entries, and writes the .mo's bytes as a C++ array.
execute_process(
  COMMAND ${MSGFMT} --check --statistics -o ${MO} ${PO}
  RESULT_VARIABLE status ERROR_VARIABLE report OUTPUT_VARIABLE report_out)
string(STRIP "${report}${report_out}" report)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PO}: msgfmt --check failed:\n${report}")
endif()
if(report MATCHES "fuzzy|untranslated")
  message(FATAL_ERROR "${PO}: every entry must be translated and none fuzzy: ${report}")
endif()

file(READ ${MO} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n    " bytes "${bytes}")
file(WRITE ${SOURCE}
"// Written by the build from ${CODE}.po; do not edit.
#include <cstddef>

extern const unsigned char catalogue_${CODE}[] = {
    ${bytes}
};
extern const std::size_t catalogue_${CODE}_size = ${size};
")
