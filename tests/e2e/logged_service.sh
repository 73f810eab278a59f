# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

# Runs a service that a test's session bus starts with its output in a log of its own:
#   sh logged_service.sh LOG COMMAND...
log=$1
shift
exec "$@" >>"$log" 2>&1
