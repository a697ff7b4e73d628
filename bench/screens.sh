#!/usr/bin/env bash
# What each screen of the game costs while the player only looks at it, against the floor that
# draws one full-window picture at 60 frames a second (bench_floor --picture --hz 60): both in a
# 720 x 1280 window of a virtual X display (Xvfb), with the software GL driver, run side by side
# (floor, screen, floor, screen, ...) so the machine's load falls on both alike. Prints, per
# screen, the cores each used, their ratio against the target, where the game's time went
# (the main thread, the driver's rasteriser threads, the rest; the main thread's drawing and
# presenting per frame), and the frame's draw calls and overdraw.
# Usage: bench/screens.sh [SECONDS] [ROUNDS]   (each run SECONDS long, default 10; ROUNDS, default 3)
set -euo pipefail
seconds="${1:-10}"
rounds="${2:-3}"
for n in "$seconds" "$rounds"; do
  if ! [[ "$n" =~ ^[1-9][0-9]*$ ]]; then
    echo "screens.sh: SECONDS and ROUNDS must be whole positive numbers, not '$n'" >&2
    exit 2
  fi
done
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
floor="$root/build/release/bench_floor"
run="$root/build/release/bench_screen_run"
for bin in "$floor" "$run"; do
  if [[ ! -x "$bin" ]]; then
    echo "screens.sh: $bin is not built; build first: cmake --preset release && cmake --build --preset release" >&2
    exit 1
  fi
done
if ! command -v Xvfb >/dev/null; then
  echo "screens.sh: needs Xvfb (scripts/setup installs it)" >&2
  exit 1
fi

scratch="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
# A display the server picks itself, so runs beside other X servers do not collide.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1200x1600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq 100); do
  if read -r -t 0.1 -u "$display_fd" display && [[ -n "$display" ]]; then break; fi
done
if [[ -z "$display" ]]; then
  echo "screens.sh: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

screens=(menu shop book settings result dive)
declare -A target=([menu]=1.3 [shop]=1.5 [book]=1.5 [settings]=1.5 [result]=1.5 [dive]=-)
declare -A calls_target=([shop]=40 [book]=40)

# One run's line of figures: "cores C main M rasteriser R other O frames F wall W [per_frame_ms ...]".
floor_run() { "$floor" --picture --hz 60 --seconds "$seconds" --width 720 --height 1280 2>"$scratch/err"; }
screen_run() { "$run" --screen "$1" --seconds "$seconds" 2>"$scratch/err" | tr '\n' ' '; echo; }
field() { awk -v k="$1" '{for (i = 1; i < NF; i++) if ($i == k) {print $(i + 1); exit}}'; }
median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

echo "$rounds rounds of $seconds s per run, floor and screen side by side; $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg) at the start"
for ((r = 0; r < rounds; r++)); do
  for s in "${screens[@]}"; do
    if ! floor_run >>"$scratch/floor_$s"; then
      echo "screens.sh: the floor failed:" >&2
      cat "$scratch/err" >&2
      exit 1
    fi
    if ! screen_run "$s" >>"$scratch/game_$s" || ! grep -q cores "$scratch/game_$s"; then
      echo "screens.sh: the $s screen failed:" >&2
      cat "$scratch/err" >&2
      exit 1
    fi
  done
done

med() { field "$2" <"$scratch/$1" | median; }
printf '%-9s %7s %7s %6s %7s %5s | %6s %6s %6s | %6s %6s %5s | %5s %8s\n' screen game floor ratio target holds \
  main raster other draw_ms pres_ms fps calls overdraw
for s in "${screens[@]}"; do
  g=$(med "game_$s" cores)
  f=$(med "floor_$s" cores)
  ratio=$(awk -v g="$g" -v f="$f" 'BEGIN {printf "%.2f", g / f}')
  t=${target[$s]}
  holds="-"
  [[ "$t" != "-" ]] && holds=$(awk -v r="$ratio" -v t="$t" 'BEGIN {print (r <= t) ? "yes" : "no"}')
  fps=$(paste <(field frames <"$scratch/game_$s") <(field wall <"$scratch/game_$s") | awk '{print $1 / $2}' | median)
  calls=$(med "game_$s" draw_calls)
  if [[ -n "${calls_target[$s]:-}" ]]; then
    calls="$calls$( ((calls <= calls_target[$s])) && echo '' || echo '!')"
  fi
  printf '%-9s %7.3f %7.3f %6s %7s %5s | %6.3f %6.3f %6.3f | %6.3f %6.2f %5.1f | %5s %8.2f\n' "$s" "$g" "$f" "$ratio" \
    "$t" "$holds" "$(med "game_$s" main)" "$(med "game_$s" rasteriser)" "$(med "game_$s" other)" \
    "$(med "game_$s" drawing)" "$(med "game_$s" presenting)" "$fps" "$calls" "$(med "game_$s" overdraw)"
done
echo "cores: CPU seconds per second (medians); ratio: game / the floor's runs beside it; main, raster(iser), other:"
echo "the game's cores by thread; draw_ms, pres_ms: the main thread's wall ms a frame making the draw calls and"
echo "presenting (the driver finishing the frame); calls and overdraw (screens of pixels) of the last frame;"
echo "shop and book are to make at most 40 calls a frame. Load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
