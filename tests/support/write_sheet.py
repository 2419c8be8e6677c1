"""Writes a spreadsheet fixture with an independent writer: openpyxl for
.xlsx, xlwt for .xls. argv: path, JSON rows; a cell is null, a string, a
number, or {"date": "YYYY-MM-DD"} (a date cell shown dd/mm/yyyy)."""
import datetime
import json
import sys

path, rows = sys.argv[1], json.loads(sys.argv[2])


def value(c):
    if isinstance(c, dict):
        return datetime.datetime.strptime(c["date"], "%Y-%m-%d")
    return c


if path.lower().endswith(".xls"):
    import xlwt
    book = xlwt.Workbook()
    sheet = book.add_sheet("Custos")
    date_style = xlwt.easyxf(num_format_str="dd/mm/yyyy")
    for r, row in enumerate(rows):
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
    sheet = book.active
    for r, row in enumerate(rows):
        for c, cell in enumerate(row):
            if cell is None:
                continue
            v = value(cell)
            target = sheet.cell(row=r + 1, column=c + 1, value=v)
            if isinstance(v, datetime.datetime):
                target.number_format = "dd/mm/yyyy"
    # A second sheet that must never be read.
    book.create_sheet("Outra").cell(row=1, column=1, value="ignorada")
    book.save(path)
