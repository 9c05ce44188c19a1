# Writes the site's index.html and its service worker, the last step of a
# build of the site: cmake -DSITE=... -DPAGE=... -DTEMPLATE=... -P this file.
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
configure_file("${PAGE}" "${SITE}/index.html" @ONLY)

set(digests "")
foreach(name index.html tarven.js tarven.wasm manifest.webmanifest icon.svg)
  file(SHA256 "${SITE}/${name}" digest)
  string(APPEND digests "${digest}")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING "${build}" 0 16 TARVEN_WEB_BUILD)
configure_file("${TEMPLATE}" "${SITE}/service_worker.js" @ONLY)
