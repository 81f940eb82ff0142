// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class QWidget;

namespace platform {

// The icon a message box carries: Error and Information show theirs, Custom none.
enum class MessageKind { Error, Information, Custom };

// Modal message boxes with a single OK button. Texts are Windows-1252 bytes.
// The call returns once the box is closed, however it was closed; there is no result.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void ShowMessageBox(MessageKind kind, const std::string& caption, const std::string& text) = 0;
};

// Real boxes, modal over the given window (or application-modal with none).
class DialogMessageBoxes final : public MessageBoxes {
public:
    explicit DialogMessageBoxes(QWidget* parent = nullptr) : m_parent(parent) {}
    DialogMessageBoxes(const DialogMessageBoxes&) = delete;
    DialogMessageBoxes& operator=(const DialogMessageBoxes&) = delete;
    void setParent(QWidget* parent) { m_parent = parent; }
    void ShowMessageBox(MessageKind kind, const std::string& caption, const std::string& text) override;

private:
    QWidget* m_parent = nullptr;
};

} // namespace platform
