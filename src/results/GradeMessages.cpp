// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GradeMessages.h"

#include <array>
#include <string>

namespace {

struct Message {
    const char* grade;
    Translatable sentence; // %1 is the player's name
};

// The thirteen go from the least praise to the most. Each shows on one line of the results
// screen, centred, above the buttons.
const std::array<Message, 13>& messages()
{
    static const std::array<Message, 13> all = {{
        //: Results screen, grade F (below 60 %); %1 is the player's name. Room: one line of 473 px at 16 px
        //: with a name of up to 15 characters. Least praise of the thirteen.
        {"F ", TRANSLATABLE("Quorvel", "Try again, %1. I know you can do better!")},
        //: Results screen, grade D- (60 to 62 %); %1 is the player's name. Room: one line of 473 px at 16 px
        //: with a name of up to 15 characters.
        {"D-", TRANSLATABLE("Quorvel", "Time to study, %1! Try again!")},
        //: Results screen, grade D (63 to 66 %); %1 is the player's name. Room: one line of 473 px at 16 px
        //: with a name of up to 15 characters.
        {"D ", TRANSLATABLE("Quorvel", "Time to study, %1! You can do better!")},
        //: Results screen, grade D+ (67 to 69 %); %1 is the player's name. Room: one line of 473 px at 16 px
        //: with a name of up to 15 characters.
        {"D+", TRANSLATABLE("Quorvel", "Time to study, %1! You can do it!")},
        //: Results screen, grade C- (70 to 72 %); %1 is the player's name. Room: one line of 473 px at 16 px
        //: with a name of up to 15 characters.
        {"C-", TRANSLATABLE("Quorvel", "You can do better, %1. I know you can!")},
        //: Results screen, grade C (73 to 76 %); %1 is the player's name. Room: one line of 473 px at 16 px
        //: with a name of up to 15 characters.
        {"C ", TRANSLATABLE("Quorvel", "You did average, %1. You can do better!")},
        //: Results screen, grade C+ (77 to 79 %); %1 is the player's name. Room: one line of 473 px at 16 px
        //: with a name of up to 15 characters. A little more praise than C.
        {"C+", TRANSLATABLE("Quorvel", "You did okay, %1. Try again!")},
        //: Results screen, grade B- (80 to 82 %); %1 is the player's name. Room: one line of 473 px at 16 px
        //: with a name of up to 15 characters.
        {"B-", TRANSLATABLE("Quorvel", "You did good, %1. Try again!")},
        //: Results screen, grade B (83 to 86 %); %1 is the player's name. Room: one line of 473 px at 16 px
        //: with a name of up to 15 characters.
        {"B ", TRANSLATABLE("Quorvel", "You did good, %1! You can do better!")},
        //: Results screen, grade B+ (87 to 89 %); %1 is the player's name. Room: one line of 473 px at 16 px
        //: with a name of up to 15 characters.
        {"B+", TRANSLATABLE("Quorvel", "You did good, %1! Want to try again?")},
        //: Results screen, grade A- (90 to 92 %); %1 is the player's name. Room: one line of 473 px at 16 px
        //: with a name of up to 15 characters.
        {"A-", TRANSLATABLE("Quorvel", "You did very good, %1! Try again!")},
        //: Results screen, grade A (93 to 99 %); %1 is the player's name. Room: one line of 473 px at 16 px
        //: with a name of up to 15 characters.
        {"A ", TRANSLATABLE("Quorvel", "You did very well, %1. Good Job!")},
        //: Results screen, grade A+ (every answer right); %1 is the player's name. Room: one line of 473 px at
        //: 16 px with a name of up to 15 characters. Most praise of the thirteen.
        {"A+", TRANSLATABLE("Quorvel", "Great job, %1. You did excellent!")},
    }};
    return all;
}

} // namespace

std::optional<Text> gradeMessage(const Text& grade, const Text& playerName, const Translator& translate)
{
    for (const Message& message : messages()) {
        if (grade == message.grade)
            return fillIn(translate(message.sentence), {playerName});
    }
    return std::nullopt;
}
