#!/usr/bin/env python3
"""Reads the web-form preview page back, independently of the program.

  parse FILE                      -> JSON: elements by id (tag, attributes, text),
                                     the page containers, the heading texts, the
                                     tags present
  simula FILE CHROMEDRIVER CHROMIUM SCENARIO_JSON
                                  -> JSON: the steps of a walk through the
                                     simulation in headless Chromium
"""
import json
import os
import sys
import tempfile


def parse(path):
    import html5lib
    with open(path, "rb") as f:
        doc = html5lib.parse(f, treebuilder="dom", namespaceHTMLElements=False)
    elems = {}
    containers = []
    headings = []
    tags = set()

    def walk(node):
        for child in node.childNodes:
            if child.nodeType == child.ELEMENT_NODE:
                tags.add(child.tagName)
                attrs = {a.name: a.value for a in child.attributes.values()} if child.attributes else {}
                text = "".join(t.data for t in child.childNodes if t.nodeType == t.TEXT_NODE)
                if "id" in attrs:
                    elems[attrs["id"]] = {"tag": child.tagName, "attrs": attrs, "text": text}
                if attrs.get("class") == "divcontainer":
                    containers.append({"id": attrs.get("id", ""), "style": attrs.get("style", "")})
                if child.tagName == "th":
                    headings.append(text)
                walk(child)

    walk(doc)
    charset = ""
    for m in doc.getElementsByTagName("meta"):
        charset = m.getAttribute("charset")
    titles = [t.firstChild.data for t in doc.getElementsByTagName("title") if t.firstChild]
    return {"elements": elems, "containers": containers, "headings": headings, "tags": sorted(tags),
            "charset": charset, "title": titles[0] if titles else ""}


def simula(path, driver_path, chromium, scenario):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By

    opts = webdriver.ChromeOptions()
    opts.binary_location = chromium
    for a in ("--headless=new", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
              "--disable-sync", "--no-first-run", "--disable-dev-shm-usage"):
        opts.add_argument(a)
    profile = tempfile.mkdtemp(prefix="lavrix-previa-")
    opts.add_argument("--user-data-dir=" + profile)
    if os.geteuid() == 0:
        opts.add_argument("--no-sandbox")
    drv = webdriver.Chrome(service=Service(executable_path=driver_path), options=opts)
    out = []
    try:
        drv.get("file://" + os.path.abspath(path))

        def visible_pages():
            return [e.get_attribute("id") for e in drv.find_elements(By.CLASS_NAME, "divcontainer") if e.is_displayed()]

        def shown(i):
            els = drv.find_elements(By.ID, i)
            return bool(els) and els[0].is_displayed()

        def state():
            return {"pages": visible_pages(), "anterior": shown("btn_anterior"), "proximo": shown("btn_proximo"),
                    "confirmar": shown("btn_confirmar")}

        for step in scenario:
            kind = step[0]
            if kind == "click":
                drv.find_element(By.ID, step[1]).click()
            elif kind == "state":
                out.append(state())
            elif kind == "hidden":
                out.append(drv.find_element(By.ID, step[1]).get_attribute("value"))
            elif kind == "reload":
                drv.get("file://" + os.path.abspath(path))
            elif kind == "keys":
                from selenium.webdriver.common.keys import Keys
                el = drv.find_element(By.ID, step[1])
                el.clear()
                values = []
                for k in step[2]:
                    el.send_keys(Keys.BACKSPACE if k == "BS" else k)
                    values.append(el.get_attribute("value"))
                out.append(values)
    finally:
        drv.quit()
    return out


if __name__ == "__main__":
    if sys.argv[1] == "parse":
        print(json.dumps(parse(sys.argv[2])))
    elif sys.argv[1] == "simula":
        print(json.dumps(simula(sys.argv[2], sys.argv[3], sys.argv[4], json.loads(sys.argv[5]))))
