#!/usr/bin/python3
"""Cross-check Klangora's MIDI files with mido's reader and writer.

mido_crosscheck.py CLI FIXTURE_DIR WORK_DIR
 1. every fixture Klangora opens is saved by klangora-cli; mido must read that file with the same
    events at the same ticks as `klangora-cli dump` shows for it;
 2. every fixture mido opens is written again by mido; Klangora must read that file as mido reads it.
Exit 0 when both hold, 1 with a report otherwise, 77 when mido is missing.
"""
import glob
import os
import subprocess
import sys

try:
    import mido
except ImportError:
    sys.exit(77)

TEXT_TYPES = {'text': 'Text', 'copyright': 'Copyright', 'instrument_name': 'Instrumentenbeschreibung',
              'lyrics': 'Lyric', 'marker': 'Marker', 'cue_marker': 'Cue Pt'}
CHANNEL = {'note_off': None, 'polytouch': 'Aftertouch', 'control_change': 'ControlChange',
           'program_change': 'ProgramChange', 'aftertouch': 'ChannelPressure', 'pitchwheel': 'PitchWheel'}


def unescape(text):
    out = bytearray()
    i = 0
    while i < len(text):
        if text.startswith('\\x', i):
            out.append(int(text[i + 2:i + 4], 16))
            i += 4
        else:
            out += text[i].encode('latin1')
            i += 1
    return bytes(out)


def klangora_items(cli, path):
    """Per track: header and the sorted list of events as Klangora holds them."""
    res = subprocess.run([cli, 'dump', path], capture_output=True)
    if res.returncode != 0:
        return None
    tracks = []
    for line in res.stdout.decode('utf-8').splitlines():
        if line.startswith('track '):
            header = line.split(' header=', 1)[1].rsplit(' events=', 1)[0]
            tracks.append((unescape(header), []))
            continue
        if '\t' not in line:
            continue
        ab, _st, desc, k, v1, v2, ln = line.split('\t')
        ab, k, v1, v2, ln = int(ab), int(k), int(v1), int(v2), int(ln)
        d = unescape(desc)
        items = tracks[-1][1]
        if b';' not in d:
            name = d.decode()
            if name == 'NoteOn':
                items.append(('note', ab, k, v1, v2, ln))
            elif name in ('ProgramChange', 'ChannelPressure'):
                items.append((name, ab, k, v1))
            else:
                items.append((name, ab, k, v1, v2))
            continue
        kind, rest = d.split(b';', 1)
        kind = kind.decode('latin1')
        if kind == 'Tempo':
            items.append(('tempo', ab, round(60000000 / float(rest.decode().replace(',', '.')))))
        elif kind == 'Takt':
            items.append(('time', ab, v1, v2))
        elif kind == 'Tonart':
            items.append(('key', ab, v1))
        elif kind == 'SysEx':
            items.append(('sysex', ab, rest))
        elif kind in ('SysExF0', 'SysExF7'):
            data = bytes.fromhex(rest.decode())
            # mido reads every packet as a sysex message without a closing F7
            items.append(('sysex', ab, data[:-1] if data.endswith(b'\xf7') else data))
        elif kind == 'Meta':
            mtype, data = rest.decode().split(':', 1)
            if int(mtype, 16) != 0x20:  # channel prefixes: the writer sets its own
                items.append(('meta', ab, int(mtype, 16), bytes.fromhex(data)))
        else:
            items.append(('text', ab, kind, rest))
    return [(h, sorted(i, key=repr)) for h, i in tracks]


KEY_ROWS = ['Cb', 'Abm', 'Gb', 'Ebm', 'C', 'Am', 'G', 'Em', 'D', 'Bm', 'A', 'F#m', 'E', 'C#m', 'B', 'G#m', 'F#',
            'C#', 'A#m', 'F', 'Dm', 'Bb', 'Gm', 'Eb', 'Cm', 'D#m', 'Ab', 'Fm', 'Db', 'Bbm']


def pair_notes(marks, end):
    """Klangora's pairing: per key, an off ends the earliest sounding note (FIFO) while the offs
    suffice; otherwise a sounding note ends at the next note-on (at least 1 tick); notes left
    sounding last to the end of the track (at least 1 tick). marks: (key, tick, note or None)."""
    by_key = {}
    for m in marks:
        by_key.setdefault(m[0], []).append(m)
    for seq in by_key.values():
        ons = sum(1 for m in seq if m[2] is not None)
        offs = len(seq) - ons
        sounding = []
        for _key, t, n in seq:
            if n is not None:
                while sounding and len(sounding) + ons > offs:
                    s = sounding.pop(0)
                    s[5] = max(1, t - s[1])
                sounding.append(n)
                ons -= 1
            else:
                offs -= 1
                if sounding:
                    s = sounding.pop(0)
                    s[5] = t - s[1]
        for s in sounding:
            s[5] = max(1, end - s[1])


