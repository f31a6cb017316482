#pragma once

// Free helpers of the tunnel library: sleeps and time values, string splitting and case
// conversion, plain socket helpers and the outgoing-address probe.

#include <sys/time.h>

#include <ctime>
#include <string>
#include <vector>

namespace tavoutil {

extern const std::string deviceid_localhost;
extern const std::string category_ip;
extern const std::string category_deviceinfo;

long getUptime();
void usleep(unsigned long us);
void msleep(int ms);
void sleep(int s);
int initTimevalue(int ms, timeval& tv);
void getElapsedTimespec(int s, timespec& ts);

void getTokens(const std::string& text, std::vector<std::string>& out, char sep);
void strToupper(std::string& text);
void strTolower(std::string& text);
std::string completeStringWithNull(const char* chunk, int len, std::string& pending);

int tcpConnect(const std::string& ip, int port, int sock);
int sockClose(int fd);
int sockWrite(int fd, const char* data, int len);
int sockRead(int fd, char* buf, int len);

// The address the probe socket is connected to (nothing is sent to it); a setting.
void setLocalIpProbeAddress(const std::string& ipv4);
std::string localIpProbeAddress();
bool getAvailableLocalIP(std::string& out);

} // namespace tavoutil
