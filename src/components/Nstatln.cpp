// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Nstatln.h"

#include "ClockFormat.h"
#include "core/Clock.h"
#include "core/FontFaces.h"

#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QFontMetrics>
#include <QLocale>
#include <QProgressBar>
#include <QStyle>
#include <QTime>

namespace {

// The component's own defaults, before its owner sets anything: its height, the clock
// panel's width until the clock is first measured, its font size (8 points at 96 pixels per
// inch, in pixels so that the window's scale applies), and the progress gauge's colours
// (navy on silver).
constexpr int kHeight = 25;
constexpr int kFirstClockWidth = 116;
constexpr int kFontPixels = 11;
const QColor kGaugeColour(0, 0, 128);
const QColor kGaugeTrack(192, 192, 192);

QLabel* innerPanel(QWidget* parent, Qt::Alignment alignment)
{
    auto* panel = new QLabel(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setAlignment(alignment | Qt::AlignVCenter);
    // Hints and captions are shown letter for letter; by default a QLabel would render text that
    // looks like markup as rich text.
    panel->setTextFormat(Qt::PlainText);
    return panel;
}

} // namespace

// Walks from the widget up through its parents and stops at the first status tip that is not
// empty. A null widget gives an empty hint.
QString hintFor(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const QString tip = widget->statusTip();
        if (!tip.isEmpty()) {
            // Only the first bar splits: "Start|New game" gives "New game", "a|b|c" gives "b|c". A
            // tip that ends in its bar gives an empty hint, and the parents are not asked.
            const qsizetype bar = tip.indexOf(QLatin1Char('|'));
            return bar < 0 ? tip : tip.mid(bar + 1);
        }
    }
    return {};
}

// Builds the panels from right to left, because each takes its place from the one before. In an
// owner 640 wide the clock starts at 640 - 3 - 116 = 521, the gauge at 516, and the message gets
// 516 - 5 - 3 = 508.
TNStatusLine::TNStatusLine(QWidget* owner, const Clock& clock, const MakeTicker& makeTicker)
    : QFrame(owner), m_clock(clock)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    QFont font(QString::fromLatin1(kSansSerifFace));
    font.setPixelSize(kFontPixels);
    setFont(font);
    // Without this Qt would not fill a child widget with its Window colour, the one setColor
    // changes.
    setAutoFillBackground(true);
    holdAgainstOwnerBottom();
    if (owner)
        owner->installEventFilter(this);

    ClockPanel = innerPanel(this, Qt::AlignHCenter);
    ClockPanel->setText(clockText());
    ClockPanel->setGeometry(width() - m_horizMargin - kFirstClockWidth, m_vertMargin, kFirstClockWidth,
                            height() - 2 * m_vertMargin);
    // The gauge panel starts hidden with no width. ArrangePanels keeps the width it finds, so
    // whoever shows the panel must also give it one.
    GaugePanel = new QFrame(this);
    GaugePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    GaugePanel->setGeometry(ClockPanel->x() - m_space, m_vertMargin, 0, height() - 2 * m_vertMargin);
    GaugePanel->hide();
    MessagePanel = innerPanel(this, Qt::AlignLeft);
    MessagePanel->setGeometry(m_horizMargin, m_vertMargin, std::max(0, GaugePanel->x() - m_space - m_horizMargin),
                              height() - 2 * m_vertMargin);
    StatusGauge = new QProgressBar(GaugePanel);
    StatusGauge->setRange(0, 100);
    StatusGauge->setValue(0);
    StatusGauge->setTextVisible(false);
    QPalette gauge = StatusGauge->palette();
    gauge.setColor(QPalette::Highlight, kGaugeColour);
    gauge.setColor(QPalette::Base, kGaugeTrack);
    StatusGauge->setPalette(gauge);
    StatusGauge->hide();
    LayoutDirty = true;

    // Started only now that the panels exist, since each tick writes to ClockPanel. The 1000 ms
    // match the initial m_interval, so setInterval(1000) on a new status line changes nothing.
    StatusTimer = makeTicker(this, [this] { tick(); });
    StatusTimer->setInterval(1000);
    StatusTimer->start();

    // The application's hint handler: every widget the pointer enters or leaves.
    qApp->installEventFilter(this);
}

