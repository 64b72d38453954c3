#!/usr/bin/env bash
# Builds and runs the benchmarks in the project's build folder.
source "$(dirname "$0")/../scripts/common.sh"
PACKAGES+=(libbenchmark-dev)
build_all
cmake --build "$BUILD" --target benchmarks -j2
"$BUILD/bench/calculator_bench" "$@"
"$BUILD/bench/figure_bench" "$@"
