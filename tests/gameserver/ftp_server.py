"""A real FTP server on a free loopback port: ftp_server.py FOLDER [drop|stall]. It prints the port, and ends with its
parent.

It serves FOLDER/files to "pellory", and offers TLS with the certificate that it writes to FOLDER/server.pem. With
"drop" it loses the connection of every upload after its first bytes, as a failing network would; with "stall" it
stops reading there, so that the client can be ended halfway.
"""
import logging
import os
import socket
import struct
import subprocess
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

folder = sys.argv[1]
cut = sys.argv[2] if len(sys.argv) > 2 else ""
certificate, key = f"{folder}/server.pem", f"{folder}/server.key"
os.mkdir(f"{folder}/files")
subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                "-subj", "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1", "-out", certificate, "-keyout", key],
               check=True, capture_output=True)
logging.basicConfig(filename=f"{folder}/server.log", level=logging.DEBUG)


class DataHandler(TLS_DTPHandler):
    def readable(self):
        # curl starts the handshake before it names its transfer, which the library would take for a hang-up.
        return self._ssl_accepting or super().readable()


class CuttingDataHandler(DataHandler):
    # Far less than a player record.
    ac_in_buffer_size = 256

    def handle_read_event(self):
        super().handle_read_event()
        if not self.receive or self._closed or self.tot_bytes_received == 0:
            return
        if cut == "stall":
            self.del_channel()
            return
        # A reset, as a broken line gives, and not the end of the file that a plain close would mean.
        self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        self._resp = ("426 Connection lost; transfer aborted.", logging.info)
        self.close()


class Handler(TLS_FTPHandler):
    dtp_handler = CuttingDataHandler if cut else DataHandler
    authorizer = DummyAuthorizer()
    authorizer.add_user("pellory", "for-this-test", f"{folder}/files", perm="elradfmw")
    auth_failed_timeout = 0
    certfile, keyfile = certificate, key


server = FTPServer(("127.0.0.1", 0), Handler)
print(server.address[1], flush=True)
parent = os.getppid()
server.ioloop.call_every(0.2, lambda: os.getppid() == parent or os._exit(0))
server.serve_forever(timeout=0.2)
