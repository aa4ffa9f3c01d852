#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest.
# The tests run under AddressSanitizer and UndefinedBehaviorSanitizer; the
# benchmarks are built optimised, without them, so that they stay comparable.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"

scripts/install-deps.sh

# The include rules of the layers (docs/ARCHITECTURE.md).
scripts/check-layers.sh

scripts/build.sh build-tests -DCMAKE_BUILD_TYPE=Debug -DQB_SANITIZE=ON -DQB_BUILD_BENCH=OFF
scripts/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DQB_BUILD_TESTS=OFF -DQB_BUILD_BENCH=ON

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp"
cd build-tests
ctest --output-on-failure -j "${QB_JOBS:-$(nproc)}" --timeout 300
