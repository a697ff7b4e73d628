#!/usr/bin/env bash
# Runs each benchmark of one Google Benchmark program once, at its first argument, as briefly as
# the program lets it: the test run's check that the benchmarks still start, set up and finish.
# No timing is read. Usage: bench/smoke.sh PROGRAM
set -euo pipefail
program="$1"
mapfile -t listed < <("$program" --benchmark_list_tests)
if ((${#listed[@]} == 0)); then
  echo "smoke.sh: $program lists no benchmark" >&2
  exit 1
fi
# The first entry of each benchmark: BM_Name/5/iterations:600 stands for BM_Name/50 and /500 too.
declare -A seen
first=()
for entry in "${listed[@]}"; do
  name="${entry%%/*}"
  [[ -n "${seen[$name]:-}" ]] && continue
  seen[$name]=1
  first+=("$entry")
done
for entry in "${first[@]}"; do
  echo "== $entry"
  # The listed name, every regex character escaped, matched whole.
  escaped="$(printf '%s' "$entry" | sed 's/[][\\.*^$(){}+?|]/\\&/g')"
  "$program" --benchmark_filter="^${escaped}\$" --benchmark_min_time=0.001 --benchmark_repetitions=1
done
