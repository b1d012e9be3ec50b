"""A folder served as a static host serves it: over http on a free port of
127.0.0.1, its text and WebAssembly gzip-encoded wherever the request
allows it, counting the bytes of the bodies it sends (|sent|), as sent.
`python3 -m http.server` compresses nothing, which makes a page look as a
slower host would serve it.

    bench/web_host.py [FOLDER] [PORT]    serves FOLDER until Ctrl+C
"""
import functools
import gzip
import http.server
import os
import sys
import threading

# The types a host compresses: text, the manifest and WebAssembly.
# Pictures and the gzipped puzzle are compressed already.
COMPRESSED = ("text/", "application/javascript", "application/json", "application/manifest+json",
              "application/wasm", "image/svg+xml")


class Host:
    def __init__(self, folder, port=0):
        self.sent = 0
        counting = threading.Lock()
        host = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".webmanifest": "application/manifest+json", ".wasm": "application/wasm"}

            def log_message(self, *args):
                pass

            def do_GET(self):
                self.answer(with_body=True)

            def do_HEAD(self):
                self.answer(with_body=False)

            def answer(self, with_body):
                path = self.translate_path(self.path)
                if os.path.isdir(path):
                    path = os.path.join(path, "index.html")
                if not os.path.isfile(path):
                    self.send_error(404)
                    return
                with open(path, "rb") as f:
                    body = f.read()
                kind = self.guess_type(path)
                encoded = "gzip" in self.headers.get("Accept-Encoding", "") and kind.startswith(COMPRESSED)
                if encoded:
                    body = gzip.compress(body, 6)
                self.send_response(200)
                self.send_header("Content-Type", kind)
                self.send_header("Content-Length", str(len(body)))
                self.send_header("Vary", "Accept-Encoding")
                if encoded:
                    self.send_header("Content-Encoding", "gzip")
                self.end_headers()
                if with_body:
                    self.wfile.write(body)
                    with counting:
                        host.sent += len(body)

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=folder))
        self.url = f"http://127.0.0.1:{self.httpd.server_port}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


if __name__ == "__main__":
    host = Host(sys.argv[1] if len(sys.argv) > 1 else "build-web", int(sys.argv[2]) if len(sys.argv) > 2 else 8080)
    print(f"serving on {host.url} (Ctrl+C stops it)", flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        host.stop()
