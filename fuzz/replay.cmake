# Plain tests that replay every recorded input of fuzz/corpus/<target>/
# through that target's entry point with its checks, built by any compiler
# and without libFuzzer (fuzz/CMakeLists.txt builds the real fuzzers).
set(fuzz_dir ${CMAKE_SOURCE_DIR}/fuzz)
# An object library, so that the sandbox's mkstemp is part of every program.
add_library(tarven_replay_support OBJECT
  ${CMAKE_SOURCE_DIR}/tests/support/scripted_host.cpp
  ${CMAKE_SOURCE_DIR}/tests/soak/sandbox.cpp
  ${CMAKE_SOURCE_DIR}/tests/soak/turn_checks.cpp
  ${fuzz_dir}/fuzz_setup.cpp
  ${fuzz_dir}/replay_main.cpp)
target_include_directories(tarven_replay_support PUBLIC ${CMAKE_SOURCE_DIR}/tests ${fuzz_dir})
target_link_libraries(tarven_replay_support PUBLIC tarven_shell)

file(GLOB corpus_folders LIST_DIRECTORIES true ${fuzz_dir}/corpus/*)
foreach(folder ${corpus_folders})
  get_filename_component(target ${folder} NAME)
  if(IS_DIRECTORY ${folder} AND EXISTS ${fuzz_dir}/${target}.cpp)
    add_executable(replay_${target} ${fuzz_dir}/${target}.cpp)
    target_link_libraries(replay_${target} PRIVATE tarven_replay_support)
    add_test(NAME fuzz_replay.${target} COMMAND replay_${target} ${folder})
    set_tests_properties(fuzz_replay.${target} PROPERTIES TIMEOUT 300 LABELS fuzz_replay)
  endif()
endforeach()
