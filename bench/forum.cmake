quorvane_benchmark(bench_forum ForumBench.cpp LINK provider)
