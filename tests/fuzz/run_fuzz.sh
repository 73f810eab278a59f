#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# run_fuzz.sh FUZZER CORPUS ARTIFACTS: runs a fuzz target for TOVRIN_FUZZ_SECONDS (20 unless
# set) from its seed corpus. What it finds new goes to a scratch folder, removed afterwards, so
# the corpus in the tree stays as committed; an input that fails is kept in ARTIFACTS.
set -euo pipefail
fuzzer=$1 corpus=$2 artifacts=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$artifacts"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$(dirname "${BASH_SOURCE[0]}")/../sanitizers/lsan.supp:print_suppressions=0
# libFuzzer adds new inputs to the first folder only.
"$fuzzer" -max_total_time="${TOVRIN_FUZZ_SECONDS:-20}" -timeout=5 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$scratch" "$corpus"
