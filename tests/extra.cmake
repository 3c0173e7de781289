# Extra targets: the libFuzzer reader target (fuzz builds with Clang only, see scripts/fuzz.sh).
if(KLANGORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KLANGORA_FUZZ needs Clang (libFuzzer)")
  endif()
  add_executable(fuzz_reader ${CMAKE_CURRENT_SOURCE_DIR}/model/fuzz/reader_fuzz.cpp)
  target_include_directories(fuzz_reader PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(fuzz_reader PRIVATE klangora_base)
  target_link_options(fuzz_reader PRIVATE -fsanitize=fuzzer,address,undefined)
endif()

# The pattern songs of the shipped presets (scripts/make_presets.sh turns them into data/Presets).
add_executable(make_preset_songs ${CMAKE_CURRENT_SOURCE_DIR}/support/make_preset_songs.cpp)
target_include_directories(make_preset_songs PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(make_preset_songs PRIVATE klangora_base)

# The installed program: cmake --install into a DESTDIR, the programs started from there, the desktop
# entry, metainfo and manual page validated.
if(KLANGORA_GUI)
  add_test(NAME install
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install/install_test.sh ${CMAKE_BINARY_DIR}
            ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/playback/scale-2s.mid)
  set_tests_properties(install PROPERTIES TIMEOUT 300)
endif()

# Klangora's main window as a process of its own, started, killed and started again by the recovery tests
# (tests/app); it sits beside the test executables.
if(KLANGORA_GUI)
  add_executable(klangora_recovery_child ${CMAKE_CURRENT_SOURCE_DIR}/support/recovery_child.cpp)
  target_include_directories(klangora_recovery_child PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(klangora_recovery_child PRIVATE klangora_gui)
  add_dependencies(klangora_recovery_child klangora_data)
  add_dependencies(test_app klangora_recovery_child)
endif()
