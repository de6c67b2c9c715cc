#!/usr/bin/env bash
# Set-up, build and run in one go, on a fresh Debian machine as root.
#   bash scripts/dev.sh run    build and start the program
#   bash scripts/dev.sh test   build and run every test
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-test}
build=${VANTOR_BUILD_DIR:-build}
jobs=$(nproc 2>/dev/null || echo 2)

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v g++ >/dev/null || need+=(g++)
dpkg -s qt6-base-dev >/dev/null 2>&1 || need+=(qt6-base-dev)
dpkg -s libgtest-dev >/dev/null 2>&1 || need+=(libgtest-dev)
dpkg -s fonts-noto-cjk >/dev/null 2>&1 || need+=(fonts-noto-cjk)
if [ "$mode" = test ]; then
  command -v clang++ >/dev/null || need+=(clang)
  dpkg -s libclang-rt-14-dev >/dev/null 2>&1 || need+=(libclang-rt-14-dev)
  dpkg -s libbenchmark-dev >/dev/null 2>&1 || need+=(libbenchmark-dev)
fi
if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages: ${need[*]} (run as root to install them)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${need[@]}"
fi

# The screenshot test needs a virtual display server.
if [ "$mode" = test ] && ! { command -v xvfb-run && command -v xauth; } >/dev/null 2>&1; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages: xvfb xauth (run as root to install them)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends xvfb xauth
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"

case "$mode" in
  run)
    exec "$build/vantor2"
    ;;
  test)
    export QT_QPA_PLATFORM=offscreen
    # The readers of outside files run under libFuzzer for a bounded time,
    # each from a seed corpus the seed maker writes.
    if ls fuzz/*_fuzz.cpp >/dev/null 2>&1; then
      CXX=clang++ cmake -S . -B "$build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVANTOR_BUILD_GUI=OFF -DVANTOR_BUILD_TESTS=OFF -DVANTOR_BUILD_FUZZ=ON >/dev/null
      cmake --build "$build-fuzz" -j "$jobs"
      for f in "$build-fuzz"/*_fuzz; do
        [ -f "$f" ] && [ -x "$f" ] || continue
        name=$(basename "$f")
        corpus="$build-fuzz/$name.corpus"
        rm -rf "$corpus"; mkdir -p "$corpus"
        [ -x "$build-fuzz/make_seeds" ] && "$build-fuzz/make_seeds" "$corpus"
        echo "fuzzing $name for ${VANTOR_FUZZ_SECONDS:-45} s"
        "$f" -max_total_time="${VANTOR_FUZZ_SECONDS:-45}" -rss_limit_mb=2048 -print_final_stats=0 \
          "$corpus" 2>"$build-fuzz/$name.log" || { tail -40 "$build-fuzz/$name.log"; exit 1; }
      done
    fi
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
