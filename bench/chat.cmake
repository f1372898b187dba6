quorvane_benchmark(bench_chat ChatBench.cpp LINK oberflaeche Qt6::Test)
quorvane_benchmark(bench_chat_server ChatServerBench.cpp LINK oberflaeche Qt6::Test
    INCLUDE ${PROJECT_SOURCE_DIR}/tests)
