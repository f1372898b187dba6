quorvane_benchmark(bench_scan ScanBench.cpp LINK logik Qt6::Concurrent Qt6::Gui)
