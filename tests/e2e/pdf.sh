# Helpers for the tests that print on the CUPS-PDF default printer.

PDF_SPOOL=/var/spool/cups-pdf/${USER:-root}

clear_pdf_spool() {
    mkdir -p "$PDF_SPOOL"
    rm -f "$PDF_SPOOL"/*.pdf
}

# Waits until the queue is empty and a PDF has appeared; prints its path.
wait_for_pdf() {
    local pdf=
    for _ in $(seq 600); do
        if [[ -z "$(lpstat -o PDF 2>/dev/null)" ]]; then
            pdf=$(ls -t "$PDF_SPOOL"/*.pdf 2>/dev/null | head -n 1 || true)
            [[ -n "$pdf" ]] && break
        fi
        sleep 0.1
    done
    [[ -n "$pdf" ]] || { echo "FAIL: no PDF from the print queue" >&2; return 1; }
    echo "$pdf"
}
