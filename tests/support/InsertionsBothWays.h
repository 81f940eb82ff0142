// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/GameShell.h"
#include "support/SteppedClock.h"

#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// A long insertion must leave the entry exactly as its characters typed one at a time would:
// two games side by side, one given each text in one insertion, the other character by
// character, with the same segmentation, on the name screen and on the first question.
class InsertionsBothWays {
public:
    struct Entry {
        Screen screen;
        Text kept;      // the name or the answer as the game keeps it
        Text shown;     // the last caption of the entry's label
        Text announced; // the last announcement
        bool operator==(const Entry&) const = default;
        friend void PrintTo(const Entry& entry, std::ostream* out)
        {
            *out << "screen " << static_cast<int>(entry.screen) << ", kept '" << entry.kept << "', shown '"
                 << entry.shown << "', announced '" << entry.announced << "'";
        }
    };

    explicit InsertionsBothWays(CharacterStarts characters) : m_characters(std::move(characters)) {}

    // The entry after `text`, inserted at once and typed character by character.
    std::pair<Entry, Entry> onTheNameScreen(const Text& text) const
    {
        return {Game(m_characters, false).insert({text}), Game(m_characters, false).insert(charactersOf(text))};
    }
    std::pair<Entry, Entry> onTheQuizScreen(const Text& text) const
    {
        return {Game(m_characters, true).insert({text}), Game(m_characters, true).insert(charactersOf(text))};
    }

    // Texts of `length` characters drawn from `pool`, most of them plain so that the entry
    // fills and the runs between the others are long.
    static std::vector<Text> randomTexts(const std::vector<Text>& plain, const std::vector<Text>& others, int count,
                                         int length, unsigned seed)
    {
        std::mt19937 random(seed);
        std::vector<Text> texts;
        for (int t = 0; t < count; ++t) {
            Text text;
            for (int i = 0; i < length; ++i) {
                const bool other = std::uniform_int_distribution<int>(0, 4)(random) == 0;
                const std::vector<Text>& from = other ? others : plain;
                text += from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
            }
            texts.push_back(std::move(text));
        }
        return texts;
    }

    // Of 300 random texts on the name screen (Enter among the others) and 300 on the quiz
    // screen, the first that ends differently the two ways, told with both ends; "" where
    // none does.
    std::string firstDifference(const std::vector<Text>& plain, std::vector<Text> others, unsigned seed) const
    {
        const auto told = [](const Text& text, const std::pair<Entry, Entry>& ends) {
            std::ostringstream out;
            out << "'" << text << "' inserted: ";
            PrintTo(ends.first, &out);
            out << "; typed: ";
            PrintTo(ends.second, &out);
            return out.str();
        };
        for (const Text& text : randomTexts(plain, others, 300, 30, seed + 1)) {
            if (const auto ends = onTheQuizScreen(text); !(ends.first == ends.second))
                return told(text, ends);
        }
        others.push_back("\r");
        for (const Text& text : randomTexts(plain, others, 300, 60, seed)) {
            if (const auto ends = onTheNameScreen(text); !(ends.first == ends.second))
                return told(text, ends);
        }
        return "";
    }

private:
    std::vector<Text> charactersOf(const Text& text) const
    {
        const std::vector<std::size_t> starts = m_characters(text);
        std::vector<Text> characters;
        for (std::size_t i = 0; i < starts.size(); ++i)
            characters.push_back(text.substr(starts[i], (i + 1 < starts.size() ? starts[i + 1] : text.size()) - starts[i]));
        return characters;
    }

    class Game {
    public:
        Game(const CharacterStarts& characters, bool toTheQuiz) : shell{session, clock, characters, keepEnglish, sink}
        {
            clock.set(10, 0, 0);
            click(ControlId::Start);
            if (!toTheQuiz)
                return;
            shell.handle(event::Composed{"Ann\r"});
            for (const ControlId control :
                 {ControlId::CheckBox1, ControlId::SubBtn, ControlId::RadioButton2, ControlId::NumBtn,
                  ControlId::CheckBox7, ControlId::TimeBtn})
                click(control);
        }

        Entry insert(const std::vector<Text>& insertions)
        {
            sink.take();
            Entry entry{};
            const bool quiz = shell.currentScreen() != Screen::Name;
            for (const Text& insertion : insertions) {
                shell.handle(event::Composed{insertion});
                for (const Effect& effect : sink.take()) {
                    if (const auto* caption = std::get_if<effect::Caption>(&effect);
                        caption && caption->control == (quiz ? ControlId::Label6 : ControlId::Label4))
                        entry.shown = caption->caption;
                    if (const auto* said = std::get_if<effect::Announce>(&effect))
                        entry.announced = said->text;
                }
                while (shell.boxOpen())
                    shell.handle(event::BoxClosed{});
            }
            entry.screen = shell.currentScreen();
            entry.kept = quiz ? session.AnswerText : session.PlayerName;
            return entry;
        }

    private:
        void click(ControlId control)
        {
            shell.handle(event::Click{control});
            while (shell.boxOpen())
                shell.handle(event::BoxClosed{});
        }

        TSessionState session{};
        SteppedClock clock;
        EffectList sink;
        GameShell shell;
    };

    CharacterStarts m_characters;
};
