"""Word fixtures by an independent writer and reader (python-docx).

write PATH: a template whose placeholders lie where Word puts them: one split
over three runs (the first bold), one used twice, one in the header, the
footer and a table cell, and one no caller knows.
read PATH: the document's paragraphs as JSON: body, table cells, header and
footer texts, and whether the first run of the body's first paragraph is bold.
lines PATH TEXT...: a document of one paragraph per text (a .dotx marked as
a template).
body PATH: the body paragraphs as a JSON list.
"""
import json
import sys
import zipfile

import docx


def write(path):
    d = docx.Document()
    p = d.add_paragraph()
    p.add_run("Cliente: ")
    r = p.add_run("<VCLI")
    r.bold = True
    p.add_run("EN")
    p.add_run("TE>")
    d.add_paragraph("Fatura <VNUMFATURA> / <VNUMFATURA>")
    d.add_paragraph("Obs: <VOBS>")
    d.add_paragraph("Mantido: <VDESCONHECIDO>")
    cell = d.add_table(rows=1, cols=1).rows[0].cells[0]
    cell.text = "Total <VTOTAL>"
    sec = d.sections[0]
    sec.header.paragraphs[0].text = "Cabecalho <VNUMFATURA>"
    sec.footer.paragraphs[0].text = "Rodape <VTOTAL>"
    d.save(path)
    if path.endswith(".dotx"):
        mark_template(path)


def mark_template(path):
    # A template's package says so in its content types.
    with zipfile.ZipFile(path) as z:
        parts = [(i, z.read(i.filename)) for i in z.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for info, data in parts:
            if info.filename == "[Content_Types].xml":
                data = data.replace(b"document.main+xml", b"template.main+xml")
            z.writestr(info, data)


def lines(path, *texts):
    d = docx.Document()
    for t in texts:
        d.add_paragraph(t)
    d.save(path)
    if path.endswith(".dotx"):
        mark_template(path)


def body(path):
    print(json.dumps([p.text for p in docx.Document(path).paragraphs], ensure_ascii=False))


def read(path):
    d = docx.Document(path)
    sec = d.sections[0]
    # A run's w:br reads as "\n" in its text.
    first = [r for r in d.paragraphs[0].runs if r.text]
    out = {
        "body": [p.text for p in d.paragraphs],
        "cell": d.tables[0].rows[0].cells[0].text,
        "header": sec.header.paragraphs[0].text,
        "footer": sec.footer.paragraphs[0].text,
        "bold": [bool(r.bold) for r in first],
    }
    print(json.dumps(out, ensure_ascii=False))


if __name__ == "__main__":
    {"write": write, "read": read, "lines": lines, "body": body}[sys.argv[1]](*sys.argv[2:])
