#!/usr/bin/env bash
# Set-up, build and run in one go, on a fresh Debian 12 (bookworm) machine as
# root.
#   bash scripts/dev.sh run    build and start the program
#   bash scripts/dev.sh test   build and run every test
# Environment:
#   VANTOR_BUILD_DIR      build folder (default "build"); the test command
#                         also builds in <folder>-release (the libraries
#                         and the PDF tool, optimised, for the warnings of
#                         that build), <folder>-fuzz and <folder>-sanitize
#                         (every test under AddressSanitizer and
#                         UndefinedBehaviorSanitizer)
#   VANTOR_JOBS           parallel build and test jobs (default: every core)
#   VANTOR_FUZZ_SECONDS   fuzzing time of each fuzz target (default 45)
#   VANTOR_WERROR         ON: a compiler warning in our own code fails every
#                         build (default OFF)
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-test}
case "$mode" in
  run | test) ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
build=${VANTOR_BUILD_DIR:-build}
jobs=${VANTOR_JOBS:-$(nproc 2>/dev/null || echo 2)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "VANTOR_JOBS must be a whole number of jobs, not \"$jobs\"" >&2
  exit 2
fi
fuzz_seconds=${VANTOR_FUZZ_SECONDS:-45}
werror=${VANTOR_WERROR:-OFF}
case "$werror" in
  ON | OFF) ;;
  *)
    echo "VANTOR_WERROR must be ON or OFF, not \"$werror\"" >&2
    exit 2
    ;;
esac

