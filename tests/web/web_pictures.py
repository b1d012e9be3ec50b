#!/usr/bin/python3
"""The puzzle's pictures as the page serves them, against the exact
pictures in assets/: at detail 1 the WebP is without loss, every pixel the
desktop's; the finer ones, compressed with loss, stay as near to their
drawing as the eye tells. The browser tests compare the screen with the
served pictures' decode; this test ties those pictures to the truth.

    web_pictures.py BUILD_WEB ASSETS
"""
import os
import sys

import numpy
from PIL import Image

sys.dont_write_bytecode = True  # no cache of the harness in the source tree
from web_harness import check  # noqa: E402
import web_harness  # noqa: E402

folder, assets = sys.argv[1:3]

# The bounds the finer pictures keep, measured at the quality the build
# asks for (cwebp -q 90 -sharp_yuv) and at 50:
# - PSNR over all three channels: 35.9 and 37.3 dB (at 50, 32.4 and 34.1);
# - PSNR of the worst channel, blue: 34.6 and 36.3 dB (at 50, 31.5 and 33.2);
# - the error that 99 in 100 channel values stay within: 15 and 12 (at 50,
#   24 and 19);
# - the largest error of any channel: 144 and 105 (at 50, 151 and 117). It
#   stands on the sharpest edges between saturated colours, where WebP
#   keeps colour at half the resolution; a few hundred pixels of a million
#   reach 60. It is bounded to catch a picture shifted or in the wrong
#   colour order, not to tell qualities apart.
PSNR = 35.0
CHANNEL_PSNR = 34.0
NEARLY_ALL = 99  # per cent of the channel values
NEARLY_ALL_WITHIN = 18
LARGEST = 160


def rgb(path):
    return numpy.asarray(Image.open(path).convert("RGB"), dtype=numpy.int64)


def psnr(error):
    mean = float((error.astype(numpy.float64) ** 2).mean())
    return float("inf") if mean == 0 else 10 * numpy.log10(255 ** 2 / mean)


for detail, exact in [(1, "puzzle.bmp"), (2, "puzzle-2.bmp"), (3, "puzzle-3.bmp")]:
    truth = rgb(os.path.join(assets, exact))
    served = rgb(os.path.join(folder, f"puzzle-{detail}.webp"))
    if not check(f"detail {detail}: the WebP is the picture's size", served.shape == truth.shape,
                 (served.shape, truth.shape)):
        continue
    error = served - truth
    if detail == 1:
        check("detail 1: the WebP is the desktop's picture, every pixel", not error.any(), int(abs(error).max()))
        continue
    whole = psnr(error)
    check(f"detail {detail}: PSNR at least {PSNR} dB", whole >= PSNR, round(whole, 2))
    worst = min(psnr(error[:, :, channel]) for channel in range(3))
    check(f"detail {detail}: each channel's PSNR at least {CHANNEL_PSNR} dB", worst >= CHANNEL_PSNR, round(worst, 2))
    nearly = float(numpy.percentile(abs(error), NEARLY_ALL))
    check(f"detail {detail}: {NEARLY_ALL} % of the channel values within {NEARLY_ALL_WITHIN}",
          nearly <= NEARLY_ALL_WITHIN, nearly)
    largest = int(abs(error).max())
    check(f"detail {detail}: no channel off by more than {LARGEST}", largest <= LARGEST, largest)
sys.exit(1 if web_harness.failures else 0)
