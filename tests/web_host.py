"""The built page served as a static host serves it, on a free port of
127.0.0.1: text and WebAssembly gzip-encoded for a browser that accepts
it, every other file as it is. It counts the bytes it puts on the wire,
and can hold chosen files back until told to let them go, so that a test
sees the page while its downloads are on their way."""
import functools
import gzip
import http.server
import os
import threading

# What hosts compress: the formats that are text, and WebAssembly. The
# pictures are compressed already.
COMPRESSED_TYPES = ("text/", "application/javascript", "application/json", "application/manifest+json",
                    "application/wasm", "image/svg+xml")


class Host:
    def __init__(self, folder):
        self.sent = 0  # bytes of files on the wire, after compression
        self.files = []  # each file sent: its address and those bytes
        self.held = set()  # names of files that wait until released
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
                # The page is built anew with every change: no copy is kept.
                self.send_header("Cache-Control", "no-cache")
                super().end_headers()

            def do_GET(self):
                path = self.translate_path(self.path)
                if os.path.isdir(path):
                    path = os.path.join(path, "index.html")
                if os.path.basename(path) in host.held:
                    host.released.wait()
                kind = self.guess_type(path)
                accepts = "gzip" in self.headers.get("Accept-Encoding", "")
                if not os.path.isfile(path) or not accepts or not kind.startswith(COMPRESSED_TYPES):
                    return self.plain()
                with open(path, "rb") as f:
                    body = gzip.compress(f.read(), compresslevel=9, mtime=0)
                self.send_response(200)
                self.send_header("Content-Type", kind)
                self.send_header("Content-Encoding", "gzip")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)
                with counting:
                    host.sent += len(body)
                    host.files.append((self.path, len(body)))

            def plain(self):
                source = self.send_head()
                if source:
                    try:
                        with counting:
                            size = os.fstat(source.fileno()).st_size
                            host.sent += size
                            host.files.append((self.path, size))
                        self.copyfile(source, self.wfile)
                    finally:
                        source.close()

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=folder))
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
