# Sound effects as sox recipes; run by scripts/render-audio, which sets SFX_OUT (where the .ogg files go) and
# SFX_WORK (a scratch folder). Every recipe is made of layers (`sox synth` with effects), joined end to end
# (`chain`) or played together (`mix`), then brought to a peak level in dBFS and encoded. Frequent sounds (hop,
# dash, hits, coins) are short, soft (-12 to -9 dB) and come in variants.

rate=44100

# layer NAME SYNTH-AND-EFFECTS...: one mono layer in the scratch folder.
layer() {
  local name=$1
  shift
  sox -G -n -r $rate -c 1 -b 16 "$SFX_WORK/$name.wav" synth "$@"
}

# finish NAME PEAK WAV: normalised to PEAK dBFS, with a 5 ms fade at both ends so no effect starts or ends on a
# click, then encoded.
finish() {
  sox "$3" -r $rate -c 1 "$SFX_WORK/$1.final.wav" fade t 0.005 -0 0.005 gain -n "$2"
  oggenc -Q -q 3 "$SFX_WORK/$1.final.wav" -o "$SFX_OUT/$1.ogg"
  printf '  sfx/%s\n' "$1"
}

# fx NAME PEAK SYNTH-AND-EFFECTS...: a one-layer effect.
fx() {
  local name=$1 peak=$2
  shift 2
  layer "$name.l" "$@"
  finish "$name" "$peak" "$SFX_WORK/$name.l.wav"
}

# mix NAME PEAK LAYER...: layers played together.
mix() {
  local name=$1 peak=$2 files=()
  shift 2
  for l in "$@"; do files+=("$SFX_WORK/$l.wav"); done
  sox -G -m "${files[@]}" "$SFX_WORK/$name.m.wav"
  finish "$name" "$peak" "$SFX_WORK/$name.m.wav"
}

# chain NAME PEAK LAYER...: layers one after the other.
chain() {
  local name=$1 peak=$2 files=()
  shift 2
  for l in "$@"; do files+=("$SFX_WORK/$l.wav"); done
  sox -G "${files[@]}" "$SFX_WORK/$name.c.wav"
  finish "$name" "$peak" "$SFX_WORK/$name.c.wav"
}

# --- The hero --------------------------------------------------------------------------------------------
fx hop_1 -12 0.12 sine 260-560 fade q 0.003 0.12 0.08
fx hop_2 -12 0.12 sine 240-520 fade q 0.003 0.12 0.08
fx hop_3 -12 0.13 triangle 280-600 fade q 0.003 0.13 0.09
layer land.a 0.09 sine 120-55 fade q 0.002 0.09 0.07
layer land.b 0.05 brownnoise lowpass 600 fade q 0.002 0.05 0.04
mix land -14 land.a land.b
for i in 1 2 3; do
  lo=$((600 + i * 150)) hi=$((3600 + i * 400))
  layer dash_$i.a 0.22 pinknoise highpass $lo lowpass $hi fade q 0.015 0.22 0.16
  layer dash_$i.b 0.18 sine $((380 + i * 40))-$((900 + i * 60)) fade q 0.01 0.18 0.14 vol 0.25
  mix dash_$i -10 dash_$i.a dash_$i.b
done
layer hero_hit.a 0.14 sine 140-50 fade q 0.002 0.14 0.1
layer hero_hit.b 0.06 whitenoise lowpass 2500 fade q 0.001 0.06 0.05
mix hero_hit -6 hero_hit.a hero_hit.b
fx scream_1 -6 0.55 sawtooth 720-240 tremolo 28 60 lowpass 2600 fade q 0.01 0.55 0.2
fx scream_2 -6 0.5 sawtooth 800-300 tremolo 34 55 lowpass 2400 fade q 0.01 0.5 0.2
fx exclamation -10 0.1 square 880-1320 lowpass 4000 fade q 0.002 0.1 0.05
fx slowmo -8 0.9 sawtooth 320-50 lowpass 900 fade q 0.05 0.9 0.4