# ---------------------------------------------------------------- packages
install_packages() {
  [ $# -gt 0 ] || return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages: $* (run as root to install them)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "$@"
}
need=()
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v g++ >/dev/null || need+=(g++)
dpkg -s qt6-base-dev >/dev/null 2>&1 || need+=(qt6-base-dev)
# The print server's library (Qt prints through it too): 印刷 asks it
# whether a printer's queue takes jobs and whether it is stopped.
dpkg -s libcups2-dev >/dev/null 2>&1 || need+=(libcups2-dev)
dpkg -s libgtest-dev >/dev/null 2>&1 || need+=(libgtest-dev)
dpkg -s fonts-noto-cjk >/dev/null 2>&1 || need+=(fonts-noto-cjk)
# Qt's own Japanese texts of the dialogs (the program starts in English
# without them).
dpkg -s qt6-translations-l10n >/dev/null 2>&1 || need+=(qt6-translations-l10n)
if [ "$mode" = test ]; then
  command -v clang++ >/dev/null || need+=(clang)
  dpkg -s libbenchmark-dev >/dev/null 2>&1 || need+=(libbenchmark-dev)
  # The report's tests read its PDF as a reader does (pdftotext, pdfinfo,
  # pdffonts, pdftoppm).
  dpkg -s poppler-utils >/dev/null 2>&1 || need+=(poppler-utils)
  # The PDF is compared under a Japanese locale, which a test makes into its
  # own folder from the locale sources (localedef) where the machine has not
  # generated it.
  dpkg -s locales >/dev/null 2>&1 || need+=(locales)
fi
install_packages "${need[@]}"
if [ "$mode" = test ]; then
  # The sanitizer and fuzzer runtimes of the clang that is installed.
  clang_major=$(clang++ --version | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -1)
  dpkg -s "libclang-rt-$clang_major-dev" >/dev/null 2>&1 || install_packages "libclang-rt-$clang_major-dev"
fi

# ---------------------------------------------------------------- folders
# Temporary files of the builds and the tests stay under the build folder,
# and Qt gets a runtime folder of its own there when the session has none.
mkdir -p "$build"
build_abs=$(cd "$build" && pwd)
mkdir -p "$build_abs/tmp"
export TMPDIR="$build_abs/tmp"
if [ "$mode" = test ] || [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -p "$build_abs/runtime"
  chmod 0700 "$build_abs/runtime"
  export XDG_RUNTIME_DIR="$build_abs/runtime"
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

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DVANTOR_WERROR=$werror" >/dev/null

if [ "$mode" = run ]; then
  cmake --build "$build" -j "$jobs" --target vantor2
  exec "$build/vantor2"
fi

# ---------------------------------------------------------------- test
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen

# The optimised configuration (-O3) inlines more than the build above and
# GCC warns of what it finds only there: the core library, the window
# library and the PDF tool are built once that way too, with the same
# warnings (and, with VANTOR_WERROR=ON, a warning fails it). Its tests and
# the bitmaps of the pages, which the build above already makes from the
# same code, are left out to keep the time down.
release="$build-release"
cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DVANTOR_WERROR=$werror" -DVANTOR_BUILD_TESTS=OFF >/dev/null
cmake --build "$release" -j "$jobs" --target vantor_core vantor_gui vantor2-pdf

# A clang build with the given build folder and flags.
clang_build() {
  local dir=$1 flags=$2
  shift 2
  CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$flags" "-DVANTOR_WERROR=$werror" "$@" >/dev/null
}

# The readers of outside files run under libFuzzer with AddressSanitizer
# for a bounded time, each target from the seed corpus the seed maker
# writes. Crash files go to the fuzz build folder.
fuzz="$build-fuzz"
clang_build "$fuzz" "-O2 -gline-tables-only" -DVANTOR_BUILD_GUI=OFF -DVANTOR_BUILD_TESTS=OFF \
  -DVANTOR_BUILD_FUZZ=ON
cmake --build "$fuzz" -j "$jobs"
fuzz_abs=$(cd "$fuzz" && pwd)
for f in "$fuzz_abs"/*_fuzz; do
  [ -f "$f" ] && [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus="$fuzz_abs/$name.corpus"
  artifacts="$fuzz_abs/$name.crashes"
  log="$fuzz_abs/$name.log"
  rm -rf "$corpus"
  mkdir -p "$corpus" "$artifacts"
  "$fuzz_abs/make_seeds" "$corpus"
  echo "fuzzing $name for $fuzz_seconds s"
  # A smaller quarantine than the default keeps freed memory checked for
  # reuse while sparing the page faults of a large one; new memory is not
  # filled (the fill catches nothing that the save-reopen-save check and the
  # sanitizer build of the tests do not).
  if ! ASAN_OPTIONS=quarantine_size_mb=16:malloc_context_size=5:max_malloc_fill_size=0 "$f" -max_total_time="$fuzz_seconds" \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" 2>"$log"; then
    tail -40 "$log"
    reproducer=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)
    if [ -n "$reproducer" ]; then
      echo "$name failed; reproducer: $reproducer"
      echo "run it again with: $f $reproducer"
    else
      echo "$name failed; its log: $log"
    fi
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  echo "$name: $runs runs, $rate exec/s"
done

# Every test again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: any finding ends them with a failure. Without
# optimisation the build is quick and the checks are the same. Qt's own
# libraries are not instrumented; the leak checker skips only the leaks
# inside system libraries that tests/support/lsan.supp lists. The options
# hold for every sanitized program, also one that the build itself runs,
# and for the programs the tests start.
sanitize="$build-sanitize"
clang_build "$sanitize" "-O0 -gline-tables-only" -DVANTOR_SANITIZE=ON -DVANTOR_BUILD_GUI=ON
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$(pwd)/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
cmake --build "$sanitize" -j "$jobs" --target core_tests gui_tests
sanitize_abs=$(cd "$sanitize" && pwd)
# A test leaves nothing behind in the temporary folder: both start empty,
# and are looked at after the runs.
rm -rf "$build_abs/tmp" "$sanitize_abs/tmp"
mkdir -p "$build_abs/tmp" "$sanitize_abs/tmp"
# A test program in as many shards as there are jobs, all at once (the
# tests run in any order and beside one another, as under ctest); fails
# when a shard fails.
run_sharded() {
  local pids=() shard failed=0
  for ((shard = 0; shard < jobs; shard++)); do
    GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$shard "$@" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
  done
  return "$failed"
}
echo "core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
# The sweeps that lay out some two thousand whole reports to prove every key
# has its template field, and some thousand of the largest block to
# prove every field holds its value, check the templates, which are data:
# they run in the ordinary build below. The layout code itself runs under
# the sanitizers in its own tests and in the PDF tests of whole reports.
run_sharded "$sanitize/core_tests" --gtest_brief=1 --gtest_filter=-ReportLayoutCoverage.*:LargestBlockLayout.*
echo "window tests under AddressSanitizer and UndefinedBehaviorSanitizer"
run_sharded "$sanitize/gui_tests" --gtest_brief=1 --gtest_filter=-Screenshot.*:LaptopScreen.*:LaptopScreenPreview.*
xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
  "$sanitize/gui_tests" --gtest_brief=1 --gtest_filter=Screenshot.*
xvfb-run -a -s "-screen 0 1366x768x24" env QT_QPA_PLATFORM=xcb \
  "$sanitize/gui_tests" --gtest_brief=1 --gtest_filter=LaptopScreen.*:LaptopScreenPreview.*:LongMessage.*
# The pictures and the sketch on a screen of two device pixels to one.
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 \
  "$sanitize/gui_tests" --gtest_brief=1 --gtest_filter=PictureBoxTest.*:GeneralSketchRendered.*:PageBitmaps*.*
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

ctest --test-dir "$build" --output-on-failure -j "$jobs"

for dir in "$build_abs/tmp" "$sanitize_abs/tmp"; do
  if [ -n "$(ls -A "$dir" 2>/dev/null)" ]; then
    echo "tests left files in $dir:" >&2
    ls -A "$dir" >&2
    exit 1
  fi
done
