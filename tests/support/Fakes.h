// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SteppedClock.h"
#include "components/Ticker.h"
#include "platform/Beeper.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/Printer.h"
#include "platform/ProgramExit.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <set>
#include <string>
#include <vector>

// Test doubles for the window's seams: they record what the game asked for and never
// open a box, make a sound, read the real clock or end the process.

// Tickers the test ticks by hand: a tick reaches a ticker's handler only while it is active,
// as a timer's would.
class ManualTickers {
public:
    class Manual final : public Ticker {
    public:
        Manual(QObject* owner, std::function<void()> onTick) : owner(owner), onTick(std::move(onTick)) {}
        void setInterval(int milliseconds) override { period = milliseconds; }
        int interval() const override { return period; }
        void start() override { active = true; ++starts; }
        void stop() override { active = false; }
        bool isActive() const override { return active; }
        void tick()
        {
            if (active)
                onTick();
        }

        QObject* owner;
        std::function<void()> onTick;
        int period = 0;
        bool active = false;
        int starts = 0;
    };

    MakeTicker maker()
    {
        return [this](QObject* owner, std::function<void()> onTick) {
            auto ticker = std::make_unique<Manual>(owner, std::move(onTick));
            made.push_back(ticker.get());
            return ticker;
        };
    }
    // The ticker of a component, the last one made for it: the component owns it and must
    // still be alive.
    Manual& of(const QObject* owner) const
    {
        for (auto ticker = made.rbegin(); ticker != made.rend(); ++ticker) {
            if ((*ticker)->owner == owner)
                return **ticker;
        }
        throw std::logic_error("no ticker for that component");
    }

    std::vector<Manual*> made;
};

struct ShownBox {
    MessageKind kind;
    std::string caption;
    std::string text;
    std::string button = "OK";
    bool operator==(const ShownBox&) const = default;
};

class RecordingMessageBoxes final : public platform::MessageBoxes {
public:
    std::vector<ShownBox> shown;
    // Runs while the box is "open", as a person might act before pressing OK.
    std::function<void(const ShownBox&)> whileOpen;

    void ShowMessageBox(MessageKind kind, const std::string& caption, const std::string& text,
                        const std::string& button = {}) override
    {
        shown.push_back({kind, caption, text, button.empty() ? "OK" : button});
        if (whileOpen)
            whileOpen(shown.back());
    }
};

class RecordingBeeper final : public platform::Beeper {
public:
    std::vector<BeepKind> beeps;
    std::function<void(BeepKind)> onBeep; // sees the game as it is at the beep
    void MessageBeep(BeepKind kind) override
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

    std::string programFilePath() const override { return programPath; }
    bool fileExists(const std::string& path) const override { return files.count(path) > 0; }
    bool canWriteFolder(const std::string& folder) const override { return writableFolders.count(folder) > 0; }
    bool makeFolders(const std::string& folder) override
    {
        madeFolders.push_back(folder);
        return true;
    }
    bool removeFile(const std::string& path) override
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

// Records the pages of a print job and the items drawn on each; beginDoc fails with
// `failure` when it is set.
class RecordingPrinter final : public platform::Printer {
public:
    struct Item {
        int x, y;
        std::string text;
        int points;
        bool fromRight = false;
        bool operator==(const Item&) const = default;
    };
    std::vector<std::vector<Item>> pages; // of the last job
    int jobs = 0;
    bool open = false;
    int points = 0;
    std::string failure;

    void beginDoc() override
    {
        if (!failure.empty())
            throw std::runtime_error(failure);
        ++jobs;
        open = true;
        pages = {{}};
    }
    void newPage() override { pages.emplace_back(); }
    void setFontSize(int size) override { points = size; }
    void textOut(int x, int y, const std::string& text) override { pages.back().push_back({x, y, text, points}); }
    void textOutFromRight(int x, int y, const std::string& text) override
    {
        pages.back().push_back({x, y, text, points, true});
    }
    void endDoc() override { open = false; }
};
