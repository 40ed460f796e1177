#!/bin/sh
# The cross-built program and tests under Wine, on the display DISPLAY names, in the Wine prefix
# WINEPREFIX names (made if missing):
#   - the core's and the command line's test programs, the latter running koltsemer.exe through
#     its whole table of commands, piped as a shell runs it;
#   - `koltsemer.exe decode …` written straight to a console (Wine's, on a pseudo-terminal): the
#     Cyrillic must arrive intact, which bytes through the C runtime do not;
#   - start-up: the main window appears, found by its title, within a minute; a screenshot of it is
#     written; closed as a user closes it, the program ends with status 0 within 20 seconds.
# Ends with one line "Wine: N passed, N failed".
#
# Usage: under_wine.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
# A closed standard input (as under CI) would end the pseudo-terminal below at once.
exec </dev/null
exe=$build/src/koltsemer.exe
passed=0
failed=0
verdict() { # status, what
    if [ "$1" -eq 0 ]; then
        passed=$((passed + 1))
        echo "PASS: $2"
    else
        failed=$((failed + 1))
        echo "FAIL: $2"
    fi
}

wineboot --init >/dev/null 2>&1
wineserver --wait

# Wine takes the regional settings from LC_ALL: Russian ones, as the Linux tests have, for the
# decimal comma. Only here, as Wine would also take the locale's character set, which this machine
# may not have. The results go to a file: with no console window, Qt Test on Windows writes to the
# debugger instead of standard output.
for test in tst_decoding tst_values tst_standard_values tst_command_line; do
    results=$build/tests/$test.txt
    rm -f "$results"
    LC_ALL=ru_RU.UTF-8 wine "$build/tests/$test.exe" -o "$results,txt"
    status=$?
    if [ "$status" -ne 0 ]; then
        cat "$results"
    fi
    echo "$test: $(grep '^Totals:' "$results")"
    verdict "$status" "$test under Wine"
done

console_shows() { # expected text, arguments…
    expected=$1
    shift
    # Wine's console on a terminal draws with escape sequences; they are dropped before comparing.
    shown=$(script -qec "wine '$exe' $*" /dev/null | sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' | tr -d '\r')
    if [ "$shown" != "$expected" ]; then
        echo "the console shows: $shown"
        echo "expected:          $expected"
        return 1
    fi
}
console_shows "1 кОм   5%" decode коричневый чёрный красный золотистый
verdict $? "decode written to a console"

starts_and_closes() {
    wine "$exe" &
    program=$!
    window=""
    tries=0
    while [ -z "$window" ] && [ "$tries" -lt 120 ]; do
        if ! kill -0 "$program" 2>/dev/null; then
            echo "koltsemer.exe ended before its window appeared"
            return 1
        fi
        sleep 0.5
        tries=$((tries + 1))
        window=$(xdotool search --onlyvisible --name '^Кольцемер' 2>/dev/null | head -n 1)
    done
    if [ -z "$window" ]; then
        echo "no window titled Кольцемер within a minute"
        kill "$program"
        return 1
    fi
    echo "main window: $(xdotool getwindowname "$window"), after $((tries / 2)) s"
    sleep 2 # the first painting
    import -window "$window" "$build/startup.png"
    echo "screenshot: $build/startup.png"
    # Without /f Wine's taskkill, like Windows', asks the windows to close.
    wine taskkill /im koltsemer.exe >/dev/null 2>&1
    tries=0
    while kill -0 "$program" 2>/dev/null && [ "$tries" -lt 40 ]; do
        sleep 0.5
        tries=$((tries + 1))
    done
    if kill -0 "$program" 2>/dev/null; then
        echo "still running 20 s after its window was closed"
        kill "$program"
        return 1
    fi
    wait "$program"
    status=$?
    [ "$status" -eq 0 ] || echo "ended with status $status"
    return "$status"
}
starts_and_closes
verdict $? "start-up: window shown, closed cleanly"

wineserver --kill
echo "Wine: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
