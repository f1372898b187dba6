quorvane_benchmark(bench_licht LichtBench.cpp LINK logik)
quorvane_benchmark(bench_lichtlauf LichtLaufBench.cpp LINK provider)
