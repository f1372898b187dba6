quorvane_benchmark(bench_auftragliste AuftragListeBench.cpp LINK oberflaeche Qt6::Test)
