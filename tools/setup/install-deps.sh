#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# when they are missing. Runs apt-get as root (or through sudo).
#   install-deps.sh [--package]   also the tools that build the Debian package
set -euo pipefail

packages=(
  build-essential cmake pkg-config python3
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libx11-dev libfreetype-dev libfontconfig-dev zlib1g-dev
  fonts-arphic-uming fonts-wqy-zenhei fonts-liberation
  rime-data-wubi rime-data-pinyin-simp rime-data-stroke opencc libopencc-dev unicode-data python3-jieba
  libsqlite3-dev sqlite3 scowl
  libpq-dev postgresql
  xvfb xfonts-base xdotool imagemagick x11-utils jwm
  desktop-file-utils appstream man-db groff-base
  clang libclang-rt-dev
)
if [ "${1:-}" = "--package" ]; then
  packages+=(debhelper dpkg-dev lintian fakeroot)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
# sudo resets the environment, so the setting that keeps debconf from asking
# is given to apt-get through env on the far side of sudo.
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo "${as_root[@]}")
fi
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
