#!/usr/bin/env bash
# Runs one fuzzer of a fuzzing build by hand:
#
#   bash tests/fuzz/run.sh BUILD HARNESS SECONDS [libFuzzer options...]
#
# BUILD is a build directory configured with -DMURGWAL_FUZZ=ON (clang).
# The fuzzer starts from the committed corpus tests/fuzz/corpus/HARNESS and
# keeps what it finds in BUILD/fuzz-runs/HARNESS: new inputs in corpus/,
# crashes, hangs (over 1 s) and leaks in artifacts/, its output in log.
# Harnesses change the working directory, so every path handed to libFuzzer
# here is absolute.
set -euo pipefail
if [ $# -lt 3 ]; then
  sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
build=$(cd "$1" && pwd)
name=$2
seconds=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
fuzzer=$build/tests/fuzz/fuzz_$name
[ -x "$fuzzer" ] || { echo "no fuzzer $fuzzer (configure with -DMURGWAL_FUZZ=ON)" >&2; exit 2; }
work=$build/fuzz-runs/$name
mkdir -p "$work/corpus" "$work/artifacts"
# Scratch directories on a memory file system when there is one: the
# harnesses write their input to a file for every run.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
status=0
# Run from the work directory: with -jobs libFuzzer writes a log per job
# (fuzz-<n>.log) into the directory it runs in.
(cd "$work" && nice -n 10 "$fuzzer" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$@" \
  "$work/corpus" "$here/corpus/$name") >"$work/log" 2>&1 || status=$?
grep -E '^(==[0-9]+==|SUMMARY|Done|stat::number_of_executed_units|stat::slowest_unit_time_sec)' "$work/log" || true
ls "$work/artifacts"
exit $status
