#!/usr/bin/python3
"""A test city hall: a SOAP web service over TLS that requires a client
certificate (http.server on 127.0.0.1; --client-cert-optional also takes a
client without one, recording an empty subject).

Answers are read from --dir/answers.json on every request: {"<SOAPAction>":
["<body>", ...]}; the n-th request of an action gets its n-th answer (the
last one repeats); an action without answers gets a SOAP fault with status
500. Every request is saved as NNN.json in --dir (action, path, client
certificate subject, content type, body). --tls10 accepts TLS 1.0 only; --close-after-body
reads the request body and closes the connection without answering. Prints
"PORT <n>" once it accepts connections; stops when stdin closes.
"""
import argparse
import json
import os
import ssl
import threading
import time
import warnings
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from http_server import save_record, serve_until_stdin_closes

FAULT = ('<?xml version="1.0" encoding="UTF-8"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">'
         '<soap:Body><soap:Fault><faultcode>soap:Client</faultcode><faultstring>sem resposta</faultstring>'
         '</soap:Fault></soap:Body></soap:Envelope>')


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def setup(self):
        # The handshake runs in the request's own thread.
        self.request.do_handshake()
        super().setup()

    def subject(self):
        cert = self.request.getpeercert() or {}
        return ",".join("%s=%s" % pair for rdn in cert.get("subject", ()) for pair in rdn)

    def do_POST(self):
        server = self.server
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        action = (self.headers.get("SOAPAction") or "").strip('"')
        with server.lock:
            server.count += 1
            save_record(server.folder, server.count,
                        {"action": action, "path": self.path, "subject": self.subject(),
                         "contentType": self.headers.get("Content-Type") or "",
                         "body": body.decode("utf-8", errors="replace")})
            if server.close_after_body:
                self.close_connection = True
                return
            status, payload = self.pick(action)
        if payload.startswith("HTTP-DELAY:"):
            head, _, payload = payload.partition("\n")
            time.sleep(int(head[len("HTTP-DELAY:"):]) / 1000.0)
            if payload.startswith("HTTP-STATUS:"):
                head, _, payload = payload.partition("\n")
                status = int(head[len("HTTP-STATUS:"):])
        payload = payload.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "text/xml; charset=utf-8")
        self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        self.wfile.write(payload)

    def pick(self, action):
        server = self.server
        try:
            with open(os.path.join(server.folder, "answers.json"), encoding="utf-8") as f:
                answers = json.load(f).get(action) or []
        except (OSError, ValueError):
            answers = []
        if not answers:
            return 500, FAULT
        k = server.served.get(action, 0)
        server.served[action] = k + 1
        body = answers[min(k, len(answers) - 1)]
        if body.startswith("HTTP-STATUS:"):
            head, _, rest = body.partition("\n")
            return int(head[len("HTTP-STATUS:"):]), rest
        return 200, body


class Server(ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A refused handshake (no client certificate, old TLS) is the client's failure.
        pass


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--dir", required=True)
    ap.add_argument("--cert", required=True)
    ap.add_argument("--key", required=True)
    ap.add_argument("--client-ca", required=True)
    ap.add_argument("--tls10", action="store_true")
    ap.add_argument("--close-after-body", action="store_true")
    ap.add_argument("--client-cert-optional", action="store_true")
    args = ap.parse_args()

    server = Server(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.folder = args.dir
    server.lock = threading.Lock()
    server.count = 0
    server.served = {}
    server.close_after_body = args.close_after_body
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    if args.tls10:
        warnings.simplefilter("ignore", DeprecationWarning)
        context.set_ciphers("DEFAULT:@SECLEVEL=0")
        context.minimum_version = ssl.TLSVersion.TLSv1
        context.maximum_version = ssl.TLSVersion.TLSv1
    context.load_cert_chain(args.cert, args.key)
    context.verify_mode = ssl.CERT_OPTIONAL if args.client_cert_optional else ssl.CERT_REQUIRED
    context.load_verify_locations(cafile=args.client_ca)
    server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    serve_until_stdin_closes(server)


if __name__ == "__main__":
    main()
