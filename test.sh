#!/usr/bin/env bash
# Sets everything up (Debian packages, build, content, resources) and runs all
# tests: once in a normal build, once with AddressSanitizer and
# UndefinedBehaviorSanitizer, then a soak run and the fuzz targets. The last
# line counts them all: "N passed, N failed".
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/tools/setup/install-deps.sh"
jobs="$(nproc)"
logs="$(mktemp -d "${TMPDIR:-/tmp}/dactyra-test.XXXXXX")"
trap 'rm -rf "$logs"' EXIT
passed=0
failed=0

# A suite that does not build counts as one failure; otherwise ctest's own
# closing line gives its counts.
run_suite() {
  local name="$1" build="$2"; shift 2
  if ! cmake -S "$here" -B "$build" -DDACTYRA_WERROR=ON "$@" >/dev/null || ! cmake --build "$build" -j"$jobs"; then
    echo "$name: the build failed"
    failed=$((failed + 1))
    return
  fi
  (cd "$build" && ctest --output-on-failure -j"$jobs" --timeout 300) 2>&1 | tee "$logs/$name.txt" || true
  local counts
  counts="$(grep -Eo '[0-9]+ tests? failed out of [0-9]+' "$logs/$name.txt" | tail -n 1 || true)"
  if [ -z "$counts" ]; then
    echo "$name: ctest said nothing about its tests"
    failed=$((failed + 1))
    return
  fi
  local nfailed ntotal
  read -r nfailed _ _ _ _ ntotal <<<"$counts"
  passed=$((passed + ntotal - nfailed))
  failed=$((failed + nfailed))
}

run_suite release "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$here/tools/setup/lsan-suppressions.txt" \
  run_suite sanitize "$here/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DDACTYRA_SANITIZE=ON

# Side by side: a long random session on the sanitizer build (20,000 script
# lines over four seeds, tests/soak/soak.py --help) and every fuzz target for
# 15 seconds (tools/fuzz/run.sh). The soak run counts as one test, each fuzz
# target as one.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$here/tools/setup/lsan-suppressions.txt" \
  python3 "$here/tests/soak/soak.py" --program "$here/build-sanitize/run/dactyra" --lines 20000 --seeds 4 &
soak=$!
DACTYRA_FUZZ_JOBS="$jobs" "$here/tools/fuzz/run.sh" 15 >"$logs/fuzz.txt" 2>&1 &
fuzz=$!
if wait "$soak"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
fuzz_status=0
wait "$fuzz" || fuzz_status=1
cat "$logs/fuzz.txt"
fuzz_ok="$(grep -c '^fuzz .*nothing found$' "$logs/fuzz.txt" || true)"
fuzz_bad="$(grep -c '^fuzz .*FOUND A FAULT' "$logs/fuzz.txt" || true)"
# A run that failed before any target reported (no compiler, say) is one failure.
if [ "$fuzz_status" -ne 0 ] && [ "$fuzz_bad" -eq 0 ]; then fuzz_bad=1; fi
passed=$((passed + fuzz_ok))
failed=$((failed + fuzz_bad))

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
