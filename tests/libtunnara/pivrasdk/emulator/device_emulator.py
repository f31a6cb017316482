#!/usr/bin/python3
"""A device of the peer-to-peer signalling, built on aiortc and paho-mqtt.

It speaks the device side of the signalling over a TLS MQTT broker: it takes offers and
candidates on corvela/devices/<id>/subdevices/+/users/+/signaling, answers on
devices/<id>/subdevices/<id>/users/<user>/signaling, and echoes every message of every data
channel but "hello" back with the prefix "echo:". Once it is subscribed it listens on
--ready-port (loopback), so that a test can wait for it.

Modes: normal; --refuse CODE answers with that response code; --silent never answers;
--garbage answers without a body; --no-ice answers but hides its candidates and drops the
client's, so that connectivity never comes.
"""

import argparse
import asyncio
import json
import socket
import ssl
import sys

import aioice.ice
import paho.mqtt.client as mqtt
from aiortc import RTCConfiguration, RTCPeerConnection, RTCSessionDescription
from aiortc.sdp import candidate_from_sdp

# Loopback only: the host candidates are 127.0.0.1 and no STUN server is asked.
aioice.ice.get_host_addresses = lambda use_ipv4, use_ipv6: ["127.0.0.1"] if use_ipv4 else []


def log(*parts):
    print("emulator:", *parts, file=sys.stderr, flush=True)


class Device:
    def __init__(self, args, loop):
        self.args = args
        self.loop = loop
        self.peers = {}  # user id -> RTCPeerConnection
        self.early = {}  # user id -> candidates that came before the offer
        self.ready = asyncio.Event()
        client = mqtt.Client(client_id=args.id, clean_session=True)
        client.username_pw_set(args.id, args.password)
        context = ssl.create_default_context(cafile=args.ca)
        client.tls_set_context(context)
        client.on_connect = self.on_connect
        client.on_subscribe = lambda *a: loop.call_soon_threadsafe(self.ready.set)
        client.on_message = self.on_message
        self.mqtt = client

    def on_connect(self, client, userdata, flags, rc):
        log("connected", rc)
        client.subscribe("corvela/devices/%s/subdevices/+/users/+/signaling" % self.args.id, qos=0)

    def on_message(self, client, userdata, message):
        asyncio.run_coroutine_threadsafe(self.handle(message.topic, message.payload), self.loop)

    def publish(self, user, document):
        topic = "devices/%s/subdevices/%s/users/%s/signaling" % (self.args.id, self.args.id, user)
        self.mqtt.publish(topic, json.dumps(document), qos=0)

    async def handle(self, topic, payload):
        levels = topic.split("/")
        if len(levels) != 8:
            return
        user = levels[6]
        try:
            document = json.loads(payload)
        except ValueError:
            log("unreadable payload")
            return
        kind = document.get("type")
        body = document.get("message")
        if body is None:
            log("response", document)
            return
        if kind == "offer":
            await self.offer(user, document.get("tid", ""), body.get("sdp", ""))
        elif kind == "candidate":
            await self.candidate(user, body.get("candidate", {}))

    async def offer(self, user, tid, sdp):
        log("offer from", user)
        if self.args.silent:
            return
        if self.args.garbage:
            self.publish(user, {"command": "signaling", "type": "answer", "tid": tid})
            return
        if self.args.refuse:
            self.publish(user, {"command": "signaling", "type": "answer", "tid": tid, "version": "1.5",
                                "message": {"responseCode": self.args.refuse, "sdp": ""}})
            return
        old = self.peers.pop(user, None)
        if old is not None:
            await old.close()
        pc = RTCPeerConnection(RTCConfiguration(iceServers=[]))
        self.peers[user] = pc

        @pc.on("datachannel")
        def on_datachannel(channel):
            log("channel", channel.label)
            if channel.label == "hello":
                return

            @channel.on("message")
            def on_message(message):
                if isinstance(message, str):
                    channel.send("echo:" + message)
                else:
                    channel.send(b"echo:" + message)

        await pc.setRemoteDescription(RTCSessionDescription(sdp=sdp, type="offer"))
        answer = await pc.createAnswer()
        await pc.setLocalDescription(answer)
        text = pc.localDescription.sdp
        if self.args.no_ice:
            text = "".join(line + "\r\n" for line in text.splitlines()
                           if not line.startswith("a=candidate") and not line.startswith("a=end-of-candidates"))
        self.publish(user, {"command": "signaling", "type": "answer", "tid": tid, "version": "1.5",
                            "message": {"responseCode": 200, "sdp": text}})
        for early in self.early.pop(user, []):
            await self.candidate(user, early)

    async def candidate(self, user, body):
        if self.args.no_ice:
            return
        pc = self.peers.get(user)
        if pc is None or pc.remoteDescription is None:
            self.early.setdefault(user, []).append(body)
            return
        line = body.get("candidate", "")
        if line.startswith("a="):
            line = line[2:]
        if not line.startswith("candidate:"):
            return
        try:
            candidate = candidate_from_sdp(line.split(":", 1)[1])
        except (ValueError, IndexError):
            log("bad candidate", line)
            return
        if candidate.ip not in ("127.0.0.1", "::1"):
            return  # loopback only
        candidate.sdpMid = body.get("sdpMid")
        candidate.sdpMLineIndex = body.get("sdpMLineIndex")
        await pc.addIceCandidate(candidate)

    async def run(self):
        self.mqtt.connect("localhost", self.args.port, keepalive=30)
        self.mqtt.loop_start()
        await asyncio.wait_for(self.ready.wait(), 30)
        server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        server.bind(("127.0.0.1", self.args.ready_port))
        server.listen(4)
        log("ready")
        await asyncio.Event().wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--ca", required=True)
    parser.add_argument("--id", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--ready-port", type=int, required=True)
    parser.add_argument("--refuse", type=int, default=0)
    parser.add_argument("--silent", action="store_true")
    parser.add_argument("--garbage", action="store_true")
    parser.add_argument("--no-ice", action="store_true")
    args = parser.parse_args()
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    loop.run_until_complete(Device(args, loop).run())


if __name__ == "__main__":
    main()
