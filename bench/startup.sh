#!/usr/bin/env bash
# Start-up time and peak memory of the game against the floor (bench_floor: the same window and
# renderer with nothing drawn), so the figures read as what the game adds over any SDL program.
# Both draw offscreen at the player's 720 x 1280: a window on a headless driver takes that size.
# Usage: bench/startup.sh [RUNS]   (RUNS start-ups of each, default 10; release build expected)
# STARTUP_BUILD names the build folder (default build/release); STARTUP_MEMORY_FRAMES lists the
# lengths of the memory runs (default "600 6000"; the test run's smoke test makes them short).
set -euo pipefail
runs="${1:-10}"
read -r -a memory_frames <<<"${STARTUP_MEMORY_FRAMES:-600 6000}"
for frames in "${memory_frames[@]}"; do
  if ! [[ "$frames" =~ ^[1-9][0-9]*$ ]]; then
    echo "startup.sh: STARTUP_MEMORY_FRAMES must list whole positive numbers, not '$frames'" >&2
    exit 2
  fi
done
if ((${#memory_frames[@]} == 0)); then
  echo "startup.sh: STARTUP_MEMORY_FRAMES lists no run" >&2
  exit 2
fi
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
  echo "startup.sh: RUNS must be a whole positive number, not '$runs'" >&2
  exit 2
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${STARTUP_BUILD:-$root/build/release}"
game="$build/fishing"
floor="$build/bench_floor"
launch="$build/bench_launch"
missing=0
for bin in "$game" "$floor" "$launch"; do
  if [[ ! -x "$bin" ]]; then
    echo "startup.sh: $bin is not built" >&2
    missing=1
  fi
done
if ((missing)); then
  echo "startup.sh: build first: cmake --preset release && cmake --build --preset release" >&2
  exit 1
fi
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# One run's wall times in microseconds, from the launch to its first frame on screen and to its
# end: "FIRST END". A failed run stops the benchmark rather than skew it.
wall_us() {
  if ! "$launch" "$@" 2>"$scratch/err"; then
    echo "startup.sh: failed: $*" >&2
    cat "$scratch/err" >&2
    exit 1
  fi
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ms() { awk -v us="$1" 'BEGIN {printf "%.1f ms", us / 1000}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

# Peak resident set of one run in KiB.
peak_kib() {
  if [[ -x /usr/bin/time ]]; then
    if ! /usr/bin/time -f '%M' -o "$scratch/rss" "$@" >/dev/null 2>"$scratch/err"; then
      echo "startup.sh: failed: $*" >&2
      cat "$scratch/err" >&2
      exit 1
    fi
    tail -n 1 "$scratch/rss"
  else
    # Without time(1): poll the high-water mark until the process is gone.
    "$@" >/dev/null 2>"$scratch/err" &
    local pid=$! hwm=0 now
    while kill -0 "$pid" 2>/dev/null; do
      now=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
      [[ -n "$now" && "$now" -gt "$hwm" ]] && hwm=$now
      sleep 0.01
    done
    if ! wait "$pid"; then
      echo "startup.sh: failed: $*" >&2
      cat "$scratch/err" >&2
      exit 1
    fi
    echo "$hwm"
  fi
}

echo "start-up, $runs runs each, alternating (median wall time from the launch):"
for f in game_cold game_warm floor_cold floor_warm textured game_returning; do : >"$scratch/$f"; done
sqlite="$(command -v sqlite3 || true)"
for ((i = 0; i < runs; i++)); do
  data="$scratch/data$i"
  mkdir "$data"
  # Cold: the save does not exist yet and is created. Warm: the same folder, save present.
  FISHING_DATA_DIR="$data" wall_us "$game" --frames 1 >>"$scratch/game_cold"
  wall_us "$floor" --frames 1 >>"$scratch/floor_cold"
  FISHING_DATA_DIR="$data" wall_us "$game" --frames 1 >>"$scratch/game_warm"
  wall_us "$floor" --frames 1 >>"$scratch/floor_warm"
  wall_us "$floor" --frames 1 --textured >>"$scratch/textured"
  # A returning player's first frame is the menu over the sea, not the comic: the same save with
  # the comic and the tutorial done (needs the sqlite3 tool; skipped without it).
  if [[ -n "$sqlite" ]]; then
    "$sqlite" "$data/dorv-fishing.db" \
      "UPDATE Statistics SET ComicCompleted = 1, Completed = 1 WHERE Id = (SELECT MAX(Id) FROM Statistics);"
    FISHING_DATA_DIR="$data" wall_us "$game" --frames 1 >>"$scratch/game_returning"
  fi
done
# Column 1 is the time to the first frame on screen, column 2 the time to the process's end.
med() { awk -v c="$2" '{print $c}' "$scratch/$1" | median; }
for column in 1 2; do
  if ((column == 1)); then
    echo "  to the first frame on screen (presented, its GL work finished):"
  else
    echo "  to the end of the process (adds the shutdown and the kernel's teardown of the memory):"
  fi
  # The floor's runs beside the cold and beside the warm ones are the same program: one median
  # of them all is the steadier floor for both.
  f=$(cat "$scratch/floor_cold" "$scratch/floor_warm" | awk -v c="$column" '{print $c}' | median)
  printf '    floor: %s (its runs beside the cold and the warm ones: %s and %s)\n' "$(ms "$f")" \
    "$(ms "$(med floor_cold "$column")")" "$(ms "$(med floor_warm "$column")")"
  for kind in cold warm; do
    g=$(med "game_$kind" "$column")
    printf '    %s: game %s, game / floor %s\n' "$kind" "$(ms "$g")" "$(ratio "$g" "$f")"
  done
  # For scale: the floor that also draws one picture, which makes the driver compile its first
  # textured draw, as any game that shows an image must.
  t=$(med textured "$column")
  printf '    the floor drawing one picture: %s, warm game / it %s\n' "$(ms "$t")" \
    "$(ratio "$(med game_warm "$column")" "$t")"
  if [[ -s "$scratch/game_returning" ]]; then
    r=$(med game_returning "$column")
    printf '    a returning player (the menu over the sea): game %s, game / floor %s\n' "$(ms "$r")" \
      "$(ratio "$r" "$f")"
  else
    echo "    a returning player: not measured (no sqlite3 tool to mark the tutorial done)"
  fi
done

echo "peak resident memory (one run each; the game paces itself to 60 frames a second offscreen):"
mkdir "$scratch/rss_data"
declare -A peak
for frames in "${memory_frames[@]}"; do
  peak[game$frames]=$(FISHING_DATA_DIR="$scratch/rss_data" peak_kib "$game" --frames "$frames")
  peak[floor$frames]=$(peak_kib "$floor" --frames "$frames")
  printf '  %5d frames: game %s KiB, floor %s KiB, game / floor %s\n' "$frames" "${peak[game$frames]}" \
    "${peak[floor$frames]}" "$(ratio "${peak[game$frames]}" "${peak[floor$frames]}")"
done
first=${memory_frames[0]} last=${memory_frames[-1]}
printf '  game growth from %d to %d frames: %+d KiB (x%s)\n' "$first" "$last" \
  "$((peak[game$last] - peak[game$first]))" "$(ratio "${peak[game$last]}" "${peak[game$first]}")"
textured_peak=$(peak_kib "$floor" --frames "$first" --textured)
printf '  the floor drawing one picture, %d frames: %s KiB, game / it %s\n' "$first" "$textured_peak" \
  "$(ratio "${peak[game$first]}" "$textured_peak")"
