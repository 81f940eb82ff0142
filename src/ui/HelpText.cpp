// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpText.h"

#include <QtGlobal>

// Holds the help text as a fixed table of source lines and joins it into one string in whatever
// language the caller's translate function yields. The table is marked for translation but stays
// untranslated: QT_TRANSLATE_NOOP only lets Qt's tools collect each literal and leaves its value
// as it is. The lookup happens later, in helpText(), which walks the table in order and passes on
// each non-empty line, so a change to a literal, even to a blank at its end, changes the key
// handed to translate.
const std::array<const char*, kHelpLineCount>& helpLines()
{
    // Blanks at the ends of lines belong to the text.
    static const std::array<const char*, kHelpLineCount> lines = {
        QT_TRANSLATE_NOOP("Quorvel", "Quorvel (version 3.1)  - October 15, 1997"),
        QT_TRANSLATE_NOOP("Quorvel", "-----------------------------------------------------------------------------------------"),
        QT_TRANSLATE_NOOP("Quorvel", "Quorvel is a flash-card type mathematics game for Window95, designed for users age 4 - "),
        QT_TRANSLATE_NOOP("Quorvel", "100. Although it is fairly simple to figure out on your own, I will attempt to give instructions on "),
        QT_TRANSLATE_NOOP("Quorvel", "beginning a session of Quorvel."),
        "",
        QT_TRANSLATE_NOOP("Quorvel", "When the program begins, you have three choices: [START], [HELP], or [EXIT].  Clicking "),
        QT_TRANSLATE_NOOP("Quorvel", "[START] will begin the program. Clicking [HELP] will open this window.  Clicking [EXIT] will exit "),
        QT_TRANSLATE_NOOP("Quorvel", "the program."),
        "",
        QT_TRANSLATE_NOOP("Quorvel", "When you click [START], you will be asked to type your name.  When you are finished entering "),
        QT_TRANSLATE_NOOP("Quorvel", "your name, press the [ENTER] key on your keyboard."),
        "",
        QT_TRANSLATE_NOOP("Quorvel", "After entering your name, you will be asked to select the subjects you wish to learn in the "),
        QT_TRANSLATE_NOOP("Quorvel", "session.  When you are finished selecting, click [OK]."),
        "",
        QT_TRANSLATE_NOOP("Quorvel", "After choosing your subject(s), you will be asked to choose the numbers you wish to study during "),
        QT_TRANSLATE_NOOP("Quorvel", "the session.  When you are finished selecting, click [OK]."),
        "",
        QT_TRANSLATE_NOOP("Quorvel", "After choosing your numbers,  you will be asked to pick the time limit for each answer.  When "),
        QT_TRANSLATE_NOOP("Quorvel", "you are finished selecting, click [OK]."),
        "",
        QT_TRANSLATE_NOOP("Quorvel", "At this time you will be notified that the session is about to start.  When you click [OK], the game "),
        QT_TRANSLATE_NOOP("Quorvel", "begins!"),
        "",
        QT_TRANSLATE_NOOP("Quorvel", "When a \"flash card\" is displayed on the screen, simply type your answer and hit the [ENTER] "),
        QT_TRANSLATE_NOOP("Quorvel", "key.  If you enter a correct answer, the program will give you a \"correct\" beep.  If you enter a "),
        QT_TRANSLATE_NOOP("Quorvel", "wrong answer, the program will give you a \"wrong\" beep.  Quorvel will keep track of your "),
        QT_TRANSLATE_NOOP("Quorvel", "score as you play.  If you run out of time on a question, you will hear a \"wrong\" beep, and the "),
        QT_TRANSLATE_NOOP("Quorvel", "program will move on to the next question."),
        "",
        QT_TRANSLATE_NOOP("Quorvel", "During the session, you can exit at any time by clicking the [EXIT] button.  If you do not exit, "),
        QT_TRANSLATE_NOOP("Quorvel", "Quorvel will automatically exit after 100 questions."),
        "",
        QT_TRANSLATE_NOOP("Quorvel", "Upon clicking [EXIT] or after 100 questions, you will be shown your results.  You may then click "),
        QT_TRANSLATE_NOOP("Quorvel", "[PRINT] or [OKAY].  If you click [OKAY] you will be taken to the closing screen, and clicking "),
        QT_TRANSLATE_NOOP("Quorvel", "[OKAY] again will close the program."),
        "",
        QT_TRANSLATE_NOOP("Quorvel", "When you click [PRINT] the program will print out every question you answered along with your "),
        QT_TRANSLATE_NOOP("Quorvel", "name and grade information.  The printout will also show which questions were answered "),
        QT_TRANSLATE_NOOP("Quorvel", "incorrectly."),
        "",
        QT_TRANSLATE_NOOP("Quorvel", "I hope you enjoy using Quorvel, as much as I did in creating it!"),
        "",
    };
    // The table is static, so the reference and the pointers in it stay valid until the program
    // ends. Its length must match kHelpLineCount: an extra line does not compile, while a missing
    // one leaves a null pointer at the end, which helpText() would dereference.
    return lines;
}

// Builds the text anew on each call and keeps nothing between calls, so the result follows the
// translate function passed this time.
Text helpText(const TTranslate& translate)
{
    Text text;
    for (const char* line : helpLines()) {
        // Tests the first character, not the pointer. The blank separator lines are not marked for
        // translation, so they skip the lookup.
        if (*line)
            text += translate(line);
        // Added outside the condition, so an empty entry still gives its blank line. The last two
        // entries, a sentence and "", end the text with two line breaks: one closes the sentence,
        // the other is the empty line.
        text += '\n';
    }
    return text;
}
