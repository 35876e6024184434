/*
 * Writes a made-up edition and a user's documents as JSON tables into scratch directories. Both
 * catalogues feed one list of paper ids, and the question keys are built from that list, so
 * corrections and marks refer to questions that the papers contain. Each of the two writers draws
 * from its own generator with a fixed seed. The draws follow one another, so an added or moved
 * draw changes all the text after it.
 */
#include "bench/fullEdition.h"

#include "core/base/random.h"
#include "core/questions/questionMarks.h"

namespace vellinor {
namespace {

constexpr int questionsPerPaper = 80;
constexpr int examsPerSubject = 29;
constexpr qsizetype correctionsSize = 236 * 1024;

QJsonArray ownCatalogue()
{
    const QStringList subjects{benchSubject, longQuestionSubject, "內外科護理學", "產兒科護理學",
                               "精神科護理學"};
    QJsonArray entries;
    for (int exam = 0; exam < examsPerSubject; ++exam) {
        // Newest first, two exams a year except for the first and newest: exam 0 is 113/1, exam 1
        // is 112/2, exam 2 is 112/1, and exam 28 is 99/1.
        const int year = 113 - (exam + 1) / 2;
        const int number = exam % 2 + 1;
        for (int position = 1; position <= subjects.size(); ++position) {
            // The newest exam has ids such as 113_1_2. The others look like 112020_3101 for year
            // 112, exam 2, subject 3, and years below 100 are padded, as in 099010_1101.
            const QString id = exam == 0 ? QString("113_1_%1").arg(position)
                                         : QString::asprintf("%03d0%d0_%d101", year, number, position);
            entries << QJsonObject{{"A", year}, {"B", number}, {"C", subjects[position - 1]}, {"P", id}};
        }
    }
    return entries;
}

QJsonArray entranceCatalogue()
{
    QJsonArray entries;
    for (const int years : {2, 4}) {
        // Ten years, 113 down to 104, with two subjects for each of two kinds: 40 papers beside
        // the 145 of the other catalogue.
        for (int year = 113; year > 103; --year) {
            for (const int subject : {1, 2}) {
                entries << QJsonObject{{"A", year},
                                       {"B", ""},
                                       {"C", subject == 1 ? "護理類 專業科目(一)" : "護理類 專業科目(二)"},
                                       {"P", QString::asprintf("nurse%dy%d_%d", years, subject, year)}};
            }
        }
    }
    return entries;
}

QStringList paperIds()
{
    QStringList ids;
    for (const QJsonArray& catalogue : {ownCatalogue(), entranceCatalogue()}) {
        for (const auto& entry : catalogue)
            ids << entry.toObject().value("P").toString();
    }
    return ids;
}

QStringList questionKeys()
{
    QStringList keys;
    // A key is the paper's id and the question's number, such as 113_1_2_80. 185 papers of 80
    // questions make 14,800 keys.
    for (const QString& id : paperIds()) {
        for (int number = 1; number <= questionsPerPaper; ++number)
            keys << id + '_' + QString::number(number);
    }
    return keys;
}

// Meaningless, but with the mix of a real paper: 2,500 characters, few of them common, and some English.
QString prose(Random& random, int shortest, int longest)
{
    QString text;
    // The length is drawn once, in the loop's initializer. The English word adds ten characters at
    // a time, so a text can run up to nine over its length.
    for (const int length = random.bounded(shortest, longest + 1); text.size() < length;) {
        // Cubing favours low ranks: a draw of 0.5 gives 312, so about half of the characters come
        // from the first eighth of the 2,500.
        const double rank = std::pow(random.generateDouble(), 3) * 2500;
        // One lot in 60 gives the English word and three give a comma. The rest give a character;
        // codes are spaced 8 apart, which keeps the highest, 0x4E00 + 8 * 2499, inside the CJK
        // ideographs.
        const int lot = random.bounded(60);
        text += lot == 0  ? "（membrane）"
                : lot < 4 ? "，"
                          : QString(QChar(0x4E00 + 8 * static_cast<int>(rank)));
    }
    return text;
}

QJsonArray paper(Random& random)
{
    QJsonArray questions;
    for (int number = 1; number <= questionsPerPaper; ++number) {
        QJsonObject question{{"N", number},
                             {"Q", prose(random, 20, 90) + "？"},
                             {"R", QString(optionLetter(random.bounded(4)))}};
        for (int option = 0; option < 4; ++option)
            question[QString(optionLetter(option))] = prose(random, 4, 30);
        // Questions 4, 8 and so on up to 80 carry this text, 20 in each paper.
        if (number % 4 == 0)
            question["Link"] = prose(random, 40, 160);
        questions << question;
    }
    return questions;
}

QJsonObject corrections(Random& random)
{
    const QStringList keys = questionKeys();
    QJsonObject patches;
    // The size is taken of the whole table, so it is checked only after every ten draws. The table
    // ends slightly above the target, and a key drawn twice just replaces its entry.
    while (jsonBytes(patches).size() < correctionsSize) {
        for (int count = 0; count < 10; ++count)
            patches[keys[random.bounded(keys.size())]] = QJsonObject{{"Link", prose(random, 40, 160)}};
    }
    return patches;
}

} // namespace

void writeFullEdition(const ScratchDirectory& edition)
{
    Random random(1);
    edition.writeTable("catalogue.json", ownCatalogue());
    edition.writeTable("entrance.json", entranceCatalogue());
    edition.writeTable("corrections.json", corrections(random));
    for (const QString& id : paperIds()) {
        QJsonArray questions = paper(random);
        // The id of the second subject in the newest exam, which is longQuestionSubject.
        if (id == "113_1_2") {
            QJsonObject first = questions.first().toObject();
            // Equal bounds leave the length no room to vary.
            first["Q"] = prose(random, 2000, 2000);
            // The object taken from the array is a copy, so it has to be put back.
            questions.replace(0, first);
        }
        edition.writeTable("papers/" + id + ".json", questions);
    }
}

void writeHeavyUser(const ScratchDirectory& documents)
{
    Random random(2);
    const QStringList all = questionKeys();
    std::vector<QString> keys(all.begin(), all.end());
    const auto writeMarks = [&](const QString& file, size_t count, const auto& value) {
        // After the shuffle the first entries are a random choice without repeats. The count must
        // not exceed the number of keys, as the loop indexes them directly.
        shuffleTable(keys, random);
        QVariantMap marks;
        for (size_t index = 0; index < count; ++index)
            marks.insert(keys[index], value());
        documents.writeTable(file, QJsonObject::fromVariantMap(marks));
    };
    writeMarks(starsFile, keys.size(), [&] { return random.bounded(1, maxStars); });
    writeMarks(heartsFile, 5000, [] { return 1; });
    writeMarks(notesFile, 2000, [&] { return prose(random, 10, 80); });

    QJsonArray runs;
    while (runs.size() < 30)
        runs << QJsonObject{{"n", "隨機試題"}, {"r", 70}, {"w", 30}, {"t", "2024-03-08 21:00"}};
    documents.writeTable("statistics.json", QJsonObject{{QString("Vellinor_") + benchSubject, runs}});
    documents.write("setting_quiz_number", "100");
    documents.write("openTimes", "3000");
}

} // namespace vellinor
