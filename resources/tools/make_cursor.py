#!/usr/bin/env python3
"""Draws cursor 101, the pointing hand, into cursors/hand101.png.

The hot spot is the fingertip at column 6, row 0. Only black, white and
transparent pixels are used, so the cursor stays monochrome.
Run from anywhere: python3 resources/tools/make_cursor.py
"""

import pathlib
import struct
import zlib

# '.' transparent, 'X' black outline, 'o' white fill; rows and columns beyond the drawing are transparent.
HAND = """
.....XXX
....XoooX
....XoooX
....XoooX
....XoooX
....XoooX
....XoooXXXX
....XoooXoooXXXX
....XoooXoooXoooXXXX
....XoooXoooXoooXoooX
.XX.XoooXoooXoooXoooX
XooXXoooXoooXoooXoooX
XoooXoooooooooooooooX
XoooXoooooooooooooooX
.XooooooooooooooooooX
.XooooooooooooooooooX
..XoooooooooooooooooX
..XooooooooooooooooX
...XoooooooooooooooX
...XooooooooooooooX
....XoooooooooooooX
....XoooooooooooooX
.....XooooooooooooX
.....XooooooooooooX
.....XXXXXXXXXXXXXX
"""

SIZE = 32
HOT_SPOT = (6, 0)
PALETTE = {'.': 0, 'X': 1, 'o': 2}


def rows():
    lines = HAND.strip('\n').split('\n')
    assert len(lines) <= SIZE and all(len(line) <= SIZE for line in lines)
    lines += [''] * (SIZE - len(lines))
    return [line.ljust(SIZE, '.') for line in lines]


def chunk(kind, data):
    body = kind + data
    return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)


def png(lines):
    # An 8-bit palette image: entry 0 fully transparent, 1 black, 2 white.
    header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 3, 0, 0, 0)
    palette = bytes([0, 0, 0, 0, 0, 0, 255, 255, 255])
    alpha = bytes([0, 255, 255])
    raw = b''.join(b'\x00' + bytes(PALETTE[c] for c in line) for line in lines)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'PLTE', palette)
            + chunk(b'tRNS', alpha) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def main():
    lines = rows()
    x, y = HOT_SPOT
    assert lines[y][x] == 'X', 'the fingertip must cover the hot spot'
    target = pathlib.Path(__file__).resolve().parent.parent / 'cursors' / 'hand101.png'
    target.write_bytes(png(lines))
    print(target)


if __name__ == '__main__':
    main()
