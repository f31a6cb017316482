#!/usr/bin/env bash
# Installs the Debian packages the project needs; runs apt-get only when something is missing.
set -euo pipefail

PACKAGES=(
  # toolchain
  cmake ninja-build g++ ccache pkg-config git
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev python3 libsqlite3-dev
  # service layer
  libboost-dev libssl-dev openssl libspdlog-dev libfmt-dev libtoml11-dev
  rapidjson-dev libpugixml-dev zlib1g-dev
  # Qt side
  qtbase5-dev libqt5sql5-sqlite qtdeclarative5-dev qtquickcontrols2-5-dev
  qtmultimedia5-dev libqt5svg5-dev
  qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls2
  qml-module-qtquick-layouts qml-module-qtmultimedia
  qtwebengine5-dev qml-module-qtwebengine qml-module-qttest qttools5-dev qttools5-dev-tools
  qml-module-qtquick-dialogs qml-module-qt-labs-platform qml-module-qtquick-controls
  qml-module-qt-labs-qmlmodels qml-module-qtgraphicaleffects qml-module-qtqml-models2
  qml-module-qt-labs-settings fonts-noto-core fonts-noto-cjk
  # real windows for the screen tests; a pointer on them for drags, a window manager for the
  # window controls, x11-utils to read back what the X server holds
  xvfb xauth libgl1-mesa-dri xdotool openbox x11-utils
  # a sound server with a null sink, where a tile's sound can be seen arriving, and Qt's
  # audio back-ends that reach it
  pulseaudio pulseaudio-utils libqt5multimedia5-plugins
  # Qt's own translations, for its dialogs in the chosen language
  qttranslations5-l10n
  # the desktop handlers the program opens the manual, log folder and links with
  xdg-utils
  # media
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev
  libavfilter-dev libavdevice-dev
  # tunnel library
  libjsoncpp-dev libpaho-mqtt-dev libpaho-mqttpp-dev
  libgstreamer1.0-dev libgstreamer-plugins-bad1.0-dev gstreamer1.0-plugins-bad gstreamer1.0-nice libnice-dev
  # real peers used by the tests
  sqlite3 ffmpeg mosquitto curl
  gstreamer1.0-tools gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad clang libclang-rt-14-dev
  apache2
  # RTSP test server (gst-rtsp-server), its codecs and TLS
  libgstrtspserver-1.0-dev gstreamer1.0-plugins-ugly gstreamer1.0-libav
  # peer connections: WebRTC on GStreamer, TURN and an independent peer for the tests
  coturn python3-aiortc python3-paho-mqtt gstreamer1.0-nice libnice-dev libgstreamer-plugins-bad1.0-dev libgstreamer1.0-dev
  socat
  # the format check of CI (git clang-format comes with it)
  clang-format
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get -o DPkg::Lock::Timeout=900 update -q
  $SUDO apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}"
fi
