quorvane_benchmark(bench_chat ChatBench.cpp LINK oberflaeche Qt6::Test)
