quorvane_benchmark(bench_projekt ProjektBench.cpp)
target_link_libraries(bench_projekt PRIVATE models)
target_link_libraries(bench_projekt PRIVATE simdjson::simdjson)
