// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpText.h"


const std::array<Translatable, kHelpLineCount>& helpLines()
{
    // Blanks at the ends of lines belong to the text. An empty line is a paragraph break and
    // is not translated.
    static const std::array<Translatable, kHelpLineCount> lines = {
        //: Help screen, line 1 of the instructions. Each line is one text; the field (475 px at
        //: 11 px, about 70 characters) wraps a longer one at a blank, so a line may be as long as
        //: it needs. A sentence may run on into the next text as it does in English.
        TRANSLATABLE("Quorvel", "Quorvel (version 3.1)  - October 15, 1997"),
        //: Help screen, line 2 of the instructions (room: see line 1). A rule under the heading: keep it as it
        //: is, or as long as the heading.
        TRANSLATABLE("Quorvel", "-----------------------------------------------------------------------------------------"),
        //: Help screen, line 3 of the instructions (room: see line 1). "Window95" is the system the game was
        //: first written for; keep it.
        TRANSLATABLE("Quorvel", "Quorvel is a flash-card type mathematics game for Window95, designed for users age 4 - "),
        //: Help screen, line 4 of the instructions (room: see line 1).
        TRANSLATABLE("Quorvel", "100. Although it is fairly simple to figure out on your own, I will attempt to give instructions on "),
        //: Help screen, line 5 of the instructions (room: see line 1).
        TRANSLATABLE("Quorvel", "beginning a session of Quorvel."),
        {},
        //: Help screen, line 7 of the instructions (room: see line 1). Words in brackets name the buttons and
        //: keys: use the captions of your translation.
        TRANSLATABLE("Quorvel", "When the program begins, you have three choices: [START], [HELP], or [EXIT].  Clicking "),
        //: Help screen, line 8 of the instructions (room: see line 1). Words in brackets name the buttons and
        //: keys: use the captions of your translation.
        TRANSLATABLE("Quorvel", "[START] will begin the program. Clicking [HELP] will open this window.  Clicking [EXIT] will exit "),
        //: Help screen, line 9 of the instructions (room: see line 1).
        TRANSLATABLE("Quorvel", "the program."),
        {},
        //: Help screen, line 11 of the instructions (room: see line 1). Words in brackets name the buttons and
        //: keys: use the captions of your translation.
        TRANSLATABLE("Quorvel", "When you click [START], you will be asked to type your name.  When you are finished entering "),
        //: Help screen, line 12 of the instructions (room: see line 1). Words in brackets name the buttons and
        //: keys: use the captions of your translation.
        TRANSLATABLE("Quorvel", "your name, press the [ENTER] key on your keyboard."),
        {},
        //: Help screen, line 14 of the instructions (room: see line 1).
        TRANSLATABLE("Quorvel", "After entering your name, you will be asked to select the subjects you wish to learn in the "),
        //: Help screen, line 15 of the instructions (room: see line 1). Words in brackets name the buttons and
        //: keys: use the captions of your translation.
        TRANSLATABLE("Quorvel", "session.  When you are finished selecting, click [OK]."),
        {},
        //: Help screen, line 17 of the instructions (room: see line 1).
        TRANSLATABLE("Quorvel", "After choosing your subject(s), you will be asked to choose the numbers you wish to study during "),
        //: Help screen, line 18 of the instructions (room: see line 1). Words in brackets name the buttons and
        //: keys: use the captions of your translation.
        TRANSLATABLE("Quorvel", "the session.  When you are finished selecting, click [OK]."),
        {},
        //: Help screen, line 20 of the instructions (room: see line 1).
        TRANSLATABLE("Quorvel", "After choosing your numbers,  you will be asked to pick the time limit for each answer.  When "),
        //: Help screen, line 21 of the instructions (room: see line 1). Words in brackets name the buttons and
        //: keys: use the captions of your translation.
        TRANSLATABLE("Quorvel", "you are finished selecting, click [OK]."),
        {},
        //: Help screen, line 23 of the instructions (room: see line 1). Words in brackets name the buttons and
        //: keys: use the captions of your translation.
        TRANSLATABLE("Quorvel", "At this time you will be notified that the session is about to start.  When you click [OK], the game "),
        //: Help screen, line 24 of the instructions (room: see line 1).
        TRANSLATABLE("Quorvel", "begins!"),
        {},
        //: Help screen, line 26 of the instructions (room: see line 1). Words in brackets name the buttons and
        //: keys: use the captions of your translation.
        TRANSLATABLE("Quorvel", "When a \"flash card\" is displayed on the screen, simply type your answer and hit the [ENTER] "),
        //: Help screen, line 27 of the instructions (room: see line 1).
        TRANSLATABLE("Quorvel", "key.  If you enter a correct answer, the program will give you a \"correct\" beep.  If you enter a "),
        //: Help screen, line 28 of the instructions (room: see line 1).
        TRANSLATABLE("Quorvel", "wrong answer, the program will give you a \"wrong\" beep.  Quorvel will keep track of your "),
        //: Help screen, line 29 of the instructions (room: see line 1).
        TRANSLATABLE("Quorvel", "score as you play.  If you run out of time on a question, you will hear a \"wrong\" beep, and the "),
        //: Help screen, line 30 of the instructions (room: see line 1).
        TRANSLATABLE("Quorvel", "program will move on to the next question."),
        {},
        //: Help screen, line 32 of the instructions (room: see line 1). Words in brackets name the buttons and
        //: keys: use the captions of your translation.
        TRANSLATABLE("Quorvel", "During the session, you can exit at any time by clicking the [EXIT] button.  If you do not exit, "),
        //: Help screen, line 33 of the instructions (room: see line 1).
        TRANSLATABLE("Quorvel", "Quorvel will automatically exit after 100 questions."),
        {},
        //: Help screen, line 35 of the instructions (room: see line 1). Words in brackets name the buttons and
        //: keys: use the captions of your translation.
        TRANSLATABLE("Quorvel", "Upon clicking [EXIT] or after 100 questions, you will be shown your results.  You may then click "),
        //: Help screen, line 36 of the instructions (room: see line 1). Words in brackets name the buttons and
        //: keys: use the captions of your translation.
        TRANSLATABLE("Quorvel", "[PRINT] or [OKAY].  If you click [OKAY] you will be taken to the closing screen, and clicking "),
        //: Help screen, line 37 of the instructions (room: see line 1). Words in brackets name the buttons and
        //: keys: use the captions of your translation.
        TRANSLATABLE("Quorvel", "[OKAY] again will close the program."),
        {},
        //: Help screen, line 39 of the instructions (room: see line 1). Words in brackets name the buttons and
        //: keys: use the captions of your translation.
        TRANSLATABLE("Quorvel", "When you click [PRINT] the program will print out every question you answered along with your "),
        //: Help screen, line 40 of the instructions (room: see line 1).
        TRANSLATABLE("Quorvel", "name and grade information.  The printout will also show which questions were answered "),
        //: Help screen, line 41 of the instructions (room: see line 1).
        TRANSLATABLE("Quorvel", "incorrectly."),
        {},
        //: Help screen, line 43 of the instructions (room: see line 1).
        TRANSLATABLE("Quorvel", "I hope you enjoy using Quorvel, as much as I did in creating it!"),
        {},
    };
    return lines;
}

Text helpText(const Translator& translate)
{
    Text text;
    for (const Translatable& line : helpLines()) {
        if (*line.english)
            text += translate(line);
        text += '\n';
    }
    return text;
}
