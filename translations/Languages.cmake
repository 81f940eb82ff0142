# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The languages the game speaks besides English, each with its translations/quorvel_xx.ts:
# the desktop window, the page and the tests all take them from here.
set(QUORVEL_LANGUAGES de fr es it pt_BR nl pl ru zh_CN ar he hi bn ja ko tr uk id vi sw fa ur th ta mr el cs ro am)
