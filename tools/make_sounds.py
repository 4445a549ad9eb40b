#!/usr/bin/env python3
"""Writes the game's small sound clips as 16-bit mono PCM WAV files.

    tools/make_sounds.py [output-folder]    (default: content/Audio/Clips next to this script's folder)

Every clip is synthesised from sine tones and a seeded noise source, so each run writes the same bytes.
The clips are kept short and at a low rate so the whole set stays well under a megabyte.
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050  # effects
MUSIC_RATE = 11025  # the loop is the longest clip; a lower rate keeps it small
PEAK = 0.8


def note(semitones_from_a4):
    return 440.0 * 2.0 ** (semitones_from_a4 / 12.0)


def envelope(i, count, attack, release):
    """Linear attack and release, in samples, so no clip starts or ends with a click."""
    gain = 1.0
    if attack > 0 and i < attack:
        gain = i / attack
    if release > 0 and i > count - release:
        gain = min(gain, max(0.0, (count - i) / release))
    return gain


def tone(seconds, start_hz, end_hz=None, rate=RATE, attack=0.005, release=0.03, harmonics=(1.0,)):
    """A sine sweep from start_hz to end_hz with a few harmonics."""
    end_hz = start_hz if end_hz is None else end_hz
    count = int(seconds * rate)
    phase = 0.0
    out = []
    for i in range(count):
        t = i / count
        freq = start_hz + (end_hz - start_hz) * t
        phase += 2.0 * math.pi * freq / rate
        value = sum(weight * math.sin(phase * (n + 1)) for n, weight in enumerate(harmonics))
        value /= sum(harmonics)
        out.append(value * envelope(i, count, attack * rate, release * rate))
    return out


def sequence(parts):
    out = []
    for part in parts:
        out.extend(part)
    return out


def mix(*tracks):
    length = max(len(track) for track in tracks)
    return [sum(track[i] for track in tracks if i < len(track)) / len(tracks) for i in range(length)]


def click():
    noise = random.Random(7)
    count = int(0.03 * RATE)
    return [(noise.uniform(-1, 1) * 0.5 + math.sin(2 * math.pi * 2000 * i / RATE) * 0.5) *
            envelope(i, count, 0, count) for i in range(count)]


def jump():
    return tone(0.22, 300, 720, harmonics=(1.0, 0.3))


def coin():
    return sequence([tone(0.07, note(14), release=0.01, harmonics=(1.0, 0.2)),
                     tone(0.2, note(19), release=0.15, harmonics=(1.0, 0.2))])


def death():
    return sequence([tone(0.25, note(-2), note(-4), harmonics=(1.0, 0.5, 0.25)),
                     tone(0.25, note(-6), note(-8), harmonics=(1.0, 0.5, 0.25)),
                     tone(0.45, note(-10), note(-17), release=0.3, harmonics=(1.0, 0.5, 0.25))])


def checkpoint():
    return mix(sequence([tone(0.12, note(3)), tone(0.12, note(7)), tone(0.4, note(10), release=0.3)]),
               sequence([[0.0] * int(0.12 * RATE), tone(0.52, note(15), release=0.4)]))


def music_loop():
    """Two bars of a bass line under an arpeggio at 120 beats per minute (4 seconds); it loops without a
    click because every note fades out on its own release."""
    beat = 0.25
    bass = sequence(tone(beat * 4, note(n - 24), rate=MUSIC_RATE, release=0.05, harmonics=(1.0, 0.4))
                    for n in (0, 0, 5, 7))
    arpeggio = sequence(tone(beat, note(n), rate=MUSIC_RATE, release=0.08, harmonics=(1.0, 0.15))
                        for n in (12, 15, 19, 15, 12, 15, 19, 24, 17, 20, 24, 20, 19, 22, 26, 22))
    return mix(bass, [s * 0.6 for s in arpeggio])


def music_dusk():
    """World 2's loop: slower and in a minor key, a walking bass under a falling line (4.8 seconds)."""
    beat = 0.3
    bass = sequence(tone(beat * 4, note(n - 24), rate=MUSIC_RATE, release=0.08, harmonics=(1.0, 0.5))
                    for n in (-3, -5, -7, -8))
    line = sequence(tone(beat, note(n), rate=MUSIC_RATE, release=0.12, harmonics=(1.0, 0.3))
                    for n in (12, 9, 7, 9, 10, 7, 5, 7, 9, 5, 4, 5, 7, 4, 2, 4))
    return mix(bass, [s * 0.55 for s in line])


