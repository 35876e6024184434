// Plain HTTP over loopback, from any address of 127.0.0.0/8, as the trials' clients speak it.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace vellinor::trial {

struct Answer {
    int status = 0; // 0: the connection failed or closed before a reply
    std::string body;
    double seconds = 0;
};

// An address of its own for each number, such as 127.1.0.5; 0 is 127.0.0.1.
std::string loopbackAddress(int number);

// A connected socket from the source address, or -1.
int connectFrom(const std::string& source, int port);

bool sendAll(int socket, std::string_view bytes);

// Reads to the end of the connection. Closes the socket.
Answer readAnswer(int socket);

// Sends the request on a new connection and waits for the reply; the parts are sent one after another.
Answer ask(const std::string& source, int port, const std::vector<std::string_view>& parts);

std::string getRequest(std::string_view path);

// The head and the tail of a one-file upload, to send around the content.
struct UploadFrame {
    std::string head;
    std::string tail;
};
UploadFrame uploadFrame(std::string_view path, std::string_view fileName, size_t contentSize);

Answer upload(const std::string& source, int port, std::string_view path, std::string_view fileName,
              std::string_view content);

} // namespace vellinor::trial
