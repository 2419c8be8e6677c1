#!/usr/bin/python3
"""Reads a document web-service upload body (argv[1], the body file;
argv[2], its boundary) with Python's email parser, after adding the closing
delimiter the client leaves out, and prints its parts as JSON: name,
filename, content_length, content_type (None when absent) and the value in
base64."""
import base64
import json
import sys
from email.parser import BytesParser
from email.policy import compat32

body = open(sys.argv[1], "rb").read()
boundary = sys.argv[2]
message = (b"Content-Type: multipart/form-data; boundary=" + boundary.encode("ascii") + b"\r\n\r\n"
           + body + b"\r\n--" + boundary.encode("ascii") + b"--\r\n")
parsed = BytesParser(policy=compat32).parsebytes(message)
parts = []
for part in parsed.get_payload():
    parts.append({
        "name": part.get_param("name", header="content-disposition"),
        "filename": part.get_param("filename", header="content-disposition"),
        "content_length": part.get("Content-Length"),
        "content_type": part.get("Content-Type"),
        "value": base64.b64encode(part.get_payload(decode=True)).decode(),
    })
print(json.dumps(parts))
