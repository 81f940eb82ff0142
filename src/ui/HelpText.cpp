// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpText.h"

const std::array<const char*, kHelpLineCount>& helpLines()
{
    // Blanks at the ends of lines belong to the text.
    static const std::array<const char*, kHelpLineCount> lines = {
        "Quorvel (version 3.1)  - October 15, 1997",
        "-----------------------------------------------------------------------------------------",
        "Quorvel is a flash-card type mathematics game for Window95, designed for users age 4 - ",
        "100. Although it is fairly simple to figure out on your own, I will attempt to give instructions on ",
        "beginning a session of Quorvel.",
        "",
        "When the program begins, you have three choices: [START], [HELP], or [EXIT].  Clicking ",
        "[START] will begin the program. Clicking [HELP] will open this window.  Clicking [EXIT] will exit ",
        "the program.",
        "",
        "When you click [START], you will be asked to type your name.  When you are finished entering ",
        "your name, press the [ENTER] key on your keyboard.",
        "",
        "After entering your name, you will be asked to select the subjects you wish to learn in the ",
        "session.  When you are finished selecting, click [OK].",
        "",
        "After choosing your subject(s), you will be asked to choose the numbers you wish to study during ",
        "the session.  When you are finished selecting, click [OK].",
        "",
        "After choosing your numbers,  you will be asked to pick the time limit for each answer.  When ",
        "you are finished selecting, click [OK].",
        "",
        "At this time you will be notified that the session is about to start.  When you click [OK], the game ",
        "begins!",
        "",
        "When a \"flash card\" is displayed on the screen, simply type your answer and hit the [ENTER] ",
        "key.  If you enter a correct answer, the program will give you a \"correct\" beep.  If you enter a ",
        "wrong answer, the program will give you a \"wrong\" beep.  Quorvel will keep track of your ",
        "score as you play.  If you run out of time on a question, you will hear a \"wrong\" beep, and the ",
        "program will move on to the next question.",
        "",
        "During the session, you can exit at any time by clicking the [EXIT] button.  If you do not exit, ",
        "Quorvel will automatically exit after 100 questions.",
        "",
        "Upon clicking [EXIT] or after 100 questions, you will be shown your results.  You may then click ",
        "[PRINT] or [OKAY].  If you click [OKAY] you will be taken to the closing screen, and clicking ",
        "[OKAY] again will close the program.",
        "",
        "When you click [PRINT] the program will print out every question you answered along with your ",
        "name and grade information.  The printout will also show which questions were answered ",
        "incorrectly.",
        "",
        "I hope you enjoy using Quorvel, as much as I did in creating it!",
        "",
    };
    return lines;
}

Text helpText()
{
    Text text;
    for (const char* line : helpLines()) {
        text += line;
        text += '\n';
    }
    return text;
}
