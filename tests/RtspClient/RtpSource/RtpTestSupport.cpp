/*
 * Builds RTP packets byte by byte, collects the frames that a source or session delivers, and runs
 * external senders against a real loopback track. Frames reach a FrameCollector through the
 * handler it hands out, possibly on io threads, so its mutex guards the vector and its condition
 * variable wakes waiting tests. ReceiveFromFfmpeg only composes a command line; ReceiveFromPeer
 * does the session setup, the run, the wait and the teardown. FfmpegFrameHashes and Md5Hex yield
 * MD5 text by which received data can be compared with ffmpeg's own output.
 */
#include "RtpTestSupport.h"

#include "WaitUntil.h"

#include "PeerProcess.h"
#include "RtpSession.h"
#include "TestPaths.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <openssl/evp.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace Vantora::Test::Rtp {

Bytes MakeRtp(uint16_t sequence, uint32_t timestamp, bool marker, const Bytes& payload, const Bytes& extension,
              uint8_t payloadType, uint8_t padding) {
    Bytes p;
    // The top two bits hold RTP version 2, and the CSRC count stays 0. A packet with an extension
    // and padding starts with 0x80 | 0x10 | 0x20 = 0xB0.
    p.push_back(static_cast<uint8_t>(0x80 | (extension.empty() ? 0 : 0x10) | (padding ? 0x20 : 0)));
    p.push_back(static_cast<uint8_t>((marker ? 0x80 : 0) | (payloadType & 0x7F)));
    p.push_back(static_cast<uint8_t>(sequence >> 8));
    p.push_back(static_cast<uint8_t>(sequence));
    for (int s = 24; s >= 0; s -= 8) {
        p.push_back(static_cast<uint8_t>(timestamp >> s));
    }
    // The SSRC is fixed, so all packets built here appear to come from one sender.
    for (uint8_t b : {0x12, 0x34, 0x56, 0x78}) {
        p.push_back(b);
    }
    p.insert(p.end(), extension.begin(), extension.end());
    p.insert(p.end(), payload.begin(), payload.end());
    // The last padding byte holds the padding length, itself included: padding 4 appends 0, 0, 0,
    // 4.
    for (uint8_t i = 0; i < padding; ++i) {
        p.push_back(i + 1 == padding ? padding : 0);
    }
    return p;
}

// The length field counts 32-bit words and leaves out the 4-byte header: 12 data bytes give a
// length of 3 and 16 bytes in total. The division rounds down, hence the multiple-of-4 rule for
// data.
Bytes Extension(uint16_t id, const Bytes& data) {
    Bytes e = {static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id), static_cast<uint8_t>((data.size() / 4) >> 8),
               static_cast<uint8_t>(data.size() / 4)};
    e.insert(e.end(), data.begin(), data.end());
    return e;
}

Bytes ReplayExtension(uint16_t id, uint32_t ntpSeconds, uint32_t ntpFraction, uint8_t cSeq, int16_t minutes) {
    Bytes data;
    for (uint32_t word : {ntpSeconds, ntpFraction}) {
        for (int s = 24; s >= 0; s -= 8) {
            data.push_back(static_cast<uint8_t>(word >> s));
        }
    }
    data.push_back(0x80);
    data.push_back(cSeq);
    // Minutes go out in two's complement, high byte first: -60 becomes 0xFFC4, sent as FF C4.
    data.push_back(static_cast<uint8_t>(static_cast<uint16_t>(minutes) >> 8));
    data.push_back(static_cast<uint8_t>(static_cast<uint16_t>(minutes)));
    return Extension(id, data);
}

std::string Md5Hex(const uint8_t* data, size_t size) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data, size, digest, &length, EVP_md5(), nullptr);
    std::string hex;
    // Two hex digits and the terminating null. The digits are lowercase, as in framemd5 output, so
    // the strings compare directly.
    char buf[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", digest[i]);
        hex += buf;
    }
    return hex;
}