# --- Orcs ------------------------------------------------------------------------------------------------
for i in 1 2 3 4; do
  f=$((150 + i * 22))
  fx orc_cry_$i -8 0.32 square $f-$((f - 45)) tremolo $((18 + i * 3)) 40 bandpass $((700 + i * 90)) 1.2q \
    overdrive 8 fade q 0.01 0.32 0.12
done
for i in 1 2 3; do
  layer orc_hit_$i.a 0.1 sine $((170 + i * 20))-60 fade q 0.002 0.1 0.08
  layer orc_hit_$i.b 0.05 whitenoise lowpass $((2400 + i * 400)) fade q 0.001 0.05 0.04
  mix orc_hit_$i -9 orc_hit_$i.a orc_hit_$i.b
  layer orc_death_$i.a 0.28 brownnoise lowpass $((650 + i * 100)) fade q 0.003 0.28 0.2
  layer orc_death_$i.b 0.2 sine $((100 + i * 12))-40 fade q 0.002 0.2 0.15
  mix orc_death_$i -6 orc_death_$i.a orc_death_$i.b
done
fx bones -8 0.36 square 14-24 bandpass 2600 0.6q fade q 0.003 0.36 0.15

# --- Weapons ---------------------------------------------------------------------------------------------
fx sword_swing_1 -11 0.16 whitenoise bandpass 3000 1.5q fade h 0.03 0.16 0.11
fx sword_swing_2 -11 0.17 whitenoise bandpass 2500 1.5q fade h 0.03 0.17 0.12
layer clank.a 0.45 sine 1250 fade q 0.001 0.45 0.42
layer clank.b 0.35 sine 1873 fade q 0.001 0.35 0.33
layer clank.c 0.25 sine 2711 fade q 0.001 0.25 0.24
layer clank.d 0.03 whitenoise highpass 2000
mix clank -8 clank.a clank.b clank.c clank.d
layer explosion.a 1.1 brownnoise lowpass 1100 overdrive 10 fade q 0.005 1.1 0.9
layer explosion.b 0.6 sine 70-28 fade q 0.002 0.6 0.5
mix explosion -3 explosion.a explosion.b
fx dragon_roar -4 1.2 sawtooth 95-58 tremolo 12 50 overdrive 15 lowpass 1500 fade q 0.08 1.2 0.5
for i in 1 2 3; do
  layer ice_$i.a 0.12 whitenoise highpass $((2600 + i * 300)) fade q 0.001 0.12 0.1
  layer ice_$i.b 0.2 sine $((2900 + i * 350)) fade q 0.001 0.2 0.19 vol 0.5
  layer ice_$i.c 0.16 sine $((3900 + i * 280)) fade q 0.001 0.16 0.15 vol 0.4
  mix ice_shatter_$i -8 ice_$i.a ice_$i.b ice_$i.c
done

# --- Pickups and chests ----------------------------------------------------------------------------------
for i in 1 2 3; do
  shift_hz=$((i * 40))
  layer coin_$i.a 0.055 sine $((988 + shift_hz)) fade q 0.002 0.055 0.01
  layer coin_$i.b 0.2 sine $((1319 + shift_hz)) fade q 0.002 0.2 0.17
  chain coin_$i -12 coin_$i.a coin_$i.b
