#!/usr/bin/env bash
# Sets up, builds everything and runs the whole test suite headless, twice: as the game is built
# for play, and once more under the address and undefined-behaviour sanitizers. The suite
# includes the format and include-rule checks of the sources.
#
#   bash scripts/test.sh           both passes, as CI runs it: build-test/ and build-sanitize/
#   bash scripts/test.sh --quick   the first pass only, in the everyday build/ (file by file, so
#                                  that a change rebuilds little)
#
# The two full passes build in unity mode (several source files compiled as one), which halves
# their build time: CI builds everything twice on two cores.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

quick=0
for argument in "$@"; do
    case "$argument" in
        --quick) quick=1 ;;
        *)
            echo "usage: bash scripts/test.sh [--quick]" >&2
            exit 2
            ;;
    esac
done

# configure DIR CMAKE-ARGUMENTS...: Ninja when there is one, for a new build folder; ccache when
# the machine has it (it is not needed), with paths taken relative to the checkout so that a fresh
# clone elsewhere finds what an earlier one compiled.
configure() {
    local dir="$1"
    shift
    local generator=()
    if command -v ninja >/dev/null 2>&1 && [ ! -f "$dir/CMakeCache.txt" ]; then generator=(-G Ninja); fi
    local launcher=()
    if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
    cmake -S "$root" -B "$dir" "${generator[@]}" "${launcher[@]}" "$@" >/dev/null
}
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"

# The cores this run may use: those it is allowed to run on (nproc), fewer where a CPU quota of
# the container says so (a CI runner of two cores on a bigger machine). Builds and CTest run that
# many jobs: more would only fight over the cores, fewer would leave one idle.
cores() {
    local count quota period
    count="$(nproc)"
    if [ -r /sys/fs/cgroup/cpu.max ]; then
        read -r quota period </sys/fs/cgroup/cpu.max || true
    elif [ -r /sys/fs/cgroup/cpu/cpu.cfs_quota_us ] && [ -r /sys/fs/cgroup/cpu/cpu.cfs_period_us ]; then
        quota="$(cat /sys/fs/cgroup/cpu/cpu.cfs_quota_us)"
        period="$(cat /sys/fs/cgroup/cpu/cpu.cfs_period_us)"
    fi
    if [[ "${quota:-max}" =~ ^[0-9]+$ && "${period:-0}" =~ ^[0-9]+$ ]] && [ "$period" -gt 0 ]; then
        local allowed=$(((quota + period - 1) / period))
        if [ "$allowed" -ge 1 ] && [ "$allowed" -lt "$count" ]; then count="$allowed"; fi
    fi
    echo "$count"
}
jobs="$(cores)"
# The web page's build runs inside the plain pass, beside the other tests.
export TESSELLIA_WEB_JOBS="${TESSELLIA_WEB_JOBS:-$jobs}"

# run_suite DIR TIMEOUT: CTest's whole report goes to DIR/ctest.log; the terminal gets the failed
# cases with their output and the summary, so that a failure is not lost among passed lines.
run_suite() {
    local log="$1/ctest.log" status=0
    (cd "$1" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        ctest --output-on-failure --parallel "$jobs" --timeout "$2") >"$log" 2>&1 || status=$?
    grep -v -E '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed ' "$log" || true
    return "$status"
}

# timed LABEL COMMAND...: runs COMMAND and says how long it took, so that the time each step of a
# run takes (the README gives CI's) can be read off its output.
timed() {
    local label="$1" start=$SECONDS status=0
    shift
    "$@" || status=$?
    echo "-- $label: $((SECONDS - start)) s on $jobs cores"
    return "$status"
}

bash "$root/scripts/setup.sh"

# The two passes take about 4 GB of disk; a full disk shows up as tests failing for no reason.
free_kb="$(df -Pk "$root" | awk 'NR == 2 { print $4 }')"
if [ -n "$free_kb" ] && [ "$free_kb" -lt 6000000 ]; then
    echo "test.sh: warning: only $((free_kb / 1024)) MB free on the disk of $root; the build needs about 4 GB" >&2
fi

if [ "$quick" -eq 1 ]; then
    bash "$root/scripts/build.sh"
    run_suite "${TESSELLIA_BUILD_DIR:-$root/build}" 240
    exit 0
fi

echo "== The suite as the game is built for play"
normal="$root/build-test"
timed configure configure "$normal" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON
timed build cmake --build "$normal" --parallel "$jobs"
timed tests run_suite "$normal" 240

echo "== The suite under the address and undefined-behaviour sanitizers"
sanitize="$root/build-sanitize"
# No benchmarks: their figures mean nothing under the sanitizers, and the suite does not run them.
timed configure configure "$sanitize" -DTESSELLIA_SANITIZE=ON -DTESSELLIA_BENCHMARKS=OFF -DCMAKE_UNITY_BUILD=ON
timed build cmake --build "$sanitize" --parallel "$jobs"
# Leaks are faults too; a report of either sanitizer fails its test.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
timed tests run_suite "$sanitize" 480
echo "-- the whole command: $SECONDS s on $jobs cores"
