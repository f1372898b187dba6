quorvane_benchmark(bench_szene SzeneBench.cpp)
target_link_libraries(bench_szene PRIVATE logik)
