// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"

#include "FormLook.h"
#include "Pictures.h"
#include "core/ApplicationTitle.h"
#include "game/Setup.h"
#include "platform/Beeper.h"
#include "platform/Characters.h"
#include "platform/DefaultErrorBox.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramExit.h"
#include "platform/Translation.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QWindow>

//: Status line, over the window's background and over controls without a hint of their own.
//: Room: about 340 px at 11 px.
const Translatable TForm1::kWindowHint = TRANSLATABLE("Quorvel", "Quorvel: point at a button to see what it does");

TForm1::TForm1(TSessionState& session, FormServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_services(std::move(services)),
      m_quiz(session, m_services.clock, platform::characterStarts,
             [this](BeepKind kind) { m_services.beeper.MessageBeep(kind); })
{
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(look::kWindowSize);
    setWindowIcon(quorvelIcon());
    setStatusTip(QString::fromStdString(platform::translateText(kWindowHint)));

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, look::kSlateBlue);
    palette.setColor(QPalette::WindowText, look::kWindowFont.colour);
    setPalette(palette);
    setAutoFillBackground(true);
    QFont font(QString::fromLatin1(look::kWindowFont.face));
    font.setPixelSize(look::kWindowFont.pixels);
    setFont(font);

    createControls();
    buildScreenTable();
    for (Screen screen : kAllScreens) {
        if (screen != Screen::Title)
            leave(screen);
    }
    bindHandlers();

    // Keys are routed in one place, whichever control holds the focus.
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);

    enter(Screen::Title);
    Start->setFocus();
    // The opening caption is spoken with the window; the announcer starts after it.
    m_announcer = new Announcer(this, m_services.publishAccessibility);
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Moved to a screen of another pixel density: pictures made for that density.
    if (QWindow* window = windowHandle(); window && !m_watchingScreen) {
        connect(window, &QWindow::screenChanged, this, [this] { showPicturesForScreen(); });
        m_watchingScreen = true;
        showPicturesForScreen();
    }
}

void TForm1::setCaption(const Text& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    setWindowTitle(QString::fromStdString(caption));
    // A screen reader speaks the title of a window that it sees open, not a new one.
    if (m_announcer)
        m_announcer->say(windowTitle());
}

const std::vector<QWidget*>& TForm1::screenControls(Screen screen) const
{
    return entry(screen).controls;
}

void showHandlerError(platform::MessageBoxes& boxes, const std::exception_ptr& error)
{
    platform::showDefaultErrorBox(boxes, error);
}

void TForm1::showBox(const Notice& notice)
{
    const Text caption = notice.kind == MessageKind::Error         ? platform::translateText(quiz_messages::kErrorCaption)
                         : notice.kind == MessageKind::Information ? platform::translateText(quiz_messages::kInformationCaption)
                                                                   : Text(kApplicationTitle);
    m_services.boxes.ShowMessageBox(notice.kind, caption, platform::translateText(notice.text));
}

void TForm1::connectClick(QAbstractButton* control, void (TForm1::*handler)(QObject*))
{
    connect(control, &QAbstractButton::clicked, this,
            [this, control, handler] { guarded([&] { (this->*handler)(control); }); });
}

void TForm1::bindHandlers()
{
    connectClick(Start, &TForm1::StartClick);
    connectClick(HlpBtn, &TForm1::HlpBtnClick);
    connectClick(Quit, &TForm1::QuitClick);
    connectClick(ClsHlp, &TForm1::ClsHlpClick);
    connectClick(BitBtn3, &TForm1::BitBtn3Click);
    bindSetupHandlers();
    bindQuizHandlers();
    Alarm1->OnAlarm = [this](TAlarm* Sender, Text AlarmMessage) {
        guarded([&] { AlarmDone(Sender, std::move(AlarmMessage)); });
    };
}

void TForm1::hideControl(QWidget* control)
{
    // Qt would pass the focus on to the next control; the game's rule is that it goes
    // to the window itself.
    QWidget* focused = focusWidget();
    if (focused && (focused == control || control->isAncestorOf(focused)))
        setFocus(Qt::OtherFocusReason);
    control->hide();
}

void TForm1::showControls(std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls)
        control->show();
}

void TForm1::leave(Screen screen)
{
    for (QWidget* control : screenControls(screen))
        hideControl(control);
}

void TForm1::enter(Screen screen)
{
    m_screen = screen;
    setCaption(screenCaption(screen));
    for (QWidget* control : screenControls(screen))
        control->show();
    acceptComposedText(screen == Screen::Name || screen == Screen::Quiz);
}

Text TForm1::screenCaption(Screen screen) const
{
    Text caption = platform::translateText(entry(screen).caption);
    if (screen == Screen::Quiz)
        caption += std::to_string(session().QuestionNo);
    return caption;
}

void TForm1::StartClick(QObject*)
{
    leave(Screen::Title);
    enter(Screen::Name);
}

void TForm1::QuitClick(QObject*)
{
    m_services.exit.EndProgram();
}

void TForm1::BitBtn3Click(QObject*)
{
    m_services.exit.EndProgram();
}

void TForm1::testing(QObject*, Text& Key)
{
    const EntryStep step = m_quiz.typeName(Key);
    Key = step.character;
    if (step.accepted) {
        leave(Screen::Name);
        enter(Screen::Subjects);
    }
    Label4->setCaption(step.echo);
    if (!step.accepted)
        m_announcer->say(Label4->text());
}

void TForm1::testing2(QObject*, Text& Key)
{
    const EntryStep step = m_quiz.typeAnswer(Key);
    Key = step.character;
    Label6->setCaption(step.echo);
    m_announcer->say(Label6->text());
}
