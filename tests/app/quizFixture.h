// The fixture of tests that need the quiz screen: it opens a run as the paper list would hand it over.
#pragma once

#include "app/appFixture.h"

#include <QImage>

namespace vellinor {

struct QuizFixture : AppFixture {
    // Options keep their paper order unless a test writes "0" to this setting.
    QuizFixture() { app.documents.write("setting_random_answer", "1"); }

    // Question 3 is "第3題", has the key "113_1_1_3" and the options 甲 to 丁, and 甲 is right.
    static QuestionRecord numbered(int number)
    {
        return {.N = QString("113_1_1_%1").arg(number),
                .Q = QString("第%1題").arg(number),
                .options = {"甲", "乙", "丙", "丁"},
                .R = "A"};
    }

    static Questions numberedSet(int count)
    {
        Questions set;
        for (int number = 1; number <= count; ++number)
            set.push_back(numbered(number));
        return set;
    }

    // Launches the app anew.
    void openRun(Questions set, const Launch& launch = {})
    {
        app.launch(launch);
        app.context().run.quizArray = std::move(set);
        enterQuiz();
    }

    // Restarts the app and takes up the run that it was closed on.
    void continueRun()
    {
        app.restart();
        app.context().run.continueQuizMode = true;
        enterQuiz();
    }

    // `name` is that of a file in the edition's dataImage/.
    void givenFigure(const QString& name, QSize pixels = {180, 90}) const
    {
        const QString file = "dataImage/" + name;
        app.edition.write(file, {});
        QImage picture(pixels, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(app.edition.path(file)));
    }

private:
    void enterQuiz()
    {
        App& context = app.context();
        context.selection = {
            .select0 = "Vellinor", .select1 = "基礎醫學", .select11 = 1, .select2 = "113年(一)"};
        app.goTo(scene::quiz);
        app.advance(0ms);
    }
};

} // namespace vellinor
