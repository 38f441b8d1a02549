#!/usr/bin/env bash
# Builds the Debian package of the tutor from this working tree (committed or
# not) in a scratch copy, runs lintian on it and leaves the .deb in
# build-deb/. The test suite is not run unless asked for (--check); ./test.sh
# is where the tests live.
#
#   tools/package/build-deb.sh [--check] [--install] [--jobs N] [--output DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
check=0
install=0
jobs="$(nproc)"
output="$here/build-deb"

usage() {
  sed -n '2,7p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
}

while [ $# -gt 0 ]; do
  case "$1" in
    --check) check=1 ;;
    --install) install=1 ;;
    --jobs) jobs="${2:?--jobs needs a number}"; shift ;;
    --output) output="${2:?--output needs a folder}"; shift ;;
    -h|--help) usage; exit 0 ;;
    *) echo "unknown option $1" >&2; usage >&2; exit 2 ;;
  esac
  shift
done

"$here/tools/setup/install-deps.sh" --package

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# dpkg-buildpackage writes its results beside the source folder, so the
# source is copied one level down.
source_dir="$scratch/dactyra"
mkdir -p "$source_dir"
(cd "$here" && git ls-files -z --cached --others --exclude-standard | \
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done | \
  xargs -0 cp --parents -t "$source_dir")

build_options="parallel=$jobs"
profiles=""
if [ "$check" -eq 0 ]; then
  build_options="nocheck $build_options"
  profiles="nocheck"
fi
(cd "$source_dir" && DEB_BUILD_OPTIONS="$build_options" DEB_BUILD_PROFILES="$profiles" \
  dpkg-buildpackage -us -uc -b)

mkdir -p "$output"
shopt -s nullglob
debs=("$scratch"/dactyra_*.deb)
if [ ${#debs[@]} -eq 0 ]; then
  echo "no package was built" >&2
  exit 1
fi
cp "$scratch"/*.deb "$scratch"/*.changes "$scratch"/*.buildinfo "$output"/
deb="$output/$(basename "${debs[0]}")"
changes=("$output"/dactyra_*.changes)

# Everything lintian says, its information and pedantic notes included;
# only errors fail the build.
echo "lintian ${changes[0]}:"
lintian --display-info --pedantic "${changes[0]}" 2>&1 | { grep -v '^running with root privileges' || true; } |
  tee "$output/lintian.txt"
if grep -q '^E: ' "$output/lintian.txt"; then
  echo "lintian reports errors" >&2
  exit 1
fi

if [ "$install" -eq 1 ]; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get install -y "$deb"
fi
echo "$deb"
