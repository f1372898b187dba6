quorvane_benchmark(bench_licht LichtBench.cpp)
target_link_libraries(bench_licht PRIVATE logik)
