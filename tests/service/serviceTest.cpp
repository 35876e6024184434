/*
 * Runs the service as a process of its own and checks what clients get over loopback, what its
 * database holds and what it logs. A test gets a fixture, and with it a service, of its own.
 * Ordinary requests go through the HTTP client library, while raw sockets carry those that must be
 * split, malformed, trickled or left unfinished. runSql opens the same database file beside the
 * service, to age rows or to plant triggers that make its inserts fail. Threads that share results
 * are joined before those results are read.
 */
#include "serviceTest.h"

#include <latch>

namespace vellinor {
namespace {

TEST_F(ServiceTest, FilesComeBackByteForByteAndALaterUploadReplacesThem)
{
    // Raw UTF-8, an escape, 1.50, odd blanks and a CRLF would not all survive parsing and writing
    // anew, so only the stored bytes themselves can match.
    const std::string content = "[ {\"Q\" :\"股骨\\u0041\", \"N\":1.50}\r\n]\n";
    for (const auto& [path, folder] :
         {std::pair(bankUploadPath, bankFolder), {backupUploadPath, backupFolder}}) {
        // In the second round the name is already stored as a bank, so a store common to both
        // would answer 200 here.
        EXPECT_EQ(get(folder + "a_B-1.json"), notFound) << "banks and backups are kept apart";
        EXPECT_EQ(upload(path, "a_B-1.json", "{}"), stored);
        EXPECT_EQ(upload(path, "a_B-1.json", content), stored);
        EXPECT_EQ(get(folder + "a_B-1.json"), Reply(200, content));
        // Asks for the whole file twice over as two ranges. The reply must be a plain 200 with the
        // content once, not a 206.
        EXPECT_EQ(replyOf(client().Get(folder + "a_B-1.json", {{"Range", "bytes=0-,0-"}})),
                  Reply(200, content));
    }
}

TEST_F(ServiceTest, AnUploadIsStoredWhereverItsBodyIsSplit)
{
    const std::string body = form(part("1.json", "[1,2]"));
    const std::string head = "POST " + bankUploadPath + " HTTP/1.1\r\nCustomer-Header: Vellinor\r\n" +
                             "Content-Type: " + formType +
                             "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    // Has its full size before any thread starts, so each sender writes to elements of its own and
    // needs no lock.
    std::vector<std::string> replies(body.size());
    std::vector<std::jthread> senders;
    for (size_t first = 0; first < 8; ++first) {
        senders.emplace_back([&, first] {
            // The eight threads share the splits by remainder: the one with first = 3 takes 3, 11,
            // 19 and so on. Every split from 0 to size - 1 is tried once while the pauses overlap.
            for (size_t split = first; split < body.size(); split += 8) {
                const int connection = connectAndSend(head + body.substr(0, split));
                std::this_thread::sleep_for(std::chrono::milliseconds(20)); // for the service to read it
                send(connection, body.data() + split, body.size() - split, MSG_NOSIGNAL);
                replies[split] = readToEnd(connection);
            }
        });
    }
    // Destroying the jthreads joins them, and only then may the replies be read.
    senders.clear();
    for (size_t split = 0; split < body.size(); ++split)
        EXPECT_THAT(replies[split], StartsWith("HTTP/1.1 200 ")) << "split after " << split;
    EXPECT_EQ(get(bankFolder + "1.json"), Reply(200, "[1,2]"));
}

TEST_F(ServiceTest, AnyJsonObjectOrArrayIsTaken)
{
    // The 1024 nested arrays are the deepest taken, as the next test has 1025 refused. The last
    // entry holds a four-byte character and an unescaped 0x7f, both of which JSON allows in a
    // string.
    const std::string contents[] = {
        "{}",
        " [ ] ",
        std::string(1024, '[') + std::string(1024, ']'),
        R"({"a": [0, -0.5E-3, 1e+5, 12, true, false, null, {"": "\u00e9\"\\\/\b\f\n\r\t"}], "a": {}})",
        "[\"股骨\xf0\x9f\x98\x80\x7f\"]\r\n\t",
    };
    for (const std::string& content : contents)
        EXPECT_EQ(upload(bankUploadPath, "1.json", content), stored) << content;
}

