// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Announcer.h"
#include "FormControls.h"
#include "components/Ticker.h"
#include "form/Screens.h"
#include "results/ResultsFile.h"
#include "shell/GameShell.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class Clock;

namespace platform {
class Beeper;
class MessageBoxes;
class Printer;
class ProgramExit;
} // namespace platform

// What the window asks of the world outside it. Tests hand in recording doubles.
struct FormServices {
    Clock& clock;
    platform::MessageBoxes& boxes;
    platform::Beeper& beeper;
    platform::ProgramExit& exit;
    platform::Printer& printer;
    ProfileWrite writeProfile;
    MakeTicker makeTicker = makeTimerTicker;
    Announcer::Publish publishAccessibility = &QAccessible::updateAccessibility;
};

// The game's one window, built from the form's description: each control with its place,
// font, caption and hint. The title screen's controls are made with the window, those of
// each other screen when the game first needs one of them, so that start-up pays only for
// what it shows. It passes every click, change, key, composed text and alarm to the game
// shell and applies the effects that come back, in their order: controls shown and hidden,
// captions, boxes, sounds, the alarm, the results file, the report, what a screen reader is
// told. It decides nothing itself.
class TForm1 : public QWidget, private FormControls, private EffectSink {
    Q_OBJECT
public:
    TForm1(TSessionState& session, FormServices services, QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's caption.
    const Text& Caption() const { return m_caption; }
    // The screen now showing, and the controls each screen shows (made, if they are not yet).
    Screen currentScreen() const { return m_shell->currentScreen(); }
    const std::vector<QWidget*>& screenControls(Screen screen) const;
    // The controls and components, by name: every one of them, made if it is not yet.
    const FormControls& controls() const;

    // Shown on the status line over the window itself and over controls without a hint.
    static const Translatable kWindowHint;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void inputMethodEvent(class QInputMethodEvent* event) override;

private:
    void applyWindowLook();
    // Makes the controls that every screen shows and those of the title screen.
    void createStartControls();
    // Makes the controls of a screen, hidden, the first time it is asked for.
    void createScreenControls(Screen screen);
    void createEveryControl();
    QWidget* createControl(const ControlDescription& control);
    // Gives a control just made its place among the others: above those before it in the
    // form's order and below those after it, in the Tab chain, and under the key routing.
    void fitIn(ControlId id, QWidget* made);
    void chainTabOrder();
    void bindEvents(ControlId id, QWidget* made);
    // The corner pictures drawn from the bitmap that suits the screen's pixel density.
    void showPicturesForScreen();

    void handle(const Event& event) { m_shell->handle(event); }
    bool routeKeyPress(class QKeyEvent* key);
    std::optional<ControlId> controlOf(const QWidget* widget) const;
    // The control's widget, made with the rest of its screen if it is not yet.
    QWidget* widget(ControlId control);
    // The control's widget, or null while its screen has not been needed.
    QWidget* madeWidget(ControlId control) const { return m_widgets[static_cast<std::size_t>(control)]; }

    void apply(const Effect& effect) override;
    void hideControl(QWidget* control);
    void setCaption(const Text& caption);

    FormServices m_services;
    Writing m_writing; // the direction and digits of the player's language
    std::array<QWidget*, kControlCount> m_widgets{};
    std::array<bool, kScreenCount> m_screenMade{};
    std::array<std::vector<QWidget*>, kScreenCount> m_screenWidgets;
    std::unique_ptr<GameShell> m_shell;
    Announcer* m_announcer = nullptr;
    bool m_watchingScreen = false;
    Text m_caption;
};
