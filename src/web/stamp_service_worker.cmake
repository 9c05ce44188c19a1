# Writes the site's index.html and its service worker, the last step of a
# build of the site:
#   cmake -DSITE=... -DPAGE=... -DTEMPLATE=... -DPO_FOLDER=... [-DEXTRA_FILES=a.png,b.png]
#         [-DESBUILD=/usr/bin/esbuild] -P this file
# EXTRA_FILES names more files of the site (the home-screen icons), stamped
# and kept offline like the rest.
# index.html names the game's code (tarven.js, tarven.wasm) with the digest
# of those two files in their addresses, so that every request of a page
# load says which build it belongs to; the worker is stamped with the digest
# of every file the site serves (index.html, the manifest, the icon, the
# game's code with the page's scripts in it), so that a change to any of
# them is a new worker, and carries the digests of the code it checks what
# it takes in against.
set(code "")
foreach(name tarven.js tarven.wasm)
  file(SHA256 "${SITE}/${name}" digest)
  string(APPEND code "${digest}")
  string(APPEND TARVEN_WEB_DIGESTS "  '${name}': '${digest}',\n")
endforeach()
string(SHA256 code "${code}")
string(SUBSTRING "${code}" 0 16 TARVEN_WEB_CODE)
# The catalogues' translations of the page texts index.html itself says (in
# single quotes): {"en": {"Serbian": "English", ...}, ...}. A catalogue is
# written without wrapping, an entry to a line.
string(ASCII 31 semicolon)  # list separators kept out of the way
file(READ "${PAGE}" page)
string(REPLACE ";" "${semicolon}" page "${page}")
file(GLOB catalogues "${PO_FOLDER}/*.po")
set(editions "")
foreach(po ${catalogues})
  get_filename_component(edition "${po}" NAME_WE)
  file(READ "${po}" catalogue)
  string(REPLACE ";" "${semicolon}" catalogue "${catalogue}")
  string(REGEX MATCHALL "msgctxt \"page\"\nmsgid \"[^\n]*\"\nmsgstr \"[^\n]*\"" entries "${catalogue}")
  set(pairs "")
  foreach(entry ${entries})
    string(REGEX REPLACE "^msgctxt \"page\"\nmsgid \"([^\n]*)\"\nmsgstr \"([^\n]*)\"$" "\\1" source "${entry}")
    string(REGEX REPLACE "^msgctxt \"page\"\nmsgid \"([^\n]*)\"\nmsgstr \"([^\n]*)\"$" "\\2" text "${entry}")
    string(FIND "${page}" "'${source}'" at)
    if(at GREATER -1)
      string(APPEND pairs "\"${source}\": \"${text}\", ")
    endif()
  endforeach()
  string(APPEND editions "\"${edition}\": {${pairs}}, ")
endforeach()
string(REPLACE "${semicolon}" ";" TARVEN_PAGE_WORDS "{${editions}}")
file(READ "${PAGE}" page)
string(CONFIGURE "${page}" page @ONLY)
# With ESBUILD given (the build gives it), the page's style sheet and its
# script go out minified; the rest of the page stays as it is written.
if(DEFINED ESBUILD)
  foreach(part "<style>;</style>;css" "<script>;</script>;js")
    list(GET part 0 open)
    list(GET part 1 close)
    list(GET part 2 loader)
    string(FIND "${page}" "${open}" from)
    string(FIND "${page}" "${close}" to)
    if(from EQUAL -1 OR to LESS from)
      message(FATAL_ERROR "${PAGE} has no ${open}...${close}")
    endif()
    string(LENGTH "${open}" skip)
    math(EXPR from "${from} + ${skip}")
    math(EXPR length "${to} - ${from}")
    string(SUBSTRING "${page}" 0 ${from} before)
    string(SUBSTRING "${page}" ${from} ${length} source)
    string(SUBSTRING "${page}" ${to} -1 after)
    file(WRITE "${SITE}/index.part.${loader}" "${source}")
    execute_process(COMMAND "${ESBUILD}" --minify --loader=${loader} --log-level=warning
                    INPUT_FILE "${SITE}/index.part.${loader}" OUTPUT_VARIABLE minified RESULT_VARIABLE failed)
    file(REMOVE "${SITE}/index.part.${loader}")
    if(failed)
      message(FATAL_ERROR "esbuild could not minify the ${loader} of ${PAGE}")
    endif()
    string(STRIP "${minified}" minified)
    set(page "${before}${minified}${after}")
  endforeach()
endif()
# Written only when it changed, so that an unchanged page keeps its date.
file(WRITE "${SITE}/index.html.new" "${page}")
file(COPY_FILE "${SITE}/index.html.new" "${SITE}/index.html" ONLY_IF_DIFFERENT)
file(REMOVE "${SITE}/index.html.new")

set(extra "")
if(DEFINED EXTRA_FILES AND NOT EXTRA_FILES STREQUAL "")
  string(REPLACE "," ";" extra "${EXTRA_FILES}")
endif()
set(TARVEN_WEB_EXTRA "")
foreach(name ${extra})
  string(APPEND TARVEN_WEB_EXTRA ", '${name}'")
endforeach()
set(digests "")
foreach(name index.html tarven.js tarven.wasm manifest.webmanifest icon.svg ${extra})
  file(SHA256 "${SITE}/${name}" digest)
  string(APPEND digests "${digest}")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING "${build}" 0 16 TARVEN_WEB_BUILD)
# The worker goes out without its comment lines: every visit fetches it.
file(READ "${TEMPLATE}" worker)
string(REGEX REPLACE "\n[ ]*//[^\n]*" "" worker "\n${worker}")
string(REGEX REPLACE "^\n" "" worker "${worker}")
string(CONFIGURE "${worker}" worker @ONLY)
file(WRITE "${SITE}/service_worker.js.new" "${worker}")
file(COPY_FILE "${SITE}/service_worker.js.new" "${SITE}/service_worker.js" ONLY_IF_DIFFERENT)
file(REMOVE "${SITE}/service_worker.js.new")
