"""Writes a mailbox for the marketing harvest tests with Python's mailbox and
email packages: escreve_caixa.py (mbox|eml) PATH JSON, JSON a list of
messages {"from", "reply_to", "to", "cc", "subject"}; each address header a
list of [name, address] pairs (Python encodes non-ASCII names as RFC 2047
encoded words) or, under "raw_from"/"raw_to", a header text set as it is."""
import json
import mailbox
import os
import sys
from email.headerregistry import Address
from email.message import EmailMessage


def enderecos(pares):
    return [Address(display_name=n, addr_spec=a) for n, a in pares]


def mensagem(m):
    msg = EmailMessage()
    msg["Subject"] = m.get("subject", "Assunto")
    for chave, cabecalho in (("from", "From"), ("reply_to", "Reply-To"), ("to", "To"), ("cc", "Cc")):
        if m.get(chave):
            msg[cabecalho] = enderecos(m[chave])
    msg.set_content("From the body: a line that must not start a message.\n")
    if m.get("raw_from") or m.get("raw_to"):
        texto = msg.as_bytes()
        cab, corpo = texto.split(b"\n\n", 1)
        extra = b""
        if m.get("raw_from"):
            extra += b"From: " + m["raw_from"].encode("ascii") + b"\n"
        if m.get("raw_to"):
            extra += b"To: " + m["raw_to"].encode("ascii") + b"\n"
        return extra + cab + b"\n\n" + corpo
    return msg.as_bytes()


def main():
    tipo, caminho, dados = sys.argv[1], sys.argv[2], json.loads(sys.argv[3])
    if tipo == "mbox":
        os.makedirs(os.path.dirname(caminho) or ".", exist_ok=True)
        caixa = mailbox.mbox(caminho)
        caixa.lock()
        for m in dados:
            caixa.add(mailbox.mboxMessage(mensagem(m)))
        caixa.flush()
        caixa.unlock()
        caixa.close()
    else:
        os.makedirs(caminho, exist_ok=True)
        for i, m in enumerate(dados):
            with open(os.path.join(caminho, "%03d.eml" % i), "wb") as f:
                f.write(mensagem(m))


main()
