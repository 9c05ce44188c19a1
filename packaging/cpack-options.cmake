# Read by cpack before it packs: without SOURCE_DATE_EPOCH in the
# environment, the time stamps of the package's entries are those of the
# newest debian/changelog entry (as Debian's own package builds take them),
# so that two builds of one version give the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_TARVEN_SOURCE_DATE_EPOCH)
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_TARVEN_SOURCE_DATE_EPOCH}")
endif()
