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

// The honest clients' addresses, one for each number in 127.0.0.0/16, as each user has one of their own;
// 0 is 127.0.0.1.
std::string honestAddress(int number);

// A connected socket from the source address, or -1.
int connectFrom(const std::string& source, int port);

bool sendAll(int socket, std::string_view bytes);

// A reply as it came, or no reply when it was cut short.
Answer parseReply(const std::string& reply);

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

// From then on the app's clients, that is the honest ones whose replies the goals time, speak TLS to the
// proxy's port for it, trusting the certificate in the file, as the app does.
void speakTlsTo(int port, const std::string& certificateFile);

// As ask and upload, but as the app asks: over TLS once speakTlsTo has been called.
Answer askAsApp(const std::string& source, int port, const std::vector<std::string_view>& parts);
Answer uploadAsApp(const std::string& source, int port, std::string_view path, std::string_view fileName,
                   std::string_view content);

} // namespace vellinor::trial
