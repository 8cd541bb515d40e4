#!/usr/bin/env bash
# Usage: synthesise.sh NUMBER OUTPUT.mp3
# Plays alarm tune NUMBER (01 to 10) on a small sampler: one tone of the tune's instrument is
# synthesised at A4, and every note is a copy of it played faster or slower.
set -euo pipefail
export LC_ALL=C

readonly rate=44100
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# -R makes the output the same on every run.
sox() { command "${SOX:-sox}" -R -V1 "$@"; }

# tone EFFECT...: adds one layer to the instrument's tone.
tone() { sox -r $rate -c 1 -n -b 32 -e float "$(mktemp "$work/layer-XXXXXX.wav")" "$@"; }

# partial HERTZ VOLUME SECONDS: a struck sine that dies away in that time.
partial() { tone synth "$3" sine "$1" fade l 0 "$3" "$3" fade h 0.003 vol "$2"; }

# held WAVE HERTZ VOLUME SECONDS EDGE: a steady wave that swells and ends within EDGE seconds.
held() { tone synth "$4" "$1" "$2" fade h "$5" "$4" "$5" vol "$3"; }

bell()    { partial 440 .5 6; partial 441.5 .2 6; partial 880 .2 4; partial 1214 .15 2.5; partial 2376 .08 1; }
marimba() { partial 440 .7 1.6; partial 1760 .25 .4; partial 4048 .06 .12; }
beeper()  { held sine 440 .6 .32 .03; held sine 1320 .04 .32 .03; }
harp()    { partial 440 .5 4; partial 880 .3 2.5; partial 1320 .15 1.5; partial 1760 .08 .9; partial 2200 .04 .6; }
ringer()  { partial 440 .5 3; partial 563 .3 2; partial 1021 .12 1; }
flute()   { held sine 440 .6 .42 .07; held sine 880 .1 .42 .09; held sine 1320 .04 .42 .12; }
celesta() { partial 440 .6 6; partial 1320 .12 2; partial 2376 .05 .8; }
horn()    { tone synth .2 sawtooth 440 lowpass 1500 fade h .025 .2 .05 vol .5; }
bird()    { tone synth .45 sine 360/560 fade h .08 .45 .2 vol .6; }
gong()    { partial 440 .5 6; partial 443 .3 6; partial 1188 .3 4; partial 1193 .15 4; partial 2280 .15 2; }

# cents NOTE: how far a note such as F#5 lies above A4.
cents() {
    local -A semitones=([C]=-9 [C#]=-8 [D]=-7 [D#]=-6 [E]=-5 [F]=-4 [F#]=-3 [G]=-2 [G#]=-1 [A]=0 [A#]=1 [B]=2)
    echo $((100 * (${semitones[${1%?}]} + 12 * (${1: -1} - 4))))
}

# play INSTRUMENT BEAT_MS TIMES BEAT...: a beat is a note, a chord such as C5+E5, or "-" for a rest.
play() {
    local instrument=$1 beat_ms=$2 times=$3 at=0 beat note
    shift 3
    "$instrument"
    mix "$work/tone.wav" "$work"/layer-*.wav
    while ((times--)); do
        for beat; do
            for note in ${beat//[-+]/ }; do
                sox "$work/tone.wav" "$work/note-$at-$note.wav" \
                    speed "$(cents "$note")c" rate $rate pad $((at * rate / 1000))s
            done
            at=$((at + beat_ms))
        done
    done
}

# mix OUTPUT INPUT...: sox scales the inputs down so that their sum cannot clip.
mix() { if (($# > 2)); then sox -m "${@:2}" "$1"; else cp "$2" "$1"; fi; }

case $1 in
01) play bell    420 1 E5 C5 D5 G4 - G4 D5 E5 C5 ;;
02) play marimba 130 3 C5 E5 G5 C6 - G5 C6 - - - ;;
03) play beeper  125 4 B6 B6 B6 B6 - - - - ;;
04) play harp     85 2 D4 F#4 A4 B4 D5 F#5 A5 B5 D6 - - - A5 - D6+F#5 - - - - - ;;
05) play ringer   50 3 E6 G6 E6 G6 E6 G6 E6 G6 E6 G6 E6 G6 E6 G6 - - - - - - - - - - - - ;;
06) play flute   270 4 F#5 D5 - - ;;
07) play celesta 230 1 A6 E6 C#6 E6 B6 E6 D6 E6 C#7+A5 B6 A6 G#6 A6+C#6 ;;
08) play horn    115 2 G4 - C5 - E5 - G5 - - E5 G5 - - - - - - - ;;
09) play bird     95 3 G7 - G7 - - C7 D7 E7 F7 - - - - - - ;;
10) play gong    850 1 A4 E4 A4 E5 ;;
*) echo "There is no alarm tune $1" >&2; exit 2 ;;
esac

# A little room around the notes; the inaudible end of the last one is cut off.
mix "$work/tune.wav" "$work"/note-*.wav
sox "$work/tune.wav" -C 64 "$2" \
    gain -n -6 pad 0 0.6 reverb 25 50 40 channels 1 reverse silence 1 0.01 -55d fade h 0.1 reverse gain -n -2
