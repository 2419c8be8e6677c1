"""Legal-document fixtures by an independent writer and reader (python-docx).

base PATH: a base document: its heading, variables where Word puts them (one
split over three runs, one typed in lower case, one long, one no column
knows) and one in the page header.
item PATH TEXT: a fragment with one paragraph.
rich PATH: a fragment with a picture, a hyperlink and a numbered list of its
own numbering (numId 70), under a style the base lacks, a footnote, and a chart with its own
embedded workbook.
read PATH: the document as JSON: the body paragraphs, the header text, the
pictures with whether their parts exist, the hyperlinks' targets, the
numbered paragraphs with their numbering's format and style, and the
footnotes the body refers to.
check PATH: every XML part passes xmllint --noout (prints the failures).
"""
import json
import struct
import zlib
import os
import subprocess
import sys
import tempfile
import zipfile

import docx
from docx.oxml import parse_xml
from docx.oxml.ns import nsdecls, qn

def png():
    """A 2x2 PNG made here."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + b"\xff\x00\x00" * 2 for _ in range(2))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 2, 2, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def base(path):
    d = docx.Document()
    d.add_paragraph("PETIÇÃO INICIAL")
    p = d.add_paragraph()
    p.add_run("Cliente: ")
    r = p.add_run("<<Nome_")
    r.bold = True
    p.add_run("Clie")
    p.add_run("nte>>")
    d.add_paragraph("Pasta <<pasta>> valor <<Valor_Causa>> em <<Data_Entrada>>")
    d.add_paragraph("Obs: <<Obs_Pasta>>")
    d.add_paragraph("Mantido: <<Sem_Coluna>>")
    d.sections[0].header.paragraphs[0].text = "Cabecalho <<Pasta>>"
    d.save(path)


def item(path, text):
    d = docx.Document()
    d.add_paragraph(text)
    d.save(path)


def rich(path):
    d = docx.Document()
    with tempfile.NamedTemporaryFile(suffix=".png", delete=False) as f:
        f.write(png())
    d.add_paragraph("Com imagem")
    d.add_picture(f.name)
    os.unlink(f.name)
    # A hyperlink to an outside address.
    p = d.add_paragraph("Ver ")
    rid = p.part.relate_to("https://exemplo.com.br/jurisprudencia", docx.opc.constants.RELATIONSHIP_TYPE.HYPERLINK, is_external=True)
    p._p.append(parse_xml('<w:hyperlink %s r:id="%s"><w:r><w:t>link</w:t></w:r></w:hyperlink>' % (nsdecls("w", "r"), rid)))
    # A list numbered by a definition of its own.
    numbering = d.part.numbering_part.element
    numbering.insert(0, parse_xml(
        '<w:abstractNum %s w:abstractNumId="40"><w:nsid w:val="12345678"/><w:lvl w:ilvl="0"><w:start w:val="1"/>'
        '<w:numFmt w:val="upperRoman"/><w:lvlText w:val="%%1."/></w:lvl></w:abstractNum>' % nsdecls("w")))
    numbering.append(parse_xml('<w:num %s w:numId="70"><w:abstractNumId w:val="40"/></w:num>' % nsdecls("w")))
    styles = d.styles
    st = styles.add_style("PecaPedido", docx.enum.style.WD_STYLE_TYPE.PARAGRAPH)
    st.base_style = styles["Normal"]
    for t in ("Primeiro pedido", "Segundo pedido"):
        q = d.add_paragraph(t, style="PecaPedido")
        q._p.get_or_add_pPr().append(parse_xml('<w:numPr %s><w:ilvl w:val="0"/><w:numId w:val="70"/></w:numPr>' % nsdecls("w")))
    d.save(path)
    add_footnote(path, "Primeiro pedido", "Nota do pedido")
    add_chart(path)


CHART = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart"


def add_chart(path):
    """A chart part with an embedded workbook of its own, drawn in the last paragraph."""
    with zipfile.ZipFile(path) as z:
        parts = [(i, z.read(i.filename)) for i in z.infolist()]
    drawing = ('<w:p><w:r><w:drawing><wp:inline xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing">'
               '<wp:extent cx="100" cy="100"/><wp:docPr id="90" name="Grafico"/>'
               '<a:graphic xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main">'
               '<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/chart">'
               '<c:chart xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" r:id="rIdGrafico1"/>'
               '</a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>')
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for info, data in parts:
            if info.filename == "word/document.xml":
                data = data.replace(b"<w:sectPr", drawing.encode() + b"<w:sectPr", 1)
            elif info.filename == "word/_rels/document.xml.rels":
                data = data.replace(b"</Relationships>", ('<Relationship Id="rIdGrafico1" Type="%s" Target="charts/chart1.xml"/>'
                                                         '</Relationships>' % CHART).encode())
            elif info.filename == "[Content_Types].xml":
                data = data.replace(b"</Types>", b'<Override PartName="/word/charts/chart1.xml" ContentType="application/'
                                    b'vnd.openxmlformats-officedocument.drawingml.chart+xml"/><Default Extension="xlsx" '
                                    b'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"/></Types>')
            z.writestr(info, data)
        z.writestr("word/charts/chart1.xml", '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><c:chartSpace '
                   'xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" '
                   'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
                   '<c:externalData r:id="rIdDados"/></c:chartSpace>')
        z.writestr("word/charts/_rels/chart1.xml.rels", '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                   '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                   '<Relationship Id="rIdDados" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
                   'package" Target="../embeddings/dados.xlsx"/></Relationships>')
        z.writestr("word/embeddings/dados.xlsx", b"planilha")


def charts(d, z):
    """Each chart the body draws: its part and whether its own workbook is in the package."""
    names = set(z.namelist())
    out = []
    for c in d.element.body.iter("{http://schemas.openxmlformats.org/drawingml/2006/chart}chart"):
        rel = d.part.rels.get(c.get(qn("r:id")))
        part = rel.target_part.partname.lstrip("/") if rel is not None else None
        data = None
        if part:
            folder, name = part.rsplit("/", 1)
            rels = folder + "/_rels/" + name + ".rels"
            if rels in names:
                target = z.read(rels).decode().split('Target="')[1].split('"')[0]
                data = os.path.normpath(os.path.join(folder, target))
        out.append({"part": part, "data": data, "data_exists": data in names, "type": rel.target_part.content_type if rel is not None else None})
    return out


W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'


def add_footnote(path, after, text):
    """A footnote (with Word's separators) referenced after a paragraph's text."""
    with zipfile.ZipFile(path) as z:
        parts = [(i, z.read(i.filename)) for i in z.infolist()]
    notes = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:footnotes %s>'
             '<w:footnote w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:footnote>'
             '<w:footnote w:type="continuationSeparator" w:id="0"><w:p><w:r><w:continuationSeparator/></w:r></w:p></w:footnote>'
             '<w:footnote w:id="1"><w:p><w:r><w:t>%s</w:t></w:r></w:p></w:footnote></w:footnotes>' % (W, text))
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for info, data in parts:
            if info.filename == "word/document.xml":
                data = data.replace(("<w:t>%s</w:t></w:r>" % after).encode(),
                                    ("<w:t>%s</w:t></w:r><w:r><w:footnoteReference w:id=\"1\"/></w:r>" % after).encode(), 1)
            elif info.filename == "word/_rels/document.xml.rels":
                data = data.replace(b"</Relationships>", b'<Relationship Id="rIdNota1" Type="http://schemas.openxmlformats.org/'
                                    b'officeDocument/2006/relationships/footnotes" Target="footnotes.xml"/></Relationships>')
            elif info.filename == "[Content_Types].xml":
                data = data.replace(b"</Types>", b'<Override PartName="/word/footnotes.xml" ContentType="application/'
                                    b'vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml"/></Types>')
            z.writestr(info, data)
        z.writestr("word/footnotes.xml", notes)


def footnotes(d, z):
    """The texts of the footnotes the body refers to, in order."""
    rel = [r for r in d.part.rels.values() if r.reltype.endswith("/footnotes")]
    if not rel:
        return []
    from lxml import etree
    root = etree.fromstring(z.read(rel[0].target_part.partname.lstrip("/")))
    texts = []
    for ref in d.element.body.iter(qn("w:footnoteReference")):
        for f in root.findall(qn("w:footnote")):
            if f.get(qn("w:id")) == ref.get(qn("w:id")):
                texts.append("".join(t.text or "" for t in f.iter(qn("w:t"))))
    return texts


def read(path):
    d = docx.Document(path)
    z = zipfile.ZipFile(path)
    names = set(z.namelist())
    rels = d.part.rels
    pictures = []
    for blip in d.element.body.iter(qn("a:blip")):
        rid = blip.get(qn("r:embed"))
        rel = rels.get(rid)
        part = rel.target_part.partname.lstrip("/") if rel is not None and not rel.is_external else None
        pictures.append({"part": part, "exists": part in names, "type": rel.target_part.content_type if rel is not None else None})
    links = []
    for h in d.element.body.iter(qn("w:hyperlink")):
        rel = rels.get(h.get(qn("r:id")))
        links.append(rel.target_ref if rel is not None else None)
    numbering = d.part.numbering_part.element
    numbered = []
    for p in d.paragraphs:
        numPr = p._p.pPr.numPr if p._p.pPr is not None else None
        if numPr is None or numPr.numId is None:
            continue
        num_id = numPr.numId.val
        fmt = None
        for num in numbering.findall(qn("w:num")):
            if int(num.get(qn("w:numId"))) == num_id:
                abstract = num.find(qn("w:abstractNumId")).get(qn("w:val"))
                for a in numbering.findall(qn("w:abstractNum")):
                    if a.get(qn("w:abstractNumId")) == abstract:
                        fmt = a.find(qn("w:lvl")).find(qn("w:numFmt")).get(qn("w:val"))
        numbered.append({"text": p.text, "numId": num_id, "format": fmt, "style": p.style.name})
    out = {
        "body": [p.text for p in d.paragraphs],
        "header": d.sections[0].header.paragraphs[0].text,
        "sections": len(d.sections),
        "pictures": pictures,
        "links": links,
        "numbered": numbered,
        "footnotes": footnotes(d, z),
        "charts": charts(d, z),
        "footnote_ids": [r.get(qn("w:id")) for r in d.element.body.iter(qn("w:footnoteReference"))],
        "bold": [bool(r.bold) for r in d.paragraphs[1].runs if r.text] if len(d.paragraphs) > 1 else [],
    }
    print(json.dumps(out, ensure_ascii=False))


def check(path):
    failures = []
    with tempfile.TemporaryDirectory() as tmp, zipfile.ZipFile(path) as z:
        for name in z.namelist():
            if not (name.endswith(".xml") or name.endswith(".rels")):
                continue
            target = os.path.join(tmp, "part.xml")
            with open(target, "wb") as f:
                f.write(z.read(name))
            r = subprocess.run(["xmllint", "--noout", target], capture_output=True, text=True)
            if r.returncode != 0:
                failures.append(name + ": " + r.stderr.strip())
    print("\n".join(failures))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    cmd = sys.argv[1]
    if cmd == "item":
        item(sys.argv[2], sys.argv[3])
    else:
        {"base": base, "rich": rich, "read": read, "check": check}[cmd](sys.argv[2])
