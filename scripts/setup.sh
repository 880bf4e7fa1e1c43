#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# Runs as root on a fresh Debian 12 machine; prints what it installs.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev
  python3
)
# Extra groups: scripts/setup.sh window  -> the desktop window and its render test;
#               scripts/setup.sh fuzz    -> clang with libFuzzer and the sanitizer runtimes.
for group in "$@"; do
  case "$group" in
    window) packages+=(libglfw3-dev libgles-dev libegl-dev libstb-dev fonts-dejavu-core libopenal-dev xvfb xauth mesa-utils) ;;
    fuzz) packages+=(clang libclang-rt-14-dev llvm) ;;
    *) echo "setup: unknown package group '$group'" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO=sudo; else
    echo "setup: these packages are missing and this is not root: ${missing[*]}" >&2; exit 1
  fi
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "setup: installed ${missing[*]}"
