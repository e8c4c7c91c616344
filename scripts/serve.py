"""Serves a folder until interrupted, and prints where."""
import argparse
import contextlib
import socket
import sys
from functools import partial
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer


class Handler(SimpleHTTPRequestHandler):
    extensions_map = {".js": "text/javascript", ".wasm": "application/wasm", ".ogg": "audio/ogg"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")  # so that no browser mixes two builds
        super().end_headers()

    def handle(self):
        with contextlib.suppress(ConnectionError):  # the page was closed in the middle of a tune
            super().handle()

    def log_request(self, code="-", size="-"):
        pass


class Server(ThreadingHTTPServer):
    request_queue_size = 64  # the page asks for all its files at once


def lan_address():
    """The address that this machine would send from. Nothing is sent to find it."""
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        try:
            probe.connect(("192.0.2.1", 9))
            return probe.getsockname()[0]
        except OSError:
            return socket.gethostname()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder")
    parser.add_argument("port", type=int, help="0 for any that is free")
    parser.add_argument("--lan", action="store_true", help="serve the local network too")
    args = parser.parse_args()
    try:
        server = Server(("0.0.0.0" if args.lan else "127.0.0.1", args.port), partial(Handler, directory=args.folder))
    except OSError as error:
        sys.exit(f"cannot serve on port {args.port}: {error.strerror}")
    print(f"On this machine: http://127.0.0.1:{server.server_port}/", flush=True)
    if args.lan:
        print(f"On your phone:   http://{lan_address()}:{server.server_port}/", flush=True)
    with contextlib.suppress(KeyboardInterrupt):
        server.serve_forever()


main()