def music_haunt():
    """World 3's loop: a low drone with a slow, uneasy figure on a diminished chord (6.4 seconds)."""
    beat = 0.4
    drone = tone(beat * 16, note(-33), rate=MUSIC_RATE, attack=0.4, release=0.4, harmonics=(1.0, 0.6, 0.3))
    figure = sequence(tone(beat, note(n), rate=MUSIC_RATE, attack=0.05, release=0.2, harmonics=(1.0, 0.2))
                      for n in (0, 3, 6, 3, 9, 6, 3, 0, -1, 2, 5, 2, 8, 5, 2, -1))
    return mix(drone, [s * 0.5 for s in figure])


def decay(i, rate, seconds):
    """An exponential fade that falls to about 5 % after `seconds`."""
    return math.exp(-3.0 * i / (seconds * rate))


def soft_noise(seconds, seed, smoothing, fade, rate=RATE):
    """Noise through a one-pole low-pass filter (smoothing 0..1: higher is duller), fading out."""
    noise = random.Random(seed)
    count = int(seconds * rate)
    out = []
    level = 0.0
    for i in range(count):
        level = smoothing * level + (1.0 - smoothing) * noise.uniform(-1, 1)
        out.append(level * decay(i, rate, fade) * envelope(i, count, 0.002 * rate, 0.01 * rate))
    return out


def thump(seconds, start_hz, end_hz, fade, rate=RATE):
    """A falling low sine that dies away: the body of a step or a landing."""
    count = int(seconds * rate)
    phase = 0.0
    out = []
    for i in range(count):
        freq = start_hz + (end_hz - start_hz) * i / count
        phase += 2.0 * math.pi * freq / rate
        out.append(math.sin(phase) * decay(i, rate, fade) * envelope(i, count, 0.002 * rate, 0.01 * rate))
    return out


def footstep(seed, pitch):
    """A short scuff on a thud; each step has its own noise and pitch so a run does not sound looped."""
    return mix(soft_noise(0.09, seed, 0.85, 0.05), thump(0.09, 150 * pitch, 70 * pitch, 0.05))


def player_jump():
    return mix(tone(0.16, 240, 520, release=0.06, harmonics=(1.0, 0.25)), soft_noise(0.16, 21, 0.6, 0.1))


def land():
    return mix(thump(0.14, 140, 55, 0.08), soft_noise(0.14, 31, 0.8, 0.06))


def hard_land():
    crunch = soft_noise(0.4, 41, 0.7, 0.25)
    return mix(thump(0.4, 120, 35, 0.25), thump(0.4, 240, 70, 0.12), crunch, crunch)


def climb():
    """Two grabs of the hands, then a short effort."""
    grab = soft_noise(0.07, 51, 0.75, 0.04)
    return mix(sequence([grab, [0.0] * int(0.05 * RATE), soft_noise(0.07, 52, 0.75, 0.04)]),
               sequence([[0.0] * int(0.1 * RATE), tone(0.2, 180, 260, release=0.08, harmonics=(1.0, 0.5))]))


def action():
    """A swing: a swell of breathy noise over a short falling tone."""
    count = int(0.2 * RATE)
    whoosh = soft_noise(0.2, 61, 0.5, 10.0)
    swell = [whoosh[i] * math.sin(math.pi * i / count) for i in range(count)]
    return mix(swell, swell, tone(0.2, 500, 300, release=0.1))


def collect():
    return sequence([tone(0.06, note(19), release=0.01, harmonics=(1.0, 0.3)),
                     tone(0.06, note(23), release=0.01, harmonics=(1.0, 0.3)),
                     tone(0.22, note(26), release=0.18, harmonics=(1.0, 0.3))])


