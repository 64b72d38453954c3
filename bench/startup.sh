#!/usr/bin/env bash
# Start-up and category switches, side by side with a bare Qt window of as
# many widgets, on this machine under Xvfb. Run by hand: bench/startup.sh [RUNS]
source "$(dirname "$0")/../scripts/common.sh"
PACKAGES+=(bc)
build_all
cmake --build "$BUILD" --target bare_window -j2
RUNS="${1:-15}"

DISPLAY_NUM=:97
Xvfb "$DISPLAY_NUM" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null' EXIT
sleep 1
export DISPLAY="$DISPLAY_NUM" QT_QPA_PLATFORM=xcb

# One start: prints "<ms to first paint> <rss KiB> <widgets>".
start() {
    local t0 line
    t0=$(date +%s%6N)
    line=$(env "$@" | grep shown_us)
    local shown=${line#shown_us=}; shown=${shown%% *}
    local rss=${line#*rss_kib=}; rss=${rss%% *}
    echo "$(( (shown - t0) / 1000 )) $rss ${line##*widgets=}"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

KOLVANTI="$BUILD/src/app/kolvanti"
BARE="$BUILD/bench/bare_window"
settings=$(mktemp -d)
export XDG_CONFIG_HOME="$settings" XDG_RUNTIME_DIR="$settings"
chmod 700 "$settings"

widgets=$(start KOLVANTI_PROBE=start "$KOLVANTI" | awk '{print $3}')
: > "$settings/k"; : > "$settings/b"
for _ in $(seq "$RUNS"); do
    start KOLVANTI_PROBE=start "$KOLVANTI" >> "$settings/k"
    start BARE_WIDGETS="$widgets" "$BARE" >> "$settings/b"
done
k_ms=$(awk '{print $1}' "$settings/k" | median); k_rss=$(awk '{print $2}' "$settings/k" | median)
b_ms=$(awk '{print $1}' "$settings/b" | median); b_rss=$(awk '{print $2}' "$settings/b" | median)

printf '%-28s %10s %10s\n' "" "start ms" "RSS MiB"
printf '%-28s %10s %10.1f\n' "kolvanti ($widgets widgets)" "$k_ms" "$(echo "$k_rss/1024" | bc -l)"
printf '%-28s %10s %10.1f\n' "bare Qt window" "$b_ms" "$(echo "$b_rss/1024" | bc -l)"
printf '%-28s %10.2f %10.1f\n' "ratio / difference" "$(echo "$k_ms/$b_ms" | bc -l)" "$(echo "($k_rss-$b_rss)/1024" | bc -l)"
echo
echo "category switch, ms (median of $RUNS):"
for _ in $(seq "$RUNS"); do KOLVANTI_PROBE=switch "$KOLVANTI" | grep '^switch'; done |
    awk '{t[$2]=t[$2] " " $3} END {for (w in t) print w, t[w]}' | while read -r window times; do
        printf '  %-28s %8s\n' "$window" "$(tr ' ' '\n' <<<"$times" | grep . | median)"
    done
rm -rf "$settings"
