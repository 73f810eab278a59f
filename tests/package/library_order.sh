#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Every symbol lookup at start-up walks the program's libraries in their listed order, so the
# program lists them as a bare Qt program does: Qt Widgets and Core, the C++ runtime and the C
# library first. The X and D-Bus libraries of screen picking listed before them cost a few
# million instructions at each start.
#   library_order.sh PROGRAM
set -euo pipefail
needed=$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | head -5 | tr '\n' ' ')
expected="libQt6Widgets.so.6 libQt6Core.so.6 libstdc++.so.6 libgcc_s.so.1 libc.so.6 "
[ "$needed" = "$expected" ] || { echo "FAIL: the program's first libraries are: $needed" >&2; exit 1; }
echo "library order: ok"
