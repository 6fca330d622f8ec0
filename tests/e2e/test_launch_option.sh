#!/bin/bash
# --help and --version answer without a display; --launch opens a step over the catalogue and
# the chooser of the given area and lesson, a catalogue title without --area over the
# catalogue that lists it (and the record of play names that area), a window whose lesson is
# too small says so and leaves the chooser, and an unknown name ends with status 2.
. "$(dirname "$0")/lib.sh"

[ -x "$E2E_BIN/mindlark" ] || e2e_skip "no program at $E2E_BIN/mindlark"
e2e_step "--help and --version need no display"
for option in --help --version; do
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$E2E_BIN/mindlark" $option \
        >"$E2E_WORK/text.log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || e2e_fail "$option ended with status $status: $(cat "$E2E_WORK/text.log")"
done
env -u DISPLAY "$E2E_BIN/mindlark" --help | grep -q -- '--launch <name>' || e2e_fail "--help lists no --launch"
env -u DISPLAY "$E2E_BIN/mindlark" --version | grep -Eq '^mindlark [0-9]' || e2e_fail "--version says no version"

[ -f "$E2E_BIN/pic/fmpic/步骤.bmp" ] || e2e_skip "the demo data has no 步骤 yet"
e2e_start --launch 单图学习 --area 语言 --lesson 水果
e2e_step "the step is launched from the chooser"
e2e_wait_log '^open FrmMulu$'
e2e_wait_log '^open FrmChoosekecheng$'
e2e_wait_log '^launch 单图学习'
grep -q '没有找到' "$E2E_LOG" && e2e_fail "a photo of the lesson 水果 is missing"

e2e_step "a catalogue title without --area opens over its catalogue"
kill "$E2E_PROGRAM_PID" && wait "$E2E_PROGRAM_PID" 2>/dev/null
e2e_run_program --launch '10以内数数(四)'
e2e_wait_log '^open FrmXunxushsh$'
opened=$(grep -E '^open ' "$E2E_LOG" | tr '\n' ' ')
[ "$opened" = "open FrmChoose open FrmMulu open FrmXunxushsh " ] || e2e_fail "opened: $opened"
command -v sqlite3 >/dev/null || e2e_skip "sqlite3 missing to read the record of play"
area=
for _ in $(seq 100); do
    area=$(sqlite3 "$XDG_DATA_HOME/mindlark/record.sqlite" \
        "SELECT area FROM visits WHERE window = 'FrmXunxushsh'" 2>/dev/null)
    [ -n "$area" ] && break
    sleep 0.1
done
[ "$area" = 数学 ] || e2e_fail "the record of play names the area '$area', not 数学"
kill "$E2E_PROGRAM_PID" && wait "$E2E_PROGRAM_PID" 2>/dev/null

e2e_step "a window whose lesson has too few pictures says so and leaves the chooser"
e2e_run_program --launch FrmMemory2 --area 记忆力训练 --lesson 没有这一课
e2e_wait_log '^message 这一课只有0幅图片'
sleep 0.3
box=$(xdotool search --name 'mindlark|Mindlark' | tail -1)
[ -n "$box" ] && xdotool windowfocus "$box" 2>/dev/null
xdotool key Return
e2e_wait_log 'mindlark: --launch FrmMemory2: the window closed again as it opened'
grep -q 'no window or title' "$E2E_LOG" && e2e_fail "it was called an unknown name"
sleep 0.5
kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || e2e_fail "the program ended instead of showing the chooser"
grep -q '^close FrmChoosekecheng$' "$E2E_LOG" && e2e_fail "the chooser closed"

e2e_step "an unknown name says so and ends with status 2"
status=0
QT_QPA_PLATFORM=offscreen "$E2E_BIN/mindlark" --data "$E2E_BIN" --launch FrmNoSuchWindow \
    >"$E2E_WORK/unknown.log" 2>&1 || status=$?
[ "$status" -eq 2 ] || e2e_fail "status $status for an unknown --launch name"
grep -q 'FrmNoSuchWindow' "$E2E_WORK/unknown.log" || e2e_fail "no message naming FrmNoSuchWindow"
echo "PASS [$E2E_NAME]"
