#include "LkSession.h"

#include "LinkoraSdkClient.h"

#include <iostream>

namespace tavosip {

LkSession::_CommonObj::_CommonObj(LinkoraSdkClient& c) : client(c) {}

LkSession::_CommonObj::~_CommonObj() {
    close();
}

void LkSession::_CommonObj::open(const std::string& uid) {
    sid = client.openSession(uid);
}

void LkSession::_CommonObj::close() {
    const int s = sid.exchange(-1);
    if (s >= 0) {
        client.closeSession(s);
    }
}

bool LkSession::_CommonObj::isP2p() {
    const int s = sid.load();
    return s >= 0 && client.connectionType(s) == 1;
}

void LkSession::_CommonObj::reset() {
    sid = -1;
    peerSid = -1;
    refCount = 0;
}

void LkSession::_CommonObj::reset(const std::string& uid) {
    reset();
    open(uid);
}

LkSession::LkSession(LinkoraSdkClient& client) : m_obj(new _CommonObj(client)), m_client(&client) {
    m_obj->refCount = 1;
}

LkSession::LkSession(LinkoraSdkClient& client, const std::string& uid) : m_client(&client) {
    const int s = client.openSession(uid);
    m_obj = new _CommonObj(client);
    m_obj->sid = s;
    m_obj->refCount = 1;
}

LkSession::LkSession(const LkSession& other) : m_obj(other.m_obj), m_client(other.m_client) {
    if (m_obj) {
        ++m_obj->refCount;
    }
}

LkSession& LkSession::operator=(const LkSession& other) {
    if (m_obj == other.m_obj) {
        return *this;
    }
    dec();
    m_obj = other.m_obj;
    m_client = other.m_client;
    if (m_obj) {
        ++m_obj->refCount;
    }
    return *this;
}

LkSession::~LkSession() {
    dec();
}

void LkSession::dec() {
    if (m_obj && --m_obj->refCount == 0) {
        delete m_obj;
    }
    m_obj = nullptr;
}

void LkSession::open(const std::string& uid) {
    if (!m_obj) {
        m_obj = new _CommonObj(*m_client);
        m_obj->refCount = 1;
    }
    if (m_obj->sid < 0) {
        m_obj->open(uid);
    }
}

void LkSession::close() {
    if (!m_obj) {
        std::cerr << "close() call after m_obj being deleted" << std::endl;
        return;
    }
    m_obj->close();
}

bool LkSession::isP2p() const {
    return m_obj && m_obj->isP2p();
}

bool LkSession::isRelay() const {
    if (!m_obj) {
        return false;
    }
    const int s = m_obj->sid.load();
    return s >= 0 && m_obj->client.connectionType(s) == 2;
}

LkSession::operator bool() const {
    return sid() >= 0;
}

} // namespace tavosip
