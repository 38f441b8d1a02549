#!/usr/bin/env bash
# Runs every fuzz target for SECONDS, all at the same time, each on a copy of
# its seed corpus (tests/fuzz/corpus/<target>, or the one its seed maker
# writes: the history's databases) with its dictionary. Builds
# them first with clang in build-fuzz/ (or $DACTYRA_FUZZ_BUILD), with
# coverage, ASan and UBSan over the code under test.
#
#   tools/fuzz/run.sh 15          what the test command runs
#   tools/fuzz/run.sh 3600        an hour of each
#
# A target that finds a crash, a leak, a sanitizer error or a hang leaves the
# input in the work folder it names and prints the report; the status is 1.
set -euo pipefail
seconds="${1:?usage: tools/fuzz/run.sh SECONDS}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${DACTYRA_FUZZ_BUILD:-$here/build-fuzz}"
jobs="${DACTYRA_FUZZ_JOBS:-$(nproc)}"

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
CXX=clang++ cmake -S "$here" -B "$build" -DDACTYRA_FUZZ=ON -DDACTYRA_WERROR=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$jobs" --target fuzz_targets >/dev/null

# name, program, dictionary ("-" for none), longest input
targets=(
  "bmp       tests/platform/gfx/bmp_fuzz bmp.dict    8192"
  "content   tests/fuzz/content_fuzz     content.dict 8192"
  "userlist  tests/fuzz/userlist_fuzz    -           8192"
  "record    tests/fuzz/record_fuzz      -           8192"
  "script    tests/fuzz/script_fuzz      script.dict 8192"
  "text      tests/fuzz/text_fuzz        -           65536"
  "history   tests/fuzz/history_fuzz     -           65536"
)

work="$(mktemp -d "${TMPDIR:-/tmp}/dactyra-fuzz.XXXXXX")"
declare -A pids
for line in "${targets[@]}"; do
  read -r name program dict maxlen <<<"$line"
  mkdir -p "$work/$name/corpus"
  # A target whose seeds the build makes (the history: databases of the
  # build's own schema) has a seed maker beside it; the others keep theirs here.
  if [ -x "$build/tests/fuzz/${name}_fuzz_seeds" ]; then
    "$build/tests/fuzz/${name}_fuzz_seeds" "$work/$name/corpus"
  else
    cp "$here/tests/fuzz/corpus/$name/"* "$work/$name/corpus/"
  fi
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$maxlen"
        -artifact_prefix="$work/$name/" -print_final_stats=1)
  [ "$dict" != "-" ] && args+=(-dict="$here/tests/fuzz/$dict")
  # The targets' own complaints about bad input (stderr) would drown the log
  # and slow the run; a finding is replayed below with them shown.
  (cd "$work/$name" && exec "$build/$program" "${args[@]}" -close_fd_mask=2 corpus >log.txt 2>&1) &
  pids[$name]=$!
done

status=0
for line in "${targets[@]}"; do
  read -r name program dict maxlen <<<"$line"
  if wait "${pids[$name]}"; then
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name/log.txt" | grep -o '[0-9]*$' || true)"
    echo "fuzz $name: ${runs:-?} runs, nothing found"
  else
    status=1
    echo "fuzz $name: FOUND A FAULT (work folder $work/$name)"
    tail -n 20 "$work/$name/log.txt"
    for input in "$work/$name"/crash-* "$work/$name"/leak-* "$work/$name"/timeout-* "$work/$name"/oom-*; do
      [ -e "$input" ] || continue
      echo "--- replaying $input"
      "$build/$program" "$input" 2>&1 | tail -n 40 || true
    done
  fi
done
[ "$status" -eq 0 ] && rm -rf "$work"
exit "$status"
