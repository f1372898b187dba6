quorvane_benchmark(bench_bericht BerichtBench.cpp)
target_include_directories(bench_bericht PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(bench_bericht PRIVATE logik Qt6::Concurrent Qt6::Gui)