def wobbly_sweep(seconds, start_hz, end_hz, wobble_hz, depth, octave, attack, release):
    """A sweep from start_hz to end_hz whose pitch wobbles `depth` around it `wobble_hz` times a second, with
    its octave mixed in at weight `octave`."""
    count = int(seconds * RATE)
    phase = 0.0
    out = []
    for i in range(count):
        wobble = 1.0 + depth * math.sin(2 * math.pi * wobble_hz * i / RATE)
        freq = (start_hz + (end_hz - start_hz) * i / count) * wobble
        phase += 2.0 * math.pi * freq / RATE
        value = (math.sin(phase) + octave * math.sin(2 * phase)) / (1.0 + octave)
        out.append(value * envelope(i, count, attack * RATE, release * RATE))
    return out


def super_jump():
    """A spring: a rising sweep with a fast wobble."""
    return wobbly_sweep(0.5, 220, 920, 14, 0.08, 0.3, 0.005, 0.15)


def glass_break():
    """A bright crash of high noise over a few glassy rings that fall away."""
    crash = soft_noise(0.45, 71, 0.15, 0.12)
    rings = mix(tone(0.45, 2300, 2100, release=0.35, harmonics=(1.0, 0.4)),
                tone(0.45, 3100, 2900, release=0.3), tone(0.45, 1700, 1650, release=0.4))
    return mix(crash, crash, [r * decay(i, RATE, 0.2) for i, r in enumerate(rings)])


def lava_burst():
    """A low gurgle that bursts: a falling rumble under dull, bubbling noise."""
    count = int(0.6 * RATE)
    bubble = soft_noise(0.6, 81, 0.9, 0.4)
    pops = [bubble[i] * (0.6 + 0.4 * math.sin(2 * math.pi * 9 * i / RATE)) for i in range(count)]
    return mix(thump(0.6, 90, 40, 0.35), pops, pops)


def trap_snap():
    """A metal clang: a sharp hit with two inharmonic rings."""
    hit = soft_noise(0.3, 91, 0.3, 0.03)
    return mix(hit, tone(0.3, 820, 800, release=0.25, harmonics=(1.0, 0.6, 0.3)),
               [v * decay(i, RATE, 0.15) for i, v in enumerate(tone(0.3, 1370, 1350, release=0.2))])


def warning():
    """Two short high beeps, the same pitch: something is about to happen here."""
    beep = tone(0.08, note(24), release=0.02, harmonics=(1.0, 0.2))
    return sequence([beep, [0.0] * int(0.06 * RATE), beep])


def explosion():
    """A blast: a burst of rough noise over a deep falling thump, with a long rumble."""
    blast = soft_noise(0.9, 71, 0.55, 0.35)
    rumble = soft_noise(0.9, 72, 0.95, 0.6)
    return mix(blast, rumble, rumble, thump(0.9, 90, 30, 0.5))


def creak(seconds, start_hz, end_hz, seed):
    """Wood turning on a hinge: a wobbling, buzzy sweep with a little grit."""
    count = int(seconds * RATE)
    phase = 0.0
    out = []
    for i in range(count):
        wobble = 1.0 + 0.12 * math.sin(2 * math.pi * 9 * i / RATE)
        freq = (start_hz + (end_hz - start_hz) * i / count) * wobble
        phase += 2.0 * math.pi * freq / RATE
        value = (math.sin(phase) + 0.5 * math.sin(3 * phase) + 0.25 * math.sin(5 * phase)) / 1.75
        out.append(value * envelope(i, count, 0.02 * RATE, 0.08 * RATE))
    return mix(out, out, soft_noise(seconds, seed, 0.7, seconds))


def door_open():
    return creak(0.6, 180, 120, 81)


def chest_open():
    """A short lid creak and the clack of the lid falling back."""
    return sequence([creak(0.3, 260, 200, 91), mix(thump(0.1, 220, 90, 0.05), soft_noise(0.1, 92, 0.6, 0.04))])


