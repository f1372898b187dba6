# The company server's benchmarks run against the throw-away cluster of scripts/testcluster.sh;
# QV_PG_TEST names it (see README).
quorvane_benchmark(bench_postgres PostgresBench.cpp)
target_link_libraries(bench_postgres PRIVATE provider)
target_include_directories(bench_postgres PRIVATE ${PROJECT_SOURCE_DIR}/tests)
