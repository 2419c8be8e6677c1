#!/usr/bin/python3
"""A real SMTP server for the mail tests (aiosmtpd), on 127.0.0.1.

Saves each message it accepts as NNN.eml in --dir, with NNN.json beside it:
the envelope and the message parsed back with Python's email package.
Prints "PORT <n>" once it accepts connections; stops when stdin closes.
"""
import argparse
import asyncio
import hashlib
import json
import os
import socket
import ssl
import sys
import threading
from email import message_from_bytes, policy

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def describe(raw):
    msg = message_from_bytes(raw, policy=policy.default)
    frm = msg["From"]
    out = {
        "from_name": frm.addresses[0].display_name if frm else "",
        "from_address": frm.addresses[0].addr_spec if frm else "",
        "to": [a.addr_spec for a in msg["To"].addresses] if msg["To"] else [],
        "cc": [a.addr_spec for a in msg["Cc"].addresses] if msg["Cc"] else [],
        "subject": str(msg["Subject"] or ""),
        "notification_to": str(msg["Disposition-Notification-To"] or ""),
        "defects": [type(d).__name__ for p in msg.walk() for d in p.defects],
        "parts": [],
    }
    for part in msg.walk():
        entry = {
            "content_type": part.get_content_type(),
            "disposition": part.get_content_disposition() or "",
            "filename": part.get_filename() or "",
            "content_id": str(part["Content-ID"] or ""),
            "charset": part.get_content_charset() or "",
        }
        if not part.is_multipart():
            payload = part.get_payload(decode=True) or b""
            entry["size"] = len(payload)
            entry["sha256"] = hashlib.sha256(payload).hexdigest()
            if part.get_content_maintype() == "text":
                entry["text"] = part.get_content()
        out["parts"].append(entry)
    return out


class Handler:
    def __init__(self, folder, reject, implicit):
        self.folder = folder
        self.implicit = implicit
        self.reject = set(a.lower() for a in reject)
        self.count = 0
        self.lock = threading.Lock()

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() in self.reject:
            return "550 5.1.1 Mailbox unavailable"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        with self.lock:
            self.count += 1
            n = self.count
        base = os.path.join(self.folder, "%03d" % n)
        raw = envelope.original_content or envelope.content
        with open(base + ".eml", "wb") as f:
            f.write(raw)
        info = describe(raw)
        info["envelope_from"] = envelope.mail_from
        info["envelope_to"] = list(envelope.rcpt_tos)
        info["tls"] = session.ssl is not None or self.implicit
        info["auth_user"] = getattr(session, "lavrix_user", "")
        with open(base + ".json.tmp", "w", encoding="utf-8") as f:
            json.dump(info, f, ensure_ascii=False)
        os.replace(base + ".json.tmp", base + ".json")
        return "250 Message accepted for delivery"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--dir", required=True)
    ap.add_argument("--cert")
    ap.add_argument("--key")
    ap.add_argument("--mode", choices=["plain", "starttls", "implicit"], default="plain")
    ap.add_argument("--user")
    ap.add_argument("--password")
    ap.add_argument("--reject", action="append", default=[])
    args = ap.parse_args()

    handler = Handler(args.dir, args.reject, args.mode == "implicit")
    kwargs = {}
    context = None
    if args.mode != "plain":
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)
    if args.mode == "starttls":
        kwargs.update(tls_context=context, require_starttls=True)
    if args.user:
        def authenticator(server, session, envelope, mechanism, auth_data):
            ok = (isinstance(auth_data, LoginPassword)
                  and auth_data.login.decode() == args.user
                  and auth_data.password.decode() == args.password)
            if ok:
                session.lavrix_user = auth_data.login.decode()
            return AuthResult(success=ok, handled=False, auth_data=auth_data)
        kwargs.update(authenticator=authenticator, auth_required=True,
                      auth_require_tls=args.mode == "starttls")

    port = free_port()
    if args.mode == "implicit":
        controller = Controller(handler, hostname="127.0.0.1", port=port, ssl_context=context,
                                server_hostname="localhost", **kwargs)
    else:
        controller = Controller(handler, hostname="127.0.0.1", port=port, **kwargs)
    controller.start()
    print("PORT %d" % port, flush=True)
    try:
        sys.stdin.read()
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
