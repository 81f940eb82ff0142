<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Quorvel developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The few texts of Qt that the game shows (the number field's menu), for a language
     that Qt itself does not translate: loaded only where no qtbase translation is found. -->
<TS version="2.1" language="am">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>ቀልብስ(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ድገም(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>ቁረጥ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ቅዳ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ለጥፍ(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ሰርዝ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>ሁሉንም ምረጥ</translation>
    </message>
</context>
</TS>
