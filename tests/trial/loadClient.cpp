#include "trial/loadClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vellinor::trial {
namespace {

constexpr timeval patience{.tv_sec = 60};
constexpr auto boundary = "trialcut";

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

Answer parseReply(const std::string& reply)
{
    Answer answer;
    const size_t end = reply.find("\r\n\r\n");
    if (reply.starts_with("HTTP/1.") && reply.size() > 12 && end != std::string::npos) {
        answer.status = std::atoi(reply.c_str() + 9);
        answer.body = reply.substr(end + 4);
    }
    // A reply cut short, as a kill cuts it, is no reply.
    const size_t length = reply.find("\r\nContent-Length: ");
    if (length < end && std::strtoull(reply.c_str() + length + 18, nullptr, 10) != answer.body.size())
        return {};
    return answer;
}

std::string loopbackAddress(int number)
{
    if (number == 0)
        return "127.0.0.1";
    return "127.1." + std::to_string(number / 250) + '.' + std::to_string(number % 250 + 1);
}

std::string honestAddress(int number)
{
    return "127.0." + std::to_string(number / 250) + '.' + std::to_string(number % 250 + 1);
}

int connectFrom(const std::string& source, int port)
{
    const int yes = 1;
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, source.c_str(), &local.sin_addr);
    const sockaddr_in peer{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    setsockopt(connection, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    if (bind(connection, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        connect(connection, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
        close(connection);
        return -1;
    }
    return connection;
}

bool sendAll(int socket, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(sent);
    }
    return true;
}

Answer readAnswer(int socket)
{
    std::string reply;
    std::string buffer(1 << 16, '\0');
    for (ssize_t count; (count = recv(socket, buffer.data(), buffer.size(), 0)) > 0;)
        reply.append(buffer.data(), count);
    close(socket);
    return parseReply(reply);
}

Answer ask(const std::string& source, int port, const std::vector<std::string_view>& parts)
{
    const auto start = std::chrono::steady_clock::now();
    const int connection = connectFrom(source, port);
    if (connection < 0)
        return {.seconds = secondsSince(start)};
    for (const std::string_view part : parts) {
        if (!sendAll(connection, part))
            break;
    }
    Answer answer = readAnswer(connection);
    answer.seconds = secondsSince(start);
    return answer;
}

std::string getRequest(std::string_view path)
{
    return "GET " + std::string(path) + " HTTP/1.1\r\nHost: trial\r\nConnection: close\r\n\r\n";
}

UploadFrame uploadFrame(std::string_view path, std::string_view fileName, size_t contentSize)
{
    const std::string partHead = "--" + std::string(boundary) +
                                 "\r\nContent-Disposition: form-data; name=\"myfile\"; filename=\"" +
                                 std::string(fileName) + "\"\r\nContent-Type: application/json\r\n\r\n";
    const std::string tail = "\r\n--" + std::string(boundary) + "--\r\n";
    const size_t length = partHead.size() + contentSize + tail.size();
    return {.head = "POST " + std::string(path) + " HTTP/1.1\r\nHost: trial\r\nConnection: close\r\n" +
                    "Customer-Header: Vellinor\r\nContent-Type: multipart/form-data; boundary=" + boundary +
                    "\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n" + partHead,
            .tail = tail};
}

Answer upload(const std::string& source, int port, std::string_view path, std::string_view fileName,
              std::string_view content)
{
    const UploadFrame frame = uploadFrame(path, fileName, content.size());
    return ask(source, port, {frame.head, content, frame.tail});
}

} // namespace vellinor::trial
