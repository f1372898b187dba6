quorvane_benchmark(bench_reiseseiten ReiseSeitenBench.cpp LINK oberflaeche Qt6::Test)