done
layer shop_coins.a 0.07 sine 1175 fade q 0.002 0.07 0.02
layer shop_coins.b 0.07 sine 1397 fade q 0.002 0.07 0.02
layer shop_coins.c 0.07 sine 1568 fade q 0.002 0.07 0.02
layer shop_coins.d 0.25 sine 1760 fade q 0.002 0.25 0.22
chain collect_shop_currency -10 shop_coins.a shop_coins.b shop_coins.c shop_coins.d
layer chest_break.a 0.3 brownnoise lowpass 1600 fade q 0.002 0.3 0.25
layer chest_break.b 0.12 pinknoise bandpass 900 2q fade q 0.001 0.12 0.1
layer chest_break.c 0.15 sine 130-60 fade q 0.002 0.15 0.1
mix chest_break -6 chest_break.a chest_break.b chest_break.c
layer chest_open.a 0.35 sawtooth 210-330 tremolo 22 70 lowpass 1400 fade q 0.02 0.35 0.1 vol 0.6
layer chest_open.b 0.3 sine 1568 fade q 0.002 0.3 0.28
chain chest_open -8 chest_open.a chest_open.b
for n in 523 659 784; do layer kc.$n 0.11 triangle $n fade q 0.003 0.11 0.03; done
layer kc.end 0.6 triangle 1047 fade q 0.003 0.6 0.5
chain king_chest_open -6 kc.523 kc.659 kc.784 kc.end
layer open_chest.a 0.08 pinknoise bandpass 1200 1q fade q 0.002 0.08 0.06
layer open_chest.b 0.25 sine 1319 fade q 0.002 0.25 0.22
chain open_chest -9 open_chest.a open_chest.b

