#!/usr/bin/env bash
# The released program is hardened: PIE, full RELRO, stack protector and fortified calls.
set -euo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

header=$(readelf -h "$program")
grep -q 'Type:.*DYN' <<<"$header" || fail "not a position-independent executable"
segments=$(readelf -l "$program")
grep -q GNU_RELRO <<<"$segments" || fail "no RELRO segment"
dynamic=$(readelf -d "$program")
grep -q 'BIND_NOW' <<<"$dynamic" || fail "RELRO is partial: no BIND_NOW"
symbols=$(readelf --dyn-syms -W "$program")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector"
grep -q '__[a-z]*_chk@' <<<"$(grep -v __stack_chk_fail <<<"$symbols")" || fail "no fortified calls"
echo "hardening: ok"
