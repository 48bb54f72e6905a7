"""Every sound effect and the three music tracks, synthesised from scratch.
WAV files are written with the wave module, Ogg Vorbis files by oggenc with a
fixed stream serial, so that the output is the same on every run."""

import array
import math
import multiprocessing
import os
import random
import subprocess
import tempfile
import wave
import zlib

from output import write_if_changed

RATE = 22050
TAU = 2 * math.pi

EFFECTS = [
    "footsteps_on_hollow_wooden_surface.wav", "keys_lock_or_unlock_shed_door_004.wav", "bricks.ogg", "insertObject.ogg",
    "cabinetOpen.ogg", "insertRuby.ogg", "rockHitStone.ogg", "wood.wav", "openChest.ogg", "cutPicture.ogg",
    "useMatches.ogg", "useSaw.ogg", "cutGlass.ogg", "bucketWithWater.ogg", "useTrowel.ogg", "useFishingRod.ogg",
    "openFusebox.ogg", "cutWires.ogg", "clickDigit.ogg", "clickMg.ogg", "clickOnButtonMg.ogg", "clickCodexMg.ogg",
    "portal.ogg", "useBoards.ogg", "useKeyChest.ogg", "useNewspaper.ogg", "gears.ogg", "takeCork.ogg", "useFuse.ogg",
    "knifeOnStone.ogg", "insert.ogg", "cutCloth.ogg", "openGate.ogg", "useObject.ogg", "explosion.ogg", "wrong.ogg",
    "openTrapDoor.ogg", "openFireplace.ogg", "piano.ogg", "objectClicked.ogg", "click1.wav", "hint.ogg",
    "itempick2.wav", "turnPage.ogg", "openMap.ogg", "closeMap.ogg", "openJournal.ogg", "inventory.ogg",
    "journalAddNote.ogg", "winmg.ogg", "clickOnCircle.ogg",
]
MUSIC = ["music0.ogg", "music1_1.ogg", "music2_2.ogg"]


# ---------------------------------------------------------------- building blocks


def silence(sec):
    return [0.0] * int(sec * RATE)


def mix_into(dst, src, at=0.0, gain=1.0):
    i0 = int(at * RATE)
    need = i0 + len(src)
    if need > len(dst):
        dst.extend([0.0] * (need - len(dst)))
    for i, v in enumerate(src):
        dst[i0 + i] += v * gain
    return dst


def env(n, attack, decay_rate):
    a = max(1, int(attack * RATE))
    return [(i / a if i < a else 1.0) * math.exp(-decay_rate * i / RATE) for i in range(n)]


def tone(freq, sec, partials=((1, 1.0),), attack=0.005, decay=6.0, sweep=0.0, vib=0.0):
    n = int(sec * RATE)
    e = env(n, attack, decay)
    out = []
    ph = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1 + sweep * t) * (1 + vib * math.sin(TAU * 5.5 * t))
        ph += f / RATE
        s = 0.0
        for k, g in partials:
            s += g * math.sin(TAU * ph * k)
        out.append(s * e[i])
    return out


def noise(sec, seed, decay=10.0, attack=0.002, color=0.0):
    """White noise (color 0) or darker (color towards 1) with an envelope."""
    r = random.Random(seed)
    n = int(sec * RATE)
    e = env(n, attack, decay)
    out, y = [], 0.0
    for i in range(n):
        x = r.uniform(-1, 1)
        y = y * color + x * (1 - color)
        out.append(y * e[i] * (1 + color * 2))
    return out


def highpass(x, a=0.9):
    out, prev_x, prev_y = [], 0.0, 0.0
    for v in x:
        prev_y = a * (prev_y + v - prev_x)
        prev_x = v
        out.append(prev_y)
    return out


def normalise(x, peak=0.85):
    m = max((abs(v) for v in x), default=0) or 1.0
    return [v * peak / m for v in x]


def fade_out(x, sec=0.02):
    n = min(len(x), int(sec * RATE))
    for i in range(n):
        x[len(x) - n + i] *= 1 - i / n
    return x


def metal(freq, sec, decay=8.0):
    return tone(freq, sec, ((1, 1.0), (2.76, 0.6), (5.4, 0.4), (8.93, 0.25)), 0.001, decay)


