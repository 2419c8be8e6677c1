#!/usr/bin/python3
"""Reads an iCalendar file (or the text/calendar part of a mail saved as
.eml) with the icalendar package and prints what the tests check as JSON."""
import email
import json
import sys
from email import policy

from icalendar import Calendar


def lista(valor):
    if valor is None:
        return []
    return [str(v) for v in (valor if isinstance(valor, list) else [valor])]


def itens(cal):
    out = {"method": str(cal.get("method", "")), "items": []}
    for c in cal.walk():
        if c.name not in ("VEVENT", "VTODO"):
            continue
        item = {
            "kind": c.name,
            "uid": str(c.get("uid", "")),
            "summary": str(c.get("summary", "")),
            "location": str(c.get("location", "")),
            "description": str(c.get("description", "")),
            "priority": int(c.get("priority", 0)),
            "dtstart": c.decoded("dtstart").isoformat() if c.get("dtstart") else "",
            "dtend": c.decoded("dtend").isoformat() if c.get("dtend") else "",
            "organizer": str(c.get("organizer", "")),
            "attendees": lista(c.get("attendee")),
            "alarms": [int(-a.decoded("trigger").total_seconds() // 60) for a in c.walk("VALARM")],
        }
        out["items"].append(item)
    return out


if sys.argv[1] == "--eml":
    with open(sys.argv[2], "rb") as f:
        msg = email.message_from_bytes(f.read(), policy=policy.default)
    for part in msg.walk():
        if part.get_content_type() == "text/calendar":
            res = itens(Calendar.from_ical(part.get_payload(decode=True)))
            res["part_method"] = part.get_param("method") or ""
            print(json.dumps(res, ensure_ascii=False))
            sys.exit(0)
    print(json.dumps({"error": "sem parte text/calendar"}))
    sys.exit(1)
with open(sys.argv[1], "rb") as f:
    print(json.dumps(itens(Calendar.from_ical(f.read())), ensure_ascii=False))
