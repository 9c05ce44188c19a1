#!/bin/sh
# Builds the two libFuzzer targets with clang and runs each for a bounded time.
#   fuzz/run.sh [build-dir]      (default: build/fuzz in the repository)
#   FUZZ_SECONDS=300 fuzz/run.sh  (default 60 s per target)
# Exits non-zero when the build fails or a target finds a crash; the input
# that crashed is left in <build-dir>/artifacts/.
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build/fuzz}
seconds=${FUZZ_SECONDS:-60}

cmake -S "$repo" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARVEN_FUZZ=ON -DTARVEN_TESTS=OFF -DTARVEN_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_load_position fuzz_command_keys

mkdir -p "$build/artifacts"
status=0
for target in fuzz_load_position fuzz_command_keys; do
    # The fuzzer adds what it finds to a working copy, never to the committed seeds.
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    cp -n "$repo/fuzz/corpus/$target/"* "$corpus/" 2>/dev/null || true
    case $target in
        fuzz_load_position) extra="-max_len=1024" ;;
        fuzz_command_keys) extra="-max_len=4096 -dict=$repo/fuzz/command_keys.dict" ;;
    esac
    echo "== $target for ${seconds}s"
    # shellcheck disable=SC2086
    if ! "$build/fuzz/$target" $extra -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
            -artifact_prefix="$build/artifacts/$target-" "$corpus"; then
        echo "== $target FAILED; reproduce with: $build/fuzz/$target <file in $build/artifacts>"
        status=1
    fi
done
exit $status