def bell(freq, sec, decay=3.0):
    return tone(freq, sec, ((1, 1.0), (2.0, 0.5), (3.0, 0.25), (4.2, 0.15)), 0.002, decay)


def thud(freq, sec, seed, decay=14.0):
    out = tone(freq, sec, ((1, 1.0), (1.5, 0.3)), 0.002, decay, sweep=-0.6)
    return mix_into(out, noise(0.05, seed, 60, color=0.6), 0, 0.5)


def creak(sec, seed, base=90):
    r = random.Random(seed)
    out = []
    ph, mph = 0.0, 0.0
    n = int(sec * RATE)
    for i in range(n):
        t = i / RATE
        f = base * (1 + 0.3 * math.sin(TAU * 1.3 * t) + 0.05 * r.uniform(-1, 1))
        ph += f / RATE
        mph += 3 * f / RATE
        env_ = min(1, t * 20) * min(1, (sec - t) * 8)
        out.append(math.sin(TAU * ph + 2.5 * math.sin(TAU * mph)) * env_ * 0.6)
    return out


def chord(freqs, sec, step=0.0, voice=bell, decay=3.0):
    out = []
    for k, f in enumerate(freqs):
        mix_into(out, voice(f, sec - k * step, decay), k * step, 1.0 / len(freqs) ** 0.5)
    return out


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12.0)


# ---------------------------------------------------------------- the effects


