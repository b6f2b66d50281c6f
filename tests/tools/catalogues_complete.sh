#!/usr/bin/env bash
# Every Russian text the code says has its English in the catalogues: the catalogues are brought
# up to date in a copy (a text written in the code but never extracted counts as missing), and
# each message whose source holds a Cyrillic letter must carry a finished translation without one
# — but for a word of the trader's own files quoted as the source quotes it («Закрыта» in a CSV,
# a broker's column title), which the English names as the file writes it.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root"/translations/*_en.ts "$work/"
"$root/tools/update-translations.sh" "$work" >"$work/lupdate.log"
python3 - "$work"/*_en.ts <<'PY'
import re, sys, xml.etree.ElementTree as ET
cyrillic = re.compile('[\u0400-\u04FF]')
missing = []
for path in sys.argv[1:]:
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            translation = message.find('translation')
            kind = translation.get('type', '')
            if kind in ('obsolete', 'vanished') or not cyrillic.search(source):
                continue
            text = ''.join(translation.itertext())
            unquoted = text
            for quote in re.findall('«[^»]*»', source):
                unquoted = unquoted.replace(quote, '')
            if kind == 'unfinished' or not text or cyrillic.search(unquoted):
                missing.append(f'{path.rsplit("/", 1)[-1]} {name}: {source!r} -> {text!r}')
if missing:
    print('Texts without English:', *missing, sep='\n')
    sys.exit(1)
PY
