# Run last by `cmake --install` (and by CPack's staging): the directories
# this installation made get the mode 0755 whatever the umask, since a
# directory is made with the umask's mode and CMake leaves it so.
#
# Into a DESTDIR (a staged tree that is all ours), every directory from the
# installed files up to DESTDIR is set to exactly 0755. Into the live
# system, directories under the prefix only gain what others need to read
# them (go+rx): one that is already group-writable (/usr/local's are, on
# Debian) stays so.
set(destdir "$ENV{DESTDIR}")
if(destdir)
  set(top "${destdir}")
else()
  set(top "${CMAKE_INSTALL_PREFIX}")
endif()
set(directories "")
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  set(path "${destdir}${file}")
  get_filename_component(dir "${path}" DIRECTORY)
  # Up to the top (not itself): DESTDIR, or the prefix (a bounded walk).
  foreach(step RANGE 40)
    string(FIND "${dir}" "${top}/" at)
    if(NOT at EQUAL 0)
      break()
    endif()
    list(APPEND directories "${dir}")
    get_filename_component(dir "${dir}" DIRECTORY)
  endforeach()
endforeach()
if(directories)
  list(REMOVE_DUPLICATES directories)
  if(destdir)
    set(mode 0755)
  else()
    set(mode u+rwx,go+rx)
  endif()
  execute_process(COMMAND chmod ${mode} ${directories} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "chmod ${mode} of the installed directories failed")
  endif()
endif()
