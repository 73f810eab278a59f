#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# A program that a test needs and that cannot start fails the test at once, with its own last
# lines and the package it likely lacks: no display, compositor or bus needed.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
set -uo pipefail
WORK=$(mktemp -d /tmp/tovrin-helpers.XXXXXX)
trap 'rm -rf "$WORK"' EXIT

# expect_failure SECONDS NAME: runs wait_up in a subshell on the program started by start_it
# and checks that the test fails within SECONDS with the expected words on standard error.
expect_failure() {
    local within=$1 case=$2
    shift 2
    local started=$SECONDS status=0
    (
        WORK=$WORK/case APP_PID= OTHER_PIDS=()
        mkdir -p "$WORK"
        start_it
        wait_up "$LIMIT" "$!" "$case" "$PACKAGE" "$WORK/out.log" false
    ) 2>"$WORK/stderr" || status=$?
    local took=$((SECONDS - started)) word
    [ "$status" != 0 ] || { echo "FAIL: $case: the wait succeeded" >&2; exit 1; }
    [ "$took" -le "$within" ] || { echo "FAIL: $case: failed after $took s" >&2; exit 1; }
    for word; do
        grep -qF -- "$word" "$WORK/stderr" || {
            echo "FAIL: $case: '$word' missing from:" >&2
            cat "$WORK/stderr" >&2
            exit 1
        }
    done
    rm -rf "$WORK/case"
}

# A Qt 5 portal backend without Qt's Wayland plugin aborts at once.
start_it() {
    sh -c 'echo "starting"; echo "qt.qpa.plugin: Could not find the Qt platform plugin \"wayland\" in \"\""
           echo "This application failed to start because no Qt platform plugin could be initialized."
           exit 134' >"$WORK/out.log" 2>&1 &
}
LIMIT=60 PACKAGE=xdg-desktop-portal-kde
expect_failure 5 "KDE's portal backend" "KDE's portal backend ended as it started" \
    "no Qt platform plugin could be initialized" "xdg-desktop-portal-kde" "qtwayland5"

# A program whose library is missing.
start_it() {
    sh -c 'echo "orca: error while loading shared libraries: libfoo.so.1: cannot open shared object file" >&2
           exit 127' >"$WORK/out.log" 2>&1 &
}
LIMIT=60 PACKAGE=orca
expect_failure 5 Orca "Orca ended as it started" "the library libfoo.so.1" "package orca"

# One that runs but never becomes ready is given up at the deadline, with what it said.
start_it() {
    sh -c 'echo "waiting for something"; exec sleep 30' >"$WORK/out.log" 2>&1 &
    echo $! >"$SLEEPER"
}
SLEEPER=$WORK/sleeper.pid
LIMIT=1 PACKAGE=sway
expect_failure 4 sway "sway was not ready within 1 s" "waiting for something" "package sway"
kill "$(cat "$SLEEPER")" 2>/dev/null || true
echo "PASS"
