#pragma once

#include <omniORB4/CORBA.h>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A UDP socket bound to a free loopback port, held until destroyed.
class TUdpPort {
 public:
  TUdpPort() : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ADD_FAILURE() << "no free UDP port";
      return;
    }
    port_ = ntohs(address.sin_port);
  }
  ~TUdpPort() { Release(); }
  TUdpPort(const TUdpPort&) = delete;
  TUdpPort& operator=(const TUdpPort&) = delete;

  CORBA::Long port() const { return port_; }
  void Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
  CORBA::Long port_ = 0;
};
