# Sourced by the end-to-end tests: checks of the board on the screen against
# the model, and real input, in a window whose client area's top-left corner
# is at (origin_x, origin_y). The caller sets work, model_render, scale (the
# screen's device pixels to a logical one) and shots (where failures go),
# and adds each action to the model's list, actions; model_render is the
# model's command, an array (the program, after what runs it).
source "$(dirname "${BASH_SOURCE[0]}")/expect.sh"
actions=()

# Compares the screen at client (x, y) with a picture, retrying while the
# window catches up; prints how many pixels differ. Places and sizes are
# logical; the screen is compared in device pixels.
same_as() {  # picture x y width height
  local expected=$1 x=$(($2 * scale)) y=$(($3 * scale)) w=$(($4 * scale)) h=$(($5 * scale)) diff=""
  for _ in $(seq 30); do
    import -window root -crop "${w}x${h}+$((origin_x + x))+$((origin_y + y))" +repage "$work/shot.png"
    convert "$expected" -crop "${w}x${h}+0+0" +repage "$work/want.png"
    diff=$(pixels_differing "$work/want.png" "$work/shot.png") || true
    [ "$diff" = 0 ] && return 0
    sleep 0.1
  done
  echo "$diff"
  return 1
}

check() {  # what was just done
  step=$((step + 1))
  rm -f "$work/tile.bmp"
  "${model_render[@]}" "$work/board.bmp" "$work/tile.bmp" detail "$scale" "${actions[@]}"
  if diff=$(same_as "$work/board.bmp" 24 24 360 360); then
    echo "ok $step - board after $1"
  else
    echo "not ok $step - board after $1: $diff pixels differ"
    mkdir -p "$shots" && cp "$work/shot.png" "$shots/$step-board.png" || true
    failures=$((failures + 1))
  fi
  if [ -f "$work/tile.bmp" ]; then
    local side
    side=$(($(identify -format '%w' "$work/tile.bmp") / scale))
    [ "$side" -gt 105 ] && side=105
    if diff=$(same_as "$work/tile.bmp" 408 136 "$side" "$side"); then
      echo "ok $step - blank tile after $1"
    else
      echo "not ok $step - blank tile after $1: $diff pixels differ"
      failures=$((failures + 1))
    fi
  fi
}

click() {  # client x y [button], logical
  xdotool mousemove "$((origin_x + $1 * scale))" "$((origin_y + $2 * scale))" click "${3:-1}"
}

press() {  # board x y [button]
  click "$((24 + $1))" "$((24 + $2))" "${3:-1}"
  actions+=(press "$1" "$2")
}
