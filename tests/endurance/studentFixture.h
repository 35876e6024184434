// The fixture of the endurance tests: the documents of a student who has used every part of the app.
#pragma once

#include "app/appFixture.h"

#include <map>

namespace vellinor {

struct StoredFile {
    const char* name;
    const char* content;
    int depth = 0; // it is read only if certain files of a lesser depth are sound
};

// Every table and every setting that the app keeps.
const std::vector<StoredFile>& studentsFiles();

// The content of each of those, by its name.
using Contents = std::map<QString, QByteArray>;

struct StudentFixture : AppFixture {
    // Its one paper has the questions "第1題" to "第4題", with the options 甲 to 丁, of which 甲 is right.
    StudentFixture();

    // Closes the app, and leaves nothing in the documents but the student's files.
    void resetDocuments();

    Contents readContents() const;

    // Each starts from the home screen.
    void openPaper();
    void openBankEditor();

    void chooseCategory(const QString& title);
    void submit(const QString& text, const QString& button);
};

// The names of the files that differ.
QStringList differences(const Contents& one, const Contents& other);

// Each file is as it was before or as it is meant to be after, and those of the run are all one or the other.
void expectBeforeOrAfter(const Contents& found, const Contents& before, const Contents& after);

} // namespace vellinor
