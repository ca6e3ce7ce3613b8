#!/usr/bin/env python3
"""Writes seed inputs for fuzz_store_loader into the folder given: stores as the game leaves
them (closed, or killed with commits in the log), packed as the target reads them."""
import os
import shutil
import sqlite3
import struct
import sys
import tempfile


def row_sum(key, typ, value):
    """The store's row checksum (FNV-1a over each value's storage class and bytes)."""
    h = 14695981039346656037
    def mix(b):
        nonlocal h
        for x in b:
            h = ((h ^ x) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    for v in (key, typ, value):
        if isinstance(v, int):
            mix(struct.pack('<i', 1)); mix(struct.pack('<q', v))
        elif isinstance(v, float):
            mix(struct.pack('<i', 2)); mix(struct.pack('<d', v))
        else:
            b = v.encode()
            mix(struct.pack('<i', 3)); mix(struct.pack('<i', len(b))); mix(b)
    return struct.unpack('<q', struct.pack('<Q', h))[0]


def store(folder, rows, keep_log):
    path = os.path.join(folder, 'prefs.sqlite3')
    db = sqlite3.connect(path, isolation_level=None)
    db.execute('PRAGMA page_size=1024')
    db.execute('PRAGMA journal_mode=WAL')
    db.execute('PRAGMA wal_autocheckpoint=0')
    db.execute('CREATE TABLE prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value, sum INTEGER)')
    db.execute('PRAGMA user_version=1')
    for key, typ, value in rows:
        db.execute('INSERT OR REPLACE INTO prefs VALUES (?, ?, ?, ?)', (key, typ, value, row_sum(key, typ, value)))
    if not keep_log:
        db.execute('PRAGMA wal_checkpoint(TRUNCATE)')
    main = open(path, 'rb').read()
    log = open(path + '-wal', 'rb').read() if os.path.exists(path + '-wal') else b''
    db.close()
    return struct.pack('<I', len(main)) + main + log


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    rows = [('coin', 0, 29772), ('firstPlay', 0, 1), ('stageList', 2, '1,1,0,9,9,9,9,9,9,9,9,9'),
            ('playingSp', 1, 0.5), ('nickName', 2, 'batter')]
    rows += [('key%d' % i, 2, 'value %d' % i + '.' * 30) for i in range(30)]
    for name, keep in (('closed', False), ('killed', True)):
        tmp = tempfile.mkdtemp()
        try:
            with open(os.path.join(out, name), 'wb') as f:
                f.write(store(tmp, rows, keep))
        finally:
            shutil.rmtree(tmp)


if __name__ == '__main__':
    main()
