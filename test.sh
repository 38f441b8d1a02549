#!/usr/bin/env bash
# Sets everything up (Debian packages, build, content, resources) and runs all
# tests: once in a normal build, once with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/tools/setup/install-deps.sh"
jobs="$(nproc)"

run_suite() {
  local build="$1"; shift
  cmake -S "$here" -B "$build" -DDACTYRA_WERROR=ON "$@" >/dev/null
  cmake --build "$build" -j"$jobs"
  (cd "$build" && ctest --output-on-failure -j"$jobs" --timeout 300)
}

run_suite "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$here/tools/setup/lsan-suppressions.txt" \
  run_suite "$here/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DDACTYRA_SANITIZE=ON

# Side by side: a long random session on the sanitizer build (20,000 script
# lines over four seeds, tests/soak/soak.py --help) and every fuzz target for
# 15 seconds (tools/fuzz/run.sh).
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$here/tools/setup/lsan-suppressions.txt" \
  python3 "$here/tests/soak/soak.py" --program "$here/build-sanitize/run/dactyra" --lines 20000 --seeds 4 &
soak=$!
DACTYRA_FUZZ_JOBS="$jobs" "$here/tools/fuzz/run.sh" 15 &
fuzz=$!
status=0
wait "$soak" || status=1
wait "$fuzz" || status=1
exit "$status"
