# Shared by scripts/play, scripts/test and .ci/run: find the checkout, install what is missing, build.
# Source it; it defines functions and TAVLIN_ROOT and changes nothing else.

TAVLIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$TAVLIN_ROOT}"

say() { printf '%s\n' "$*" >&2; }
die() { say "error: $*"; exit 1; }

# The packages of packages.txt that are not installed, one a line.
missing_packages() {
    local pkg
    while read -r pkg; do
        pkg="${pkg%%#*}"
        pkg="${pkg//[[:space:]]/}"
        [ -n "$pkg" ] || continue
        if [ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)" != "install ok installed" ]; then
            printf '%s\n' "$pkg"
        fi
    done <"$TAVLIN_ROOT/packages.txt"
}

# Installs the missing packages with apt-get, through sudo when not root. Touches apt only when needed.
install_missing_packages() {
    command -v dpkg-query >/dev/null || die "this needs Debian 12 (dpkg-query not found)"
    local missing
    missing="$(missing_packages)"
    [ -n "$missing" ] || return 0
    say "Installing: $(echo $missing)"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || die "run as root or install sudo to install: $(echo $missing)"
        sudo=(sudo)
    fi
    # shellcheck disable=SC2086
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null ||
        die "apt-get update failed"
    # shellcheck disable=SC2086
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing </dev/null ||
        die "apt-get install failed"
}

build_jobs() { echo "${TAVLIN_JOBS:-$(nproc)}"; }

# configure_and_build PRESET [TARGET...]: configures once with the preset, then builds the targets, or everything
# (assets included).
configure_and_build() {
    local preset="$1" dir
    shift
    case "$preset" in
        default) dir="$TAVLIN_ROOT/build" ;;
        sanitize) dir="$TAVLIN_ROOT/build-sanitize" ;;
        tsan) dir="$TAVLIN_ROOT/build-tsan" ;;
        *) die "unknown preset $preset" ;;
    esac
    if [ ! -f "$dir/build.ninja" ]; then
        (cd "$TAVLIN_ROOT" && cmake --preset "$preset" >/dev/null) || die "configuring ($preset) failed"
    fi
    local targets=()
    [ "$#" -eq 0 ] || targets=(--target "$@")
    cmake --build "$dir" -j "$(build_jobs)" "${targets[@]}" || die "the build ($preset) failed"
}

# The sanitizers' settings for what runs in build-sanitize or build-tsan: stop at the first error, with its stack,
# and check for leaks with the suppressions of .ci/lsan.supp, races with those of .ci/tsan.supp.
sanitizer_environment() {
    export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$TAVLIN_ROOT/.ci/tsan.supp"
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
    export LSAN_OPTIONS="suppressions=$TAVLIN_ROOT/.ci/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    # The software renderer's worker threads, still winding down at exit, crash LeakSanitizer's thread tracer;
    # drawing on the calling thread avoids them.
    export LP_NUM_THREADS=0
    # Likewise the thread that writes compiled shaders to the driver's disk cache, busy at the exit of a test that
    # compiled one.
    export MESA_SHADER_CACHE_DISABLE=true
}

# run_tests DIR [CTEST ARGS...]: every test, in parallel, with the output of those that fail.
run_tests() {
    local dir="$1"
    shift
    ctest --test-dir "$dir" -j 8 --output-on-failure --no-tests=error "$@"
}
