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


def super_jump():
    """A spring: a rising sweep with a fast wobble."""
    count = int(0.5 * RATE)
    phase = 0.0
    out = []
    for i in range(count):
        wobble = 1.0 + 0.08 * math.sin(2 * math.pi * 14 * i / RATE)
        freq = (220 + 700 * i / count) * wobble
        phase += 2.0 * math.pi * freq / RATE
        value = (math.sin(phase) + 0.3 * math.sin(2 * phase)) / 1.3
        out.append(value * envelope(i, count, 0.005 * RATE, 0.15 * RATE))
    return out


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
