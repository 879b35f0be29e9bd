#!/usr/bin/env bash
# Sets up a real CUPS with a PDF virtual printer as the default printer, for the
# end-to-end printing test, which runs it. Needs root. Prints the folder the
# PDFs land in.
set -euo pipefail

out=/tmp/olio-cups-pdf
need=()
for package in cups printer-driver-cups-pdf; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || need+=("$package")
done
if [ ${#need[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >&2
  apt-get install -y -qq --no-install-recommends "${need[@]}" >&2
fi

mkdir -p "$out" && chmod 1777 "$out"
sed -i "s|^#\?Out .*|Out $out|; s|^#\?AnonDirName .*|AnonDirName $out|" /etc/cups/cups-pdf.conf
# The scheduler of the machine if one runs, else one started here; it takes
# requests a moment after it has forked.
pgrep -x cupsd >/dev/null || /usr/sbin/cupsd
for _ in $(seq 100); do
  lpstat -r 2>/dev/null | grep -q "scheduler is running" && break
  sleep 0.1
done
lpadmin -p OlioPDF -v cups-pdf:/ -E -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
lpadmin -d OlioPDF
echo "$out"
