# The site's files beside the game's code, made again whenever one of them
# changes: the manifest and the icon copied, then index.html and the
# service worker written with the digests of the build
# (stamp_service_worker.cmake). The code target's link writes tarven.js and
# tarven.wasm into the site folder.
#   TarvenWebSite(CODE_TARGET SITE_FOLDER PAGE_FOLDER ICON_FILE PO_FOLDER [MORE_FILE...])
# MORE_FILE: further files the build makes in SITE_FOLDER (the home-screen
# icons), stamped into the worker and kept offline too.
# PAGE_FOLDER holds index.html, manifest.webmanifest and
# service_worker.js.in; PO_FOLDER the catalogues whose page words
# index.html says.
set(tarven_web_stamp ${CMAKE_CURRENT_LIST_DIR}/stamp_service_worker.cmake)
# The page's style sheet and script go out minified (esbuild).
find_program(ESBUILD esbuild REQUIRED)

function(TarvenWebSite code site page icon po)
  set(site_files)
  foreach(copied "${page}/manifest.webmanifest;manifest.webmanifest" "${icon};icon.svg")
    list(GET copied 0 from)
    list(GET copied 1 to)
    add_custom_command(OUTPUT ${site}/${to}
      COMMAND ${CMAKE_COMMAND} -E copy ${from} ${site}/${to}
      DEPENDS ${from}
      VERBATIM)
    list(APPEND site_files ${site}/${to})
  endforeach()
  set(more_names "")
  foreach(more ${ARGN})
    get_filename_component(name ${more} NAME)
    list(APPEND more_names ${name})
    list(APPEND site_files ${more})
  endforeach()
  string(REPLACE ";" "," more_names "${more_names}")
  file(GLOB catalogues ${po}/*.po)
  add_custom_command(OUTPUT ${site}/index.html ${site}/service_worker.js
    COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DPAGE=${page}/index.html
            -DTEMPLATE=${page}/service_worker.js.in -DPO_FOLDER=${po}
            -DEXTRA_FILES=${more_names} -DESBUILD=${ESBUILD} -P ${tarven_web_stamp}
    # configure_file leaves a file that did not change as it was: dated anew,
    # so that the next build knows it is made.
    COMMAND ${CMAKE_COMMAND} -E touch ${site}/index.html ${site}/service_worker.js
    DEPENDS ${code} ${site_files} ${catalogues} ${page}/index.html ${page}/service_worker.js.in ${tarven_web_stamp}
    VERBATIM)
  add_custom_target(${code}_site ALL DEPENDS ${site}/index.html ${site}/service_worker.js)
endfunction()
