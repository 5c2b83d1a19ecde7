#!/usr/bin/env python3
"""Reads an exported report with readers Veltro did not write and prints its
cells as JSON, so that the report tests check files as other programs see
them.

    read_export.py xls FILE   [[{"type": ..., "value": ...}, ...], ...] per sheet
    read_export.py xlsinfo FILE  per sheet its name, row count and last cell
    read_export.py html FILE  [[cell text, ...], ...] rows of the first table
    read_export.py tsv FILE   [[cell, ...], ...]
    read_export.py csv FILE   [[cell, ...], ...]
"""
import csv
import json
import sys
from html.parser import HTMLParser


def read_xls(path):
    import xlrd
    book = xlrd.open_workbook(path, formatting_info=True)
    names = {xlrd.XL_CELL_EMPTY: "empty", xlrd.XL_CELL_TEXT: "text",
             xlrd.XL_CELL_NUMBER: "number", xlrd.XL_CELL_DATE: "date",
             xlrd.XL_CELL_BOOLEAN: "boolean", xlrd.XL_CELL_ERROR: "error",
             xlrd.XL_CELL_BLANK: "blank"}
    sheets = []
    for sheet in book.sheets():
        rows = []
        for r in range(sheet.nrows):
            row = []
            for c in range(sheet.ncols):
                cell = sheet.cell(r, c)
                entry = {"type": names[cell.ctype], "value": cell.value}
                if cell.ctype == xlrd.XL_CELL_DATE:
                    entry["tuple"] = list(xlrd.xldate_as_tuple(cell.value, book.datemode))
                if cell.ctype in (xlrd.XL_CELL_NUMBER, xlrd.XL_CELL_DATE):
                    xf = book.xf_list[cell.xf_index]
                    entry["format"] = book.format_map[xf.format_key].format_str
                row.append(entry)
            rows.append(row)
        sheets.append({"name": sheet.name, "rows": rows})
    return {"codepage": book.codepage, "biff": book.biff_version, "sheets": sheets}


def read_xls_info(path):
    import xlrd
    book = xlrd.open_workbook(path)
    sheets = []
    for sheet in book.sheets():
        last = sheet.cell_value(sheet.nrows - 1, sheet.ncols - 1) if sheet.nrows else None
        sheets.append({"name": sheet.name, "rows": sheet.nrows, "columns": sheet.ncols, "last": last})
    return {"sheets": sheets}


class TableReader(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.rows = []
        self.cell = None
        self.title = ""
        self.in_title = False

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.rows.append([])
        elif tag in ("td", "th"):
            self.cell = ""
        elif tag == "br" and self.cell is not None:
            self.cell += "\n"
        elif tag == "title":
            self.in_title = True

    def handle_endtag(self, tag):
        if tag in ("td", "th") and self.cell is not None:
            self.rows[-1].append(self.cell)
            self.cell = None
        elif tag == "title":
            self.in_title = False

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data
        elif self.in_title:
            self.title += data


def read_html(path):
    reader = TableReader()
    with open(path, encoding="utf-8") as f:
        reader.feed(f.read())
    reader.close()
    return {"title": reader.title, "rows": reader.rows}


def read_delimited(path, dialect):
    with open(path, encoding="utf-8-sig", newline="") as f:
        return list(csv.reader(f, dialect=dialect))


def main():
    kind, path = sys.argv[1], sys.argv[2]
    if kind == "xls":
        result = read_xls(path)
    elif kind == "xlsinfo":
        result = read_xls_info(path)
    elif kind == "html":
        result = read_html(path)
    elif kind == "tsv":
        result = read_delimited(path, "excel-tab")
    elif kind == "csv":
        result = read_delimited(path, "excel")
    else:
        raise SystemExit("unknown kind " + kind)
    json.dump(result, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
