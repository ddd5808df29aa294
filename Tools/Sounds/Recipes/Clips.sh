# shellcheck shell=bash
# The sound effects, in the words that ../render defines. Every layer begins with when (seconds) and how loud (dB).
# Melodies keep close to C major, a neighbour of the key of every tune.

readonly celesta=8 glockenspiel=9 marimba=12 xylophone=13 pizzicato=45 harp=46 clarinet=71 flute=73

# ---- Shared ingredients: AT GAIN HERTZ ----

# Soft flesh. The upper partial is what a phone's speaker plays of it.
thump() {
    tone "$1" "$2" 0.55 "$(calc "$3 * 1.2")/$(calc "$3 * 0.25")"
    tone "$1" $(($2 - 5)) 0.3 "$(calc "$3 * 2.6")/$3"
    burst "$1" $(($2 - 9)) 0.12 "$(calc "$3 * 4")"
}

# A bubble rises in pitch as it bursts.
bubble() { tone "$1" "$2" 0.4 "$3/$(calc "$3 * 24")"; }

# A plank's partials are not harmonic.
knock() {
    tone "$1" "$2" 0.18 "$3"
    tone "$1" $(($2 - 5)) 0.11 "$(calc "$3 * 2.32")"
    burst "$1" $(($2 - 5)) 0.05 "$(calc "$3 * 4")"
}

# Two close partials beat, which makes the metal shimmer.
coin() {
    tone "$1" "$2" 0.6 "$3"
    tone "$1" $(($2 - 8)) 0.5 "$(calc "$3 * 1.012")"
    tone "$1" $(($2 - 9)) 0.25 "$(calc "$3 * 2.76")"
}

# Spray, and the drops that follow it.
juice() {
    burst "$1" "$2" 0.3 "$(calc "$3 * 3")"
    bubble "$(calc "$1 + 0.045")" "$2" "$3"
    bubble "$(calc "$1 + 0.095")" $(($2 - 5)) "$(calc "$3 * 1.4")"
}

# ---- Fruit ----

# A fruit's fall: a falling thud for its weight, as loud in its second harmonic as in its first, so that a phone's
# speaker, which plays little under 300 Hz, still suggests the low note.
thud() {
    tone "$1" $(($2 - 3)) 0.32 "$(calc "$3 * 1.2")/$(calc "$3 * 0.4")"
    tone "$1" "$2" 0.22 "$(calc "$3 * 2.4")/$(calc "$3 * 1.1")"
    tone "$1" $(($2 - 3)) 0.14 "$(calc "$3 * 3.6")/$(calc "$3 * 2")"
    burst "$1" $(($2 - 8)) 0.06 "$(calc "$3 * 5")"
}

# landings SIZE SECONDS LOUDNESS KNOCK_GAIN KNOCK_HERTZ HERTZ...: the fruit's thud and its bounce, over the knock of
# the crate's boards, the attack that carries on any speaker. The heavier the fruit, the louder and lower the knock.
landings() {
    local hertz variant=0
    for hertz in "${@:6}"; do
        thud 0 0 "$hertz"
        thud 0.085 -15 "$(calc "$hertz * 1.15")"
        knock 0 "$4" "$5"
        clip "Land$1$((++variant))" "$2" "$3"
    done
}
landings Small 0.22 -15 -8 900 330 370 415
landings Medium 0.26 -15 -6 700 220 247 277
landings Large 0.3 -13 -3 560 140 156 175

variant=0
for hertz in 294 330 392 440; do
    bubble 0 0 $hertz
    thump 0 -9 $((hertz / 2))
    juice 0.004 -10 $((hertz * 2))
    clip "Merge$((++variant))" 0.3 -11
done

combo=1
for semitones in 0 2 4 5 7 9 12; do
    notes 0 0 $marimba 230 'Gc[eg]4' $semitones
    notes 0.13 $((combo - 10)) $celesta 230 "c'6" $semitones
    clip "Combo$((++combo))" 0.8 -11
done

# ---- Boosters ----

thump 0 0 150
noise 0 -3 0.3 1100 tremolo 38 85 fade t 0.004 0.3 0.28
tone 0.01 -5 0.5 760/70
juice 0.07 -8 520
juice 0.19 -15 700
clip Booster2 0.5 -11

