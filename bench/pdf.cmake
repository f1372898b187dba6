# The quote fixture of the PDF tests is the benchmark's document too.
quorvane_benchmark(bench_pdf PdfBench.cpp ${PROJECT_SOURCE_DIR}/tests/logik/pdf/AngebotsFixture.cpp)
target_include_directories(bench_pdf PRIVATE ${PROJECT_SOURCE_DIR}/tests/logik/pdf)
target_link_libraries(bench_pdf PRIVATE logik)
