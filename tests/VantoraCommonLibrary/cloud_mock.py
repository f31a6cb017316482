#!/usr/bin/python3
"""A small stand-in of the cloud REST service over HTTPS on loopback, for the tests.

It keeps users, tokens and devices in memory, answers the requests of the client,
writes every request it receives as one JSON line into the request log (before it
answers), and takes from the scenario file its initial state, the TURN answer and
scripted replies that take precedence over the normal behaviour.
"""
import argparse
import json
import ssl
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

API = "/v1.0"
USER = API + "/user-management/user"
TOKEN = API + "/oauth2/token"
DEVICE = API + "/device-management/user/device"
DEVICES = API + "/device-management/user/devices"
TURN = API + "/turn/token"


class Cloud:
    def __init__(self, scenario):
        self.lock = threading.Lock()
        self.users = dict(scenario.get("users", {}))
        self.devices = [dict(d) for d in scenario.get("devices", [])]
        self.page_size = int(scenario.get("pageSize", 100))
        self.turn = scenario.get("turn", {
            "stunAddress": "stun:stun.test:3478", "turnAddress": "turn:turn.test:3478",
            "turnUserName": "turn-user", "turnCredential": "turn-secret"})
        self.scripted = [dict(r) for r in scenario.get("scripted", [])]
        self.tokens = {}
        self.serial = 0

    def next_id(self, kind):
        self.serial += 1
        return "%s-%04d" % (kind, self.serial)

    def scripted_reply(self, method, path):
        for reply in self.scripted:
            if reply["method"] == method and reply["path"] == path and reply.get("times", 1) != 0:
                if reply.get("times", -1) > 0:
                    reply["times"] -= 1
                return reply
        return None

    def user_of(self, headers):
        value = headers.get("Authorization", "")
        if not value.startswith("Bearer "):
            return None
        return self.tokens.get(value[len("Bearer "):])

    def handle(self, method, path, query, headers, body):
        links = {"links": {"self": path}}
        if method == "POST" and path == USER:
            request = json.loads(body or "{}")
            name, password = request.get("wid", ""), request.get("password", "")
            if not name or not password or name in self.users:
                return 409, {"code": 409001, "message": "user exists or incomplete"}
            self.users[name] = password
            return 201, dict(links, data={"wid": name})
        if method == "POST" and path == TOKEN:
            form = urllib.parse.parse_qs(body, keep_blank_values=True)
            name = form.get("username", [""])[0]
            if form.get("grant_type", [""])[0] != "password" or not form.get("client_id", [""])[0]:
                return 400, {"code": 400001, "message": "bad grant"}
            if name not in self.users:
                return 404, {"code": 404001, "message": "no such user"}
            if self.users[name] != form.get("password", [""])[0]:
                return 401, {"code": 401001, "message": "wrong password"}
            token = self.next_id("access")
            self.tokens[token] = name
            return 200, {"access_token": token, "access_token_iothub": "iothub-" + token,
                         "refresh_token": "refresh-" + token, "token_type": "bearer",
                         "expires_in": 3600, "userId": "uid-" + name[:8], "jti": token,
                         "scope": "all", "sessionToken": "session-" + token}
        owner = self.user_of(headers)
        if owner is None:
            return 401, {"code": 401000, "message": "no token"}
        if method == "GET" and path == DEVICES:
            rid = query.get("rId", [""])[0].lower()
            page = int(query.get("pageNumber", ["1"])[0])
            mine = [d for d in self.devices
                    if d.get("owner", owner) == owner and (not rid or d["rId"].lower() == rid)]
            start = (page - 1) * self.page_size
            chunk = mine[start:start + self.page_size]
            more = start + self.page_size < len(mine)
            entries = [{k: v for k, v in d.items() if k != "owner"} for d in chunk]
            return 200, dict(links, data={"nextPageNumber": page + 1 if more else 0, "devices": entries})
        if method == "POST" and path == DEVICE:
            request = json.loads(body or "{}")
            rid = request.get("rId", "")
            for d in self.devices:
                if d["rId"].lower() == rid.lower() and d.get("owner", owner) == owner:
                    d["latestIssuedDeviceId"] = False
            device_id = self.next_id("device")
            self.devices.append({"deviceId": device_id, "firmware": "", "model": "", "maxChannels": 0,
                                 "rId": rid, "latestIssuedDeviceId": True, "owner": owner})
            return 201, dict(links, data={"deviceId": device_id})
        if method == "DELETE" and path == DEVICES:
            ids = set(json.loads(body or "{}").get("deviceIds", []))
            before = len(self.devices)
            self.devices = [d for d in self.devices if d["deviceId"] not in ids]
            return 200, dict(links, data={"deleted": before - len(self.devices)})
        if method == "POST" and path == TURN:
            return 200, dict(links, data=self.turn)
        return 404, {"code": 404000, "message": "no such resource"}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--scenario", required=True)
    args = parser.parse_args()

    with open(args.scenario) as f:
        cloud = Cloud(json.load(f))
    log = open(args.log, "a", buffering=1)
    log_lock = threading.Lock()
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)

    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def setup(self):
            # The handshake runs on the request's own thread, so that a client that never
            # completes one does not hold up the others.
            self.request = context.wrap_socket(self.request, server_side=True)
            super().setup()

        def log_message(self, *unused):
            pass

        def serve(self):
            length = int(self.headers.get("Content-Length", "0"))
            body = self.rfile.read(length).decode() if length else ""
            target = urllib.parse.urlsplit(self.path)
            entry = {"method": self.command, "target": self.path,
                     "headers": {k.lower(): v for k, v in self.headers.items()}, "body": body}
            with log_lock:
                log.write(json.dumps(entry) + "\n")
            with cloud.lock:
                reply = cloud.scripted_reply(self.command, target.path)
                if reply is None:
                    status, document = cloud.handle(self.command, target.path, urllib.parse.parse_qs(target.query),
                                                    self.headers, body)
                    text = json.dumps(document)
                else:
                    status = reply.get("status", 200)
                    text = reply.get("body", "")
                    if not isinstance(text, str):
                        text = json.dumps(text)
            if reply is not None and reply.get("stall"):
                time.sleep(3600)
            data = text.encode()
            self.send_response(status)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)
            self.close_connection = True

        do_GET = do_POST = do_DELETE = serve

    server = ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    server.daemon_threads = True
    # The port it listens on: the one asked for, or the one the kernel gave for 0.
    print("READY %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
