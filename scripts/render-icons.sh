#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG; run after changing data/icons/brevanto.svg
# and commit the PNGs with it. Needs rsvg-convert (Debian librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
for size in 48 256; do
  rsvg-convert -w "$size" -h "$size" brevanto.svg -o "brevanto-$size.png"
done
