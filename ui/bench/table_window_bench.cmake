# Needs the windows; runs offscreen (QT_SCALE_FACTOR=2 for a pixel ratio of 2).
if(TARGET mj_ui)
  add_executable(mj_table_window_bench ${CMAKE_CURRENT_LIST_DIR}/table_window_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/qt_bench_main.cpp)
  target_link_libraries(mj_table_window_bench PRIVATE mj_ui benchmark::benchmark)
  set_target_properties(mj_table_window_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