def effect(name):
    seed = zlib.crc32(name.encode())
    stem = name.rsplit(".", 1)[0]
    s = []
    if stem.startswith("footsteps"):
        for k in range(4):
            mix_into(s, thud(110 + 8 * (k % 2), 0.22, seed + k), 0.28 * k)
    elif stem.startswith("keys_lock"):
        for k, f in enumerate((2200, 2900, 2500)):
            mix_into(s, metal(f, 0.25, 18), 0.07 * k, 0.5)
        mix_into(s, thud(300, 0.15, seed), 0.3)
        mix_into(s, metal(1400, 0.2, 25), 0.33, 0.6)
    elif stem in ("bricks", "rockHitStone", "knifeOnStone"):
        for k in range(3 if stem == "bricks" else 1):
            mix_into(s, noise(0.3, seed + k, 18, color=0.4), 0.12 * k)
            mix_into(s, thud(160 + 40 * k, 0.25, seed), 0.12 * k, 0.6)
        if stem == "knifeOnStone":
            mix_into(s, highpass(noise(0.5, seed, 5, 0.05)), 0.0, 0.8)
            mix_into(s, metal(3100, 0.5, 6), 0.0, 0.4)
    elif stem in ("insertObject", "insert", "insertRuby", "useObject", "useFuse"):
        mix_into(s, noise(0.18, seed, 14, color=0.7), 0, 0.7)
        mix_into(s, thud(220, 0.2, seed), 0.16)
        if stem == "insertRuby":
            mix_into(s, bell(1320, 0.8), 0.2, 0.6)
        if stem == "useFuse":
            mix_into(s, tone(100, 0.5, ((1, 1.0), (3, 0.5), (5, 0.3)), 0.01, 4), 0.2, 0.4)
    elif stem in ("cabinetOpen", "openChest", "openTrapDoor", "openFireplace", "openGate", "openFusebox"):
        base = {"cabinetOpen": 130, "openChest": 100, "openTrapDoor": 80, "openFireplace": 70, "openGate": 60,
                "openFusebox": 160}[stem]
        mix_into(s, creak(0.7, seed, base))
        mix_into(s, thud(base * 1.2, 0.3, seed), 0.65, 0.9)
    elif stem == "wood":
        mix_into(s, thud(190, 0.2, seed))
        mix_into(s, thud(180, 0.2, seed + 1), 0.18)
    elif stem in ("cutPicture", "cutCloth", "cutWires", "useSaw", "useTrowel", "useNewspaper", "turnPage",
                  "openMap", "closeMap"):
        strokes = {"useSaw": 5, "useTrowel": 3, "cutWires": 2, "useNewspaper": 4}.get(stem, 1)
        length = {"turnPage": 0.35, "openMap": 0.45, "closeMap": 0.4}.get(stem, 0.16)
        for k in range(strokes):
            mix_into(s, highpass(noise(length, seed + k, 8 if length > 0.3 else 20, 0.01, 0.3 if "Map" in stem else 0.0),
                                 0.8), k * 0.17)
        if stem == "cutWires":
            mix_into(s, metal(2600, 0.2, 20), 0.0, 0.5)
            mix_into(s, metal(2400, 0.2, 20), 0.17, 0.5)
    elif stem == "cutGlass":
        mix_into(s, highpass(noise(0.4, seed, 8), 0.95))
        for k, f in enumerate((3300, 4100, 2900, 5200)):
            mix_into(s, metal(f, 0.5, 10), 0.05 * k, 0.3)
    elif stem == "useMatches":
        mix_into(s, highpass(noise(0.15, seed, 15), 0.85))
        mix_into(s, noise(0.8, seed + 1, 3, 0.2, 0.9), 0.12, 0.6)
    elif stem == "bucketWithWater":
        for k in range(6):
            mix_into(s, noise(0.3, seed + k, 10, 0.01, 0.8), 0.08 * k, 0.7)
        mix_into(s, tone(300, 0.4, ((1, 1.0),), 0.01, 6, sweep=1.5), 0.1, 0.2)
    elif stem == "useFishingRod":
        mix_into(s, highpass(noise(0.4, seed, 6, 0.05), 0.9))
        for k in range(6):
            mix_into(s, metal(1800, 0.05, 60), 0.45 + 0.06 * k, 0.4)
    elif stem in ("clickDigit", "clickMg", "clickOnButtonMg", "clickCodexMg", "click1", "clickOnCircle", "inventory"):
        f = {"clickDigit": 1800, "clickMg": 1200, "clickOnButtonMg": 900, "clickCodexMg": 1500, "click1": 2000,
             "clickOnCircle": 700, "inventory": 500}[stem]
        mix_into(s, tone(f, 0.08, ((1, 1.0), (2.3, 0.4)), 0.001, 45))
        mix_into(s, noise(0.02, seed, 100), 0, 0.4)
        if stem == "clickOnCircle":
            for k in range(3):
                mix_into(s, metal(900 + 60 * k, 0.06, 50), 0.05 + 0.05 * k, 0.4)
        if stem == "inventory":
            mix_into(s, tone(700, 0.15, ((1, 1.0),), 0.005, 20, sweep=2.0), 0.02, 0.5)
    elif stem == "portal":
        for k in range(8):
            mix_into(s, bell(midi(72 + (0, 4, 7, 11, 12, 16, 19, 24)[k]), 1.2, 3), 0.09 * k, 0.4)
        mix_into(s, tone(220, 1.6, ((1, 1.0), (2, 0.3)), 0.4, 1.5, sweep=1.0), 0, 0.3)
    elif stem == "useBoards":
        mix_into(s, thud(170, 0.25, seed))
        mix_into(s, thud(200, 0.25, seed + 1), 0.3)
    elif stem == "useKeyChest":
        mix_into(s, metal(2400, 0.2, 20), 0, 0.5)
        mix_into(s, metal(1900, 0.2, 20), 0.12, 0.5)
        mix_into(s, thud(140, 0.3, seed), 0.3)
    elif stem == "gears":
        for k in range(10):
            mix_into(s, metal(1100 + (k % 2) * 150, 0.06, 50), 0.07 * k, 0.5)
            mix_into(s, thud(200, 0.06, seed + k, 40), 0.07 * k, 0.3)
    elif stem == "takeCork":
        mix_into(s, tone(500, 0.12, ((1, 1.0),), 0.001, 20, sweep=3.0))
        mix_into(s, noise(0.04, seed, 60), 0, 0.6)
    elif stem == "explosion":
        mix_into(s, noise(1.8, seed, 2.2, 0.001, 0.85))
        mix_into(s, tone(55, 1.6, ((1, 1.0), (1.5, 0.4)), 0.005, 2.5, sweep=-0.3), 0, 0.8)
    elif stem == "wrong":
        mix_into(s, tone(330, 0.18, ((1, 1.0), (3, 0.3), (5, 0.2)), 0.005, 6), 0, 0.6)
        mix_into(s, tone(247, 0.3, ((1, 1.0), (3, 0.3), (5, 0.2)), 0.005, 6), 0.17, 0.6)
    elif stem == "piano":
        for k, n in enumerate((60, 64, 67, 72, 67, 64)):
            mix_into(s, tone(midi(n), 0.9, ((1, 1.0), (2, 0.4), (3, 0.2), (4, 0.1)), 0.003, 4), 0.16 * k, 0.5)
    elif stem == "objectClicked":
        mix_into(s, bell(midi(84), 0.6, 6), 0, 0.6)
        mix_into(s, bell(midi(91), 0.6, 6), 0.08, 0.6)
    elif stem == "hint":
        for k, n in enumerate((79, 83, 86, 91, 95)):
            mix_into(s, bell(midi(n), 0.6, 5), 0.07 * k, 0.4)
    elif stem == "itempick2":
        mix_into(s, tone(400, 0.25, ((1, 1.0), (2, 0.3)), 0.005, 8, sweep=3.0))
        mix_into(s, bell(midi(88), 0.4, 8), 0.12, 0.5)
    elif stem == "openJournal":
        mix_into(s, thud(150, 0.2, seed))
        mix_into(s, highpass(noise(0.3, seed + 1, 10), 0.8), 0.1, 0.6)
    elif stem == "journalAddNote":
        for k in range(5):
            mix_into(s, highpass(noise(0.06, seed + k, 40), 0.7), 0.06 * k, 0.4)
        mix_into(s, bell(midi(79), 0.7, 4), 0.32, 0.5)
        mix_into(s, bell(midi(84), 0.7, 4), 0.42, 0.5)
    elif stem == "winmg":
        for k, n in enumerate((67, 72, 76, 79)):
            mix_into(s, tone(midi(n), 0.5 if k < 3 else 1.0, ((1, 1.0), (2, 0.5), (3, 0.3)), 0.01, 3), 0.13 * k, 0.5)
        mix_into(s, chord([midi(60), midi(64), midi(67)], 1.2, 0, bell, 2.5), 0.5, 0.5)
    else:
        raise RuntimeError("no recipe for sound " + name)
    s.extend(silence(0.03))
    return fade_out(normalise(s, 0.8))


