#!/bin/sh
# Draws the 48 x 48 PNG icon from the SVG. Run it after changing tarven.svg
# and commit both; the install test compares them.
set -e
cd "$(dirname "$0")"
rsvg-convert -w 48 -h 48 tarven.svg -o tarven-48x48.png
