quorvane_benchmark(bench_aufgaben AufgabenBench.cpp LINK provider)
