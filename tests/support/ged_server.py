#!/usr/bin/python3
"""A test document web service (http.server under TLS on 127.0.0.1, or plain
with --plain): the three operations below /datasnap/rest/TServerMethods_App/
(Upload, Download/<id>/<version>/<value>, RetTamanhoArquivo/<id>/<version>)
and the stored files below /docs/.

Every request must carry HTTP Basic authentication with the account of
--dir/config.json ({"user", "password", "marker"}); others get 401. An
upload is read from its multipart body (which has no closing delimiter),
its hash checked against the marker, and the file kept under the name of
its "link" part; the store names by document and version are kept in
memory. A download's value is checked the same way. The files stored
beforehand are read from --dir/seed.json ({"<id>/<version>": "<name
below docs>"}, files under --dir/docs/) on every request.

Failures are scripted per request in --dir/script.json: {"<operation>":
[{"status", "body"}, ...]} (operation Upload, Download, RetTamanhoArquivo or
docs); each entry answers one request in order and is used up. Every
request is saved as NNN.json in --dir (method, path, headers, body in
base64). Prints "PORT <n>" once it accepts connections; stops when stdin
closes.
"""
import argparse
import base64
import json
import os
import ssl
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import unquote

from http_server import save_record, serve_until_stdin_closes

BASE = "/datasnap/rest/TServerMethods_App/"


def b64(data):
    return base64.b64encode(data).decode("ascii")


def parse_multipart(body, content_type):
    """The parts of a body without its closing delimiter: [(headers, value)]."""
    boundary = content_type.split("boundary=", 1)[1].split(";", 1)[0].encode("latin-1")
    delimiter = b"\r\n--" + boundary + b"\r\n"
    parts = []
    for chunk in body.split(delimiter)[1:]:
        head, _, value = chunk.partition(b"\r\n\r\n")
        headers = {}
        for line in head.split(b"\r\n"):
            name, _, v = line.decode("cp1252").partition(":")
            headers[name.strip().lower()] = v.strip()
        parts.append((headers, value))
    return parts


def part_name(headers, key):
    disposition = headers.get("content-disposition", "")
    marker = key + '="'
    if marker not in disposition:
        return None
    return disposition.split(marker, 1)[1].split('"', 1)[0]


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def config(self):
        with open(os.path.join(self.server.folder, "config.json"), encoding="utf-8") as f:
            return json.load(f)

    def seed(self):
        try:
            with open(os.path.join(self.server.folder, "seed.json"), encoding="utf-8") as f:
                return json.load(f)
        except (OSError, ValueError):
            return {}

    def scripted(self, operation):
        path = os.path.join(self.server.folder, "script.json")
        try:
            with open(path, encoding="utf-8") as f:
                script = json.load(f)
        except (OSError, ValueError):
            return None
        answers = script.get(operation) or []
        if not answers:
            return None
        answer = answers.pop(0)
        script[operation] = answers
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            json.dump(script, f)
        os.replace(path + ".tmp", path)
        return answer

    def send(self, status, payload, content_type="application/json"):
        if isinstance(payload, str):
            payload = payload.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        self.wfile.write(payload)

    def handle_any(self):
        server = self.server
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        with server.lock:
            server.count += 1
            save_record(server.folder, server.count,
                        {"method": self.command, "path": self.path,
                         "headers": {k: ", ".join(self.headers.get_all(k)) for k in dict.fromkeys(self.headers.keys())},
                         "body": b64(body)})
            status, payload, kind = self.answer(body)
        self.send(status, payload, kind)

    def answer(self, body):
        config = self.config()
        expected = "Basic " + b64((config["user"] + ":" + config["password"]).encode("utf-8"))
        if self.headers.get("Authorization") != expected:
            return 401, '{"error":"unauthorized"}', "application/json"
        marker = config["marker"].encode("cp1252")
        path = self.path
        operation = "docs" if path.startswith("/docs/") else path[len(BASE):].split("/", 1)[0] if path.startswith(BASE) else ""
        scripted = self.scripted(operation)
        if scripted is not None:
            return scripted.get("status", 200), scripted.get("body", ""), "application/json"
        if operation == "Upload" and self.command == "POST":
            return self.upload(body, marker)
        if operation == "Download":
            _, id_doc, version, value = path[len(BASE):].split("/", 3)
            if value != b64(str(int(id_doc) + int(version)).encode("ascii") + marker):
                return 200, '{"result":[""]}', "application/json"
            name = self.server.names.get(id_doc + "/" + version) or self.seed().get(id_doc + "/" + version) or ""
            return 200, json.dumps({"result": [name]}), "application/json"
        if operation == "RetTamanhoArquivo":
            _, id_doc, version = path[len(BASE):].split("/", 2)
            name = self.server.names.get(id_doc + "/" + version) or self.seed().get(id_doc + "/" + version)
            size = os.path.getsize(os.path.join(self.server.folder, "docs", name)) if name else 0
            return 200, '{"result":[%d]}' % size, "application/json"
        if operation == "docs":
            local = os.path.join(self.server.folder, "docs", unquote(path[len("/docs/"):]))
            if not os.path.isfile(local):
                return 404, "not found", "text/plain"
            with open(local, "rb") as f:
                return 200, f.read(), "application/octet-stream"
        return 404, "not found", "text/plain"

    def upload(self, body, marker):
        parts = parse_multipart(body, self.headers.get("Content-Type", ""))
        fields, content = {}, None
        for headers, value in parts:
            name = part_name(headers, "name")
            if part_name(headers, "filename") is not None:
                content = value
            elif name not in fields:
                fields[name] = value
        link = fields.get("link", b"")
        file_name = base64.b64decode(fields.get("nome", b""))
        expected = base64.b64encode(base64.b64encode(link) + base64.b64encode(base64.b64encode(file_name) + marker))
        if fields.get("hash") != expected or content is None:
            return 200, '{"result":[{"status":500,"msg":"Hash inválido"}]}', "application/json"
        name = link.decode("cp1252")
        os.makedirs(os.path.join(self.server.folder, "docs"), exist_ok=True)
        with open(os.path.join(self.server.folder, "docs", name), "wb") as f:
            f.write(content)
        self.server.names[fields["iddoc"].decode() + "/" + fields["versao"].decode()] = name
        return 200, '{"result":[{"status":200,"msg":"Arquivo salvo"}]}', "application/json"

    do_GET = handle_any
    do_POST = handle_any


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--dir", required=True)
    ap.add_argument("--cert")
    ap.add_argument("--key")
    ap.add_argument("--plain", action="store_true")
    args = ap.parse_args()

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.folder = args.dir
    server.lock = threading.Lock()
    server.count = 0
    server.names = {}
    if not args.plain:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    serve_until_stdin_closes(server)


if __name__ == "__main__":
    main()
