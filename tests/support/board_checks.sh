# Sourced by the end-to-end tests: checks of the board on the screen against
# the model, and real input, in a window whose client area's top-left corner
# is at (origin_x, origin_y). The caller sets work, model_render, scale (the
# screen's device pixels to a logical one), shots (where failures go) and
# face_at (a client place "x y", logical, that no control covers), and adds
# each action to the model's list, actions; model_render is the model's
# command, an array (the program, after what runs it).
source "$(dirname "${BASH_SOURCE[0]}")/expect.sh"
source "$(dirname "${BASH_SOURCE[0]}")/expected_texts.sh"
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

# One check of this step: the screen at a client rectangle against a
# picture, reported as "what after ..."; a failure is counted and, when a
# shot name is given, the screen kept in shots as STEP-NAME.png.
expect_shown() {  # picture x y width height what after [shot name]
  local diff
  if diff=$(same_as "$1" "$2" "$3" "$4" "$5"); then
    echo "ok $step - $6 after $7"
  else
    echo "not ok $step - $6 after $7: $diff pixels differ"
    if [ -n "${8:-}" ]; then mkdir -p "$shots" && cp "$work/shot.png" "$shots/$step-$8.png" || true; fi
    failures=$((failures + 1))
  fi
}

check() {  # what was just done
  step=$((step + 1))
  rm -f "$work/tile.bmp"
  "${model_render[@]}" "$work/board.bmp" "$work/tile.bmp" detail "$scale" "${actions[@]}"
  expect_shown "$work/board.bmp" 24 24 360 360 board "$1" board
  check_tile_control "$1"
}

# The window's face as the screen shows it at face_at: #RRGGBB.
face_on_screen() {
  local face_x face_y
  read -r face_x face_y <<<"$face_at"
  import -window root -crop "1x1+$((origin_x + face_x * scale))+$((origin_y + face_y * scale))" +repage \
    -depth 8 -format '#%[hex:p{0,0}]' info:
}

# The blank-tile control, every pixel of it: the model's tile at the
# control's top-left corner, cut to the control, and the window's face, as
# shown at face_at, wherever the tile does not reach (all of it before there
# is a tile), so that a smaller tile must not leave a larger one's pixels
# behind.
check_tile_control() {  # what was just done
  local control=$((105 * scale)) face
  face=$(face_on_screen)
  if [ -f "$work/tile.bmp" ]; then
    convert -size "${control}x$control" "xc:$face" "$work/tile.bmp" -composite "$work/control.bmp"
  else
    convert -size "${control}x$control" "xc:$face" "$work/control.bmp"
  fi
  expect_shown "$work/control.bmp" 408 136 105 105 "blank-tile control" "$1" tile
}

click() {  # client x y [button], logical
  xdotool mousemove "$((origin_x + $1 * scale))" "$((origin_y + $2 * scale))" click "${3:-1}"
}

press() {  # board x y [button]
  click "$((24 + $1))" "$((24 + $2))" "${3:-1}"
  actions+=(press "$1" "$2")
}

start_game() {
  click 237 412
  actions+=(start)
}

# The play every front end's end-to-end test runs on the 8 x 8 board just
# picked: Start, presses next to the blank and elsewhere with both buttons,
# then the arrow keys, with the keyboard on the board since the last press.
# check, which compares the screen with the model, follows each step.
play_start_presses_and_keys() {
  local key
  start_game
  check "Start"
  press 300 330          # left of the blank (7, 7): a move
  press 250 280          # diagonal to the new blank: refused
  press 250 330 3        # right button, left of the blank: a move
  press 250 280          # above: a move
  press 10 10            # far away: refused
  press 250 280          # the blank itself: refused
  press 200 280          # left: a move, which shows only once the refused presses before it are handled
  check "presses"
  for key in Left Up Up Right Down Down Left; do
    xdotool key "$key"
    actions+=(key "${key:0:1}")
  done
  check "arrow keys"
}
