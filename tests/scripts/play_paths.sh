#!/usr/bin/env bash
# scripts/play from another folder, with a relative screenshot and save folder: both land in the
# caller's folder, none in the project's.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
caller="$(mktemp -d)"
trap 'rm -rf "$caller"' EXIT
cd "$caller"
mkdir shots
FISHING_DATA_DIR=save SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$root/scripts/play" --frames 2 --screenshot shots/last.png
fail=0
[[ -s "$caller/shots/last.png" ]] || { echo "no screenshot in the caller's folder" >&2; fail=1; }
[[ -s "$caller/save/dorv-fishing.db" ]] || { echo "no save in the caller's folder" >&2; fail=1; }
[[ ! -e "$root/shots/last.png" && ! -e "$root/save" ]] || { echo "a path was read from the project's folder" >&2; fail=1; }
exit "$fail"