def box_break():
    """Splintering wood: a few sharp cracks over a dull thud."""
    cracks = sequence([soft_noise(0.05, 101, 0.3, 0.02), soft_noise(0.07, 102, 0.35, 0.03),
                       soft_noise(0.12, 103, 0.4, 0.06)])
    return mix(cracks, cracks, thump(0.24, 160, 60, 0.1))


def jumpscare():
    """A shriek: a sudden hit under two clashing screeches that climb, and a breath of noise."""
    hit = mix(thump(0.15, 140, 50, 0.08), soft_noise(0.15, 111, 0.2, 0.06))
    screech = mix(tone(0.7, 900, 1500, release=0.3, harmonics=(1.0, 0.5, 0.35)),
                  tone(0.7, 950, 1610, release=0.3, harmonics=(1.0, 0.4)),
                  soft_noise(0.7, 112, 0.1, 0.5))
    return mix(hit + [0.0] * (len(screech) - len(hit)), screech)


def wall_burst():
    """Brick giving way: a deep crack, stones tumbling, a rumble that settles."""
    crack = sequence([soft_noise(0.06, 121, 0.2, 0.03), soft_noise(0.1, 122, 0.45, 0.05)])
    tumble = sequence([mix(thump(0.12, 180 - 20 * k, 70, 0.08), soft_noise(0.12, 130 + k, 0.5, 0.08))
                       for k in range(5)])
    rumble = soft_noise(0.76, 123, 0.95, 0.6)
    return mix(crack + tumble, rumble, thump(0.76, 80, 30, 0.5))


def monster_munch():
    """Three wet chomps, each a soft crunch on a low gulp."""
    bite = lambda seed, pitch: mix(soft_noise(0.12, seed, 0.6, 0.06), thump(0.12, 180 * pitch, 80 * pitch, 0.07))
    return sequence([bite(111, 1.0), bite(112, 0.9), bite(113, 1.05)])


def monster_roar():
    """A pleased roar: a rough, wobbling low growl that swells and falls."""
    count = int(1.2 * RATE)
    phase = 0.0
    out = []
    for i in range(count):
        t = i / count
        freq = (95 + 60 * math.sin(math.pi * t)) * (1.0 + 0.08 * math.sin(2 * math.pi * 23 * i / RATE))
        phase += 2.0 * math.pi * freq / RATE
        value = (math.sin(phase) + 0.6 * math.sin(2 * phase) + 0.4 * math.sin(3 * phase)) / 2.0
        out.append(value * math.sin(math.pi * t) ** 0.5 * envelope(i, count, 0.05 * RATE, 0.2 * RATE))
    return mix(out, out, soft_noise(1.2, 121, 0.8, 0.9))


def monster_smash():
    """A door smashed in: a heavy blow, splintering cracks and a falling rumble."""
    cracks = sequence([soft_noise(0.06, 131, 0.3, 0.03), soft_noise(0.09, 132, 0.35, 0.05),
                       soft_noise(0.3, 133, 0.45, 0.15)])
    return mix(thump(0.45, 120, 40, 0.25), thump(0.45, 120, 40, 0.25), cracks, soft_noise(0.45, 134, 0.9, 0.3))


def eye_voice():
    """The eye monster's call: a low, slowly wavering drone with a breathy edge."""
    count = int(0.9 * RATE)
    phase = 0.0
    out = []
    for i in range(count):
        freq = 95 * (1.0 + 0.06 * math.sin(2 * math.pi * 3 * i / RATE))
        phase += 2.0 * math.pi * freq / RATE
        value = (math.sin(phase) + 0.6 * math.sin(2 * phase) + 0.3 * math.sin(3 * phase)) / 1.9
        out.append(value * envelope(i, count, 0.15 * RATE, 0.3 * RATE))
    return mix(out, out, soft_noise(0.9, 111, 0.9, 2.0))


