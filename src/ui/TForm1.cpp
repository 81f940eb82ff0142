// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"

#include "Pictures.h"
#include "game/TextEntry.h"
#include "platform/Cp1252.h"
#include "platform/DefaultErrorBox.h"
#include "platform/ProgramExit.h"

#include <QApplication>
#include <QPalette>

const char* const TForm1::kWindowHint = "Quorvel: point at a button to see what it does";

TForm1::TForm1(TSessionState& session, TFormServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Session(session), m_services(services)
{
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(474, 161);
    setWindowIcon(quorvelIcon());
    setStatusTip(platform::fromCp1252(kWindowHint));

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
        if (screen != Screen::Title) {
            for (QWidget* control : screenControls(screen))
                control->hide();
        }
    }
    bindHandlers();

    // Keys are routed in one place, whichever control holds the focus.
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);

    setCaption("Velquist Presents:");
    Start->setFocus();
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
    m_caption = caption;
    setWindowTitle(platform::fromCp1252(caption));
}

const std::vector<QWidget*>& TForm1::screenControls(Screen screen) const
{
    return m_screens[static_cast<std::size_t>(screen)];
}

Screen TForm1::currentScreen() const
{
    for (Screen screen : kAllScreens) {
        if (!m_screenMarkers[static_cast<std::size_t>(screen)]->isHidden())
            return screen;
    }
    return Screen::Title;
}

void ShowHandlerError(platform::MessageBoxes& boxes, const std::exception_ptr& error)
{
    platform::ShowDefaultErrorBox(boxes, error);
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

void TForm1::Show(std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls)
        control->show();
}

void TForm1::Hide(std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls)
        hideControl(control);
}

void TForm1::switchScreen(Screen from, Screen to)
{
    static const std::array<const char*, kScreenCount> captions = {
        "Velquist Presents:", "Quorvel - Help",    "Quorvel - Your Name", "Quorvel - Subjects", "Quorvel - Number Range",
        "Quorvel - Time Limit", "Quorvel - Question #", "Quorvel - Results", "Quorvel - Results",
    };
    for (QWidget* control : screenControls(from))
        hideControl(control);
    setCaption(captions[static_cast<std::size_t>(to)]);
    for (QWidget* control : screenControls(to))
        control->show();
}

void TForm1::StartClick(QObject*)
{
    switchScreen(Screen::Title, Screen::Name);
    acceptComposedText(true);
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
    TEntryStep step = EnterCharacter(Session.PlayerName, Key, kNameEntry);
    Key = step.Character;
    Session.PlayerName = std::move(step.Buffer);
    if (step.Accepted) {
        switchScreen(Screen::Name, Screen::Subjects);
        acceptComposedText(false);
    }
    Label4->setCaption(step.Echo);
}

void TForm1::testing2(QObject*, char& Key)
{
    TEntryStep step = EnterCharacter(Session.AnswerText, Key, kAnswerEntry);
    Key = step.Character;
    Session.AnswerText = std::move(step.Buffer);
    Label6->setCaption(step.Echo);
}