# ---------------------------------------------------------------- the music

TRACKS = {
    # key (midi root), mode, beats per minute, beats per bar, chord roots by bar (scale degrees), melody
    "music0.ogg": dict(root=57, mode=(0, 2, 3, 5, 7, 8, 10), bpm=84, bar=3,
                       chords=[0, 5, 3, 4, 0, 5, 6, 4, 0, 3, 5, 4, 0, 5, 3, 0],
                       phrases=[[(4, 2), (3, 1), (2, 2), (0, 1), (1, 3), (4, 2), (5, 1), (4, 2), (2, 1), (3, 3)],
                                [(7, 2), (6, 1), (4, 2), (5, 1), (4, 3), (2, 2), (3, 1), (1, 2), (0, 1), (0, 3)]],
                       lead=((1, 1.0), (2, 0.35), (3, 0.15)), decay=2.2),
    "music1_1.ogg": dict(root=62, mode=(0, 2, 3, 5, 7, 9, 10), bpm=96, bar=4,
                         chords=[0, 3, 0, 4, 5, 3, 0, 4, 0, 3, 6, 4, 5, 3, 4, 0, 0, 3, 0, 4],
                         phrases=[[(0, 1), (2, 1), (4, 2), (3, 1), (2, 1), (1, 2), (2, 1), (4, 1), (5, 2), (4, 4)],
                                  [(7, 2), (5, 1), (4, 1), (2, 2), (3, 2), (4, 1), (2, 1), (1, 1), (0, 1), (0, 4)],
                                  [(4, 1), (5, 1), (6, 1), (7, 1), (6, 2), (4, 2), (5, 1), (3, 1), (2, 2), (1, 4)]],
                         lead=((1, 1.0), (2, 0.5), (3, 0.25), (4, 0.1)), decay=3.0),
    "music2_2.ogg": dict(root=52, mode=(0, 2, 3, 5, 7, 8, 10), bpm=72, bar=4,
                         chords=[0, 5, 6, 4, 0, 3, 4, 0, 5, 6, 3, 4, 0, 5, 4, 0],
                         phrases=[[(4, 3), (3, 1), (2, 2), (4, 2), (7, 4), (6, 2), (4, 2)],
                                  [(5, 2), (4, 2), (3, 2), (2, 2), (1, 3), (0, 1), (0, 4)]],
                         lead=((1, 1.0), (3, 0.3), (5, 0.1)), decay=1.6),
}