TNStatusLine::~TNStatusLine()
{
    // Taken off before the base classes are torn down, so that no later event of the application
    // is offered to a partly destroyed object.
    qApp->removeEventFilter(this);
}

void TNStatusLine::holdAgainstOwnerBottom()
{
    if (QWidget* owner = parentWidget())
        setGeometry(0, owner->height() - kHeight, owner->width(), kHeight);
}

// Serves as filter on both the owner and the application, so the owner's events arrive here twice.
// A repeat does no harm: the geometry and the hint are then already the same. The base class's
// answer lets the event go on to its widget.
bool TNStatusLine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        holdAgainstOwnerBottom();

    // Qt sends Enter and Leave to window objects that are not widgets too, so the type is checked
    // before the cast.
    if ((event->type() == QEvent::Enter || event->type() == QEvent::Leave) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // Leaving a widget puts the pointer on its parent, unless a sibling's Enter follows;
        // leaving a window puts it on nothing of the program's.
        const QWidget* under = event->type() == QEvent::Enter ? widget
                               : widget->isWindow()           ? nullptr
                                                              : widget->parentWidget();
        const QString hint = hintFor(under);
        // Compared with the last hint, not with the panel's text: a caption set meanwhile stays
        // until the pointer reaches a widget with another hint.
        if (hint != m_appHint) {
            m_appHint = hint;
            ShowAppHint(hint);
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TNStatusLine::ShowAppHint(const QString& hint)
{
    MessagePanel->setText(hint);
}

// Gives whatever the message panel shows, be it a hint or a caption with its leading blank.
QString TNStatusLine::Caption() const
{
    return MessagePanel->text();
}

void TNStatusLine::setCaption(const QString& caption)
{
    MessagePanel->setText(QLatin1Char(' ') + caption);
}

QColor TNStatusLine::Color() const
{
    return palette().color(QPalette::Window);
}

void TNStatusLine::setColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void TNStatusLine::setSpace(int space)
{
    if (space != m_space) {
        m_space = space;
        LayoutDirty = true;
    }
}

void TNStatusLine::setHorizMargin(int margin)
{
    if (margin != m_horizMargin) {
        m_horizMargin = margin;
        LayoutDirty = true;
    }
}

void TNStatusLine::setVertMargin(int margin)
{
    if (margin != m_vertMargin) {
        m_vertMargin = margin;
        update();
        LayoutDirty = true;
    }
}

void TNStatusLine::setShowDate(bool show)
{
    m_showDate = show;
    LayoutDirty = true;
    // Shows the change at once instead of at the next tick, and through ArrangePanels also applies
    // margins or spacing still waiting.
    RefreshClock();
}

void TNStatusLine::setShowTime(bool show)
{
    m_showTime = show;
    LayoutDirty = true;
    RefreshClock();
}

void TNStatusLine::setiForeColor(const QColor& colour)
{
    if (colour == m_foreColor)
        return;
    m_foreColor = colour;
    QPalette p = StatusGauge->palette();
    p.setColor(QPalette::Highlight, colour);
    StatusGauge->setPalette(p);
}

void TNStatusLine::setiBackColor(const QColor& colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    QPalette p = StatusGauge->palette();
    p.setColor(QPalette::Base, colour);
    StatusGauge->setPalette(p);
}

// An unchanged value or one outside 100 to 65535, the most m_interval can hold, is ignored and the
// timer keeps its rhythm. An accepted one starts a full new interval.
void TNStatusLine::setInterval(int interval)
{
    if (interval == m_interval || interval < 100 || interval > 65535)
        return;
    StatusTimer->stop();
    m_interval = static_cast<std::uint16_t>(interval);
    m_countdown = interval > 1000;
    if (m_countdown) {
        StatusTimer->setInterval(1000);
        // Rounds to whole seconds: 2499 gives 2 ticks, 2500 gives 3. The smallest countdown, 1001,
        // gives 1, so the count never starts at zero.
        TicksLeft = interval / 1000 + (interval % 1000 >= 500 ? 1 : 0);
        TicksPerRun = TicksLeft;
    } else {
        StatusTimer->setInterval(interval);
    }
    StatusTimer->start();
}

void TNStatusLine::tick()
{
    if (m_countdown)
        CountdownTick();
    else
        IntervalTick();
}

void TNStatusLine::IntervalTick()
{
    RefreshClock();
    if (OnTimerRun)
        OnTimerRun(this);
}

void TNStatusLine::CountdownTick()
{
    RefreshClock();
    if (TicksLeft == 1) {
        if (OnTimerRun)
            OnTimerRun(this);
        // Reloaded after the handler. If that called setInterval with another long interval,
        // TicksPerRun already holds the new count.
        TicksLeft = TicksPerRun;
    } else {
        TicksLeft -= 1;
    }
}

void TNStatusLine::setDigits(const Writing& writing)
{
    m_writing = writing;
    LayoutDirty = true;
    RefreshClock();
}

QString TNStatusLine::clockText() const
{
    // Date and time come from one reading, so they cannot fall on different sides of midnight.
    const ClockReading now = m_clock.localTime();
    const QLocale locale = this->locale();
    const QString date = locale.toString(QDate(now.year, now.month, now.day), QLocale::ShortFormat);
    const QString time = locale.toString(QTime(now.time.hour, now.time.minute, now.time.second), timeOfDayFormat(locale));
    const auto written = [this](const QString& text) {
        return QString::fromStdString(withDigits(text.toStdString(), m_writing));
    };
    if (m_showDate && m_showTime)
        return written(date + QLatin1Char(' ') + time);
    if (m_showDate)
        return written(date);
    if (m_showTime)
        return written(time);
    return {};
}

void TNStatusLine::RefreshClock()
{
    ClockPanel->setText(clockText());
    // The width is measured only after a change, so the panels do not shift with every second's
    // digits. With date and time both off it becomes 0, and the message takes the room.
    if (LayoutDirty) {
        const int width = (m_showDate || m_showTime)
            ? QFontMetrics(font()).horizontalAdvance(QStringLiteral("  ") + ClockPanel->text() + QStringLiteral("  "))
            : 0;
        ClockPanel->resize(width, ClockPanel->height());
    }
    LayoutDirty = false;
    ArrangePanels();
}

// Lays out from the right edge. With width 640, margins 3, space 5, a clock of 120 and a gauge of
// 100, the clock starts at 517, the gauge at 412, and the message is 404 wide. With the gauge
// hidden the message gets 517 - 5 - 3 = 509.
void TNStatusLine::ArrangePanels()
{
    const int w = width();
    const int h = height();
    const int inner = h - 2 * m_vertMargin;
    ClockPanel->setGeometry(w - m_horizMargin - ClockPanel->width(), m_vertMargin, ClockPanel->width(), inner);
    // isHidden tells whether the panel itself was hidden, so the layout is also right before the
    // window is shown; isVisible would be false then.
    if (!GaugePanel->isHidden()) {
        GaugePanel->setGeometry(w - m_space - m_horizMargin - ClockPanel->width() - GaugePanel->width(), m_vertMargin,
                                GaugePanel->width(), inner);
        StatusGauge->setGeometry(GaugePanel->contentsRect());
    }
    int messageWidth = w - 2 * m_horizMargin;
    if (!GaugePanel->isHidden())
        messageWidth = GaugePanel->x() - m_space - m_horizMargin;
    else if (ClockPanel->width() > 0)
        messageWidth = ClockPanel->x() - m_space - m_horizMargin;
    MessagePanel->setGeometry(m_horizMargin, m_vertMargin, std::max(0, messageWidth), inner);
    // Written right to left, the line is mirrored: the hint on the right, the clock on the left.
    if (isRightToLeft()) {
        // Mirroring comes last because the message width is taken from left-to-right positions. A
        // clock at 517, 120 wide in 640, moves to 3.
        for (QWidget* panel : {static_cast<QWidget*>(ClockPanel), static_cast<QWidget*>(GaugePanel),
                               static_cast<QWidget*>(MessagePanel)})
            panel->setGeometry(QStyle::visualRect(Qt::RightToLeft, rect(), panel->geometry()));
    }
}

void TNStatusLine::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // ClockPanel is null until the constructor makes it, and ArrangePanels uses it without asking.
    if (ClockPanel)
        ArrangePanels();
}

void TNStatusLine::changeEvent(QEvent* event)
{
    // Only the flag is set, as setFont in the constructor can raise this event before there are
    // panels; the next refresh measures with the new font.
    if (event->type() == QEvent::FontChange)
        LayoutDirty = true;
    QFrame::changeEvent(event);
}
