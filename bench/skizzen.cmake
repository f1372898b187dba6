quorvane_benchmark(bench_skizzen SkizzenBench.cpp LINK logik)
