#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors under AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs every test once under them. Then
# builds the Debian package and tries it (scripts/package-test.sh, as root), and
# builds the fuzz targets with clang, replays their corpora and fuzzes each for
# a while. Any sanitizer report fails the run.
#
#   BUILD_DIR       sanitized build (default build-sanitize/; build/ stays the plain one)
#   FUZZ_BUILD_DIR  fuzz build (default build-fuzz/)
#   FUZZ_SECONDS    fuzzing time per target, 0 to skip fuzzing (default 60)
#   PACKAGE_BUILD_DIR  plain build for the package check (default build-package/)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build-sanitize}
fuzz_build=${FUZZ_BUILD_DIR:-$here/build-fuzz}
fuzz_seconds=${FUZZ_SECONDS:-60}
jobs=$(nproc)
start=$(date +%s)

"$here/scripts/install-deps.sh" --test

# Reports go to files as well as failing the process, so that one from a child
# process whose output a test does not show still fails the run.
reports=$build/sanitizer-reports
rm -rf "$reports" && mkdir -p "$reports"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:log_path=$reports/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan-system.supp:print_suppressions=0"


check_reports() {
  if compgen -G "$reports/*" >/dev/null; then
    echo "Sanitizer reports:" >&2
    for f in "$reports"/*; do echo "== $f" >&2; cat "$f" >&2; done
    exit 1
  fi
}

echo "== Sanitized build in $build"
# -O1 is the usual level for the sanitizers and builds a third faster than -O2;
# -g1 keeps file and line in their reports. The benchmarks run in plain builds
# only, so this one skips them.
BUILD_DIR=$build "$here/scripts/build.sh" -DTUNEBOOK_SANITIZE=ON -DTUNEBOOK_BUILD_TESTS=ON -DTUNEBOOK_CHECK_FORMAT=ON \
  -DTUNEBOOK_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"

# The fuzz build (clang, the core and the targets only) runs beside the tests,
# which spend much of their time waiting on child processes and sockets.
mkdir -p "$fuzz_build"
(
  cmake -S "$here" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTUNEBOOK_FUZZ=ON >/dev/null &&
    cmake --build "$fuzz_build" -j "$jobs" &&
    # The user's build as run.sh makes it (clang, unoptimised), warnings as errors.
    TUNEBOOK_WERROR=ON BUILD_DIR="$here/build-run" "$here/scripts/run.sh" --build-only \
      --folder "$fuzz_build/run-folder"
) >"$fuzz_build/build.log" 2>&1 &
fuzz_build_pid=$!

status=0
(cd "$build" && ctest --output-on-failure -j "$jobs" --timeout 600) || status=$?
fuzz_status=0
wait "$fuzz_build_pid" || fuzz_status=$?
check_reports
[ "$status" -eq 0 ] || exit "$status"
echo "== Tests passed under the sanitizers after $(($(date +%s) - start)) s"

# Not sanitized: the package is what a user installs. The sanitizers' options
# would only reach its child processes.
env -u ASAN_OPTIONS -u UBSAN_OPTIONS -u LSAN_OPTIONS \
  BUILD_DIR="${PACKAGE_BUILD_DIR:-$here/build-package}" "$here/scripts/package-test.sh"

echo "== Fuzz build in $fuzz_build"
if [ "$fuzz_status" -ne 0 ]; then
  cat "$fuzz_build/build.log" >&2
  exit "$fuzz_status"
fi
(cd "$fuzz_build" && ctest --output-on-failure -j "$jobs")
check_reports

if [ "$fuzz_seconds" -gt 0 ]; then
  # libFuzzer writes its own reports; it needs them on standard error.
  export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  runs=$fuzz_build/fuzz-runs
  rm -rf "$runs" && mkdir -p "$runs"
  targets=()
  for exe in "$fuzz_build"/fuzz/fuzz_*; do
    [ -x "$exe" ] && [ -f "$exe" ] && targets+=("$exe")
  done
  echo "== Fuzzing ${#targets[@]} targets for $fuzz_seconds s each, in parallel"
  pids=()
  for exe in "${targets[@]}"; do
    name=$(basename "$exe")
    # New inputs go to a scratch corpus; the seeds in the tree stay as they are.
    mkdir -p "$runs/$name/corpus"
    (cd "$runs/$name" && exec "$exe" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 \
      -timeout=10 -print_final_stats=1 -artifact_prefix="$runs/$name/" \
      "$runs/$name/corpus" "$here/tests/fuzz/corpus/$name" >"$runs/$name/log" 2>&1) &
    pids+=($!)
  done
  failed=0
  for i in "${!pids[@]}"; do
    name=$(basename "${targets[$i]}")
    if wait "${pids[$i]}"; then rc=0; else rc=$?; fi
    runs_done=$(sed -n 's/^stat::number_of_executed_units: *//p' "$runs/$name/log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$runs/$name/log")
    echo "$name: ${runs_done:-?} executions, ${speed:-?} exec/s, exit $rc"
    if [ "$rc" -ne 0 ]; then
      failed=1
      tail -n 60 "$runs/$name/log" >&2
      echo "Inputs that failed are in $runs/$name/ (crash-*, timeout-*, oom-*)" >&2
    fi
  done
  [ "$failed" -eq 0 ] || exit 1
fi
echo "== All done in $(($(date +%s) - start)) s"
