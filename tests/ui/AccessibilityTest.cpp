// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Scoring.h"
#include "support/FormFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>

namespace {

class Accessibility : public FormFixture {};

// Every control the player can reach is named (its caption) and, where it has a hint,
// described by it, in the accessible tree a screen reader walks.
TEST_F(Accessibility, everyControlHasANameAndItsHintAsDescription)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Velquist Presents:"));

    int checked = 0;
    for (Screen screen : kAllScreens) {
        for (QWidget* control : form->screenControls(screen)) {
            if (qobject_cast<QLabel*>(control) && static_cast<TLabel*>(control)->caption().empty())
                continue; // an echo or total that has not been written yet
            QAccessibleInterface* item = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(item, nullptr);
            const std::string name = control->objectName().toStdString();
            EXPECT_FALSE(item->text(QAccessible::Name).isEmpty()) << name;
            if (!control->statusTip().isEmpty()) {
                EXPECT_EQ(item->text(QAccessible::Description), control->statusTip()) << name;
            }
            ++checked;
        }
    }
    EXPECT_GE(checked, 45);

    // The window's own tree holds the title screen's buttons.
    QStringList names;
    for (int i = 0; i < window->childCount(); ++i) {
        if (!window->child(i)->state().invisible)
            names << window->child(i)->text(QAccessible::Name);
    }
    EXPECT_TRUE(names.contains(QStringLiteral("Start"))) << names.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("Help")));
    EXPECT_TRUE(names.contains(QStringLiteral("Exit")));
}

// What a screen reader reads after a change is announced: the labels' new texts. (The
// announcement itself goes through the platform's accessibility bridge, which the offscreen
// platform does not have.)
TEST_F(Accessibility, theQuestionAndTheTotalsReadAsTheyNowStand)
{
    startQuiz({&TForm1::CheckBox1}, &TForm1::RadioButton2, &TForm1::CheckBox8);
    auto spoken = [](QWidget* label) { return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name); };
    EXPECT_EQ(spoken(form->Prob), QString::fromStdString(form->Prob->caption()));
    type("4");
    EXPECT_EQ(spoken(form->Label6), QStringLiteral("4   "));
    press(Qt::Key_Backspace);
    type(QString::number(ExpectedResult(session.FirstOperand, session.Operator, session.SecondOperand)));
    press(Qt::Key_Return);
    EXPECT_EQ(spoken(form->Crt), QStringLiteral("Correct: 1"));
    EXPECT_EQ(spoken(form->Grd), QStringLiteral("Grade: A+"));
    EXPECT_EQ(spoken(form->Scr), QStringLiteral("Score: 100%"));
    EXPECT_EQ(spoken(form->Prob), QString::fromStdString(form->Prob->caption()));
}

TEST_F(Accessibility, aWholeGameCanBePlayedWithTheKeyboardAlone)
{
    press(Qt::Key_Return); // Start
    type("ann\r");
    ASSERT_EQ(form->Caption(), "Quorvel - Subjects");
    press(Qt::Key_Tab); // to Addition
    ASSERT_EQ(QApplication::focusWidget(), form->CheckBox1);
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    ASSERT_EQ(form->Caption(), "Quorvel - Number Range");
    press(Qt::Key_Tab); // to the first range
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    ASSERT_EQ(form->Caption(), "Quorvel - Time Limit");
    press(Qt::Key_Tab);
    press(Qt::Key_Space); // 5 seconds
    press(Qt::Key_Return);
    ASSERT_EQ(form->Caption(), "Quorvel - Question #1");
    EXPECT_EQ(session.SubjectMask, 1);
    EXPECT_EQ(session.NumberRange, 5);
    EXPECT_EQ(session.TimeLimit, 5);

    for (int i = 0; i < 3; ++i)
        type(QString::number(ExpectedResult(session.FirstOperand, session.Operator, session.SecondOperand)) + "\r");
    press(Qt::Key_Escape);
    ASSERT_EQ(form->Caption(), "Quorvel - Results");
    EXPECT_EQ(form->ResName->caption(), "Great job, Ann. You did excellent!");
    press(Qt::Key_Tab); // Print is reachable too
    EXPECT_TRUE(QApplication::focusWidget() == form->PrtBtn || QApplication::focusWidget() == form->ResBtn);
    form->setFocus();
    press(Qt::Key_Return); // OK, the default button
    press(Qt::Key_Return); // the closing screen's OK
    EXPECT_EQ(exit.calls, 1);
    EXPECT_EQ(profile.writes.size(), 9u);
}

} // namespace
