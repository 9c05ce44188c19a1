# The compiler's hardening in every optimised build (Release, RelWithDebInfo,
# MinSizeRel): the stack protector, _FORTIFY_SOURCE, format checks, and
# relocations read-only with symbols bound at load time (relro, now).
#
# Where dpkg-buildflags exists the flags are its own (with hardening=+all),
# so the game is hardened as Debian hardens its packages; elsewhere the same
# flags are named here. Only the hardening flags are taken from it: the
# optimisation level stays the build type's. When the builder already passes
# hardening flags (a Debian package build hands dpkg-buildflags' flags to
# CMake in CXXFLAGS and LDFLAGS), nothing is added twice. Stack clash and
# control-flow protection are added where the compiler has them (newer
# dpkg-buildflags name them itself).
#
# The sanitizer and fuzz builds go without: _FORTIFY_SOURCE and the
# sanitizers' own checks of the same calls do not mix.
option(TARVEN_HARDENING "Build optimised builds with the compiler's hardening flags" ON)

function(tarven_hardening_flags out_compile out_link)
  set(compile "")
  set(link "")
  find_program(TARVEN_DPKG_BUILDFLAGS dpkg-buildflags)
  mark_as_advanced(TARVEN_DPKG_BUILDFLAGS)
  if(TARVEN_DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                              ${TARVEN_DPKG_BUILDFLAGS} --get ${kind}
                      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      foreach(flag IN LISTS flags)
        if(flag MATCHES "^-Wl,")
          list(APPEND link ${flag})
        elseif(flag MATCHES "^(-fstack-protector|-fstack-clash-protection|-fcf-protection|-D_FORTIFY_SOURCE|-Wformat|-Werror=format-security|-mbranch-protection)")
          list(APPEND compile ${flag})
        endif()
      endforeach()
    endforeach()
  endif()
  if(NOT compile)
    set(compile -fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wformat -Werror=format-security)
  endif()
  if(NOT link)
    set(link -Wl,-z,relro -Wl,-z,now)
  endif()
  set(${out_compile} ${compile} PARENT_SCOPE)
  set(${out_link} ${link} PARENT_SCOPE)
endfunction()

# Protections that the compiler has for this target and older
# dpkg-buildflags do not name yet: each is added unless already given.
include(CheckCXXCompilerFlag)
function(tarven_hardening_extras given out)
  set(extras "")
  foreach(flag -fstack-clash-protection -fcf-protection -mbranch-protection=standard)
    string(MAKE_C_IDENTIFIER "TARVEN_HAS${flag}" known)
    string(REGEX REPLACE "=.*" "" name "${flag}")
    if(NOT given MATCHES "${name}")
      check_cxx_compiler_flag(${flag} ${known})
      if(${known})
        list(APPEND extras ${flag})
      endif()
    endif()
  endforeach()
  set(${out} ${extras} PARENT_SCOPE)
endfunction()

# TARVEN_HARDENED tells the tests whether this build is hardened.
set(TARVEN_HARDENED OFF)
if(TARVEN_HARDENING AND NOT TARVEN_SANITIZE AND NOT TARVEN_FUZZ AND NOT EMSCRIPTEN
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  tarven_hardening_flags(hardening_compile hardening_link)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
  set(given "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
  if(NOT given MATCHES "-fstack-protector|-D_FORTIFY_SOURCE")
    add_compile_options(${hardening_compile})
  endif()
  tarven_hardening_extras("${given}" hardening_extras)
  add_compile_options(${hardening_extras})
  set(TARVEN_HARDENED ON)
  if(NOT "${CMAKE_EXE_LINKER_FLAGS}" MATCHES "-z,now")
    add_link_options(${hardening_link})
  endif()
endif()
