# shellcheck shell=bash
# The market square, in the words that ../render defines: a breeze, leaves and three kinds of bird.

# chirp AT GAIN SECONDS FROM TO: one glide, with its echo off the house fronts.
chirp() {
    layer_from -n "$1" "$2" synth "$3" sine "$4/$5" gain -12 \
        fade h "$(calc "$3 * 0.3")" "$3" "$(calc "$3 * 0.6")" pad 0 0.7 reverb 45 60 70
}

# ---- Birds: AT GAIN HERTZ ----

seesaw() {
    local start
    for start in 0 0.42 0.84; do
        chirp "$(calc "$1 + $start")" "$2" 0.09 $(($3 * 14 / 10)) $(($3 * 13 / 10))
        chirp "$(calc "$1 + $start + 0.15")" $(($2 - 2)) 0.15 "$3" $(($3 * 96 / 100))
    done
}

trill() {
    local step
    for step in {0..7}; do
        chirp "$(calc "$1 + $step * 0.075")" $(($2 - step)) 0.05 $(($3 * 14 / 10 - step * 70)) $(($3 - step * 50))
    done
    chirp "$(calc "$1 + 0.68")" $(($2 - 2)) 0.14 $(($3 * 8 / 10)) $(($3 * 13 / 10))
}

whistle() {
    chirp "$1" "$2" 0.2 "$3" $(($3 * 14 / 10))
    chirp "$(calc "$1 + 0.27")" $(($2 - 3)) 0.08 $(($3 * 16 / 10)) $(($3 * 12 / 10))
    chirp "$(calc "$1 + 0.4")" $(($2 - 1)) 0.24 $(($3 * 13 / 10)) $(($3 * 11 / 10))
}

# The gusts come at unrelated rates, so that no pulse is heard.
noise 0 -11 44 320 lowpass 900 tremolo 0.075 45
noise 0 -13 44 750 lowpass 1500 tremolo 0.125 65
swell 4 -22 8 3800
swell 17 -24 7 4600
swell 28 -21 9 3400

whistle 3.2 -7 1900
trill 7.5 -11 3300
seesaw 11.8 -10 2900
whistle 16.4 -15 2150
trill 20.1 -7 3000
whistle 24.9 -9 1800
seesaw 28.3 -16 3200
trill 33 -15 3600
whistle 36.8 -11 2050

loop Market 40 3 -20
