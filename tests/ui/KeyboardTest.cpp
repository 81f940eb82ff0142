// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys as a real keyboard sends them: which keys type a character on the name and quiz
// screens, and characters composed with dead keys or committed by an input method.

#include "support/FormFixture.h"

#include <QInputMethodEvent>

#include <vector>

#include <cctype>

namespace {

struct KeyCase {
    const char* name;
    Qt::Key key;
    QString text; // what X11 attaches to the key
    Qt::KeyboardModifiers modifiers;
    bool reachesEntry;
};

const KeyCase kKeys[] = {
    {"Delete", Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier, false},
    {"keypad Delete", Qt::Key_Delete, QStringLiteral("\x7f"), Qt::KeypadModifier, false},
    {"Insert", Qt::Key_Insert, {}, Qt::NoModifier, false},
    {"Left", Qt::Key_Left, {}, Qt::NoModifier, false},
    {"Up", Qt::Key_Up, {}, Qt::NoModifier, false},
    {"Home", Qt::Key_Home, {}, Qt::NoModifier, false},
    {"End", Qt::Key_End, {}, Qt::NoModifier, false},
    {"Page Down", Qt::Key_PageDown, {}, Qt::NoModifier, false},
    {"F5", Qt::Key_F5, {}, Qt::NoModifier, false},
    {"Clear with a text", Qt::Key_Clear, QStringLiteral("\x0b"), Qt::KeypadModifier, false},
    {"digit", Qt::Key_7, QStringLiteral("7"), Qt::NoModifier, true},
    {"keypad digit", Qt::Key_7, QStringLiteral("7"), Qt::KeypadModifier, true},
    {"Space", Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier, true},
    {"Ctrl+B", Qt::Key_B, QStringLiteral("\x02"), Qt::ControlModifier, true},
    {"Backspace", Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier, true},
    {"a character without a key code", Qt::Key_unknown, QString::fromUtf8("\xc3\xa9"), Qt::NoModifier, true},
};

void PrintTo(const KeyCase& key, std::ostream* out)
{
    *out << key.name;
}

class Keys : public FormFixture, public ::testing::WithParamInterface<KeyCase> {
public:
    void sendKey(const KeyCase& key)
    {
        QTest::sendKeyEvent(QTest::Press, keyTarget(), key.key, key.text, key.modifiers);
        QTest::sendKeyEvent(QTest::Release, keyTarget(), key.key, key.text, key.modifiers);
    }
};

TEST_P(Keys, reachNameEntryOnlyWhenTheyTypeACharacter)
{
    const KeyCase& key = GetParam();
    goToNameScreen();
    type("an");
    sendKey(key);
    EXPECT_EQ(session.PlayerName != "An", key.reachesEntry);
    if (!key.reachesEntry) {
        EXPECT_EQ(form->controls().Label4->Caption(), "An     ");
        press(Qt::Key_Return); // two characters: still the name screen
        EXPECT_EQ(form->Caption(), "Quorvel - Your Name");
    }
}

TEST_P(Keys, reachAnswerEntryOnlyWhenTheyTypeACharacter)
{
    const KeyCase& key = GetParam();
    startQuiz({&FormControls::CheckBox1}, &FormControls::RadioButton1, &FormControls::CheckBox7);
    type("9");
    sendKey(key);
    EXPECT_EQ(session.AnswerText != "9", key.reachesEntry);
    if (!key.reachesEntry) {
        // Enter then judges 9, with no conversion error.
        press(Qt::Key_Return);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(session.AnswerLog[1], "9");
    }
}

INSTANTIATE_TEST_SUITE_P(KeyTable, Keys, ::testing::ValuesIn(kKeys), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

class ComposedText : public FormFixture {
public:
    void commit(const QString& text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(keyTarget(), &event);
    }
};

TEST_F(ComposedText, theWindowTakesComposedTextOnlyOnTheNameAndQuizScreens)
{
    EXPECT_FALSE(form->testAttribute(Qt::WA_InputMethodEnabled)); // title screen
    goToNameScreen();
    EXPECT_TRUE(form->testAttribute(Qt::WA_InputMethodEnabled));
    type("ann\r");
    EXPECT_FALSE(form->testAttribute(Qt::WA_InputMethodEnabled)); // subjects screen
    setUpQuiz({&FormControls::CheckBox1}, &FormControls::RadioButton1, &FormControls::CheckBox7);
    EXPECT_TRUE(form->testAttribute(Qt::WA_InputMethodEnabled)); // quiz
    press(Qt::Key_Escape);
    EXPECT_FALSE(form->testAttribute(Qt::WA_InputMethodEnabled)); // results
}

TEST_F(ComposedText, eachCommittedCharacterReachesNameEntryAsATypedKey)
{
    goToNameScreen();
    type("jos");
    commit(QString::fromUtf8("\xc3\xa9")); // dead acute, then e
    EXPECT_EQ(session.PlayerName, "José");
    EXPECT_EQ(form->controls().Label4->text(), QStringLiteral("José     "));

    // Several characters in one commit go in one by one, each by the entry rules: the
    // character after the blank is capitalised, and every character is kept, in any script.
    commit(QStringLiteral(" müller №小"));
    EXPECT_EQ(session.PlayerName, "José Müller №小");
    // An e with a combining accent, committed at once, is one character: Backspace takes it whole.
    commit(QStringLiteral("e\u0301"));
    EXPECT_EQ(session.PlayerName, "José Müller №小e\u0301");
    press(Qt::Key_Backspace);
    EXPECT_EQ(session.PlayerName, "José Müller №小");
}

// Names as a Japanese or Korean input method commits them, and as a Devanagari keyboard types
// them (a vowel sign and a virama are keys of their own), reach the name whole and are names.
TEST_F(ComposedText, namesFromInputMethodsAndIndicKeyboardsReachTheNameWhole)
{
    struct Case {
        const char* name;
        std::vector<QString> commits;
        const char* kept;
    };
    const Case cases[] = {
        {"Japanese, one commit", {QStringLiteral("ゆき")}, "ゆき"},
        {"Korean, syllable by syllable", {QStringLiteral("민"), QStringLiteral("준")}, "민준"},
        {"Korean, letter by letter", {QStringLiteral("\u1106"), QStringLiteral("\u1175"), QStringLiteral("\u11AB"),
                                      QStringLiteral("\u110C"), QStringLiteral("\u116E"), QStringLiteral("\u11AB")}, "민준"},
        {"Devanagari, key by key", {QStringLiteral("र"), QStringLiteral("ा"), QStringLiteral("म")}, "राम"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goToNameScreen();
        for (const QString& commit : c.commits)
            this->commit(commit);
        EXPECT_EQ(session.PlayerName, c.kept);
        press(Qt::Key_Return);
        EXPECT_EQ(form->currentScreen(), Screen::Subjects) << "a short name of its script is a name";
        // A new game for the next name.
        form.reset();
        FormFixture::SetUp();
    }
}

TEST_F(ComposedText, textStillBeingComposedIsNotShown)
{
    goToNameScreen();
    type("ann");
    QInputMethodEvent preedit(QStringLiteral("\xb4"), {});
    QApplication::sendEvent(form.get(), &preedit);
    EXPECT_EQ(session.PlayerName, "Ann");
    EXPECT_EQ(form->controls().Label4->Caption(), "Ann     ");
}

TEST_F(ComposedText, committedDigitsMakeAnAnswerThatIsJudged)
{
    startQuiz({&FormControls::CheckBox1}, &FormControls::RadioButton1, &FormControls::CheckBox7);
    const std::int32_t expected = session.FirstOperand + session.SecondOperand;
    commit(QString::number(expected));
    EXPECT_EQ(session.AnswerText, std::to_string(expected));
    press(Qt::Key_Return);
    EXPECT_EQ(session.CorrectCount, 1);
}

} // namespace