def mido_items(path):
    """The same per-track view of a file as mido reads it, notes paired as Klangora pairs them."""
    try:
        mf = mido.MidiFile(path, clip=True)
    except Exception:
        return None
    tracks = []
    for tr in mf.tracks:
        header = None
        items = []
        marks = []
        t = 0
        notes = []
        for msg in tr:
            t += msg.time
            if msg.type == 'track_name':
                if header is None:
                    header = msg.name.encode('latin1')
                else:
                    items.append(('text', t, 'Header', msg.name.encode('latin1')))
            elif msg.type in TEXT_TYPES:
                items.append(('text', t, TEXT_TYPES[msg.type], msg.text.encode('latin1')))
            elif msg.type == 'set_tempo':
                items.append(('tempo', t, msg.tempo))
            elif msg.type == 'time_signature':
                items.append(('time', t, msg.numerator, msg.denominator))
            elif msg.type == 'key_signature':
                if msg.key in KEY_ROWS:
                    items.append(('key', t, KEY_ROWS.index(msg.key) + 1))
            elif msg.type == 'sysex':
                items.append(('sysex', t, bytes(msg.data)))
            elif msg.type in ('note_on', 'note_off'):
                key = (msg.channel, msg.note)
                if msg.type == 'note_on' and msg.velocity > 0:
                    n = ['note', t, msg.channel + 1, msg.note, msg.velocity, 0]
                    marks.append((key, t, n))
                    notes.append(n)
                else:
                    marks.append((key, t, None))
            elif msg.type in CHANNEL:
                name = CHANNEL[msg.type]
                ch = msg.channel + 1
                if msg.type == 'polytouch':
                    items.append((name, t, ch, msg.note, msg.value))
                elif msg.type == 'control_change':
                    items.append((name, t, ch, msg.control, msg.value))
                elif msg.type == 'program_change':
                    items.append((name, t, ch, msg.program))
                elif msg.type == 'aftertouch':
                    items.append((name, t, ch, msg.value))
                else:
                    v = msg.pitch + 8192
                    items.append((name, t, ch, v & 0x7F, v >> 7))
            elif msg.is_meta and msg.type not in ('end_of_track', 'channel_prefix'):
                raw = bytes(msg.bytes())  # FF, type, length, data
                i = 2
                while raw[i] & 0x80:
                    i += 1
                items.append(('meta', t, raw[1], raw[i + 1:]))
        pair_notes(marks, t)
        items += [tuple(n) for n in notes]
        tracks.append((header or b'', sorted(items, key=repr)))
    return tracks


def diff(a, b):
    if len(a) != len(b):
        return 'track counts %d and %d' % (len(a), len(b))
    for i, ((ha, ia), (hb, ib)) in enumerate(zip(a, b)):
        if ha != hb:
            return 'track %d: names %r and %r' % (i + 1, ha, hb)
        if ia != ib:
            extra = [x for x in ia if x not in ib][:3]
            missing = [x for x in ib if x not in ia][:3]
            return 'track %d: only in Klangora %s, only in mido %s' % (i + 1, extra, missing)
    return None


def main():
    cli, fixtures, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    failures = []
    checked = [0, 0]
    for path in sorted(glob.glob(os.path.join(fixtures, '*.mid'))):
        name = os.path.basename(path)
        # 1. written by Klangora, read by mido.
        out = os.path.join(work, 'k_' + name)
        if subprocess.run([cli, 'save', path, out], capture_output=True).returncode == 0:
            k, m = klangora_items(cli, out), mido_items(out)
            if m is None:
                failures.append('%s: mido cannot read the file Klangora wrote' % name)
            elif diff(k, m):
                failures.append('%s (Klangora wrote, mido read): %s' % (name, diff(k, m)))
            checked[0] += 1
        # 2. written by mido, read by Klangora.
        try:
            mf = mido.MidiFile(path, clip=True)
            out = os.path.join(work, 'm_' + name)
            mf.save(out)
        except Exception:
            continue
        m, k = mido_items(out), klangora_items(cli, out)
        if k is None:
            failures.append('%s: Klangora cannot read the file mido wrote' % name)
        elif diff(k, m):
            failures.append('%s (mido wrote, Klangora read): %s' % (name, diff(k, m)))
        checked[1] += 1
    print('checked %d Klangora-written and %d mido-written files' % tuple(checked))
    for f in failures:
        print(f)
    return 1 if failures or min(checked) < 40 else 0


sys.exit(main())
