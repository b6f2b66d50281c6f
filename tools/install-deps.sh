#!/usr/bin/env bash
# Installs, from Debian 12's packages, whatever of the build and test tools is missing; with
# --sanitizers also clang and its sanitizer and libFuzzer runtimes (tools/sanitize.sh); with
# --package also the tools that build and check the Debian package and install it in a clean
# chroot (tools/package_install_test.sh).
set -euo pipefail
packages=(cmake ninja-build g++ lld pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev qt6-tools-dev
          libsqlite3-dev sqlite3 libgtest-dev libgmock-dev clang-format nlohmann-json3-dev
          libzip-dev libpugixml-dev libgumbo-dev
          qt6-translations-l10n qt6-l10n-tools xvfb openbox xdotool wmctrl x11-utils x11-xkb-utils python3)
# The length checks of the tests measure functions with it; the dark look's desktop test reads
# the screen's pixels with ImageMagick.
packages+=(universal-ctags imagemagick)
if [ "${1:-}" = --sanitizers ]; then
  packages+=(clang libclang-rt-14-dev)
fi
if [ "${1:-}" = --package ]; then
  packages+=(dpkg-dev fakeroot file lintian appstream debootstrap)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
