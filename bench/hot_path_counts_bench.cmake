add_executable(hot_path_counts ${CMAKE_CURRENT_LIST_DIR}/hot_path_counts.cpp)
target_link_libraries(hot_path_counts PRIVATE mj_engine mj_cpu mj_hand mj_test_support)
target_include_directories(hot_path_counts PRIVATE ${PROJECT_SOURCE_DIR})
set_target_properties(hot_path_counts PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