TEST_F(ServiceTest, ARefusedUploadLeavesTheStoredFile)
{
    // No body below carries this content, so the last check of the test would show any that got
    // through.
    ASSERT_EQ(upload(bankUploadPath, "1.json", "[1]"), stored);
    // The two files would make valid JSON if their contents were joined. The body cut short holds
    // a whole array but lacks the closing boundary, as it does not go through form().
    const std::pair<const char*, std::string> badBodies[] = {
        {"not JSON", form(part("1.json", "[2"))},
        {"not UTF-8", form(part("1.json", "[\"\xff\"]"))},
        {"too deep", form(part("1.json", std::string(100'000, '[')))},
        {"too deep but closed", form(part("1.json", std::string(1025, '[') + std::string(1025, ']')))},
        {"a lone number", form(part("1.json", "1"))},
        {"more after the end", form(part("1.json", "[2] [2]"))},
        {"a leading zero", form(part("1.json", "[02]"))},
        {"a bare key", form(part("1.json", "{a: 2}"))},
        {"a trailing comma", form(part("1.json", "[2,]"))},
        {"a line break in a string", form(part("1.json", "[\"a\nb\"]"))},
        {"an overlong encoding", form(part("1.json", "[\"\xc0\xaf\"]"))},
        {"an encoded surrogate", form(part("1.json", "[\"\xed\xa0\x80\"]"))},
        {"a cut encoding", form(part("1.json", "[\"\xe6\x96\"]"))},
        {"empty file", form(part("1.json", ""))},
        {"a path", form(part("../1.json", "[2]"))},
        {"another ending", form(part("1.json.php", "[2]"))},
        {"no name", form(part(".json", "[2]"))},
        {"another field", form(part("1.json", "[2]", "file"))},
        {"two files", form(part("1.json", "[2") + part("1.json", "]"))},
        {"cut short", part("1.json", "[2]" + std::string(100, ' '))},
        {"no form", "[2]"},
    };
    for (const auto& [fault, body] : badBodies)
        EXPECT_EQ(post(bankUploadPath, body), Reply(400, "Error")) << fault;
    // Here the header is right and the type is wrong, which gives 400. The next request has a
    // proper form but no header, which gives 403.
    EXPECT_EQ(
        replyOf(client().Post(bankUploadPath, {{"Customer-Header", "Vellinor"}}, "[2]", "application/json")),
        Reply(400, "Error"));
    EXPECT_EQ(replyOf(client().Post(bankUploadPath, form(part("1.json", "[2]")), formType)),
              Reply(403, "Error"));
    EXPECT_EQ(get(bankFolder + "1.json"), Reply(200, "[1]"));
}

TEST_F(ServiceTest, EightMebibytesIsTheLimitHoweverTheBodyIsSent)
{
    // The limit of 8,388,608 bytes counts the file and not the form around it, since this body is
    // longer than the limit and is still stored.
    EXPECT_EQ(upload(bankUploadPath, "1.json", jsonOfSize(limit)), stored);
    // A chunked body announces no length, so its size shows only as it is read.
    EXPECT_EQ(shareInChunks("1.json", jsonOfSize(limit)), stored);
    EXPECT_EQ(upload(bankUploadPath, "1.json", jsonOfSize(limit + 1)), Reply(413, "Error"));
    EXPECT_EQ(shareInChunks("1.json", jsonOfSize(limit + 1)), Reply(413, "Error"));
    // Comparing inside EXPECT_TRUE keeps a failure from printing eight mebibytes. The file is
    // still the one of exactly the limit, so neither refusal touched it.
    EXPECT_TRUE(get(bankFolder + "1.json") == Reply(200, jsonOfSize(limit)));
}

TEST_F(ServiceTest, AnEndlessBodyIsCutOff)
{
    size_t sent = 0;
    // The library calls this again and again with the count of bytes written so far. The first
    // chunk opens an array and the others add 64 KiB of blanks, so the content never turns into
    // bad JSON and only its size can end it.
    shareInChunks([&](size_t offset, httplib::DataSink& sink) {
        const std::string chunk = offset == 0 ? part("1.json", "[") : std::string(1 << 16, ' ');
        sent = offset;
        return sent < 16 * limit && sink.write(chunk.data(), chunk.size());
    });
    // Reaching 128 MiB would mean that the service read on. A smaller count means that a write
    // failed because the connection was closed.
    EXPECT_LT(sent, 16 * limit);
    EXPECT_EQ(get(bankFolder + "1.json"), notFound);
}

TEST_F(ServiceTest, NothingElseIsServed)
{
    ASSERT_EQ(upload(bankUploadPath, "1.json", "[]"), stored);
    for (const std::string& path :
         {std::string("/"), bankUploadPath, bankFolder, bankFolder + "../service.db", bankFolder + "1xjson",
          bankFolder + std::string(8000, 'a') + ".json"})
        EXPECT_EQ(get(path), notFound) << path;
    // The file exists, so it is the method that gets the 404 and not the name.
    EXPECT_EQ(replyOf(client().Delete(bankFolder + "1.json")), notFound);
    EXPECT_EQ(get(feedPath), Reply(200, "{}"));
}

TEST_F(ServiceTest, AnUploadThatCannotBeCommittedIsAnErrorAndItsNameIsNotLogged)
{
    // A trigger is part of the database's schema, so it also acts on the service's own connection,
    // and its message comes back as the SQLite error that the log must show.
    runSql("CREATE TRIGGER full BEFORE INSERT ON backups BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    EXPECT_EQ(upload(backupUploadPath, "K7M2XQ9ABC.json", "{}"), Reply(500, "Error"));
    EXPECT_TRUE(service.files().text("errors.txt").contains("disk full"));
    EXPECT_EQ(traces().find("K7M2XQ9ABC"), std::string::npos);
}

TEST_F(ServiceTest, ABackupLivesFor180DaysAndItsIdIsNeverKept)
{
    const std::string content = R"({"note":"private"})";
    ASSERT_EQ(upload(backupUploadPath, "K7M2XQ9ABC.json", content), stored);
    // Leaves the backup an hour of its 180 days. The restart that follows must not remove it.
    runSql("UPDATE backups SET uploaded = uploaded - 180 * 86400 + 3600");
    service.restart();
    EXPECT_EQ(get(backupFolder + "K7M2XQ9ABC.json"), Reply(200, content));
    // Finding the content here proves that traces() can see it, which gives its absence at the end
    // of the test a meaning.
    EXPECT_NE(traces().find(content), std::string::npos);
    EXPECT_EQ(traces().find("K7M2XQ9ABC"), std::string::npos);

    // With the 15,548,400 seconds from before, the age is now at least 15,552,001 seconds, one
    // more than 180 days. The backup must be refused at once, and the next restart must wipe its
    // bytes from the disk.
    runSql("UPDATE backups SET uploaded = uploaded - 3601");
    EXPECT_EQ(get(backupFolder + "K7M2XQ9ABC.json"), notFound);
    service.restart();
    EXPECT_EQ(traces().find(content), std::string::npos);
}

TEST_F(ServiceTest, AShareCodeOnRecordIsNotHandedOutAgain)
{
    const std::string code = get(codePath).second;
    service.restart();
    EXPECT_EQ(runSql(("SELECT count(*) FROM codes WHERE code = " + code).c_str()), "1");

    // Puts every code on record just as it is drawn, which is as if all had been handed out.
    runSql("CREATE TRIGGER taken BEFORE INSERT ON codes BEGIN INSERT INTO codes VALUES (NEW.code); END");
    // Every draw now looks taken, so the service has to give up with an error rather than draw
    // forever.
    EXPECT_EQ(get(codePath), Reply(500, "Error"));
}

TEST_F(ServiceTest, AShareCodeNeverUsedComesBackAfterADayAndOneUsedNever)
{
    const std::string unused = get(codePath).second;
    const std::string used = get(codePath).second;
    // Storing a bank under the code is what makes it a used one.
    ASSERT_EQ(upload(bankUploadPath, used + ".json", "[1]"), stored);
    runSql("INSERT INTO codes VALUES (12345678)");
    // Leaves the code in one table without a time in the other. Nothing tells whether it was ever
    // used, so the sweep has to keep it.
    runSql("DELETE FROM givenCodes WHERE code = 12345678"); // as a service that kept no time gave it
    service.stop();
    // Puts every code a minute past the day, the used one as well if it still has a row here, so
    // that age alone does not decide.
    runSql("UPDATE givenCodes SET given = given - 86400 - 60");
    service.restart(); // which sweeps at once
    const auto isOnRecord = [this](const std::string& code) {
        return runSql(("SELECT count(*) FROM codes WHERE code = " + code).c_str()) == "1";
    };
    EXPECT_FALSE(isOnRecord(unused));
    EXPECT_TRUE(isOnRecord(used));
    EXPECT_TRUE(isOnRecord("12345678"));
}

TEST_F(ServiceTest, SixtyFourClientsAtOnceAreAllServed)
{
    std::vector<std::string> codes(64);
    // Holds each thread until all 64 have arrived, so that their first requests start together.
    std::latch gate(std::ssize(codes));
    std::vector<std::jthread> clients;
    for (std::string& code : codes) {
        // The capture refers to the element of codes and not to the loop's own variable, so it
        // stays valid after the turn ends. The vector must not grow meanwhile.
        clients.emplace_back([&] {
            gate.arrive_and_wait();
            code = get(codePath).second;
            EXPECT_THAT(code, MatchesRegex("[1-9][0-9]{7}"));
            EXPECT_EQ(upload(bankUploadPath, code + ".json", '[' + code + ']'), stored);
            EXPECT_EQ(get(bankFolder + code + ".json"), Reply(200, '[' + code + ']'));
        });
    }
    clients.clear();
    // The set drops duplicates, so equal sizes mean that no two clients got the same code.
    EXPECT_EQ(std::set(codes.begin(), codes.end()).size(), codes.size());
}

TEST_F(ServiceTest, AKillLosesNoAcknowledgedUpload)
{
    const auto name = [](int number) { return std::to_string(number) + ".json"; };
    const std::string content = jsonOfSize(50'000);
    std::latch underWay(1);
    int acknowledged = 0;
    std::jthread uploader([&] {
        // Ends at the first reply other than stored, which the stop below brings about. The names
        // 0 to acknowledged - 1 are then just those that the service confirmed.
        while (upload(backupUploadPath, name(acknowledged), content) == stored) {
            // Exactly one of the two count_down calls may run, as a latch must not be counted
            // below zero.
            if (++acknowledged == 20)
                underWay.count_down();
        }
        // Lets the main thread go on if uploads fail early. Otherwise it would wait forever
        // instead of failing at the ASSERT_GE.
        if (acknowledged < 20)
            underWay.count_down();
    });
    underWay.wait();
    // The uploader is still sending, so the stop can fall at any point of an upload.
    service.stop();
    // The count is a plain int, so it may be read only once its thread has ended.
    uploader.join();

    service.restart();
    ASSERT_GE(acknowledged, 20);
    // The upload under way at the stop is left out, since it may or may not have been stored.
    for (int number = 0; number < acknowledged; ++number)
        EXPECT_TRUE(get(backupFolder + name(number)) == Reply(200, content)) << number;
}

TEST_F(ServiceTest, SilentClientsAreTimedOutAndHoldNobodyUp)
{
    const std::string halfAnUpload = "POST " + bankUploadPath + " HTTP/1.1\r\nContent-Length: 99\r\n\r\n[";
    const int connections[] = {connectAndSend(""), connectAndSend("GET /ap"), connectAndSend(halfAnUpload)};
    // Must be answered while the three silent connections are still open.
    EXPECT_EQ(get(feedPath).first, 200);
    for (const int connection : connections) {
        std::array<char, 4096> reply{};
        // MSG_WAITALL returns once the service closes or the buffer is full, with whatever reply
        // came before. If neither happens within the 60 seconds that connectAndSend allows, it
        // gives -1 and fails.
        EXPECT_GE(recv(connection, reply.data(), reply.size(), MSG_WAITALL), 0);
        // A closed connection yields 0 at once, while an open one with nothing to read yields -1.
        EXPECT_EQ(recv(connection, reply.data(), reply.size(), MSG_DONTWAIT), 0) << "still open";
        close(connection);
    }
}

TEST_F(ServiceTest, ABadStartGetsOneLineThatSaysWhatToMend)
{
    const ScratchDirectory scratch;
    scratch.write("array.json", "[]");
    const QString data = "--data=" + scratch.path("data");
    // Most cases name a usable data folder, so that the fault under test is the one reported. The
    // address of the fixture's own service serves as one that is already taken.
    const std::pair<QStringList, const char*> cases[] = {
        {{}, "--data"},
        {{data, "--port=1"}, "--help"},
        {{data, "stray"}, "stray"},
        {{data, "--listen=8642"}, "HOST:PORT"},
        {{data, "--listen=127.0.0.1:65536"}, "HOST:PORT"},
        {{data, "--deadline=0"}, "--deadline"},
        {{data, "--listen=" + QUrl(service.url()).authority()}, "cannot listen"},
        {{data, "--feed=" + scratch.path("missing.json")}, "missing.json"},
        {{data, "--feed=" + scratch.path("array.json")}, "JSON object"},
        {{"--data=" + scratch.path("array.json")}, "writable"},
    };
    for (const auto& [arguments, hint] : cases) {
        QProcess process;
        process.start(ServiceProcess::program(), arguments);
        // A service that started after all would keep running, and the wait would time out here.
        ASSERT_TRUE(process.waitForFinished()) << hint;
        EXPECT_EQ(process.exitCode(), 1) << hint;
        // The pattern has to match the whole output, so it allows one line that is not empty and
        // nothing after it.
        EXPECT_THAT(process.readAllStandardError().toStdString(),
                    AllOf(HasSubstr(hint), MatchesRegex("[^\n]+\n")));
    }
}

TEST_F(ServiceTest, ARequestRefusedFromItsHeadersGetsOneReplyAtOnce)
{
    const std::string share = "POST " + bankUploadPath + " HTTP/1.1\r\nCustomer-Header: Vellinor\r\n";
    const std::string body = form(part("1.json", "[2]"));
    const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
    const std::string chunked = "Transfer-Encoding: chunked\r\n";
    const auto getOf = [](const std::string& path) { return "GET " + path + " HTTP/1.1\r\n\r\n"; };
    // Several requests announce a body that never comes, so only their headers can bring the
    // reply. The one with Expect would show a 100 Continue as a second status line. Zero bytes are
    // built with std::string(1, '\0') because a literal turned into a string would end at them.
    const std::pair<std::string, const char*> cases[] = {
        {share + length + "Content-Length: 5\r\n\r\n" + body, "400"},
        {share + length + length + "\r\n" + body, "400"},
        {share + length + chunked + "\r\n" + body, "400"},
        {share + chunked + chunked + "\r\n", "400"},
        {share + "Transfer-Encoding: gzip\r\n\r\n" + body, "501"},
        {share + "Transfer-Encoding: gzip, chunked\r\n\r\n" + body, "501"},
        {share + "Content-Length: 25165824\r\n\r\n", "413"},
        {share + "Content-Length: 1099511627776\r\nExpect: 100-continue\r\n\r\n", "413"},
        {"POST /apps/quiz/other.php HTTP/1.1\r\nContent-Length: 100000\r\n\r\n", "404"},
        {"POST " + bankUploadPath + " HTTP/1.1\r\nContent-Length: 100000\r\n\r\n", "403"},
        {"GET " + feedPath + " HTTP/1.1\r\nContent-Length: 5\r\n\r\n", "400"},
        {getOf(bankFolder + "1.json%00.png"), "400"},
        {getOf(bankFolder + "1.json%00/../../x"), "400"},
        {getOf(bankFolder + "1.json" + std::string(1, '\0') + ".png"), "400"},
        {getOf(bankFolder + "1.json" + std::string(1, '\0')), "400"},
        {getOf(backupFolder + "K7M2XQ9ABC.json%00.png"), "400"},
        {getOf(bankFolder + "1.json?a=%00"), "400"},
        {getOf(bankFolder + "1.json" + std::string(1, '\0') + "HTTP/x.png"), "400"},
        {getOf(backupFolder + "K7M2XQ9ABC.json" + std::string(1, '\0') + "HTTP/"), "400"},
        {"POST " + bankUploadPath + std::string(1, '\0') + "HTTP/ HTTP/1.1\r\nCustomer-Header: Vellinor\r\n" +
             "Content-Type: " + formType + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
             form(part("1.json", "[3]")),
         "400"},
    };
    ASSERT_EQ(upload(bankUploadPath, "1.json", "[1]"), stored);
    // Both names exist, so a path cut at its zero byte would find a file and answer 200 instead of
    // 400.
    ASSERT_EQ(upload(backupUploadPath, "K7M2XQ9ABC.json", "[1]"), stored);
    for (const auto& [request, status] : cases) {
        const std::string reply = readToEnd(connectAndSend(request));
        EXPECT_THAT(reply, StartsWith("HTTP/1.1 "s + status + ' ')) << request;
        // Searching from 1 skips the reply's own first line. Another match would be a second
        // reply, as when an unread body is taken for the next request.
        EXPECT_EQ(reply.find("HTTP/1.1", 1), std::string::npos) << request;
    }
    // The bodies carry [2] or [3], so this shows that none was stored.
    EXPECT_EQ(get(bankFolder + "1.json"), Reply(200, "[1]"));
}

TEST_F(ServiceTest, HeadersPastTheirLimitAreAnswered431AndClosed)
{
    const auto lines = [](int count, size_t size) {
        std::string headers;
        for (int line = 0; line < count; ++line)
            headers += "X-" + std::to_string(line) + ": " + std::string(size, 'a') + "\r\n";
        return "GET " + feedPath + " HTTP/1.1\r\nHost: a\r\n" + headers + "\r\n";
    };
    // With the Host line, the first request has 99 header lines and passes, and the second has 102
    // and fails. The third has few lines but one of over 17 KiB.
    const std::pair<std::string, const char*> cases[] = {
        {lines(98, 10), "HTTP/1.1 200 "},
        {lines(101, 10), "HTTP/1.1 431 "},
        {lines(1, 17 * 1024), "HTTP/1.1 431 "},
    };
    for (const auto& [request, status] : cases)
        EXPECT_THAT(readToEnd(connectAndSend(request)), StartsWith(status)) << request.size();
}

TEST_F(ServiceTest, AnAddressWithTooManyConnectionsIsToldToComeBack)
{
    std::vector<int> idle;
    for (int count = 0; count < 64; ++count)
        idle.push_back(connectAndSend(""));
    // The threads that serve connections may take the last few of them after the next one.
    auto crowded = client().Get(feedPath);
    // Repeats for up to two seconds until a 503 comes. That is well within the five seconds of
    // silence after which the idle connections would be dropped and make room. A request without
    // any reply also ends the loop and fails the assertion after it.
    for (const auto opened = std::chrono::steady_clock::now();
         crowded && crowded->status != 503 &&
         std::chrono::steady_clock::now() - opened < std::chrono::seconds(2);)
        crowded = client().Get(feedPath);
    ASSERT_TRUE(crowded);
    EXPECT_EQ(Reply(crowded->status, crowded->body), Reply(503, "Error"));
    EXPECT_EQ(crowded->get_header_value("Retry-After"), "10");
    for (const int connection : idle)
        close(connection);
    // The service counts a connection until it has seen it close, which takes a moment.
    const auto closed = std::chrono::steady_clock::now();
    Reply reply = get(feedPath);
    while (reply.first == 503 && std::chrono::steady_clock::now() - closed < std::chrono::seconds(2)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        reply = get(feedPath);
    }
    EXPECT_EQ(reply, Reply(200, "{}"));
}

// A short deadline lets the test see it pass within seconds.
struct QuickDeadlineServiceTest : ServiceTest {
    QuickDeadlineServiceTest() : ServiceTest({}, {"--deadline", "1"}) {}
};

TEST_F(QuickDeadlineServiceTest, AClientThatTricklesItsRequestIsDroppedAfterTheDeadline)
{
    const std::string upload = "POST " + bankUploadPath + " HTTP/1.1\r\nCustomer-Header: Vellinor\r\n" +
                               "Content-Type: " + formType + "\r\nContent-Length: 1000\r\n\r\n";
    // The first client never ends its headers and the second never completes its body of 1000
    // bytes, so the deadline has to cover both stages.
    const std::pair<std::string, std::string> cases[] = {
        {"GET " + feedPath + " HTTP/1.1\r\n", "X: y\r\n"},
        {upload, " "},
    };
    for (const auto& [start, trickle] : cases) {
        const int connection = connectAndSend(start);
        const auto began = std::chrono::steady_clock::now();
        // Well inside the five seconds of silence that drop any connection.
        while (!isClosed(connection) && std::chrono::steady_clock::now() - began < std::chrono::seconds(4)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            // The service may have closed meanwhile, and the flag turns that into an error return
            // instead of a signal.
            send(connection, trickle.data(), trickle.size(), MSG_NOSIGNAL);
        }
        // Also fails for a connection that was never dropped, since the loop then runs for four
        // seconds.
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(3)) << start;
        close(connection);
    }
    EXPECT_EQ(get(feedPath), Reply(200, "{}"));
}

TEST_F(ServiceTest, ABackupStoredUnderTheOldDigestIsRestoredAndThenKeptUnderTheNewOne)
{
    const std::string oldDigest = sha256Of("K7M2XQ9ABC.json");
    storeBackupUnderOldDigest("K7M2XQ9ABC.json", R"({"old":1})");
    // The first request finds the backup by its old digest and moves it, and the second must find
    // it where it went.
    EXPECT_EQ(get(backupFolder + "K7M2XQ9ABC.json"), Reply(200, R"({"old":1})"));
    EXPECT_EQ(get(backupFolder + "K7M2XQ9ABC.json"), Reply(200, R"({"old":1})"));
    EXPECT_NE(runSql("SELECT digest FROM backups"), oldDigest);
    // traces() reads the raw bytes of the data files, so a digest left behind in freed space or in
    // the log would show too.
    EXPECT_EQ(traces().find(oldDigest), std::string::npos) << "moved, but still on the disk";

    storeBackupUnderOldDigest("Z9Y8X7W6VU.json", "{}");
    ASSERT_EQ(upload(backupUploadPath, "Z9Y8X7W6VU.json", "{}"), stored);
    EXPECT_EQ(traces().find(sha256Of("Z9Y8X7W6VU.json")), std::string::npos) << "replaced, but on the disk";

    ASSERT_EQ(upload(backupUploadPath, "K7M2XQ9ABC.json", "{}"), stored);
    ASSERT_EQ(upload(backupUploadPath, "M3N4P5Q6RS.json", "{}"), stored);
    EXPECT_EQ(get(backupFolder + "K7M2XQ9ABC.json"), Reply(200, "{}"));
    // One row for each of the three names, so uploads replaced the moved backups instead of adding
    // to them.
    EXPECT_EQ(runSql("SELECT count(*) FROM backups"), "3");
    EXPECT_EQ(
        runSql(("SELECT count(*) FROM backups WHERE digest = '" + sha256Of("M3N4P5Q6RS.json") + "'").c_str()),
        "0");
}

TEST_F(ServiceTest, AfterACleanStopItStartsOnAFullDiskAndServesAllButUploads)
{
    ASSERT_EQ(upload(bankUploadPath, "1.json", "[1]"), stored);
    ASSERT_EQ(upload(backupUploadPath, "K7M2XQ9ABC.json", "{}"), stored);
    service.terminate();
    // SQLite removes its write-ahead log when the last connection closes in order, so a file left
    // here would mean an unclean end.
    EXPECT_FALSE(QFile::exists(service.files().path("data/service.db-wal"))) << "the log is left";

    service.setDiskFull(true);
    service.restart();
    EXPECT_EQ(get(bankFolder + "1.json"), Reply(200, "[1]"));
    EXPECT_EQ(get(backupFolder + "K7M2XQ9ABC.json"), Reply(200, "{}"));
    EXPECT_EQ(get(feedPath), Reply(200, "{}"));
    EXPECT_EQ(upload(bankUploadPath, "2.json", "[2]"), Reply(500, "Error"));
    // A code has to be put on record before it is handed out, so this needs room on the disk as
    // well.
    EXPECT_EQ(get(codePath), Reply(500, "Error"));

    // There is no restart here: the running service must take uploads again by itself.
    service.setDiskFull(false);
    EXPECT_EQ(upload(bankUploadPath, "2.json", "[2]"), stored);
    EXPECT_EQ(get(bankFolder + "2.json"), Reply(200, "[2]"));
}

// Two disks too full for the salt of backup ids: one on which nothing at all can be written, which ends
// only with a restart, and one with room for all but the salt, which ends while the service runs.
enum class FullDisk { throughout, forTheSalt };

struct FullDiskServiceTest : ServiceTest, WithParamInterface<FullDisk> {
    // Call this only after the test has stored its own rows. With FullDisk::throughout, runSql
    // cannot write to the file afterwards either.
    void fillTheDisk()
    {
        if (GetParam() == FullDisk::throughout)
            return setWriteVersion(3);
        // The trigger needs the table, so it is made here, and the statement fails if there is one
        // already.
        runSql("CREATE TABLE secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
        runSql("CREATE TRIGGER full BEFORE INSERT ON secrets BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    }

    void makeRoom()
    {
        if (GetParam() == FullDisk::throughout)
            return setWriteVersion(2);
        runSql("DROP TRIGGER full");
    }

    // Byte 18 of an SQLite file is the version that writing it needs. Past 2, SQLite only reads the file,
    // for root too, so that the service starts and reads as on a full disk but writes nothing.
    void setWriteVersion(char version)
    {
        // The file is patched by hand, so the service must not have it open. It reads the new
        // header when it starts again.
        service.stop();
        runSql("PRAGMA wal_checkpoint(TRUNCATE)"); // The header must lie in the file, not in the log.
        QFile file(service.files().path("data/service.db"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(18) && file.write(&version, 1) == 1);
        file.close();
        service.restart();
    }
};

TEST_P(FullDiskServiceTest, OldBackupsAreRestoredBeforeThereIsASaltAndMovedToTheNewDigestOnceThereIsRoom)
{
    const std::string oldDigest = sha256Of("K7M2XQ9ABC.json");
    storeBackupUnderOldDigest("K7M2XQ9ABC.json", R"({"old":1})");
    fillTheDisk();
    EXPECT_EQ(get(backupFolder + "K7M2XQ9ABC.json"), Reply(200, R"({"old":1})"));
    EXPECT_EQ(get(backupFolder + "M3N4P5Q6RS.json"), notFound);
    EXPECT_EQ(upload(backupUploadPath, "M3N4P5Q6RS.json", "{}"), Reply(500, "Error"));
    // Joins the digests of all rows, so equality means one backup, still under its old digest, and
    // no trace of the refused upload.
    EXPECT_EQ(runSql("SELECT group_concat(digest) FROM backups"), oldDigest);

    makeRoom();
    EXPECT_EQ(get(backupFolder + "K7M2XQ9ABC.json"), Reply(200, R"({"old":1})"));
    // Optional demands a result, so a query that fails does not count as a changed digest.
    EXPECT_THAT(runSql("SELECT group_concat(digest) FROM backups"), Optional(Not(oldDigest)));
    EXPECT_EQ(upload(backupUploadPath, "M3N4P5Q6RS.json", "{}"), stored);
    EXPECT_EQ(get(backupFolder + "K7M2XQ9ABC.json"), Reply(200, R"({"old":1})"));
}

// Runs the test once for each kind of full disk. The names may hold only letters, digits and
// underscores and must differ.
INSTANTIATE_TEST_SUITE_P(Disk, FullDiskServiceTest, Values(FullDisk::throughout, FullDisk::forTheSalt),
                         [](const auto& info) {
                             return info.param == FullDisk::throughout ? "FullThroughout" : "FullForTheSalt";
                         });

struct PublishersServiceTest : ServiceTest {
    PublishersServiceTest() : ServiceTest(R"({"1_1": {"R": "A"}})", {"--customer-header", "ours"}) {}
};

TEST_F(PublishersServiceTest, TheFeedFollowsItsFileButIsNeverServedBroken)
{
    EXPECT_EQ(get(feedPath), Reply(200, R"({"1_1": {"R": "A"}})"));
    // JSON cut off in the middle, as if the file were caught half written. It must give an error
    // and not the broken text.
    service.files().write("feed.json", R"({"1_1": )");
    EXPECT_EQ(get(feedPath), Reply(500, "Error"));
    // The service was not restarted, so it has to notice by itself that the file is whole again.
    service.files().write("feed.json", R"({"1_1": {"R": "B"}})");
    EXPECT_EQ(get(feedPath), Reply(200, R"({"1_1": {"R": "B"}})"));
}

TEST_F(PublishersServiceTest, UploadsCarryTheConfiguredHeader)
{
    // The value that other tests send is refused, so the option replaces it and does not add a
    // second one.
    EXPECT_EQ(post(backupUploadPath, form(part("1.json", "{}")), "Vellinor"), Reply(403, "Error"));
    EXPECT_EQ(post(backupUploadPath, form(part("1.json", "{}")), "ours"), stored);
}

} // namespace
} // namespace vellinor