def eye_zone():
    """The eye's ground switching deadly: a harsh electric buzz that swells and cuts off."""
    count = int(0.45 * RATE)
    noise = soft_noise(0.45, 121, 0.2, 10.0)
    out = []
    for i in range(count):
        square = 1.0 if math.sin(2 * math.pi * 110 * i / RATE) > 0 else -1.0
        out.append((square * 0.6 + noise[i] * 0.4) * envelope(i, count, 0.08 * RATE, 0.04 * RATE))
    return out


def eye_laser():
    """The laser flash: a bright zap falling fast from high to low."""
    return mix(tone(0.25, 2600, 300, attack=0.002, release=0.08, harmonics=(1.0, 0.5, 0.3)),
               soft_noise(0.25, 131, 0.1, 0.08))


def goo_voice():
    """The goo's call: slow wet bubbles over a low gurgle."""
    count = int(0.8 * RATE)
    bubbles = soft_noise(0.8, 141, 0.92, 3.0)
    pops = [bubbles[i] * (0.5 + 0.5 * math.sin(2 * math.pi * 5 * i / RATE)) for i in range(count)]
    return mix(pops, pops, thump(0.8, 70, 45, 1.5), tone(0.8, 160, 120, release=0.3))


def goo_alarm():
    """The goo waking to an alarm: a rising wobbling groan."""
    return wobbly_sweep(0.7, 110, 330, 7, 0.1, 0.4, 0.05, 0.15)


def goo_catch():
    """The goo swallowing the player: a deep slurp that drops away."""
    slurp = soft_noise(0.5, 151, 0.85, 0.4)
    return mix(slurp, slurp, thump(0.5, 180, 40, 0.3), tone(0.5, 400, 90, release=0.2))


def brain_pop():
    """A brain ball bursting: a short wet pop with a squeak on top."""
    return mix(thump(0.18, 300, 90, 0.06), soft_noise(0.18, 161, 0.5, 0.05),
               tone(0.18, note(17), note(22), release=0.1))
def fuse_hiss():
    """A burning fuse: bright crackling noise with random pops, made to loop without a seam."""
    count = int(1.0 * RATE)
    noise = random.Random(111)
    hiss = soft_noise(1.0, 112, 0.2, 100.0)
    out = []
    for i in range(count):
        pop = 1.0 + (2.5 if noise.random() < 0.004 else 0.0)
        out.append(hiss[i] * pop * 0.5)
    return out


def bomber_voice():
    """A bomb's giggle: three quick rising chirps, higher each time."""
    chirps = [tone(0.07, 500 + 140 * n, 900 + 140 * n, release=0.02, harmonics=(1.0, 0.4)) for n in range(3)]
    gap = [0.0] * int(0.04 * RATE)
    return sequence([chirps[0], gap, chirps[1], gap, chirps[2]])


def tentacle_voice():
    """A wet gurgle from below: a low wobbling growl under bubbling noise."""
    count = int(0.7 * RATE)
    phase = 0.0
    growl = []
    for i in range(count):
        freq = 70 + 25 * math.sin(2 * math.pi * 6 * i / RATE)
        phase += 2.0 * math.pi * freq / RATE
        growl.append((math.sin(phase) + 0.5 * math.sin(2 * phase)) / 1.5 * envelope(i, count, 0.05 * RATE, 0.2 * RATE))
    return mix(growl, growl, soft_noise(0.7, 121, 0.92, 0.6))


def tentacle_strike():
    """A strike on its way: the ground rumbles for as long as the warning shows, then a heavy wet slap."""
    count = int(0.8 * RATE)
    rumble = soft_noise(0.8, 131, 0.97, 100.0)
    swell = [rumble[i] * (i / count) for i in range(count)]
    stir = mix(swell, swell, tone(0.8, 45, 80, attack=0.5, release=0.05))
    slap = mix(soft_noise(0.35, 141, 0.4, 0.06), thump(0.35, 110, 40, 0.2), thump(0.35, 110, 40, 0.2))
    return sequence([stir, slap])


def planter_voice():
    """A plant's hiss: a breathy rising snarl."""
    return mix(soft_noise(0.4, 151, 0.35, 0.3), tone(0.4, 300, 420, release=0.2, harmonics=(1.0, 0.6, 0.3)))


