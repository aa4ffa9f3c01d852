#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest, twice:
#  - build-tests: Debug under AddressSanitizer and UndefinedBehaviorSanitizer,
#                 the program's layers as shared libraries (disk space);
#  - build-opt:   the compile options ./run.sh builds the program with
#                 (RelWithDebInfo), so that what users run is what is tested.
# The benchmarks are built optimised, without sanitizers, so that they stay
# comparable. Last, the program built in build-opt is installed into a
# temporary prefix and started from there (scripts/install-check.sh).
# QB_JOBS caps the build and test parallelism (default: every core).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"
jobs="${QB_JOBS:-$(nproc)}"

scripts/install-deps.sh

# The include rules of the layers (docs/ARCHITECTURE.md).
scripts/check-layers.sh
# Shared variables written but never read, or read but never written, outside
# the tests (the allowed ones are in scripts/state-vars-allowed.txt).
scripts/check-state-vars.py

scripts/build.sh build-tests -DCMAKE_BUILD_TYPE=Debug -DQB_SANITIZE=ON -DQB_BUILD_BENCH=OFF -DQB_SHARED_LAYERS=ON
scripts/build.sh build-opt -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQB_SANITIZE=OFF -DQB_BUILD_BENCH=OFF
scripts/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DQB_BUILD_TESTS=OFF -DQB_BUILD_BENCH=ON

# ctest runs one process per core: each keeps to one OpenMP thread
# (Tesseract's recognition, ImageMagick's quantisation), so that they do not
# crowd the processors many times over.
export OMP_THREAD_LIMIT=1

echo "== tests: sanitizer build (build-tests)"
(
  # intercept_tls_get_addr=0: this compiler's sanitizer runtime takes a
  # thread's dynamic TLS block for one with an old glibc header whenever the
  # block happens to start 16 bytes past a page, reads a bogus range from it
  # and crashes the leak checker at exit ("Tracer caught signal 11") after a
  # test that passed. Which test it hits moves with the binaries' layout.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1:intercept_tls_get_addr=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp"
  cd build-tests
  ctest --output-on-failure -j "$jobs" --timeout 300
)

echo "== tests: optimised build (build-opt)"
(
  cd build-opt
  ctest --output-on-failure -j "$jobs" --timeout 300
)

echo "== installed program (build-opt)"
scripts/install-check.sh build-opt
