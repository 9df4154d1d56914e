# Needs the windows; runs offscreen on a copy of the shipped data file.
if(TARGET mj_ui)
  add_executable(mj_start_up_bench ${CMAKE_CURRENT_LIST_DIR}/start_up_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/qt_bench_main.cpp)
  target_link_libraries(mj_start_up_bench PRIVATE mj_ui benchmark::benchmark)
  get_target_property(bench_shipped_file mj_data_file SHIPPED_FILE)
  target_compile_definitions(mj_start_up_bench PRIVATE TSUBAKIYA_SHIPPED_DATA_FILE="${bench_shipped_file}")
  add_dependencies(mj_start_up_bench mj_data_file)
  set_target_properties(mj_start_up_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
