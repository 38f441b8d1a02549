#!/usr/bin/env bash
# Sets everything up (Debian packages, build, content, resources) and starts the tutor.
# Extra arguments go to the program (try --help, or --window 1024x768).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/tools/setup/install-deps.sh"
build="$here/build"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build/run"
exec ./dactyra "$@"
