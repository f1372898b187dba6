quorvane_benchmark(bench_austausch AustauschBench.cpp)
target_link_libraries(bench_austausch PRIVATE logik Qt6::Concurrent)
