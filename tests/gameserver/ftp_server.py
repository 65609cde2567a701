"""A real FTP server on a free loopback port: ftp_server.py FOLDER. It prints the port, and ends with its parent.

It serves FOLDER/files to "pellory", and offers TLS with the certificate that it writes to FOLDER/server.pem.
"""
import logging
import os
import subprocess
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

folder = sys.argv[1]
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


class Handler(TLS_FTPHandler):
    dtp_handler = DataHandler
    authorizer = DummyAuthorizer()
    authorizer.add_user("pellory", "for-this-test", f"{folder}/files", perm="elradfmw")
    auth_failed_timeout = 0
    certfile, keyfile = certificate, key


server = FTPServer(("127.0.0.1", 0), Handler)
print(server.address[1], flush=True)
parent = os.getppid()
server.ioloop.call_every(0.2, lambda: os.getppid() == parent or os._exit(0))
server.serve_forever(timeout=0.2)
