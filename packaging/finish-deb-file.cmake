# Run by CPack on each .deb it made: its members (debian-binary,
# control.tar.*, data.tar.*) get the mode 0644 in the ar archive, as
# dpkg-deb writes them. CPack takes the modes of its temporary files, which
# follow the builder's umask: with umask 077 they would be 0600, and two
# builds under different umasks would differ in those bytes alone.
# An ar member's header is 60 bytes: name 16, mtime 12, uid 6, gid 6,
# mode 8, size 10, "`\n"; its data follows, padded to an even length.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${deb}" total)
  set(at 8)  # after "!<arch>\n"
  foreach(member RANGE 8)
    if(at GREATER_EQUAL total)
      break()
    endif()
    file(READ "${deb}" header OFFSET ${at} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 size)
    string(STRIP "${size}" size)
    if(NOT size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${deb}: no ar member header at byte ${at}")
    endif()
    math(EXPR mode_at "${at} + 40")
    execute_process(COMMAND sh -c "printf '100644  ' | dd of=\"$1\" bs=1 seek=$2 conv=notrunc status=none"
                            sh "${deb}" ${mode_at}
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${deb}: the mode of the member at byte ${at} could not be written")
    endif()
    math(EXPR at "${at} + 60 + ${size} + ${size} % 2")
  endforeach()
endforeach()
