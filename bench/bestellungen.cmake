quorvane_benchmark(bench_bestellungen BestellungenBench.cpp LINK oberflaeche Qt6::Test)
