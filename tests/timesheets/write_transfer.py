#!/usr/bin/env python3
"""Writes a transfer file of 2328-byte records at the layout's offsets.

usage: write_transfer.py PATH JSON [CUT]
JSON is a list of records (keys below, all optional); CUT drops that many
bytes from the end of the file (a short last record).
"""
import json
import struct
import sys

TEXTS = [("numero", 0, 36), ("advogado", 36, 36), ("cliente", 72, 36), ("tipo", 108, 36), ("setor", 144, 36),
         ("usuario", 180, 36), ("tempo", 216, 36), ("pasta", 252, 36), ("unidade", 288, 36), ("prconta", 324, 36),
         ("marca", 360, 36), ("temposimplificado", 432, 36), ("hist", 724, 256)]
OBS = [468, 1044, 1300, 1556, 1812, 2068]
DOUBLES = [("data", 984), ("valor", 992), ("valort", 1000), ("quant", 1008), ("unitcli", 1016), ("unitadv", 1024)]
INTS = [("status", 1032), ("mov", 1036), ("tipof", 1040)]


def text(buf, offset, size, value):
    raw = value.encode("cp1252")[: size - 1]
    buf[offset] = len(raw)
    buf[offset + 1 : offset + 1 + len(raw)] = raw


def record(r):
    buf = bytearray(2328)
    for key, offset, size in TEXTS:
        if key in r:
            text(buf, offset, size, r[key])
    obs = r.get("obs", "")
    for i, offset in enumerate(OBS):
        if len(obs) > i * 255:
            text(buf, offset, 256, obs[i * 255 : (i + 1) * 255])
    for key, offset in DOUBLES:
        struct.pack_into("<d", buf, offset, float(r.get(key, 0)))
    for key, offset in INTS:
        struct.pack_into("<i", buf, offset, int(r.get(key, 0)))
    return bytes(buf)


def main():
    path, records = sys.argv[1], json.loads(sys.argv[2])
    cut = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    data = b"".join(record(r) for r in records)
    with open(path, "wb") as f:
        f.write(data[: len(data) - cut])


if __name__ == "__main__":
    main()
