#!/usr/bin/env bash
# Builds everything and runs every test.
source "$(dirname "$0")/common.sh"
build_all
cd "$BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