def degree(t, d, octave=0):
    mode = t["mode"]
    o, k = divmod(d, len(mode))
    return t["root"] + mode[k] + 12 * (o + octave)


def render_voice(notes, partials, decay, attack=0.01, table_size=2048):
    """notes: (start_s, dur_s, freq, gain). Wavetable synthesis keeps this fast."""
    table = [sum(g * math.sin(TAU * k * i / table_size) for k, g in partials) for i in range(table_size)]
    peak = max(abs(v) for v in table) or 1
    table = [v / peak for v in table]
    end = max(start + dur for start, dur, _, _ in notes) + 1.0
    out = [0.0] * int(end * RATE)
    mask = table_size - 1
    for start, dur, freq, gain in notes:
        n = int((dur + 0.4) * RATE)
        i0 = int(start * RATE)
        step = freq * table_size / RATE
        a = max(1, int(attack * RATE))
        rel = int(dur * RATE)
        for i in range(n):
            e = (i / a if i < a else 1.0) * math.exp(-decay * i / RATE)
            if i > rel:
                e *= max(0.0, 1 - (i - rel) / (0.4 * RATE))
            out[i0 + i] += table[int(i * step) & mask] * e * gain
    return out


def compose(name):
    t = TRACKS[name]
    beat = 60.0 / t["bpm"]
    bar = t["bar"] * beat
    chords = t["chords"]
    pad, bass, lead = [], [], []
    for b, c in enumerate(chords):
        start = b * bar
        for d in (0, 2, 4):
            pad.append((start, bar, midi(degree(t, c + d)), 0.18))
        bass.append((start, bar * 0.9, midi(degree(t, c, -1)), 0.5))
        if t["bar"] == 3:
            bass.append((start + beat, beat * 0.8, midi(degree(t, c + 4, -1)), 0.25))
            bass.append((start + 2 * beat, beat * 0.8, midi(degree(t, c + 2, -1)), 0.25))
    # melody: phrases in turn, each over its bars, the last bar of the piece left to ring
    pos = 0.0
    total = len(chords) * bar
    k = 0
    while pos < total - bar:
        phrase = t["phrases"][k % len(t["phrases"])]
        for d, beats in phrase:
            if pos >= total - bar:
                break
            lead.append((pos, beats * beat * 0.95, midi(degree(t, d, 1)), 0.45))
            pos += beats * beat
        k += 1
    mixdown = render_voice(pad, ((1, 1.0), (2, 0.2)), 0.3, 0.25)
    mix_into(mixdown, render_voice(bass, ((1, 1.0), (2, 0.3)), 1.2, 0.01), 0, 0.9)
    mix_into(mixdown, render_voice(lead, t["lead"], t["decay"], 0.01), 0, 1.0)
    return fade_out(normalise(mixdown, 0.7), 1.5)


# ---------------------------------------------------------------- files


def wav_bytes(samples):
    data = array.array("h", (max(-32767, min(32767, int(v * 32767))) for v in samples))
    import io
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())
    return buf.getvalue()


def ogg_bytes(name, samples, quality):
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.wav")
        dst = os.path.join(tmp, "out.ogg")
        with open(src, "wb") as f:
            f.write(wav_bytes(samples))
        serial = zlib.crc32(name.encode()) & 0x7FFFFFFF
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "--serial", str(serial), "-o", dst, src], check=True)
        with open(dst, "rb") as f:
            return f.read()


def make(name):
    samples = compose(name) if name in TRACKS else effect(name)
    if name.endswith(".wav"):
        return name, wav_bytes(samples)
    return name, ogg_bytes(name, samples, 3 if name in TRACKS else 2)


def write_all(folder, jobs=2):
    os.makedirs(folder, exist_ok=True)
    names = MUSIC + EFFECTS
    if jobs > 1:
        with multiprocessing.get_context("fork").Pool(jobs) as pool:
            results = pool.map(make, names, chunksize=1)
    else:
        results = [make(n) for n in names]
    for name, data in results:
        write_if_changed(os.path.join(folder, name), data)