Rtsp::MediaSourceFrameHandler FrameCollector::Handler() {
    // The handler keeps a bare pointer to the collector, so the collector must outlive whatever
    // may still call it.
    return [this](const std::shared_ptr<Media::MediaSourceFrameBase>& frame) {
        std::lock_guard<std::mutex> lock(mutex);
        frames.push_back(frame);
        changed.notify_all();
    };
}

size_t FrameCollector::Count() {
    std::lock_guard<std::mutex> lock(mutex);
    return frames.size();
}

bool FrameCollector::WaitUntil(const Done& done, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex);
    // The predicate reads the live vector rather than a copy, so done must look only at its
    // argument: calling Count() or Frames() would lock the same non-recursive mutex again. Without
    // Test:: the name would resolve to this member.
    return Test::WaitUntil(changed, lock, [&] { return done(frames); }, timeout);
}

FrameCollector::Done AtLeast(size_t count) {
    return [count](const std::vector<std::shared_ptr<Media::MediaSourceFrameBase>>& frames) {
        return frames.size() >= count;
    };
}

// Returns frames.size() when no frame qualifies, so check the result before indexing. Times of 0,
// 40 and 1700000000000 give 2.
size_t FirstWallClockFrame(const std::vector<std::shared_ptr<Media::MediaSourceFrameBase>>& frames) {
    size_t i = 0;
    while (i < frames.size() && frames[i]->ptsMsec < 1577836800000LL) {
        ++i;
    }
    return i;
}

std::vector<std::shared_ptr<Media::MediaSourceFrameBase>> FrameCollector::Frames() {
    // The caller gets its own vector, which later deliveries don't change, but the frames in it
    // are shared.
    std::lock_guard<std::mutex> lock(mutex);
    return frames;
}

bool FrameCollector::WaitFor(size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex);
    return Test::WaitUntil(changed, lock, [&] { return frames.size() >= count; }, timeout);
}

int RunProgram(const std::vector<std::string>& argv, const std::string& logFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Must follow the open of stdout, since file actions run in order and stderr is to share that
    // log. Append mode keeps the output of earlier runs in the same file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> args;
    for (const auto& a : argv) {
        // These pointers borrow from argv, which outlives the spawn call; the null added below
        // ends the list.
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        return -1;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    // A program killed by a signal also gives -1, so callers can treat anything but 0 as failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> FfmpegFrameHashes(const std::vector<std::string>& inputArgs,
                                           const std::vector<std::string>& outputArgs, const std::string& workDir) {
    // Numbers the output files so that calls within one process don't overwrite each other's
    // hashes; -y replaces files left by an earlier run.
    static int counter = 0;
    const std::string out = workDir + "/hashes" + std::to_string(++counter) + ".txt";
    std::vector<std::string> argv = {"ffmpeg", "-hide_banner", "-loglevel", "error", "-y"};
    argv.insert(argv.end(), inputArgs.begin(), inputArgs.end());
    argv.insert(argv.end(), outputArgs.begin(), outputArgs.end());
    argv.insert(argv.end(), {"-f", "framemd5", out});
    std::vector<std::string> hashes;
    // A failed run returns an empty list, which looks the same as a run without frames; the reason
    // is in ffmpeg.log.
    if (RunProgram(argv, workDir + "/ffmpeg.log") != 0) {
        return hashes;
    }
    std::istringstream lines(ReadFile(out));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // stream, dts, pts, duration, size, hash[, side data]
        std::istringstream fields(line);
        std::string field;
        // Each pass overwrites field, so after six passes it holds the hash, and any side data
        // stays unread. The erase below drops the blank after the comma.
        for (int i = 0; i < 6 && std::getline(fields, field, ','); ++i) {
        }
        field.erase(0, field.find_first_not_of(' '));
        hashes.push_back(field);
    }
    return hashes;
}

