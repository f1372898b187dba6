# The one-core frame's peer: Mesa's llvmpipe through EGL without a window.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QV_EGL_GLES REQUIRED IMPORTED_TARGET egl glesv2)
quorvane_benchmark(bench_raster RasterBench.cpp LINK logik PkgConfig::QV_EGL_GLES)
