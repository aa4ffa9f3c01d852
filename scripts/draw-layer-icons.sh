#!/bin/sh
# Draws the layers pane's small pictures (eye, hidden eye, padlock, reset,
# folder and the two row triangles) into resources/StartIcones. They are
# plain drawings of our own; run again after changing one, and commit the PNGs.
set -e
out=${1:-resources/StartIcones}
mkdir -p "$out"
eye() { # $1 file, $2 opacity of the drawing
  convert -size 16x16 xc:none -fill none -stroke "rgba(40,40,40,$2)" -strokewidth 1.2 \
    -draw "bezier 1,8 5,2 11,2 15,8" -draw "bezier 1,8 5,14 11,14 15,8" \
    -stroke none -fill "rgba(60,90,140,$2)" -draw "circle 8,8 8,5" \
    -fill "rgba(0,0,0,$2)" -draw "circle 8,8 8,6.6" -strip "PNG32:$1"
}
eye "$out/Oeil.png" 1
eye "$out/OeilTrans.png" 0.25
convert -size 16x16 xc:none -fill none -stroke "#505050" -strokewidth 1.6 \
  -draw "arc 4.5,1.5 11.5,11 180,360" -draw "line 4.5,6 4.5,8" -draw "line 11.5,6 11.5,8" \
  -stroke "#7a5c00" -strokewidth 1 -fill "#e0b030" -draw "roundrectangle 2.5,7.5 13.5,15 1.5,1.5" \
  -stroke none -fill "#5a4000" -draw "rectangle 7.3,10 8.7,12.5" -strip "PNG32:$out/Cadenas.png"
convert -size 16x16 xc:none -fill none -stroke "#2a5a9a" -strokewidth 1.8 \
  -draw "arc 2.5,2.5 13.5,13.5 -60,240" \
  -stroke none -fill "#2a5a9a" -draw "polygon 9.5,0.5 14.5,4.5 9,6.5" -strip "PNG32:$out/ResetIcone.png"
convert -size 16x16 xc:none -stroke "#9a7a20" -strokewidth 1 -fill "#f2cf5b" \
  -draw "polygon 0.5,3.5 6,3.5 7.5,5 15.5,5 15.5,14.5 0.5,14.5" \
  -fill "#f8dd7a" -draw "polygon 0.5,7 15.5,7 15.5,14.5 0.5,14.5" -strip "PNG32:$out/folder.png"
convert -size 10x10 xc:none -stroke none -fill "#404040" \
  -draw "polygon 1,2.5 9,2.5 5,7.5" -strip "PNG32:$out/TriangleOpen.png"
convert -size 10x10 xc:none -stroke none -fill "#404040" \
  -draw "polygon 2.5,1 7.5,5 2.5,9" -strip "PNG32:$out/TriangleClosed.png"
