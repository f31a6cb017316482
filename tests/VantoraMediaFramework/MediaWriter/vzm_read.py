#!/usr/bin/python3
"""An independent reader of .vzm recordings, written from the byte layout alone.

Prints one JSON document describing the file: directory, info texts, password check,
records, key-frame index and timeline. With --password the password-check block and every
payload are decrypted by `openssl enc -d -aes-256-cbc`, key and IV derived here (hashlib);
with --extract FILE the video payloads are written one after another to FILE.
Exit status 2 when the layout is broken (the message says where).
"""
import argparse
import hashlib
import json
import struct
import subprocess
import sys

DIRECTORY_SIZE = 324
INFO_SIZE = 584
SALT_WORDS = (0x4E2A17C5, 0x9B03D86F)  # the cipher's salt: two 32-bit words, little-endian
ROUNDS = 5
MARKER = b"vantora recorded video export ok"


class Broken(Exception):
    pass


def text(field):
    end = field.find(b"\0")
    return (field if end < 0 else field[:end]).decode("utf-8", "replace")


def bytes_to_key(material):
    """OpenSSL's EVP_BytesToKey for AES-256-CBC with SHA-1."""
    salt = b"".join(struct.pack("<I", w) for w in SALT_WORDS)
    out, block = b"", b""
    while len(out) < 48:
        block = hashlib.sha1(block + material + salt).digest()
        for _ in range(ROUNDS - 1):
            block = hashlib.sha1(block).digest()
        out += block
    return out[:32], out[32:48]


def openssl_decrypt(data, key, iv):
    result = subprocess.run(
        ["openssl", "enc", "-d", "-aes-256-cbc", "-K", key.hex(), "-iv", iv.hex()],
        input=data, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if result.returncode != 0:
        return None
    return result.stdout


def key_material(password):
    raw = password.encode("utf-8")
    end = raw.find(b"\0")
    if end >= 0:
        raw = raw[:end]
    return raw[:32]


def read(path, password, extract):
    data = open(path, "rb").read()
    if len(data) < DIRECTORY_SIZE:
        raise Broken("shorter than the directory")
    (count,) = struct.unpack_from(">i", data, 0)
    if not 0 <= count <= 16:
        raise Broken("directory count %d" % count)
    sections = {}
    ids = []
    for i in range(count):
        sid, begin, end = struct.unpack_from(">iqq", data, 4 + 20 * i)
        if not 0 <= begin <= end <= len(data):
            raise Broken("section %d outside the file" % sid)
        sections[sid] = (begin, end)
        ids.append(sid)
    if any(b != 0 for b in data[4 + 20 * count:DIRECTORY_SIZE]):
        raise Broken("directory tail not zero")
    doc = {"size": len(data), "directory": [[s, sections[s][0], sections[s][1]] for s in ids]}

    if 1 in sections:
        b, e = sections[1]
        if e - b != INFO_SIZE:
            raise Broken("info section size %d" % (e - b))
        v = struct.unpack_from(">iiqqii", data, b + 552)
        doc["info"] = {"infoText1": text(data[b:b + 256]), "channelName": text(data[b + 256:b + 512]),
                       "channelNameBytes": data[b + 256:b + 512].split(b"\0")[0].hex(),
                       "infoText3": text(data[b + 512:b + 532]), "infoText4": text(data[b + 532:b + 552]),
                       "values": list(v)}

    key = iv = None
    if 6 in sections:
        b, e = sections[6]
        (length,) = struct.unpack_from(">i", data, b)
        if length < 0 or b + 4 + length != e:
            raise Broken("password block length %d" % length)
        doc["passwordBlockLength"] = length
        if password is not None:
            key, iv = bytes_to_key(key_material(password))
            plain = openssl_decrypt(data[b + 4:b + 4 + length], key, iv)
            doc["passwordAccepted"] = plain == MARKER
            if plain != MARKER:
                key = None

    records = []
    video_out = open(extract, "wb") if extract else None
    if 2 in sections:
        b, e = sections[2]
        pos = b
        while pos < e:
            if e - pos < 24:
                raise Broken("record header past the section at %d" % pos)
            marker, kind, t, s, p = struct.unpack_from(">BBqii", data, pos)
            if marker != 0:
                raise Broken("record marker %d at %d" % (marker, pos))
            if data[pos + 18:pos + 24] != b"\0" * 6:
                raise Broken("reserved bytes not zero at %d" % pos)
            rec = {"offset": pos, "kind": kind, "time": t, "S": s, "P": p}
            if kind == 1:
                ftype, codec, w, h = struct.unpack_from(">BBii", data, pos + 24)
                rec.update(frameType=ftype, codec=codec, width=w, height=h)
                head = 34
            elif kind == 2:
                codec, ch, sr, bps, br = struct.unpack_from(">BBiii", data, pos + 24)
                rec.update(codec=codec, channels=ch, sampleRate=sr, bitsPerSample=bps, bitRate=br)
                head = 38
            else:
                raise Broken("media kind %d at %d" % (kind, pos))
            payload = data[pos + head:pos + head + s]
            if len(payload) != s or pos + head + s > e:
                raise Broken("payload past the section at %d" % pos)
            if 6 in sections:
                if s % 16 != 0 or s != (p // 16 + 1) * 16:
                    raise Broken("stored length %d for plain %d at %d" % (s, p, pos))
                if key is not None:
                    payload = openssl_decrypt(payload, key, iv)
                    if payload is None or len(payload) != p:
                        raise Broken("payload does not decrypt at %d" % pos)
            elif s != p:
                raise Broken("plain file with S %d != P %d at %d" % (s, p, pos))
            rec["md5"] = hashlib.md5(payload).hexdigest() if (6 not in sections or key is not None) else None
            if video_out is not None and kind == 1:
                video_out.write(payload)
            records.append(rec)
            pos += head + s
    if video_out is not None:
        video_out.close()
    doc["records"] = records

    def pairs(sid):
        if sid not in sections:
            return None
        b, e = sections[sid]
        if (e - b) % 16:
            raise Broken("section %d size %d" % (sid, e - b))
        return [list(struct.unpack_from(">qq", data, o)) for o in range(b, e, 16)]

    doc["keyFrames"] = pairs(4)
    doc["timeline"] = pairs(5)
    if doc["keyFrames"] is not None:
        offsets = {r["offset"]: r for r in records}
        for t, off in doc["keyFrames"]:
            r = offsets.get(off)
            if r is None or r["kind"] != 1 or r["frameType"] != 1 or r["time"] != t:
                raise Broken("index entry (%d, %d) names no key frame" % (t, off))
    return doc


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("file")
    parser.add_argument("--password")
    parser.add_argument("--extract")
    args = parser.parse_args()
    try:
        doc = read(args.file, args.password, args.extract)
    except (Broken, struct.error) as e:
        print(json.dumps({"broken": str(e)}))
        return 2
    print(json.dumps(doc))
    return 0


if __name__ == "__main__":
    sys.exit(main())
