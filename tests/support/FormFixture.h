// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Fakes.h"
#include "Notifications.h"
#include "TempDir.h"
#include "app/QuorvelApplication.h"
#include "core/Utf8.h"
#include "game/Scoring.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>

// A shown, active game window on the offscreen platform, driven the way a person drives
// it: keys go to whichever control holds the focus, clicks land on a control's centre.
class FormFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        session = TSessionState{};
        // A window that prints or saves for real writes only here.
        session.ProgramDir = programFolder.programDir();
        session.ResultsDir = programFolder.programDir();
        boxes.shown.clear();
        beeper.beeps.clear();
        exit.calls = 0;
        profile.writes.clear();
        printer = RecordingPrinter{};
        form = std::make_unique<TForm1>(
            session, FormServices{clock, boxes, beeper, exit, printer, profileWriter(), tickers.maker(),
                                  notifications.publisher()});
        application()->setErrorBoxes(&boxes);
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_EQ(QApplication::activeWindow(), form.get());
    }

    void TearDown() override
    {
        form.reset();
        application()->setErrorBoxes(nullptr);
    }

    // How the window writes the results file: recorded, unless a fixture writes real files.
    virtual ProfileWrite profileWriter() { return profile.writer(); }

    const FormControls& controls() const { return form->controls(); }

    // The answer to the question on screen, from the session record.
    int expectedAnswer() const
    {
        return expectedResult(questionIn(session));
    }

    static QuorvelApplication* application() { return static_cast<QuorvelApplication*>(QApplication::instance()); }

    QWidget* keyTarget() const
    {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused : form.get();
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(keyTarget(), key, modifiers);
    }

    // Types text one key at a time, each to the control that then holds the focus.
    void type(const QString& text)
    {
        for (const char32_t codePoint : text.toUcs4()) {
            const QString character = QString::fromUcs4(&codePoint, 1);
            if (codePoint < 0x80) {
                QTest::keyClicks(keyTarget(), character);
            } else {
                // Qt Test only knows ASCII keys; others arrive as a key carrying their text.
                QTest::sendKeyEvent(QTest::Press, keyTarget(), Qt::Key_unknown, character, Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, keyTarget(), Qt::Key_unknown, character, Qt::NoModifier);
            }
        }
    }

    // One key that yields the character of this Windows-1252 byte, as a keyboard would send it.
    void typeByte(unsigned char byte)
    {
        const QString text = QString::fromStdString(fromWindows1252(std::string(1, static_cast<char>(byte))));
        QTest::sendKeyEvent(QTest::Press, keyTarget(), Qt::Key_unknown, text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, keyTarget(), Qt::Key_unknown, text, Qt::NoModifier);
    }

    void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); }

    // Clicks at a point of the window, landing on whichever control lies on top there.
    void clickAt(QPoint windowPoint)
    {
        QWidget* top = form->childAt(windowPoint);
        QWidget* target = top ? top : form.get();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(form.get(), windowPoint));
    }

    // Everything of the window's own that is not hidden, by object name; the status line,
    // which every screen shows, is left out.
    std::set<std::string> shownControls() const
    {
        std::set<std::string> names;
        for (QWidget* control : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!control->isHidden() && control != controls().NStatusLine1)
                names.insert(control->objectName().toStdString());
        }
        return names;
    }

    void goToNameScreen() { click(controls().Start); }

    // One second passes; the alarm ticks if its timer runs, as the real timer would.
    void tickOneSecond()
    {
        clock.advance(1);
        tickers.of(controls().Alarm1).tick();
    }

    // Through the three setup screens to the first question with real clicks.
    void setUpQuiz(std::initializer_list<TCheckBox* FormControls::*> subjects, TRadioButton* FormControls::*range,
                   TCheckBox* FormControls::*time, const QString& ownRange = {})
    {
        for (TCheckBox* FormControls::*box : subjects)
            click(controls().*box);
        click(controls().SubBtn);
        click(controls().*range);
        if (!ownRange.isEmpty()) {
            click(controls().ONum);
            type(ownRange);
        }
        click(controls().NumBtn);
        click(controls().*time);
        click(controls().TimeBtn);
    }

    // From the title screen to the first question with real clicks and keys.
    void startQuiz(std::initializer_list<TCheckBox* FormControls::*> subjects, TRadioButton* FormControls::*range,
                   TCheckBox* FormControls::*time, const QString& ownRange = {})
    {
        goToNameScreen();
        type("ann\r");
        setUpQuiz(subjects, range, time, ownRange);
        boxes.shown.clear();
    }

    TempDir programFolder{"program"};
    TSessionState session{};
    SteppedClock clock;
    RecordingMessageBoxes boxes;
    RecordingBeeper beeper;
    RecordingExit exit;
    RecordingProfileWriter profile;
    RecordingPrinter printer;
    ManualTickers tickers;
    HeardNotifications notifications; // what a screen reader hears
    std::unique_ptr<TForm1> form;
};
