#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# One run of bench/wayland_probe.py on a fresh headless sway desktop.
#   wayland_probe.sh PROGRAM VIRTUAL_POINTER_HELPER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tests/wayland/session.sh"
if [ "${1:-}" != --inside ]; then
    run_in_session "$(realpath "${BASH_SOURCE[0]}")" "$(realpath "$1")" "$(realpath "$2")"
    exit
fi
start_desktop "$2" "$4"
python3 "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/wayland_probe.py" "$3" "$4"
