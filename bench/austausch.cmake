quorvane_benchmark(bench_austausch AustauschBench.cpp)
target_link_libraries(bench_austausch PRIVATE provider logik Qt6::Concurrent)
