#!/usr/bin/python3
"""Reads NFS-e documents with xml.etree.ElementTree, independently of the
program's parser, and prints one JSON object per file: the root's tag and
versao, InfNfse's Id and the local names of its children in order, every leaf
by its path of local names below InfNfse, the count of ValorServicos anywhere
and the file's first bytes."""
import json
import sys
import xml.etree.ElementTree as ET


def local(tag):
    return tag.split('}', 1)[1] if tag.startswith('{') else tag


def main():
    out = []
    for path in sys.argv[1:]:
        raw = open(path, 'rb').read()
        root = ET.fromstring(raw)
        inf = next(c for c in root if local(c.tag) == 'InfNfse')
        leaves = {}

        def walk(e, prefix):
            for c in e:
                p = prefix + '/' + local(c.tag) if prefix else local(c.tag)
                if len(c) == 0:
                    leaves[p] = c.text or ''
                walk(c, p)

        walk(inf, '')
        out.append({
            'raiz': root.tag,
            'versao': root.get('versao'),
            'id': inf.get('Id'),
            'ordem': [local(c.tag) for c in inf],
            'valores': leaves,
            'valorServicos': sum(1 for e in root.iter() if local(e.tag) == 'ValorServicos'),
            'inicio': raw[:64].decode('utf-8'),
        })
    print(json.dumps(out))


if __name__ == '__main__':
    main()
