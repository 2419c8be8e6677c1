#!/usr/bin/python3
"""A scripted HTTP(S) server for the provider tests (http.server), on 127.0.0.1.

Answers are read from --dir/routes.json on every request: a list of
{"method", "path", "answers": [{"status", "headers", "body", "delay_ms"}]};
the n-th request to a route gets its n-th answer (the last one repeats;
a route scripted again starts over).
A request without a route gets 404. Every request is saved as NNN.json in
--dir (method, path, query, headers, body). Prints "PORT <n>" once it
accepts connections; stops when stdin closes.
"""
import argparse
import base64
import json
import os
import socket
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit


def save_record(folder, n, record):
    """Saves a request as NNN.json in folder, atomically."""
    base = os.path.join(folder, "%03d" % n)
    with open(base + ".json.tmp", "w", encoding="utf-8") as f:
        json.dump(record, f, ensure_ascii=False)
    os.replace(base + ".json.tmp", base + ".json")


def serve_until_stdin_closes(server):
    """Serves in a thread, prints "PORT <n>", and stops when stdin closes."""
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("PORT %d" % server.server_address[1], flush=True)
    try:
        sys.stdin.read()
    finally:
        server.shutdown()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def handle_any(self):
        server = self.server
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        parts = urlsplit(self.path)
        with server.lock:
            server.count += 1
            n = server.count
            record = {
                "method": self.command,
                "path": parts.path,
                "query": parts.query,
                "headers": {k: ", ".join(self.headers.get_all(k)) for k in dict.fromkeys(self.headers.keys())},
                "body": body.decode("utf-8", errors="replace"),
            }
            save_record(server.folder, n, record)
            answer = self.pick(parts.path)
        if answer.get("delay_ms"):
            time.sleep(answer["delay_ms"] / 1000.0)
        payload = answer.get("body", "")
        if "body_base64" in answer:
            payload = base64.b64decode(answer["body_base64"])
        elif isinstance(payload, str):
            payload = payload.encode("utf-8")
        self.send_response(answer.get("status", 200))
        headers = answer.get("headers", {})
        for k, v in headers.items():
            self.send_header(k, v)
        if "Content-Type" not in headers:
            self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        self.wfile.write(payload)

    def pick(self, path):
        server = self.server
        try:
            with open(os.path.join(server.folder, "routes.json"), encoding="utf-8") as f:
                routes = json.load(f)
        except (OSError, ValueError):
            routes = []
        for i, r in enumerate(routes):
            if r.get("method", self.command) == self.command and r["path"] == path:
                key = "%s:%s" % (r.get("id", i), path)
                k = server.served.get(key, 0)
                server.served[key] = k + 1
                answers = r["answers"]
                return answers[min(k, len(answers) - 1)]
        return {"status": 404, "body": "not found"}

    do_GET = handle_any
    do_POST = handle_any
    do_PUT = handle_any
    do_DELETE = handle_any


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--dir", required=True)
    ap.add_argument("--cert")
    ap.add_argument("--key")
    ap.add_argument("--tls", action="store_true")
    args = ap.parse_args()

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.folder = args.dir
    server.lock = threading.Lock()
    server.count = 0
    server.served = {}
    if args.tls:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    serve_until_stdin_closes(server)


if __name__ == "__main__":
    main()
