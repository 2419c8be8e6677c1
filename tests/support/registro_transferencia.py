#!/usr/bin/env python3
"""Reads a time-sheet transfer file (2328-byte records) with struct and prints
one JSON object per record: the counted texts (Windows-1252), the reals, the
integers and whether every byte no field owns is zero."""
import json
import struct
import sys

SIZE = 2328
TEXTS = [(0, 35, "numero"), (36, 35, "advogado"), (72, 35, "cliente"), (108, 35, "tipo"), (144, 35, "setor"),
         (180, 35, "usuario"), (216, 35, "tempo"), (252, 35, "pasta"), (288, 35, "unidade"), (324, 35, "conta"),
         (360, 35, "lote"), (396, 35, "livre"), (432, 35, "simplificado"), (468, 255, "obs1"), (724, 255, "hist"),
         (1044, 255, "obs2"), (1300, 255, "obs3"), (1556, 255, "obs4"), (1812, 255, "obs5"), (2068, 255, "obs6")]


def main(path):
    data = open(path, "rb").read()
    if len(data) % SIZE:
        sys.exit("size %d is not a multiple of %d" % (len(data), SIZE))
    out = []
    for i in range(0, len(data), SIZE):
        rec = data[i:i + SIZE]
        r = {}
        owned = bytearray(SIZE)
        for off, cap, name in TEXTS:
            n = rec[off]
            if n > cap:
                sys.exit("%s: length %d over %d" % (name, n, cap))
            r[name] = rec[off + 1:off + 1 + n].decode("cp1252")
            owned[off:off + 1 + n] = b"\1" * (1 + n)
        r["data"], r["valor"], r["valort"], r["quant"], r["real5"], r["real6"] = struct.unpack_from("<6d", rec, 984)
        r["status"], r["mov"], r["tipof"] = struct.unpack_from("<3i", rec, 1032)
        owned[984:1044] = b"\1" * 60
        r["zeros"] = all(b == 0 for b, o in zip(rec, owned) if not o)
        out.append(r)
    print(json.dumps(out, ensure_ascii=False))


if __name__ == "__main__":
    main(sys.argv[1])
