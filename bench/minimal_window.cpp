// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for start-up time and memory: the smallest Qt Widgets program that
// opens one window. With --label the window also shows one line of text, so that it pays
// for the font set-up as every program with text does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Qt window"));
    window.resize(474, 161);
    if (QApplication::arguments().contains(QStringLiteral("--label")))
        (new QLabel(QStringLiteral("Velquist Presents:"), &window))->move(10, 10);
    window.show();
    return QApplication::exec();
}
