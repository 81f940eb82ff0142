// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's key rules, in one place, for every key press on the window or on any of its
// controls; the first rule that applies takes the key:
//   1. Enter presses the focused push button, else the screen's default button;
//   2. Escape presses the screen's cancel button;
//   3. Tab, arrows and other keys without a character serve the focused control;
//   4. Space presses, toggles or chooses the focused button, box or radio button;
//   5. any other character (and Enter or Escape left over) goes to ONum when it has the
//      focus, else to the entry routine of the name or quiz screen, else nowhere.
// A letter typed with Ctrl is its control character (Ctrl+B types 2), whether a window reports
// the letter or the character; a key held with the Command or Windows key types nothing.
// A key the shell does not take is the platform's, for the focused control, and so is a
// character with Ctrl or that key on a screen that takes no typed text: the system's shortcuts.

#include "GameShell.h"

#include <cctype>
#include <optional>

namespace {

// Enter, Escape and Backspace reach an entry routine as the characters they type.
Text typedText(const event::Key& key)
{
    switch (key.kind) {
    case event::Key::Kind::Enter:
        return "\r";
    case event::Key::Kind::Escape:
        return "\x1b";
    case event::Key::Kind::Space:
        return key.text.empty() ? Text(" ") : key.text;
    case event::Key::Kind::Character:
    case event::Key::Kind::Other:
        return key.text;
    }
    return key.text;
}

// Ctrl with a letter a to z types the letter's control character, 1 to 26.
Text withCtrl(const Text& text)
{
    if (text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0])) != 0
        && static_cast<unsigned char>(text[0]) < 0x80)
        return Text(1, static_cast<char>(text[0] & 0x1f));
    return text;
}

bool takesSpace(ControlId control)
{
    const ControlKind kind = controlDescription(control).kind;
    return isPushButton(control) || kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

} // namespace

bool GameShell::key(const event::Key& key)
{
    using Kind = event::Key::Kind;
    const ScreenDescription& screen = screenDescription(m_screen);

    if (key.kind == Kind::Enter && !key.shiftCtrlOrAlt) {
        if (key.focused && isPushButton(*key.focused)) {
            click(*key.focused);
            return true;
        }
        if (screen.defaultButton) {
            click(*screen.defaultButton);
            return true;
        }
    }
    if (key.kind == Kind::Escape && !key.shiftCtrlOrAlt && screen.cancelButton) {
        click(*screen.cancelButton);
        return true;
    }
    if (key.kind == Kind::Other || key.platformShortcut)
        return false;
    if (key.kind == Kind::Space && key.focused && takesSpace(*key.focused))
        return false;
    if (key.focused == ControlId::ONum)
        return false;
    if (key.ctrl && !takesTypedText(m_screen))
        return false;

    deliverText(key.ctrl ? withCtrl(typedText(key)) : typedText(key));
    return true;
}

// Text from the keyboard reaches the entry routine one character at a time, as a reader
// sees characters: a letter with its accents or an emoji with its modifiers is one.
void GameShell::deliverText(const Text& text)
{
    if (!takesTypedText(m_screen))
        return;
    const std::vector<std::size_t> starts = m_characters(text);
    // An insertion of many characters (a paste, a word from an on-screen keyboard) shows and
    // announces the entry once, as it is at the end.
    struct Holding {
        GameShell& shell;
        explicit Holding(GameShell& s, bool hold) : shell(s) { shell.m_holdingEcho = hold; }
        ~Holding()
        {
            shell.sendHeldEcho();
            shell.m_holdingEcho = false;
        }
    } holding{*this, starts.size() > 1};
    // Once the entry is full, each plain character only replaces the last one: of a run of
    // them, the shell types the last, so that a long insertion costs what the entry keeps.
    // The entry is looked at again only after a character has changed it.
    std::optional<Text> lookedAt;
    bool overtypable = false;
    const auto skipped = [&](std::size_t i, std::string_view character) {
        const TypedText entry = screenDescription(m_screen).typedText;
        if (entry == TypedText::Nowhere || i + 1 >= starts.size())
            return false;
        const std::size_t nextEnd = i + 2 < starts.size() ? starts[i + 2] : text.size();
        if (!overtypes(character, std::string_view(text).substr(starts[i + 1], nextEnd - starts[i + 1])))
            return false;
        const Text& buffer = entry == TypedText::Name ? m_session.PlayerName : m_session.AnswerText;
        if (lookedAt != buffer) {
            lookedAt = buffer;
            overtypable = overtypableWhenFull(buffer, entry == TypedText::Name ? kNameEntry : kAnswerEntry, m_characters);
        }
        return overtypable;
    };
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        const Text character = text.substr(starts[i], end - starts[i]);
        if (skipped(i, character))
            continue;
        // A character of the text may count as several on its own (a platform can take a mark
        // after a digit apart from it at the start of a text, but not after a letter): each
        // goes in as a key of its own, which the entry joins again, so that none is lost.
        const std::vector<std::size_t> pieces =
            codePointsOf(character).size() > 1 ? m_characters(character) : std::vector<std::size_t>{0};
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const std::size_t pieceEnd = p + 1 < pieces.size() ? pieces[p + 1] : character.size();
            const Text key = character.substr(pieces[p], pieceEnd - pieces[p]);
            // Each is a key press of its own: a screen change or an error ends only it.
            guarded([&] {
                switch (screenDescription(m_screen).typedText) {
                case TypedText::Name:
                    return testing(key);
                case TypedText::Answer:
                    return testing2(key);
                case TypedText::Nowhere:
                    return;
                }
            });
        }
    }
}
