#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Records a sound server's sink and notes, as they arrive, when it was loud.

  sound_recorder.py record SOURCE LOG
      runs parec on SOURCE (16 kHz, mono, 16 bit) and writes one line per 20 ms it hears:
      the time (seconds since the epoch) and the loudness (RMS, 0 to 32767), flushed at once.
  sound_recorder.py sounds LOG SINCE
      prints the sounds heard after the time SINCE, one a line: start, end, length in
      seconds and their mean loudness. A sound is a run of loud moments; a gap of 0.3 s ends it.
  sound_recorder.py length FILE
      prints how long an Ogg Vorbis sound file plays, in seconds: the last page's granule
      position (samples) over the sample rate of the identification header.
"""
import math
import struct
import subprocess
import sys
import time

LOUD = 200  # RMS above this is a sound, below it silence
FRAME = 320  # samples: 20 ms at 16 kHz


def record(source, log_path):
    # A short latency: the sound arrives while it plays, not in late bursts.
    parec = subprocess.Popen(["parec", "-d", source, "--format=s16le", "--rate=16000", "--channels=1",
                              "--latency-msec=20"], stdout=subprocess.PIPE)
    with open(log_path, "w", buffering=1) as log:
        buffer = b""
        while True:
            chunk = parec.stdout.read1(4096)
            if not chunk:
                break
            now = time.time()
            buffer += chunk
            while len(buffer) >= 2 * FRAME:
                frame, buffer = buffer[: 2 * FRAME], buffer[2 * FRAME:]
                samples = struct.unpack("<%dh" % FRAME, frame)
                rms = math.sqrt(sum(s * s for s in samples) / FRAME)
                log.write("%.3f %d\n" % (now, rms))


def sounds(log_path, since):
    heard = []
    current = None
    with open(log_path) as log:
        for line in log:
            parts = line.split()
            if len(parts) != 2:
                continue
            when, rms = float(parts[0]), int(parts[1])
            if when <= since or rms < LOUD:
                continue
            if current and when - current[1] <= 0.3:
                current[1] = when
                current[2] += 1
                current[3] += rms
            else:
                current = [when, when, 1, rms]
                heard.append(current)
    for start, end, frames, total in heard:
        print("%.3f %.3f %.2f %d" % (start, end, frames * FRAME / 16000, total // frames))


def length(path):
    with open(path, "rb") as f:
        data = f.read()
    header = data.index(b"\x01vorbis")
    # After the packet type and "vorbis": version (4 bytes), channels (1), rate (4).
    (rate,) = struct.unpack_from("<I", data, header + 7 + 4 + 1)
    (samples,) = struct.unpack_from("<q", data, data.rindex(b"OggS") + 6)
    print("%.3f" % (samples / rate))


if __name__ == "__main__":
    if sys.argv[1] == "record":
        record(sys.argv[2], sys.argv[3])
    elif sys.argv[1] == "length":
        length(sys.argv[2])
    else:
        sounds(sys.argv[2], float(sys.argv[3]))
