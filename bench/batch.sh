#!/usr/bin/env bash
# Throughput of `kolvanti-laske --batch` on a mixed sheet of every calculator:
# calculations per second on this machine. Run by hand: bench/batch.sh [REQUESTS] [RUNS]
source "$(dirname "$0")/../scripts/common.sh"
build_all
cmake --build "$BUILD" --target batch_requests -j2
REQUESTS="${1:-14000}"
RUNS="${2:-5}"

sheet=$(mktemp)
trap 'rm -f "$sheet"' EXIT
"$BUILD/bench/batch_requests" "$REQUESTS" > "$sheet"

best=""
for _ in $(seq "$RUNS"); do
    t0=$(date +%s%N)
    "$BUILD/src/app/kolvanti-laske" --batch < "$sheet" > /dev/null
    t1=$(date +%s%N)
    ms=$(( (t1 - t0) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
done
echo "requests: $REQUESTS  best of $RUNS: ${best} ms  ($(( REQUESTS * 1000 / (best > 0 ? best : 1) )) calculations/s)"
