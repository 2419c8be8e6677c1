"""The migrator's workbooks through openpyxl. argv: mode, path, JSON.
read: prints the sheets, the data sheet's headers with their fill and font
colours, the help rows and the validations. fill: writes rows (a dict of
header to value; {"date": "YYYY-MM-DD"} a date) from row 2 and applies the
crafted changes: "rename" the data sheet, "extra" header, "help" [row,
col, value], "drop" a header's column, then saves."""
import datetime
import json
import sys

import openpyxl

mode, path = sys.argv[1], sys.argv[2]
plano = json.loads(sys.argv[3]) if len(sys.argv) > 3 else {}
wb = openpyxl.load_workbook(path)
ws = wb.worksheets[0]

if mode == "read":
    heads = [c.value for c in ws[1]]
    fills = [c.fill.fgColor.rgb if c.fill and c.fill.fill_type else None for c in ws[1]]
    fonts = [c.font.color.rgb if c.font and c.font.color else None for c in ws[1]]
    ajuda = [[c.value for c in r] for r in wb["Ajuda"].iter_rows()]
    vals = []
    for v in ws.data_validations.dataValidation:
        vals.append({"sqref": str(v.sqref), "type": v.type, "operator": v.operator,
                     "formula1": v.formula1, "formula2": v.formula2, "error": v.error})
    formats = {}
    for col, dim in ws.column_dimensions.items():
        pass
    print(json.dumps({"sheets": wb.sheetnames, "headers": heads, "fills": fills, "fonts": fonts,
                      "help": ajuda, "validations": vals}, default=str))
else:
    heads = {str(c.value).lower(): c.column for c in ws[1] if c.value is not None}
    for r, row in enumerate(plano.get("rows", []), start=2):
        for k, v in row.items():
            if isinstance(v, dict):
                v = datetime.datetime.strptime(v["date"], "%Y-%m-%d")
            ws.cell(row=r, column=heads[k.lower()], value=v)
    if "extra" in plano:
        ws.cell(row=1, column=ws.max_column + 1, value=plano["extra"])
    if "help" in plano:
        hr, hc, hv = plano["help"]
        wb["Ajuda"].cell(row=hr, column=hc, value=hv)
    if "drop" in plano:
        ws.delete_cols(heads[plano["drop"].lower()])
    if "rename" in plano:
        ws.title = plano["rename"]
    wb.save(plano.get("out", path))