def planter_spit():
    """A seed spat out: a hollow pop and a puff of air."""
    return mix(tone(0.12, 700, 180, release=0.08), tone(0.12, 700, 180, release=0.08), soft_noise(0.12, 161, 0.5, 0.06))


def seed_catch():
    """A seed swallows the player: a bubbly wobbling rise."""
    count = int(0.6 * RATE)
    phase = 0.0
    out = []
    for i in range(count):
        freq = (260 + 300 * i / count) * (1.0 + 0.15 * math.sin(2 * math.pi * 11 * i / RATE))
        phase += 2.0 * math.pi * freq / RATE
        out.append(math.sin(phase) * envelope(i, count, 0.01 * RATE, 0.2 * RATE))
    return mix(out, soft_noise(0.6, 171, 0.8, 0.5))


def write(path, samples, rate, peak=PEAK):
    top = max(1e-9, max(abs(s) for s in samples))
    frames = b"".join(struct.pack("<h", int(round(s / top * peak * 32767))) for s in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(frames)


CLIPS = {
    "Click": (click, RATE),
    "Jump": (jump, RATE),
    "Coin": (coin, RATE),
    "Death": (death, RATE),
    "Checkpoint": (checkpoint, RATE),
    "MusicLoop": (music_loop, MUSIC_RATE),
    "MusicDusk": (music_dusk, MUSIC_RATE),
    "MusicHaunt": (music_haunt, MUSIC_RATE),
    # Steps repeat several times a second, so they sit well below the other effects.
    "Footstep1": (lambda: footstep(11, 1.0), RATE, 0.4),
    "Footstep2": (lambda: footstep(12, 0.9), RATE, 0.4),
    "Footstep3": (lambda: footstep(13, 1.1), RATE, 0.4),
    "PlayerJump": (player_jump, RATE),
    "Land": (land, RATE),
    "HardLand": (hard_land, RATE),
    "Climb": (climb, RATE),
    "Action": (action, RATE),
    "Collect": (collect, RATE),
    "SuperJump": (super_jump, RATE),
    "GlassBreak": (glass_break, RATE),
    "LavaBurst": (lava_burst, RATE),
    "TrapSnap": (trap_snap, RATE),
    "Warning": (warning, RATE),
    "Explosion": (explosion, RATE),
    "DoorOpen": (door_open, RATE),
    "ChestOpen": (chest_open, RATE),
    "BoxBreak": (box_break, RATE),
    "Jumpscare": (jumpscare, RATE),
    "WallBurst": (wall_burst, RATE),
    "MonsterMunch": (monster_munch, RATE),
    "MonsterRoar": (monster_roar, RATE),
    "MonsterSmash": (monster_smash, RATE),
    # The eye monster, the goo and its brain balls.
    "EyeVoice": (eye_voice, RATE),
    "EyeZone": (eye_zone, RATE),
    "EyeLaser": (eye_laser, RATE),
    "GooVoice": (goo_voice, RATE),
    "GooAlarm": (goo_alarm, RATE),
    "GooCatch": (goo_catch, RATE),
    "BrainPop": (brain_pop, RATE),
    # The bombers, tentacles and planters.
    "FuseHiss": (fuse_hiss, RATE, 0.5),
    "BomberVoice": (bomber_voice, RATE),
    "TentacleVoice": (tentacle_voice, RATE),
    "TentacleStrike": (tentacle_strike, RATE),
    "PlanterVoice": (planter_voice, RATE),
    "PlanterSpit": (planter_spit, RATE),
    "SeedCatch": (seed_catch, RATE),
}


def main():
    default = Path(__file__).resolve().parent.parent / "content" / "Audio" / "Clips"
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else default
    folder.mkdir(parents=True, exist_ok=True)
    total = 0
    for name, (make, rate, *peak) in CLIPS.items():
        path = folder / (name + ".wav")
        write(path, make(), rate, *peak)
        total += path.stat().st_size
        print(f"{path}: {path.stat().st_size} bytes")
    print(f"{len(CLIPS)} clips, {total} bytes")


if __name__ == "__main__":
    main()
