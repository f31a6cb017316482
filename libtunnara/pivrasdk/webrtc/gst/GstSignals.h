#pragma once

// GLib side of the engine: webrtcbin headers and the bridged signal connection.

#include <memory>

#include <gst/gst.h>
#define GST_USE_UNSTABLE_API
#include <gst/webrtc/webrtc.h>

namespace pivrartc::gst {

// Connects a handler whose data is a shared reference to the bridge; GLib frees it with the
// closure, which outlives every call in progress, so a handler never sees a freed bridge.
template <class Bridge>
unsigned long ConnectBridged(gpointer instance, const char* signal, GCallback callback,
                             const std::shared_ptr<Bridge>& bridge) {
    auto* data = new std::shared_ptr<Bridge>(bridge);
    return g_signal_connect_data(
        instance, signal, callback, data,
        [](gpointer pointer, GClosure*) { delete static_cast<std::shared_ptr<Bridge>*>(pointer); },
        static_cast<GConnectFlags>(0));
}

template <class Bridge>
Bridge& BridgeOf(void* data) {
    return **static_cast<std::shared_ptr<Bridge>*>(data);
}

} // namespace pivrartc::gst
