# Run by CPack on the staged tree of the .deb, before it is packed: the man
# page and the changelog go in compressed, as Debian wants them (gzip -9n:
# no name or time stamp inside, so the package is the same on every build).
# Plain `cmake --install` leaves the man page as it is. The package also
# carries lintian's overrides (debian/tarven.lintian-overrides, each with
# its reason), and every entry gets the mode Debian wants: 0644, 0755 for
# programs and directories, whatever the modes of the files copied here.
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(man_page "${root}/${CPACK_TARVEN_MANDIR}/man6/tarven.6")
set(doc_dir "${root}/${CPACK_TARVEN_DOCDIR}")
if(NOT EXISTS "${man_page}" OR NOT IS_DIRECTORY "${doc_dir}")
  message(FATAL_ERROR "the staged tree lacks ${man_page} or ${doc_dir}")
endif()
find_program(GZIP gzip REQUIRED)

configure_file("${CPACK_TARVEN_CHANGELOG}" "${doc_dir}/changelog.Debian" COPYONLY)
foreach(file "${man_page}" "${doc_dir}/changelog.Debian")
  execute_process(COMMAND "${GZIP}" -9nf "${file}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip ${file}: ${result}")
  endif()
endforeach()

set(overrides "${root}/share/lintian/overrides")
file(MAKE_DIRECTORY "${overrides}")
configure_file("${CPACK_TARVEN_LINTIAN_OVERRIDES}" "${overrides}/tarven" COPYONLY)
execute_process(COMMAND chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_DIRECTORY}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "chmod of the staged tree: ${result}")
endif()
