"""The built page served as a static host serves it, on a free port of
127.0.0.1 (or the one asked for): text and WebAssembly gzip-encoded for a
browser that accepts it, every other file as it is. `python3 -m
http.server` compresses nothing, which makes a page look as a slower host
would serve it. It counts the bytes it puts on the wire, and can hold
chosen files back until told to let them go, so that a test sees the page
while its downloads are on their way, and answer chosen files as not
found, as a host without them would. The tests and the benchmarks both
serve the page with it.

    tests/web/web_host.py [FOLDER] [PORT]    serves FOLDER until Ctrl+C
"""
import functools
import gzip
import http.server
import os
import sys
import threading

# What hosts compress: the formats that are text, and WebAssembly. The
# pictures are compressed already.
COMPRESSED_TYPES = ("text/", "application/javascript", "application/json", "application/manifest+json",
                    "application/wasm", "image/svg+xml")


class Host:
    def __init__(self, folder, port=0):
        self.sent = 0  # bytes of files on the wire, after compression
        self.files = []  # each file sent: its address and those bytes
        self.held = set()  # names of files that wait until released
        self.kept_for = {}  # names of files the browser may keep, and for how many seconds
        self.missing = set()  # names of files answered as not found, though they are there
        self.released = threading.Event()
        self.released.set()
        counting = threading.Lock()
        host = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                              ".webp": "image/webp"}

            def log_message(self, *args):
                pass

            def end_headers(self):
                # The page is built anew with every change: no copy is kept,
                # unless the test has a host that says otherwise.
                seconds = host.kept_for.get(os.path.basename(self.path.split("?")[0]))
                self.send_header("Cache-Control", f"max-age={seconds}" if seconds else "no-cache")
                super().end_headers()

            def do_GET(self):
                self.answer(with_body=True)

            def do_HEAD(self):
                self.answer(with_body=False)

            def answer(self, with_body):
                path = self.translate_path(self.path)
                if os.path.isdir(path):
                    path = os.path.join(path, "index.html")
                if os.path.basename(path) in host.held:
                    host.released.wait()
                if os.path.basename(path) in host.missing:
                    return self.send_error(404)
                kind = self.guess_type(path)
                accepts = "gzip" in self.headers.get("Accept-Encoding", "")
                if not os.path.isfile(path) or not accepts or not kind.startswith(COMPRESSED_TYPES):
                    return self.plain(with_body)
                with open(path, "rb") as f:
                    body = gzip.compress(f.read(), compresslevel=9, mtime=0)
                self.send_response(200)
                self.send_header("Content-Type", kind)
                self.send_header("Content-Encoding", "gzip")
                self.send_header("Content-Length", str(len(body)))
                self.send_header("Vary", "Accept-Encoding")
                self.end_headers()
                if with_body:
                    self.wfile.write(body)
                    self.count(len(body))

            def plain(self, with_body):
                source = self.send_head()
                if source:
                    try:
                        if with_body:
                            self.count(os.fstat(source.fileno()).st_size)
                            self.copyfile(source, self.wfile)
                    finally:
                        source.close()

            def count(self, size):
                with counting:
                    host.sent += size
                    host.files.append((self.path, size))

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=folder))
        self.url = f"http://127.0.0.1:{self.httpd.server_port}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def hold(self, *names):
        self.held = set(names)
        self.released.clear()

    def release(self):
        self.released.set()

    def stop(self):
        self.released.set()
        self.httpd.shutdown()
        self.httpd.server_close()


if __name__ == "__main__":
    host = Host(sys.argv[1] if len(sys.argv) > 1 else "build-web", int(sys.argv[2]) if len(sys.argv) > 2 else 8080)
    print(f"serving on {host.url} (Ctrl+C stops it)", flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        host.stop()
