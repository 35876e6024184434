// Runs the real app offscreen and uses it as a person does: by input events through its window, and
// by looking at what is shown. Its clock stands still until it is moved. What cannot be done throws.
#pragma once

#include "lib/app.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "platform/widgets/textInput.h"
#include "support/scratchDirectory.h"

#include <QImage>

class QWindow;

namespace vellinor {

class Shell;

class ManualClock : public Clock {
public:
    QDateTime now() const override { return launchTime.addMSecs(elapsed.count()); }
    milliseconds sinceLaunch() const override { return elapsed; }

    QDateTime launchTime{QDate(2024, 3, 9), QTime(14, 5)};
    milliseconds elapsed = 0ms;
};

// How the input method behaves. The last two are those of fcitx5 and of ibus on Debian 12, each of which
// fails in its own way when it is asked to commit what it composes.
enum class InputMethod {
    plain,             // commits what it composes when asked, and forgets it on a reset
    commitDoesNothing, // ignores the request to commit; a reset or the loss of the keyboard commits
    resetCommitsAgain, // commits when asked, and then once more, a moment later, for the reset that follows
};

struct Launch {
    Device device = device::android;
    std::optional<QSize> screen;
    QString documents;                      // by default the driver's throwaway directory
    QString edition;                        // likewise
    QString service = "http://127.0.0.1:1"; // where nothing listens
    quint32 seed = 1;
    bool waitsForFirstScreen = true;
    bool hasWebEngine = false; // without it a web view only notes what it was asked for
    InputMethod inputMethod = InputMethod::plain;
};

class AppDriver {
public:
    AppDriver();
    ~AppDriver();

    // Fill these before the launch; the documents may also be changed while the app runs.
    // The edition starts with one paper, "113_1_1" of "基礎醫學", whose file is yet to be written.
    ScratchDirectory documents;
    ScratchDirectory edition;
    ManualClock clock;

    static QString shippedEdition();

    // A running app is first closed, as by its window's button.
    void launch(const Launch& options = {});
    void restart() { launch(Launch(launched)); }
    void close();

    // Moves the clock, running every timer and animation on the way.
    void advance(milliseconds time);

    // Shows that screen as a tap would, in an event of its own.
    void goTo(SceneId scene) const;

    // Handles events in real time, with the clock still, until the condition holds.
    void waitUntil(const std::function<bool()>& condition);
    void waitForReplies();

    // Taps the frontmost text that reads so, blanks around it aside, scrolling to it if need be.
    void tap(const QString& text);
    void tapImage(const QString& name);
    void tap(const DisplayObject& object);

    // Points are content units. A drag rests before it lets go, a flick does not.
    void tapAt(QPointF point);
    void press(QPointF point);
    void moveTo(QPointF point);
    void release();
    void drag(QPointF from, QPointF to, milliseconds time = 200ms);
    void flick(QPointF from, QPointF to, milliseconds time = 100ms);
    void turnWheel(int notches, QPointF point = {centreX, centreY}); // positive is down the list
    void scrollTo(const QString& text);

    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void pressBack() { pressKey(Qt::Key_Escape); }

    // Into whatever has the keyboard: key by key, or through an input method.
    void type(const QString& text);
    void compose(const QString& preedit);
    void commit(const QString& text);
    void replaceText(const QString& text);

    // All that is not hidden, from back to front, also where it is scrolled out of view or covered.
    std::vector<DisplayObject*> objects() const;

    template <typename T>
    std::vector<T*> all() const
    {
        std::vector<T*> found;
        for (DisplayObject* object : objects()) {
            if (auto* match = dynamic_cast<T*>(object))
                found.push_back(match);
        }
        return found;
    }

    QStringList texts() const;
    bool shows(const QString& text) const { return findText(text) != nullptr; }
    bool showsImage(const QString& name) const { return !images(name).empty(); }
    Text& text(const QString& text) const;
    std::vector<Image*> images(const QString& name) const; // a figure is named by the end of its path
    TextInput& input() const;

    // Whether the object's centre is on the screen, and within its scroll view.
    static bool isInView(const DisplayObject& object);

    std::string_view scene() const;

    // "title|message|button|button", or the empty text while no native alert is up.
    QString alert() const;
    bool showsActivityIndicator() const { return context().platform.dialogs.showsActivityIndicator(); }
    bool hasKeyboard() const { return context().platform.display.isTyping(); }

    // Both drawn afresh, as the screenshots are.
    QColor colorAt(QPointF point) const;
    void screenshot(const QString& path) const;

    // What the window holds, kept from frame to frame, against what painting all of it afresh draws.
    QImage shownPixels() const;
    QImage repaintedPixels() const;

    // Whether each frame is compared with a full repaint, which throws where they differ.
    bool checksEveryFrame = true;

    // What the app has asked of the machine.
    QStringList openedUrls;
    bool hasQuit = false;
    QStringList console() const;

    // For what no person could do or see, such as starting in the middle of things.
    App& context() const;

private:
    Text* findText(const QString& text) const;
    QWindow& window() const;
    QPoint pixelOf(QPointF point) const;
    void checkFrame() const;
    void slide(QPointF from, QPointF to, milliseconds time);

    Launch launched;
    QPointF finger;
    qsizetype consoleStart = 0;
    std::unique_ptr<Shell> shell;
};

} // namespace vellinor
