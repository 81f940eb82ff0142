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
            if (qobject_cast<QLabel*>(control) && static_cast<TLabel*>(control)->Caption().empty())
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
    startQuiz({&FormControls::CheckBox1}, &FormControls::RadioButton2, &FormControls::CheckBox8);
    auto spoken = [](QWidget* label) { return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name); };
    EXPECT_EQ(spoken(form->controls().Prob), QString::fromStdString(form->controls().Prob->Caption()));
    type("4");
    EXPECT_EQ(spoken(form->controls().Label6), QStringLiteral("4   "));
    press(Qt::Key_Backspace);
    type(QString::number(expectedAnswer()));
    press(Qt::Key_Return);
    EXPECT_EQ(spoken(form->controls().Crt), QStringLiteral("Correct: 1"));
    EXPECT_EQ(spoken(form->controls().Grd), QStringLiteral("Grade: A+"));
    EXPECT_EQ(spoken(form->controls().Scr), QStringLiteral("Score: 100%"));
    EXPECT_EQ(spoken(form->controls().Prob), QString::fromStdString(form->controls().Prob->Caption()));
}

TEST_F(Accessibility, aWholeGameCanBePlayedWithTheKeyboardAlone)
{
    press(Qt::Key_Return); // Start
    type("ann\r");
    ASSERT_EQ(form->Caption(), "Quorvel - Subjects");
    press(Qt::Key_Tab); // to Addition
    ASSERT_EQ(QApplication::focusWidget(), form->controls().CheckBox1);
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
        type(QString::number(expectedAnswer()) + "\r");
    press(Qt::Key_Escape);
    ASSERT_EQ(form->Caption(), "Quorvel - Results");
    EXPECT_EQ(form->controls().ResName->Caption(), "Great job, Ann. You did excellent!");
    press(Qt::Key_Tab); // Print is reachable too
    EXPECT_TRUE(QApplication::focusWidget() == form->controls().PrtBtn || QApplication::focusWidget() == form->controls().ResBtn);
    form->setFocus();
    press(Qt::Key_Return); // OK, the default button
    press(Qt::Key_Return); // the closing screen's OK
    EXPECT_EQ(exit.calls, 1);
    EXPECT_EQ(profile.writes.size(), 9u);
}

} // namespace

namespace {

// What a screen reader is told while the focus stays on the window: each handler's texts,
// spoken together once it is done.
class Announcements : public FormFixture {
public:
    // What is heard as one notification once the act is done: the texts of its handlers,
    // spoken together.
    std::string spokenAfter(const std::function<void()>& act)
    {
        notifications.heard.clear();
        act();
        QApplication::processEvents();
        return notifications.heard.isEmpty() ? std::string() : notifications.heard.back().toStdString();
    }
};

TEST_F(Announcements, ofTheNameScreenAreItsCaptionAndTheNameAsEchoed)
{
    EXPECT_EQ(spokenAfter([this] { goToNameScreen(); }), "Quorvel - Your Name.");
    EXPECT_EQ(spokenAfter([this] { type("a"); }), "A.");
    EXPECT_EQ(spokenAfter([this] { type("nn"); }), "An. Ann.");
    EXPECT_EQ(spokenAfter([this] { type(" l"); }), "Ann. Ann L.");
    EXPECT_EQ(spokenAfter([this] { press(Qt::Key_Return); }), "Quorvel - Subjects.");
}

TEST_F(Announcements, ofTheQuizAreTheQuestionTheAnswerAndTheOutcomeWithTheTotals)
{
    startQuiz({&FormControls::CheckBox1}, &FormControls::RadioButton2, &FormControls::CheckBox7);
    const std::string first = form->controls().Prob->text().toStdString();
    EXPECT_TRUE(spokenAfter([] {}).ends_with("Quorvel - Question #1. " + first));
    const int right = expectedAnswer();
    EXPECT_EQ(spokenAfter([&] { type(QString::number(right).left(1)); }), std::to_string(right).substr(0, 1) + ".");

    type(QString::number(right).mid(1));
    std::string spoken = spokenAfter([this] { press(Qt::Key_Return); });
    EXPECT_EQ(spoken.rfind("Correct: 1, Score: 100%, Grade: A+. Quorvel - Question #2. ", 0), 0u) << spoken;
    EXPECT_TRUE(spoken.ends_with(form->controls().Prob->text().toStdString())) << spoken;

    spoken = spokenAfter([&] { type(QStringLiteral("999\r")); });
    EXPECT_NE(spoken.find("Wrong: 1, Score: 50%, Grade: F."), std::string::npos) << spoken;

    // A time-out says the same, and the next question.
    spoken = spokenAfter([this] {
        for (int i = 0; i < 16; ++i)
            tickOneSecond();
    });
    EXPECT_EQ(spoken.rfind("Wrong: 2, Score: 33%", 0), 0u) << spoken;
    EXPECT_NE(spoken.find("Quorvel - Question #4. "), std::string::npos) << spoken;
}

TEST_F(Announcements, ofTheResultsAndClosingScreensAreTheirTexts)
{
    startQuiz({&FormControls::CheckBox1}, &FormControls::RadioButton2, &FormControls::CheckBox7);
    type(QString::number(expectedAnswer()) + "\r");
    const std::string results = spokenAfter([this] { press(Qt::Key_Escape); });
    std::vector<std::string> expected{"Quorvel - Results"};
    for (const TLabel* label : {form->controls().ResName, form->controls().CorAns, form->controls().WrnAns, form->controls().ScrAns, form->controls().GrdAns})
        expected.push_back(label->text().trimmed().toStdString());
    std::size_t at = 0;
    for (const std::string& text : expected) {
        const std::size_t found = results.find(text, at);
        EXPECT_NE(found, std::string::npos) << "'" << text << "' in order in " << results;
        at = found == std::string::npos ? at : found;
    }
    EXPECT_EQ(spokenAfter([this] { press(Qt::Key_Return); }), "Thanks for playing Quorvel!");
}

TEST_F(Announcements, areNotificationsThatNeitherShowNorTakeTheFocus)
{
    goToNameScreen();
    type("ann");
    QApplication::processEvents();
    int notifications = 0;
    for (QWidget* child : form->findChildren<QWidget*>()) {
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(child);
        if (item && item->role() == QAccessible::Notification) {
            ++notifications;
            EXPECT_TRUE(child->isHidden());
            EXPECT_EQ(child->focusPolicy(), Qt::NoFocus);
        }
    }
    EXPECT_EQ(notifications, 2);
    EXPECT_EQ(QApplication::focusWidget(), form.get());
}

} // namespace
