quorvane_benchmark(bench_verteiler VerteilerBench.cpp)
target_link_libraries(bench_verteiler PRIVATE logik Qt6::Gui)