# --- Interface -------------------------------------------------------------------------------------------
layer click.a 0.025 sine 1600 fade q 0.001 0.025 0.02
layer click.b 0.008 whitenoise highpass 3000
mix button_click -12 click.a click.b
layer appear.a 0.24 sine 300-900 fade q 0.02 0.24 0.1
layer appear.b 0.24 pinknoise highpass 1500 fade q 0.1 0.24 0.1 vol 0.3
mix window_appear -12 appear.a appear.b
sox "$SFX_WORK/window_appear.m.wav" "$SFX_WORK/disappear.wav" reverse
finish window_disappear -12 "$SFX_WORK/disappear.wav"
fx button_appearance -12 0.08 sine 420-1250 fade q 0.003 0.08 0.04
for n in 784 988 1175; do layer pw1.$n 0.09 sine $n fade q 0.002 0.09 0.02; done
chain purchase_window_1 -10 pw1.784 pw1.988 pw1.1175
for n in 1175 1397 1760; do layer pw2.$n 0.09 triangle $n fade q 0.002 0.09 0.02; done
layer pw2.end 0.35 triangle 2349 fade q 0.002 0.35 0.3
chain purchase_window_2 -10 pw2.1175 pw2.1397 pw2.1760 pw2.end
layer nsa.a 0.6 sine 1568 fade q 0.02 0.6 0.5
layer nsa.b 0.6 sine 2093 fade q 0.12 0.6 0.4 vol 0.6
layer nsa.c 0.6 sine 2637 fade q 0.24 0.6 0.3 vol 0.4
mix new_screen_appear -12 nsa.a nsa.b nsa.c
for n in 523 659 784 1047; do layer nh.$n 0.13 square $n lowpass 3000 fade q 0.003 0.13 0.03; done
layer nh.end 0.8 square 1319 lowpass 3000 tremolo 6 20 fade q 0.003 0.8 0.6
chain new_helm -8 nh.523 nh.659 nh.784 nh.1047 nh.end
layer thunder.a 1.6 brownnoise lowpass 320 fade q 0.01 1.6 1.3
layer thunder.b 0.12 whitenoise lowpass 4000 fade q 0.001 0.12 0.1
mix thunder -4 thunder.a thunder.b
for n in 784 659 523; do layer go.$n 0.28 triangle $n-$((n - 30)) fade q 0.01 0.28 0.05; done
layer go.end 0.8 triangle 392-370 tremolo 5 30 fade q 0.01 0.8 0.6
chain game_over -8 go.784 go.659 go.523 go.end
for n in 523 659 784 1047 1319; do layer hs.$n 0.09 square $n lowpass 3500 fade q 0.002 0.09 0.02; done
layer hs.end 0.7 sine 1568 tremolo 12 40 fade q 0.002 0.7 0.6
chain new_highscore -8 hs.523 hs.659 hs.784 hs.1047 hs.1319 hs.end
# The ranged weapons: a crack with a low thump for the pistol, a wider boom for the blunderbuss, a twang for the
# stake gun, and a dull knock when a bullet or stake strikes.
layer pistol.a 0.18 whitenoise highpass 900 fade q 0.001 0.18 0.16
layer pistol.b 0.14 sine 160-60 fade q 0.001 0.14 0.12
mix pistol_shot -7 pistol.a pistol.b
layer blunder.a 0.32 brownnoise lowpass 2500 overdrive 8 fade q 0.002 0.32 0.28
layer blunder.b 0.22 sine 110-45 fade q 0.001 0.22 0.2
layer blunder.c 0.1 whitenoise highpass 3000 fade q 0.001 0.1 0.09
mix blunderbuss_shot -6 blunder.a blunder.b blunder.c
layer twang.a 0.28 pluck 196 fade q 0.001 0.28 0.25
layer twang.b 0.06 whitenoise bandpass 1800 2q fade q 0.001 0.06 0.05
mix stake_shot -9 twang.a twang.b
layer knock.a 0.09 sine 240-120 fade q 0.001 0.09 0.08
layer knock.b 0.04 brownnoise lowpass 1500 fade q 0.001 0.04 0.035
mix projectile_hit -10 knock.a knock.b
# A thrown blade's short whoosh, and the whirr of an axe spinning out and back.
layer throw.a 0.16 pinknoise bandpass 2400 1.2q fade q 0.02 0.16 0.12
layer throw.b 0.12 sine 900-500 lowpass 1200 fade q 0.01 0.12 0.1
mix throw -11 throw.a throw.b
fx axe_spin -12 0.6 pinknoise bandpass 1200 2q tremolo 14 90 fade q 0.05 0.6 0.3
# The Volcano trip: a portal's rising hum with a shimmer, a dash knocking on a boulder, the boulder bursting,
# and lava swallowing a drop or a slab.
layer portal.a 1.2 sine 110-330 tremolo 9 60 fade q 0.05 1.2 0.5
layer portal.b 1.2 sine 880-1760 tremolo 14 80 lowpass 1500 fade q 0.3 1.2 0.6
layer portal.c 1.2 pinknoise bandpass 1200 1q fade q 0.2 1.2 0.8
mix portal -9 portal.a portal.b portal.c
layer rock.a 0.16 brownnoise lowpass 900 fade q 0.001 0.16 0.14
layer rock.b 0.1 sine 140-70 fade q 0.001 0.1 0.09
mix rock_hit -9 rock.a rock.b
layer rockbreak.a 0.5 brownnoise lowpass 1400 fade q 0.001 0.5 0.45
layer rockbreak.b 0.3 whitenoise bandpass 2500 2q fade q 0.001 0.3 0.28
mix rock_break -6 rockbreak.a rockbreak.b
layer splash.a 0.35 pinknoise lowpass 1800 fade q 0.005 0.35 0.3
layer splash.b 0.25 sine 300-90 fade q 0.005 0.25 0.2
mix lava_splash -12 splash.a splash.b
# The cannon's deep boom and the hiss of a rocket leaving its tube.
layer cannon.a 0.45 brownnoise lowpass 900 overdrive 10 fade q 0.002 0.45 0.4
layer cannon.b 0.3 sine 80-35 fade q 0.001 0.3 0.28
mix cannon_shot -5 cannon.a cannon.b
layer rocket.a 0.5 pinknoise highpass 1500 fade q 0.05 0.5 0.35
layer rocket.b 0.2 sine 300-900 fade q 0.01 0.2 0.15
mix rocket_launch -10 rocket.a rocket.b
# The summoned creatures: a rising shimmer as a portal lets them through, the great hammer's boom on landing,
# the soul eater's crunching bite, a crackling zap of sparks and thunderclouds, a familiar's little magic shot
# and a meteor's whistle as it falls.
layer summon.a 0.7 sine 220-880 tremolo 16 60 fade q 0.02 0.7 0.35
layer summon.b 0.7 pinknoise bandpass 2400 1.5q fade q 0.2 0.7 0.4
mix summon -9 summon.a summon.b
layer hammerland.a 0.9 brownnoise lowpass 500 fade q 0.002 0.9 0.8
layer hammerland.b 0.5 sine 70-28 fade q 0.001 0.5 0.45
mix hammer_land -4 hammerland.a hammerland.b
layer bite.a 0.14 whitenoise bandpass 1800 1q fade q 0.002 0.14 0.1
layer bite.b 0.12 square 140-60 lowpass 1200 fade q 0.002 0.12 0.1
mix bite -10 bite.a bite.b
layer zap.a 0.18 square 1300-260 lowpass 3500 fade q 0.002 0.18 0.12
layer zap.b 0.12 whitenoise highpass 3000 fade q 0.001 0.12 0.1
mix zap -11 zap.a zap.b
fx magic_shot -12 0.12 sine 1500-520 fade q 0.003 0.12 0.08
fx meteor_fall -12 0.6 sine 1700-320 tremolo 20 30 fade q 0.05 0.6 0.2
# The companions: the princess's little sword swish, the falcon's cry as it dives and the thump of its strike,
# a companion's shot striking (arrow, lightning or spell), the elf's bowstring, the fay's crackle, the wizard's
# whoosh, and a cage bursting open when a companion is freed.
layer swish.a 0.14 pinknoise bandpass 3200 1.5q fade q 0.01 0.14 0.1
layer swish.b 0.1 sine 1400-700 fade q 0.005 0.1 0.08
mix sword_swish -11 swish.a swish.b
layer falconcry.a 0.35 sine 2200-1500 tremolo 28 40 fade q 0.01 0.35 0.2
layer falconcry.b 0.35 sine 3300-2300 fade q 0.02 0.35 0.25
mix falcon_cry -11 falconcry.a falconcry.b
layer falconhit.a 0.12 brownnoise lowpass 900 fade q 0.002 0.12 0.1
layer falconhit.b 0.08 square 300-120 lowpass 1400 fade q 0.002 0.08 0.07
mix falcon_hit -10 falconhit.a falconhit.b
layer shothit.a 0.1 whitenoise bandpass 2600 2q fade q 0.002 0.1 0.08
layer shothit.b 0.08 sine 800-300 fade q 0.002 0.08 0.06
mix follower_shot_hit -11 shothit.a shothit.b
fx bowstring -12 0.15 triangle 190-150 tremolo 40 50 fade q 0.002 0.15 0.12
fx fay_zap -12 0.2 square 2400-700 lowpass 4000 fade q 0.003 0.2 0.15
fx wizard_cast -12 0.3 sine 400-1300 tremolo 12 50 fade q 0.02 0.3 0.2
layer cage.a 0.35 brownnoise lowpass 1200 fade q 0.002 0.35 0.3
layer cage.b 0.5 sine 1200-2400 tremolo 10 60 fade q 0.05 0.5 0.35
mix cage_open -8 cage.a cage.b
# A press's stone weight slamming onto its iron sole, and a sheep's bleat in the boss's pen.
layer pressslam.a 0.45 brownnoise lowpass 600 fade q 0.001 0.45 0.4
layer pressslam.b 0.2 square 90-40 lowpass 900 fade q 0.001 0.2 0.18
layer pressslam.c 0.25 sine 1900-1700 tremolo 30 40 fade q 0.001 0.25 0.22
mix press_slam -6 pressslam.a pressslam.b pressslam.c
fx sheep_bleat -12 0.55 sawtooth 520-470 tremolo 9 70 lowpass 1800 fade q 0.03 0.55 0.25