notes 0 0 $harp 330 "CEGcegc'6"
notes 0.18 -4 $celesta 260 "gc'e'g'c''6"
swell 0.1 -22 0.8 8000
clip Booster3 1.2 -11

swell 0 -7 0.2 600
swell 0.06 -5 0.2 1300
swell 0.13 -6 0.18 2800
bubble 0.28 0 392
juice 0.29 -11 880
clip Booster4 0.6 -11

# Planks knock at each turn of the crate, and the fruit tumbles after them.
while read -r at gain hertz; do
    knock "$at" "$gain" "$hertz"
    knock "$(calc "$at + 0.032")" $((gain - 7)) $((hertz * 3 / 2))
    thump "$(calc "$at + 0.07")" $((gain - 6)) $((hertz / 2))
done <<'KNOCKS'
0     -4  410
0.13  -2  520
0.27   0  380
0.38  -1  560
0.52   0  430
0.64  -2  500
0.79   0  360
0.91  -2  540
1.06  -5  400
1.22  -9  480
KNOCKS
clip CrateShake 1.5 -13

swell 0 0 0.16 700
swell 0.06 -2 0.2 1500
clip HammerMove 0.28 -17

knock 0 0 470
thump 0 -2 130
tone 0.005 -7 0.55 700/380
clip HammerHit 0.35 -11

# ---- Customers ----

bubble 0 0 523
tone 0.045 -6 0.25 1568
clip TakeItem 0.2 -14

tone 0 0 0.26 780/130
burst 0 -14 0.08 1800
clip DropItem 0.18 -15

variant=0
for phrase in "gc'6" "egd'6" "ac'e'6"; do
    notes 0 0 $celesta 190 "$phrase"
    notes 0 -5 $marimba 190 "$phrase" -12
    clip "Served$((++variant))" 0.75 -13
done

# ---- Interface ----

variant=0
for hertz in 740 784 830; do
    knock 0 -4 $hertz
    bubble 0 0 $((hertz * 2 / 3))
    clip "ButtonTap$((++variant))" 0.12 -16
done

notes 0 0 $marimba 130 '[E_B][_EA]3'
notes 0 -7 $clarinet 130 '.E_E' -12
clip CannotAfford 0.5 -13

tone 0 0 0.25 880/500
tone 0.065 -1 0.3 587/300
swell 0 -16 0.15 1600
clip ClosePopup 0.24 -15

swell 0 0 0.35 500
swell 0.08 -3 0.42 1100
noise 0.1 -9 0.45 2600 tremolo 22 60 fade h 0.15 0.45 0.3
clip Cover 0.58 -18

at=0
gain=0
for hertz in 2093 2637 2349 3136 2637 3520 3136 2637 3520 4186; do
    coin "$at" $((gain--)) $hertz
    at=$(calc "$at + 0.05 + $hertz % 3 * 0.012")
done
clip Coins 0.85 -14

coin 0 -3 1760
coin 0.045 0 2637
clip MovesToCoins 0.28 -16

# ---- The end of a level ----

notes 0 0 $flute 150 "Gce g2e2 fga2 b2 c'8"
notes 0 -2 $xylophone 150 "Gce g2e2 fga2 b2 c'8"
notes 0.3 -2 $pizzicato 150 '[C,EG]4 [F,FA]4 [G,DB]2 [C,EGc]8'
notes 1.3 -7 $glockenspiel 300 "cegc'12"
clip Victory 2.8 -10

# More of a shrug than a lament.
notes 0 0 $clarinet 112 'A2G2 F2_E2 D3^C/D/ =C6'
notes 0 -3 $pizzicato 112 '[F,C]4 [_A,,C]4 [G,,B,]4 [C,G,]6'
clip Defeat 2.7 -12

for at in 0 0.11; do
    burst $at 0 0.2 1500
    thump $at -4 260
done
noise 0.05 -15 1 5500 tremolo 27 80 fade t 0.05 1 0.9
notes 0.16 -14 $celesta 240 "g'e'a'g'c''4"
clip Confetti 1.1 -12
