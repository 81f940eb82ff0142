# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A private printer for the tests that print: a CUPS scheduler of the test's own, with its
# own server root, socket, logs and spool in a temporary folder, and one raw queue whose
# backend writes each job (a PDF, as Qt sends it) to a file there. It is this scheduler's
# default printer and nobody else's; the machine's scheduler, queues and /etc/cups are never
# touched. The game and the lp tools find it through CUPS_SERVER. Works as root and as an
# ordinary user. Source this file, call start_private_printer; stop_private_printer (also
# run by the EXIT trap of the caller through printer_cleanup) ends it.

source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

PRINTER_ROOT=
CUPSD_PID=
PRINTED_PDF=

scheduler_running() { LC_ALL=C lpstat -r 2>/dev/null | grep -q 'is running'; }
job_printed() { [[ -z "$(lpstat -o Test 2>/dev/null)" && -s "$PRINTED_PDF" ]]; }

start_private_printer() {
    local program
    for program in /usr/sbin/cupsd lpadmin lpstat pdfinfo pdftotext; do
        command -v "$program" >/dev/null 2>&1 || { echo "SKIP: not installed: $program (the private printer)"; exit 77; }
    done
    PRINTER_ROOT=$(mktemp -d /tmp/quorvel-cups.XXXXXX)
    local t=$PRINTER_ROOT
    chmod 755 "$t"
    mkdir -p "$t"/{spool,cache,state,log,tmp,out,serverbin/backend}
    chmod 1777 "$t/out"   # the backend runs as the scheduler's unprivileged user
    local x
    for x in /usr/lib/cups/*; do [[ "${x##*/}" == backend ]] || ln -s "$x" "$t/serverbin/"; done
    for x in /usr/lib/cups/backend/*; do ln -s "$x" "$t/serverbin/backend/"; done
    cat >"$t/serverbin/backend/capture" <<'BACKEND'
#!/bin/sh
[ $# -eq 0 ] && { echo 'file capture "Unknown" "Capture to a file"'; exit 0; }
out=${DEVICE_URI#capture:}
if [ -n "$6" ]; then cat "$6" >"$out.part"; else cat >"$out.part"; fi
mv "$out.part" "$out"
BACKEND
    chmod 755 "$t/serverbin/backend/capture"
    printf 'Listen %s/cups.sock\nLogLevel warn\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n' "$t" >"$t/cupsd.conf"
    {
        printf 'ServerRoot %s\nServerBin %s/serverbin\nRequestRoot %s/spool\nCacheDir %s/cache\n' "$t" "$t" "$t" "$t"
        printf 'StateDir %s/state\nTempDir %s/tmp\nErrorLog %s/log/error_log\nAccessLog %s/log/access_log\n' "$t" "$t" "$t" "$t"
        printf 'PageLog %s/log/page_log\nSandboxing Relaxed\n' "$t"
        [[ $(id -u) -ne 0 ]] && printf 'User %s\nGroup %s\n' "$(id -un)" "$(id -gn)"
    } >"$t/cups-files.conf"
    /usr/sbin/cupsd -f -c "$t/cupsd.conf" -s "$t/cups-files.conf" >"$t/log/cupsd.out" 2>&1 &
    CUPSD_PID=$!
    export CUPS_SERVER="$t/cups.sock"
    poll_until 10 scheduler_running || { echo "FAIL: the private scheduler did not start" >&2; cat "$t/log/"* >&2; return 1; }
    PRINTED_PDF="$t/out/job.pdf"
    lpadmin -p Test -E -v "capture:$PRINTED_PDF" -m raw 2>/dev/null
    lpadmin -d Test
}

# No default printer: the queue is taken away.
remove_private_printer_queue() {
    lpadmin -x Test
}

stop_private_printer() {
    if [[ -n "$CUPSD_PID" ]]; then
        kill "$CUPSD_PID" 2>/dev/null || true
        wait "$CUPSD_PID" 2>/dev/null || true
        CUPSD_PID=
    fi
}

printer_cleanup() {
    stop_private_printer
    [[ -n "$PRINTER_ROOT" ]] && rm -rf "$PRINTER_ROOT"
    PRINTER_ROOT=
}

# Waits until the queue is empty and the job has landed; prints the PDF's path.
wait_for_pdf() {
    if poll_until 60 job_printed; then
        echo "$PRINTED_PDF"
        return 0
    fi
    echo "FAIL: waited 60 s for a PDF from the print queue" >&2
    return 1
}
