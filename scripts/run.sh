#!/usr/bin/env bash
# Builds everything and starts the program.
source "$(dirname "$0")/common.sh"
build_all
exec "$BUILD/src/app/kolvanti" "$@"
