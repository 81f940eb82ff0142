// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Beeper.h"
#include "core/Clock.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/Printer.h"
#include "platform/ProgramExit.h"

#include <functional>
#include <stdexcept>
#include <string_view>
#include <set>
#include <string>
#include <vector>

// Test doubles for the window's seams: they record what the game asked for and never
// open a box, make a sound, read the real clock or end the process.

// A clock that stands still until the test moves it.
class SteppedClock final : public Clock {
public:
    ClockReading now{2026, 12, 15, 10, 0, 0, 0};
    long long monotonic = 0; // runs with advance(); set() is somebody setting the clock

    void set(int hour, int minute, int second, int millisecond = 0)
    {
        now.Hour = hour;
        now.Minute = minute;
        now.Second = second;
        now.Millisecond = millisecond;
    }
    // Moves the clock on, across midnight into the next day where it must.
    void advance(int seconds)
    {
        monotonic += 1000LL * seconds;
        int total = (now.Hour * 60 + now.Minute) * 60 + now.Second + seconds;
        if (total >= 24 * 60 * 60) {
            total -= 24 * 60 * 60;
            now.Day += 1;
        }
        set(total / 3600, total / 60 % 60, total % 60, now.Millisecond);
    }
    ClockReading LocalTime() const override { return now; }
    ClockReading UtcTime() const override { return now; }
    long long monotonicMs() const override { return monotonic; }
};

struct ShownBox {
    platform::MessageKind kind;
    std::string caption;
    std::string text;
    bool operator==(const ShownBox&) const = default;
};

class RecordingMessageBoxes final : public platform::MessageBoxes {
public:
    std::vector<ShownBox> shown;
    // Runs while the box is "open", as a person might act before pressing OK.
    std::function<void(const ShownBox&)> whileOpen;

    void ShowMessageBox(platform::MessageKind kind, const std::string& caption, const std::string& text) override
    {
        shown.push_back({kind, caption, text});
        if (whileOpen)
            whileOpen(shown.back());
    }
};

class RecordingBeeper final : public platform::Beeper {
public:
    std::vector<platform::BeepKind> beeps;
    std::function<void(platform::BeepKind)> onBeep; // sees the game as it is at the beep
    void MessageBeep(platform::BeepKind kind) override
    {
        beeps.push_back(kind);
        if (onBeep)
            onBeep(kind);
    }
};

class RecordingExit final : public platform::ProgramExit {
public:
    int calls = 0;
    void EndProgram() override { ++calls; }
};

// Files held in a set; removals of the names in `undeletable` fail.
class FakeFileSystem final : public platform::FileSystem {
public:
    std::string programPath;
    std::set<std::string> files;
    std::set<std::string> undeletable;
    std::vector<std::string> removeCalls;

    std::set<std::string> writableFolders;
    std::vector<std::string> madeFolders;

    std::string ProgramFilePath() const override { return programPath; }
    bool FileExists(const std::string& path) const override { return files.count(path) > 0; }
    bool canWriteFolder(const std::string& folder) const override { return writableFolders.count(folder) > 0; }
    bool makeFolders(const std::string& folder) override
    {
        madeFolders.push_back(folder);
        return true;
    }
    bool RemoveFile(const std::string& path) override
    {
        removeCalls.push_back(path);
        if (undeletable.count(path))
            return false;
        return files.erase(path) > 0;
    }
};

// Records every key written to a profile file, in order; fails on request.
struct ProfileWriteRecord {
    std::string section, key, value, path;
    bool operator==(const ProfileWriteRecord&) const = default;
};

class RecordingProfileWriter {
public:
    std::vector<ProfileWriteRecord> writes;
    std::size_t failAt = static_cast<std::size_t>(-1); // the write that fails, counted from 0

    auto writer()
    {
        return [this](std::string_view section, std::string_view key, std::string_view value, const std::string& path) {
            if (writes.size() == failAt)
                throw std::runtime_error("Unable to write to " + path);
            writes.push_back({std::string(section), std::string(key), std::string(value), path});
        };
    }
};

// Records the pages of a print job and the items drawn on each; BeginDoc fails with
// `failure` when it is set.
class RecordingPrinter final : public platform::Printer {
public:
    struct Item {
        int x, y;
        std::string text;
        int points;
        bool operator==(const Item&) const = default;
    };
    std::vector<std::vector<Item>> pages; // of the last job
    int jobs = 0;
    bool open = false;
    int points = 0;
    std::string failure;

    void BeginDoc() override
    {
        if (!failure.empty())
            throw std::runtime_error(failure);
        ++jobs;
        open = true;
        pages = {{}};
    }
    void NewPage() override { pages.emplace_back(); }
    void SetFontSize(int size) override { points = size; }
    void TextOut(int x, int y, const std::string& text) override { pages.back().push_back({x, y, text, points}); }
    void EndDoc() override { open = false; }
};
