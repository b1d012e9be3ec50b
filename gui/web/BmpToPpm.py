"""Writes a 24-bit BMP file's pixels as a binary PPM, which the WebP
encoder reads and the BMP is not: the same pixels, top row first, red,
green and blue.
    BmpToPpm.py PICTURE.bmp OUT.ppm"""
import struct
import sys


def main(source, target):
    data = open(source, "rb").read()
    if data[:2] != b"BM":
        sys.exit(f"{source}: not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits, compression = struct.unpack_from("<HI", data, 28)
    if bits != 24 or compression != 0 or width <= 0 or height == 0:
        sys.exit(f"{source}: not an uncompressed 24-bit BMP")
    pitch = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(abs(height)):
        # Rows are stored bottom-up unless the height is negative.
        stored = abs(height) - 1 - y if height > 0 else y
        blue_green_red = data[offset + stored * pitch:offset + stored * pitch + width * 3]
        if len(blue_green_red) != width * 3:
            sys.exit(f"{source}: cut short")
        row = bytearray(width * 3)
        row[0::3], row[1::3], row[2::3] = blue_green_red[2::3], blue_green_red[1::3], blue_green_red[0::3]
        rows.append(bytes(row))
    with open(target, "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (width, abs(height)) + b"".join(rows))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: BmpToPpm.py PICTURE.bmp OUT.ppm")
    main(*sys.argv[1:])
