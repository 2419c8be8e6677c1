#!/usr/bin/env python3
"""Independent reader of the paid-installment return file: slices each
400-character record at its positions and prints them as JSON."""
import json
import sys

HEADER = {"tipo": (1, 11), "servico": (12, 26), "um": (29, 29), "associado": (30, 37), "keltra": (77, 79),
          "unidade": (80, 94), "data": (95, 102), "seq": (395, 400)}
DETAIL = {"tipo": (1, 3), "cpfcnpj": (4, 17), "zeros15": (48, 62), "parcela": (63, 71), "seis": (109, 110),
          "baixa": (111, 118), "documento": (129, 137), "vencimento": (149, 156), "debito": (157, 169),
          "keltra": (170, 172), "desconto": (232, 244), "valor": (258, 270), "juros": (271, 283),
          "baixa2": (290, 297), "nome": (298, 337), "custas": (338, 350), "zeros13": (351, 363), "seq": (395, 400)}
TRAILER = {"tipo": (1, 4), "keltra": (5, 7), "quantidade": (18, 25), "soma": (26, 39), "seq": (395, 400)}


def corta(linha, campos):
    return {k: linha[a - 1:b] for k, (a, b) in campos.items()}


def main():
    dados = open(sys.argv[1], "rb").read()
    texto = dados.decode("cp1252")
    linhas = texto.split("\r\n")
    crlf = texto.endswith("\r\n") and "\n" not in texto.replace("\r\n", "")
    if linhas and linhas[-1] == "":
        linhas.pop()
    registros = []
    for linha in linhas:
        if linha.startswith("02RETORNO02"):
            r = corta(linha, HEADER)
        elif linha.startswith("102"):
            r = corta(linha, DETAIL)
        else:
            r = corta(linha, TRAILER)
        r["tamanho"] = len(linha)
        registros.append(r)
    print(json.dumps({"crlf": crlf, "records": registros}))


if __name__ == "__main__":
    main()
