#!/usr/bin/python3
"""Starts a Wayland client and reports how long it took until its first
window showed (the first surface commit with a buffer attached, read from
the protocol log that WAYLAND_DEBUG=1 writes), and its peak resident memory
a moment later:

    wayland_time_to_map.py PROGRAM [ARGS...]   ->   "<milliseconds> <peak kB>"
"""
import os
import subprocess
import sys
import time


def peak_kilobytes(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return -1


def main():
    env = dict(os.environ, WAYLAND_DEBUG="1", QT_QPA_PLATFORM="wayland")
    start = time.monotonic()
    program = subprocess.Popen(sys.argv[1:], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    attached = False
    shown = None
    for line in program.stderr:
        if ".attach(wl_buffer" in line:
            attached = True
        elif attached and ".commit()" in line:
            shown = time.monotonic()
            break
    if shown is None:
        sys.exit(f"wayland_time_to_map: {sys.argv[1]} showed no window")
    time.sleep(0.2)
    kilobytes = peak_kilobytes(program.pid)
    program.kill()
    program.communicate()
    print(f"{(shown - start) * 1000:.1f} {kilobytes}")


if __name__ == "__main__":
    main()
