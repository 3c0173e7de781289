# Extra targets: the libFuzzer reader target (fuzz builds only).
if(KLANGORA_FUZZ)
  add_executable(fuzz_reader ${CMAKE_CURRENT_SOURCE_DIR}/model/fuzz/reader_fuzz.cpp)
  target_include_directories(fuzz_reader PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(fuzz_reader PRIVATE klangora_base)
  target_link_options(fuzz_reader PRIVATE -fsanitize=fuzzer,address,undefined)
endif()
