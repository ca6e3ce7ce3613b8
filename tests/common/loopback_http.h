/*
 * Blocking socket helpers for tests that speak HTTP over the loopback address, as either side of a
 * connection. Listen and Connect return raw descriptors that the caller must close, and
 * ReadMessage and Send work on any connected one.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <string>

namespace test_http {

// A socket listening on 127.0.0.1 at a port the system picks (in `port`).
inline int Listen(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The address was zeroed, so its port is 0, which asks the system for a free one; getsockname
    // then overwrites the address with the port really bound.
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd, 16);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return fd;
}

// A connection to 127.0.0.1:port, or -1.
inline int Connect(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// One whole HTTP message (its head and a Content-Length body); empty when the peer closed first.
inline std::string ReadMessage(int fd) {
    std::string m;
    char buf[4096];
    size_t want = std::string::npos;
    for (;;) {
        const size_t head = m.find("\r\n\r\n");
        if (head != std::string::npos && want == std::string::npos) {
            // Set once, when the blank line ending the head has arrived: a 40-byte head with a
            // Content-Length of 5 wants 40 + 4 + 5 = 49 bytes. Without that header the message
            // ends at the blank line.
            want = head + 4;
            // Header names are case-insensitive, so the search runs on a lower-case copy and the
            // message itself stays as received.
            std::string lower = m.substr(0, head);
            for (char& ch : lower)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            const size_t cl = lower.find("content-length:");
            // 15 is the length of "content-length:"; stoul skips the space after it and stops at
            // the line's end.
            if (cl != std::string::npos) want += std::stoul(lower.substr(cl + 15));
        }
        if (want != std::string::npos && m.size() >= want) return m;
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return "";
        m.append(buf, static_cast<size_t>(n));
    }
}

inline void Send(int fd, const std::string& s) {
    // MSG_NOSIGNAL makes a write to a closed peer return an error instead of raising SIGPIPE,
    // which would end the test process.
    send(fd, s.data(), s.size(), MSG_NOSIGNAL);
}

}  // namespace test_http
