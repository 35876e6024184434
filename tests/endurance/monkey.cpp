#include "endurance/monkey.h"

#include "platform/widgets/button.h"

namespace vellinor {
namespace {

const QString typedTexts[] = {"",
                              " ",
                              "7",
                              "650",
                              "-1",
                              "1e308",
                              "nan",
                              "10001",
                              "ABCDEFGH12",
                              "../x",
                              "%1<b>&&&^^^",
                              "股骨😀\n",
                              "（此題已隱藏）",
                              "1.Which bone\n(A)甲\n(B)乙\n(C)^^^1&&&2\n(D)丁\n(R)AB\n",
                              QString(400, u'長')};

constexpr Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Left,     Qt::Key_Right,
                            Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Tab,    Qt::Key_Backspace};

constexpr milliseconds pauses[] = {16ms, 100ms, 100ms, 250ms, 500ms, 1600ms, 4s, 101s};

const QStringList exitLabels = {"返回", "返 回", "取消", "OK", "YES", "NO"};

Group& touchRoot(const AppDriver& app)
{
    const Display& display = app.context().platform.display;
    return display.systemLayer().children().empty() ? display.stage() : display.systemLayer();
}

} // namespace

void Monkey::step()
{
    struct Habit {
        int percent;
        void (Monkey::*act)();
    };
    static constexpr Habit habits[] = {
        {64, &Monkey::tapTarget}, {4, &Monkey::tapAnywhere}, {4, &Monkey::drag}, {4, &Monkey::interruptTouch},
        {3, &Monkey::turnWheel},  {4, &Monkey::pressKey},    {17, &Monkey::wait}};

    int lot = random.bounded(100);
    const auto* habit =
        std::ranges::find_if(habits, [&](const Habit& next) { return (lot -= next.percent) < 0; });
    if (app.hasKeyboard() && random.bounded(2) == 0)
        type();
    (this->*habit->act)();
    settle();
    if (random.bounded(400) == 0)
        restart();
}

bool Monkey::findsWayHome()
{
    constexpr int patience = 150;
    std::map<QString, int> tried;
    for (int attempt = 1; attempt <= patience && !isHome(); ++attempt) {
        // What has no button for leaving is closed by a tap beside it, or by one on an icon.
        const auto ways = exits();
        const auto found = ways.empty() || attempt % 10 == 0 ? targets() : ways;
        if (const auto way =
                std::ranges::min_element(found, {}, [&](const Target& next) { return tried[next.name]; });
            way != found.end()) {
            ++tried[way->name];
            tap(*way);
        }
        app.advance(500ms);
        settle();
    }
    return isHome();
}

void Monkey::tapTarget()
{
    const auto found = targets();
    if (found.empty())
        return;
    const QString here = place();
    const auto boredom = [&](const Target& target) {
        const Memory& memory = memories[target.name];
        return memory.taps == 0 ? 0 : 10 * memory.taps + tapsIn[memory.ledTo];
    };
    const Target target = std::ranges::min(found, {}, boredom);
    tap(target);
    ++tapsIn[here];
    memories[target.name] = {memories[target.name].taps + 1, place()};
}

void Monkey::tapAnywhere()
{
    app.tapAt(anyPoint());
}

void Monkey::drag()
{
    const QPointF from = anyPoint();
    const QPointF to = anyPoint();
    if (random.bounded(2) == 0)
        app.drag(from, to);
    else
        app.flick(from, to);
}

// What is under the finger may be gone by the time that it lifts.
void Monkey::interruptTouch()
{
    const auto found = targets();
    app.press(found.empty() ? anyPoint() : anyOf(found).point);
    if (random.bounded(2) == 0)
        pressKey();
    else
        wait();
    app.release();
}

void Monkey::turnWheel()
{
    const int notches = random.bounded(-6, 12);
    app.turnWheel(notches, anyPoint());
}

void Monkey::type()
{
    const QString& text = anyOf(typedTexts);
    const int way = random.bounded(4);
    if (way == 0)
        app.type(text.left(12));
    else if (way == 1)
        app.compose("ㄍㄨˇ");
    else
        app.replaceText(text);
}

void Monkey::pressKey()
{
    app.pressKey(anyOf(keys));
}

void Monkey::wait()
{
    if (random.bounded(20) == 0)
        app.clock.launchTime = app.clock.launchTime.addDays(random.bounded(-2, 5));
    app.advance(anyOf(pauses));
}

void Monkey::restart()
{
    app.hasQuit = false;
    app.restart();
}

// A reply is waited for, or the speed of the machine would decide what the next step meets.
void Monkey::settle()
{
    if (app.context().platform.http.pendingCount() > 0)
        app.waitForReplies();
    scenesSeen.insert(app.scene());
    if (app.hasQuit)
        restart();
}

// The home screen and the paper list offer other things for banks than for papers.
QString Monkey::place() const
{
    const Selection& chosen = app.context().selection;
    const bool isAmongBanks = chosen.select0 == bankCategory;
    QString name = QString::fromUtf8(app.scene());
    if (isAmongBanks && name == "level0")
        return name + chosen.select0;
    return isAmongBanks && name == "level1" ? name + chosen.select1 : name;
}

void Monkey::tap(const Target& target)
{
    qInfo("Monkey taps %s", qUtf8Printable(target.name));
    app.tapAt(target.point);
}

std::optional<Monkey::Target> Monkey::targetAt(QPointF point) const
{
    const bool isOnScreen = QRectF(1, 1, contentWidth - 2, contentHeight - 2).contains(point);
    const DisplayObject* object = isOnScreen ? touchRoot(app).touchTargetAt(point) : nullptr;
    if (!object)
        return std::nullopt;
    const QRect area = object->screenBounds().toRect();
    return Target{
        point,
        QString("%1 %2 wide at %3,%4").arg(place()).arg(area.width()).arg(area.x()).arg(qRound(object->y()))};
}

std::vector<Monkey::Target> Monkey::targets()
{
    std::vector<QPointF> points{anyPoint(), anyPoint(), anyPoint()};
    for (const Button* button : app.all<Button>())
        points.push_back(button->screenBounds().center());
    shuffleTable(points, random);

    std::vector<Target> found;
    for (const QPointF point : points) {
        if (const auto target = targetAt(point))
            found.push_back(*target);
    }
    return found;
}

std::vector<Monkey::Target> Monkey::exits() const
{
    std::vector<Target> found;
    for (const DisplayObject* object : app.objects()) {
        const auto* text = dynamic_cast<const Text*>(object);
        const auto* image = dynamic_cast<const Image*>(object);
        if (!(text && exitLabels.contains(text->text().trimmed())) &&
            !(image && image->name() == "image/btnBack.png"))
            continue;
        if (const auto target = targetAt(object->screenBounds().center()))
            found.push_back(*target);
    }
    return found;
}

// The home screen counts only while nothing covers it.
bool Monkey::isHome() const
{
    const auto icons = app.images("images/btnSetting.png");
    return app.scene() == "level0" && !icons.empty() &&
           touchRoot(app).touchTargetAt(icons.front()->screenBounds().center()) == icons.front()->parent();
}

QPointF Monkey::anyPoint()
{
    return {random.bounded(contentWidth - 1), random.bounded(contentHeight - 1)};
}

} // namespace vellinor
