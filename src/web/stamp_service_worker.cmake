# Writes the site's service worker with the build's digest in its cache
# name: a digest of the page's files, so that any change to them is a new
# worker. Run after the link: cmake -DSITE=... -DTEMPLATE=... -P this file.
set(digests "")
foreach(name index.html tarven.js tarven.wasm manifest.webmanifest icon.svg)
  file(SHA256 "${SITE}/${name}" digest)
  string(APPEND digests "${digest}")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING "${build}" 0 16 TARVEN_WEB_BUILD)
configure_file("${TEMPLATE}" "${SITE}/service_worker.js" @ONLY)
