#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# The released program is hardened: PIE, full RELRO, stack protector, and every room of ours
# compiled with fortified calls.
#   hardening.sh PROGRAM BUILD_DIR_OF_SRC
set -euo pipefail
program=$1
objects=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

header=$(readelf -h "$program")
grep -q 'Type:.*DYN' <<<"$header" || fail "not a position-independent executable"
segments=$(readelf -l "$program")
grep -q GNU_RELRO <<<"$segments" || fail "no RELRO segment"
dynamic=$(readelf -d "$program")
grep -q 'BIND_NOW' <<<"$dynamic" || fail "RELRO is partial: no BIND_NOW"
symbols=$(readelf --dyn-syms -W "$program")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector"
# The program may make no call that fortification rewrites, so check how it was compiled.
for flags in "$objects"/CMakeFiles/{tovrin_*,tovrin-color-picker}.dir/flags.make; do
    case $flags in *_resources_*) continue ;; esac
    grep -q -- '-D_FORTIFY_SOURCE=2' "$flags" || fail "not fortified: $flags"
done
echo "hardening: ok"
