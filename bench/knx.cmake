quorvane_benchmark(bench_knx KnxBench.cpp)
target_link_libraries(bench_knx PRIVATE oberflaeche)
