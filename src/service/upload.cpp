#include "service/upload.h"

#include "service/httpStatus.h"

#include <QJsonDocument>

namespace vellinor {
namespace {

// The parts of a body as they stream in; only the file is kept.
struct Body {
    std::string fileName;
    std::string file;
    int fileCount = 0;
    size_t size = 0;
    bool isInFile = false;
    bool isWhole = false;

    bool beginPart(const httplib::MultipartFormData& part)
    {
        isInFile = part.name == "myfile";
        if (isInFile) {
            fileName = part.filename;
            ++fileCount;
        }
        return true;
    }

    bool add(const char* bytes, size_t count)
    {
        if (isInFile && file.size() <= largestUploadedFile)
            file.append(bytes, count);
        size += count;
        return size <= largestRequestBody;
    }
};

Body receiveBody(const httplib::Request& request, const httplib::ContentReader& readBody)
{
    Body body;
    const auto beginPart = [&](const auto& part) { return body.beginPart(part); };
    const auto add = [&](const char* bytes, size_t count) { return body.add(bytes, count); };
    body.isWhole = request.is_multipart_form_data() ? readBody(beginPart, add) : readBody(add);
    return body;
}

bool isTooLarge(const httplib::Request& request, const Body& body)
{
    return body.file.size() > largestUploadedFile || body.size > largestRequestBody ||
           request.get_header_value<uint64_t>("Content-Length") > largestRequestBody;
}

bool holdsOneJsonFile(const Body& body)
{
    static const std::regex fileName(fileNamePattern);
    const auto bytes = QByteArray::fromRawData(body.file.data(), std::ssize(body.file));
    return body.isWhole && body.fileCount == 1 && std::regex_match(body.fileName, fileName) &&
           !QJsonDocument::fromJson(bytes).isNull();
}

} // namespace

Upload receiveUpload(const httplib::Request& request, const httplib::ContentReader& readBody,
                     const std::string& customerHeader)
{
    Body body = receiveBody(request, readBody);
    if (request.get_header_value("Customer-Header") != customerHeader)
        return {.refusal = httpStatus::forbidden};
    if (isTooLarge(request, body))
        return {.refusal = httpStatus::contentTooLarge};
    if (!holdsOneJsonFile(body))
        return {.refusal = httpStatus::badRequest};
    return {.name = std::move(body.fileName), .content = std::move(body.file)};
}

} // namespace vellinor
