quorvane_benchmark(bench_dreid DreiDBench.cpp)
target_link_libraries(bench_dreid PRIVATE logik)
