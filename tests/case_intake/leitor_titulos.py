#!/usr/bin/env python3
"""Reads a collection-title export file on its own: Windows-1252 text,
records of 500 characters ended by CR LF, each sliced at the layout's
positions (1-based, inclusive). Prints the records as JSON."""
import json
import sys

LAYOUT = {
    "A2": {"convenio": (3, 32), "sigla": (33, 39), "empresa": (40, 79), "prestador": (80, 82),
           "nome_prestador": (83, 122), "data": (123, 130), "controle": (131, 136), "brancos": (137, 494)},
    "J": {"processo": (2, 51), "outra_parte": (52, 101), "vara": (102, 151), "comarca": (152, 201),
          "acao": (202, 301), "distribuicao": (302, 309), "mov_data": (310, 317), "mov_texto": (318, 367),
          "mov_tipo": (368, 417), "situacao": (418, 419), "saida": (420, 427), "valor_final": (428, 439),
          "devedor": (440, 449), "uc": (450, 459), "origem": (460, 462), "fatura": (463, 480),
          "brancos": (481, 494)},
    "K": {"fatura": (2, 19), "judicial": (20, 20), "brancos": (21, 494)},
    "Z": {"quantidade": (2, 7), "zeros1": (8, 24), "zeros2": (25, 41), "brancos": (42, 494)},
}


def main(path):
    data = open(path, "rb").read()
    out = {"crlf": data.endswith(b"\r\n"), "records": []}
    lines = data.split(b"\r\n")
    if lines and lines[-1] == b"":
        lines.pop()
    for raw in lines:
        text = raw.decode("cp1252")
        tipo = "A2" if text.startswith("A2") else text[:1]
        rec = {"tipo": tipo, "tamanho": len(raw), "seq": text[494:500]}
        for name, (a, b) in LAYOUT.get(tipo, {}).items():
            rec[name] = text[a - 1:b]
        out["records"].append(rec)
    json.dump(out, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