// Payloads are joined without separators, and an existing file is replaced.
void WriteFrames(const std::string& path, const std::vector<std::shared_ptr<Media::MediaSourceFrameBase>>& frames) {
    std::ofstream out(path, std::ios::binary);
    for (const auto& frame : frames) {
        out.write(reinterpret_cast<const char*>(frame->data), static_cast<std::streamsize>(frame->dataSize));
    }
}

FfmpegRtpResult ReceiveFromFfmpeg(Rtsp::MediaStreamInfo info, Rtsp::RtspPlayControlType type,
                                  const std::vector<std::string>& ffmpegInputAndCodec, const FrameCollector::Done& done,
                                  const std::string& workDir) {
    return ReceiveFromPeer(
        std::move(info), type,
        [&](const TrackPorts& ports) {
            std::vector<std::string> argv = {"ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin"};
            argv.insert(argv.end(), ffmpegInputAndCodec.begin(), ffmpegInputAndCodec.end());
            // The output options must come after the caller's input and codec options, because
            // ffmpeg applies options to the next file named. The local ports make ffmpeg send from
            // the two ports the track was told to expect.
            argv.insert(argv.end(), {"-f", "rtp",
                                     "rtp://127.0.0.1:" + std::to_string(ports.rtp) + "?localrtpport=" +
                                         std::to_string(ports.senderRtp) + "&localrtcpport=" +
                                         std::to_string(ports.senderRtcp) + "&rtcpport=" + std::to_string(ports.rtcp) +
                                         "&pkt_size=1200"});
            return argv;
        },
        done, workDir);
}

FfmpegRtpResult ReceiveFromPeer(Rtsp::MediaStreamInfo info, Rtsp::RtspPlayControlType type,
                                const std::function<std::vector<std::string>(const TrackPorts&)>& makeArgv,
                                const FrameCollector::Done& done, const std::string& workDir) {
    FfmpegRtpResult result;
    boost::asio::io_context io;
    // Keeps run() from returning while no handler is pending yet. Two threads serve the context,
    // so frames may arrive while this thread is blocked in RunProgram.
    auto guard = boost::asio::make_work_guard(io);
    std::thread first([&] { io.run(); });
    std::thread second([&] { io.run(); });

    FrameCollector collector;
    auto track = std::make_shared<Rtsp::RtpSession>(io);
    track->Initialize("rtp://127.0.0.1/track1", type, info, collector.Handler());
    track->CreateUDPSocket(false, 0);
    // The track's own ports can be read only once its sockets exist; the other two are picked for
    // the sender.
    TrackPorts ports{track->RtpLocalPort(), track->RtcpLocalPort(), FreeLoopbackPort(true), FreeLoopbackPort(true)};
    track->SetupUDPSocket(false, false, "127.0.0.1", ports.rtp, ports.rtcp, ports.senderRtp, ports.senderRtcp);
    if (!track->CreateRtpSource(std::chrono::steady_clock::now())) {
        result.error = "no source for codec " + info.codecName;
    } else {
        track->StartPlaying();
        const std::vector<std::string> argv = makeArgv(ports);
        const std::string log = workDir + "/sender.log";
        const int status = RunProgram(argv, log);
        if (status != 0) {
            result.error = argv[0] + " failed: " + ReadFile(log);
        } else {
            // The last packets leave the reordering window with its next flush.
            result.ok = collector.WaitUntil(done, std::chrono::seconds(10));
            if (!result.ok) {
                result.error = "only " + std::to_string(collector.Count()) + " frames arrived";
            }
        }
    }
    // Reached on failure too, since the threads must be joined before io and the collector go
    // away. Frames are copied after the joins, when no handler can add more, so a timed-out run
    // still returns what arrived.
    track->Close();
    guard.reset();
    io.stop();
    first.join();
    second.join();
    result.frames = collector.Frames();
    return result;
}

} // namespace Vantora::Test::Rtp
