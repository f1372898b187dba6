// Carries the benchmarks' shared precompiled header; the library itself holds nothing.
