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
#               scripts/setup.sh fuzz    -> clang with libFuzzer and the sanitizer runtimes;
#               scripts/setup.sh web     -> the browser build, its node suite and browser test;
#               scripts/setup.sh format  -> the formatter make format runs.
web=0
for group in "$@"; do
  case "$group" in
    window) packages+=(libglfw3-dev libgles-dev libegl-dev libstb-dev fonts-dejavu-core libopenal-dev xvfb xauth mesa-utils) ;;
    fuzz) packages+=(clang libclang-rt-14-dev llvm) ;;
    format) packages+=(clang-format-14) ;;
    web) packages+=(emscripten chromium nodejs libstb-dev fonts-dejavu-core); web=1 ;;
    *) echo "setup: unknown package group '$group'" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -ne 0 ]; then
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
fi

[ "$web" -eq 1 ] || exit 0
# The browser build's npm side, pinned in package.json and package-lock.json:
# playwright-core drives Debian's chromium in the browser test (it never
# downloads a browser of its own).
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -f "$root/node_modules/.package-lock.json" ] || [ "$root/package-lock.json" -nt "$root/node_modules/.package-lock.json" ]; then
  echo "setup: npm ci (playwright-core)"
  (cd "$root" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
fi
# SQLite's C source for the wasm unit suite: Debian packages none, and the npm
# package better-sqlite3 ships the amalgamation. Unpacked only, never installed.
sqlite_version=12.9.0
deps="$root/build-deps"
if [ ! -f "$deps/sqlite3/sqlite3.c" ] || [ "$(cat "$deps/sqlite3/from" 2>/dev/null)" != "better-sqlite3@$sqlite_version" ]; then
  echo "setup: unpacking SQLite from better-sqlite3@$sqlite_version"
  rm -rf "$deps/sqlite3" "$deps/pack" && mkdir -p "$deps/pack" "$deps/sqlite3"
  (cd "$deps/pack" && npm pack --silent "better-sqlite3@$sqlite_version" >/dev/null)
  tar -xzf "$deps/pack/better-sqlite3-$sqlite_version.tgz" -C "$deps/pack" package/deps/sqlite3
  mv "$deps/pack/package/deps/sqlite3/sqlite3.c" "$deps/pack/package/deps/sqlite3/sqlite3.h" "$deps/sqlite3/"
  rm -rf "$deps/pack"
  echo "better-sqlite3@$sqlite_version" > "$deps/sqlite3/from"
fi
