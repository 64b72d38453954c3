#!/usr/bin/env bash
# Builds and runs the benchmarks in the project's build folder.
source "$(dirname "$0")/../scripts/common.sh"
PACKAGES+=(libbenchmark-dev)
build_all
cmake --build "$BUILD" --target benchmarks -j2
"$BUILD/bench/calculator_bench" "$@"
cmake --build "$BUILD" --target worked_paint -j2
QT_QPA_PLATFORM=offscreen "$BUILD/bench/worked_paint"
"$BUILD/bench/figure_bench" "$@"
