#!/bin/bash
# The two reaction games of a 语言 lesson through the real program, ten seconds each: the
# child starts the point-picture game and clicks the picture running up and down its column;
# back in the activity chooser, the child shoots at the pictures rising and falling above the
# bar. Where the pictures are is read from screenshots.
. "$(dirname "$0")/lib.sh"

FIND="$(dirname "$0")/find_picture.py"
e2e_start --launch 点图游戏 --area 语言 --lesson 水果
e2e_has_course 课程 || e2e_skip "the demo data has no 课程"
e2e_wait_log '^open Frmdiangtu$'

# The picture of the point-picture game, as "x y"; the window's background is 255,250,232.
picture_at() { # r g b [bottom]
    import -display "$DISPLAY" -window root -depth 8 ppm:- 2>/dev/null | python3 "$FIND" "$@"
}
# The window is on the screen once its 开始 button is.
has_picture() { [ -n "$(picture_at "$@")" ]; }
E2E_WAIT=20 e2e_wait_until "the point-picture game on the screen" has_picture 255 250 232 680
e2e_view point-picture

e2e_step "a click beside the picture before the game is a miss"
e2e_click_twips 3000 3000
e2e_wait_log '^sound clickform$'

e2e_step "start the game"
e2e_click_twips 7680 5880 # 开始, in the middle of the window
hits() { e2e_count_log '^sound pingturight$'; }
e2e_wait_until "a moving picture after 开始" has_picture 255 250 232 680

e2e_step "ten seconds of the point-picture game"
# The picture keeps its column until it is hit: find the column, then click across its middle
# until the picture passes and a hit is heard. The clicks step up and down the middle, so that
# no two in a row fall on one spot and make a double click.
end=$((SECONDS + 10))
while [ $SECONDS -lt $end ]; do
    at=$(picture_at 255 250 232 680)
    [ -n "$at" ] || continue
    x=${at% *}
    before=$(hits)
    for k in $(seq 30); do
        xdotool mousemove "$x" $((364 + 20 * (k % 3))) click 1
        [ "$(hits)" -gt "$before" ] && break
        [ $SECONDS -lt $end ] || break
    done
done
e2e_view point-picture-played
[ "$(hits)" -ge 2 ] || e2e_fail "only $(hits) hits in ten seconds"
[ "$(e2e_count_log '^reward right$')" -eq "$(hits)" ] || e2e_fail "a hit without its reward"
grep -q '^close Frmdiangtu$' "$E2E_LOG" && e2e_fail "the game closed"

e2e_step "back to the activity chooser"
e2e_click_twips 14760 480
e2e_wait_log '^close Frmdiangtu$'

e2e_step "open 射击游戏, the tenth step"
e2e_click_twips 8657 4522
e2e_wait_log '^open FrmdiangTuDuo$'
e2e_wait_until "a picture falling into the shooting game" has_picture 255 255 255 650
e2e_view shooting

e2e_step "ten seconds of the shooting game"
before=$(hits)
end=$((SECONDS + 10))
while [ $SECONDS -lt $end ]; do
    at=$(picture_at 255 255 255 650)
    [ -n "$at" ] || continue
    e2e_click ${at% *} ${at#* }
done
e2e_view shooting-played
[ "$(hits)" -ge $((before + 3)) ] || e2e_fail "only $(($(hits) - before)) hits in ten seconds"

e2e_step "a click on the bar is a miss"
# The stars and faces of the score lie on the bar too, as far right as the score reaches: the
# click goes to the first place along the bar that shows the bar's own colour.
bar=
for x in $(seq 512 24 1000) $(seq 488 -24 40); do
    e2e_pixel_is "$x" 720 60B048 && bar=$x && break
done
[ -n "$bar" ] || e2e_fail "no place on the bar shows the bar"
misses=$(e2e_count_log '^sound clickform$')
e2e_click "$bar" 720
e2e_wait_more '^sound clickform$' "$misses"
echo "PASS [$E2E_NAME] $(hits) hits"
