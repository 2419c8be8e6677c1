"""Writes a spreadsheet fixture with an independent writer: openpyxl for
.xlsx, xlwt for .xls. argv: path, JSON rows; a cell is null, a string, a
number, or {"date": "YYYY-MM-DD"} (a date cell shown dd/mm/yyyy). Instead
of rows, {"sheets": [[name, rows], ...]} writes exactly those sheets, in
that order."""
import datetime
import json
import sys

path, rows = sys.argv[1], json.loads(sys.argv[2])


def value(c):
    if isinstance(c, dict):
        return datetime.datetime.strptime(c["date"], "%Y-%m-%d")
    return c


sheets = rows["sheets"] if isinstance(rows, dict) else None

if path.lower().endswith(".xls"):
    import xlwt
    book = xlwt.Workbook()
    date_style = xlwt.easyxf(num_format_str="dd/mm/yyyy")
    for name, sheet_rows in sheets or [["Custos", rows]]:
        sheet = book.add_sheet(name)
        for r, row in enumerate(sheet_rows):
            for c, cell in enumerate(row):
                if cell is None:
                    continue
                v = value(cell)
                if isinstance(v, datetime.datetime):
                    sheet.write(r, c, v, date_style)
                else:
                    sheet.write(r, c, v)
    book.save(path)
else:
    import openpyxl
    book = openpyxl.Workbook()
    book.remove(book.active)
    # Without named sheets: a second sheet that must never be read.
    for name, sheet_rows in sheets or [["Sheet", rows], ["Outra", [["ignorada"]]]]:
        sheet = book.create_sheet(name)
        for r, row in enumerate(sheet_rows):
            for c, cell in enumerate(row):
                if cell is None:
                    continue
                v = value(cell)
                target = sheet.cell(row=r + 1, column=c + 1, value=v)
                if isinstance(v, datetime.datetime):
                    target.number_format = "dd/mm/yyyy"
    book.save(path)
