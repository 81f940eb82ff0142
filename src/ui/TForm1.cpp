// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"

#include "Pictures.h"
#include "game/TextEntry.h"
#include "platform/Cp1252.h"
#include "platform/DefaultErrorBox.h"
#include "platform/ProgramExit.h"
#include "platform/Translation.h"

#include <QtGlobal>
#include <QApplication>
#include <QPalette>

const char* const TForm1::kWindowHint = QT_TRANSLATE_NOOP("Quorvel", "Quorvel: point at a button to see what it does");

TForm1::TForm1(TSessionState& session, TFormServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Session(session), m_services(services)
{
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(474, 161);
    setWindowIcon(quorvelIcon());
    setStatusTip(platform::fromCp1252(platform::translateText(kWindowHint)));

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 192));
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);

    createControls();
    buildScreenTable();
    Alarm1 = new TAlarm(this, m_services.clock);
    Alarm1->setObjectName(QStringLiteral("Alarm1"));
    Alarm1->SetEnabled(false);
    Alarm1->SetHour(1);
    Alarm1->SetMinute(1);
    Alarm1->SetSecond(1);
    Alarm1->AmPm = TAmPm::am;
    Alarm1->OnAlarm = [this](TAlarm* Sender, Text AlarmMessage) {
        guarded([&] { AlarmDone(Sender, std::move(AlarmMessage)); });
    };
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
    Announcer = new TAnnouncer(this);
}

TForm1::~TForm1() = default;

bool TForm1::event(QEvent* event)
{
    // Moved to a screen of another pixel density: pictures made for that density.
    if (event->type() == QEvent::ScreenChangeInternal)
        showPicturesForScreen();
    return QWidget::event(event);
}

void TForm1::setCaption(const Text& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    setWindowTitle(platform::fromCp1252(caption));
    // A screen reader speaks the title of a window that it sees open, not a new one.
    if (Announcer)
        Announcer->say(windowTitle());
}

const std::vector<QWidget*>& TForm1::screenControls(Screen screen) const
{
    return entry(screen).controls;
}

void showHandlerError(platform::MessageBoxes& boxes, const std::exception_ptr& error)
{
    platform::showDefaultErrorBox(boxes, error);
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
        caption += std::to_string(Session.QuestionNo);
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

void TForm1::testing(QObject*, char& Key)
{
    TEntryStep step = enterCharacter(Session.PlayerName, Key, kNameEntry);
    Key = step.Character;
    Session.PlayerName = std::move(step.Buffer);
    if (step.Accepted) {
        leave(Screen::Name);
        enter(Screen::Subjects);
    }
    Label4->setCaption(step.Echo);
    if (!step.Accepted)
        Announcer->say(Label4->text());
}

void TForm1::testing2(QObject*, char& Key)
{
    TEntryStep step = enterCharacter(Session.AnswerText, Key, kAnswerEntry);
    Key = step.Character;
    Session.AnswerText = std::move(step.Buffer);
    Label6->setCaption(step.Echo);
    Announcer->say(Label6->text());
}
