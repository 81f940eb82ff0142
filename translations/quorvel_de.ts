<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Quorvel</name>
    <message>
        <source>Invalid value entered for Hour</source>
        <translation>Ungültiger Wert für die Stunde</translation>
    </message>
    <message>
        <source>Invalid value entered for Minute</source>
        <translation>Ungültiger Wert für die Minute</translation>
    </message>
    <message>
        <source>Invalid value entered for Second</source>
        <translation>Ungültiger Wert für die Sekunde</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>You MUST select at least one SUBJECT to begin Quorvel</source>
        <translation>Wähle mindestens eine RECHENART, um Quorvel zu beginnen</translation>
    </message>
    <message>
        <source>You MUST enter NUMBERS to begin Quorvel</source>
        <translation>Gib ZAHLEN ein, um Quorvel zu beginnen</translation>
    </message>
    <message>
        <source>You MUST select a set of NUMBERS to begin Quorvel</source>
        <translation>Wähle einen ZAHLENBEREICH, um Quorvel zu beginnen</translation>
    </message>
    <message>
        <source>You MUST enter a NUMBER to begin Quorvel</source>
        <translation>Gib eine ZAHL ein, um Quorvel zu beginnen</translation>
    </message>
    <message>
        <source>You MUST enter a TIME LIMIT to begin Quorvel</source>
        <translation>Wähle eine ZEIT, um Quorvel zu beginnen</translation>
    </message>
    <message>
        <source>Click OKAY when you are ready to begin!</source>
        <translation>Klicke auf OK, wenn du bereit bist!</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Es wird gerade gedruckt</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Es ist kein Standarddrucker ausgewählt</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der gewählte Drucker ist ungültig</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kann nicht in %1 schreiben</translation>
    </message>
    <message>
        <source>Try again, %1. I know you can do better!</source>
        <translation>Versuch es noch mal, %1. Du kannst das besser!</translation>
    </message>
    <message>
        <source>Time to study, %1! Try again!</source>
        <translation>Zeit zum Üben, %1! Versuch es noch mal!</translation>
    </message>
    <message>
        <source>Time to study, %1! You can do better!</source>
        <translation>Zeit zum Üben, %1! Du kannst das besser!</translation>
    </message>
    <message>
        <source>Time to study, %1! You can do it!</source>
        <translation>Zeit zum Üben, %1! Du schaffst das!</translation>
    </message>
    <message>
        <source>You can do better, %1. I know you can!</source>
        <translation>Das geht besser, %1. Du kannst das!</translation>
    </message>
    <message>
        <source>You did average, %1. You can do better!</source>
        <translation>Ganz ordentlich, %1. Das geht noch besser!</translation>
    </message>
    <message>
        <source>You did okay, %1. Try again!</source>
        <translation>Nicht schlecht, %1. Versuch es noch mal!</translation>
    </message>
    <message>
        <source>You did good, %1. Try again!</source>
        <translation>Gut gemacht, %1. Versuch es noch mal!</translation>
    </message>
    <message>
        <source>You did good, %1! You can do better!</source>
        <translation>Gut gemacht, %1! Das geht noch besser!</translation>
    </message>
    <message>
        <source>You did good, %1! Want to try again?</source>
        <translation>Gut gemacht, %1! Noch eine Runde?</translation>
    </message>
    <message>
        <source>You did very good, %1! Try again!</source>
        <translation>Sehr gut, %1! Versuch es noch mal!</translation>
    </message>
    <message>
        <source>You did very well, %1. Good Job!</source>
        <translation>Sehr gut gemacht, %1. Prima!</translation>
    </message>
    <message>
        <source>Great job, %1. You did excellent!</source>
        <translation>Super, %1. Das war ausgezeichnet!</translation>
    </message>
    <message>
        <source>Quorvel picture</source>
        <translation>Quorvel-Bild</translation>
    </message>
    <message>
        <source>Quorvel</source>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Version 3.1</source>
        <translation>Version 3.1</translation>
    </message>
    <message>
        <source>Another educational postcardware program from the &quot;Ombrel&quot;.</source>
        <translation>Noch ein Lernprogramm als Postcardware vom „Ombrel“.</translation>
    </message>
    <message>
        <source>Please Type Your Name:</source>
        <translation>Tippe deinen Namen ein:</translation>
    </message>
    <message>
        <source>Press [ENTER] when you are finished typing your name.</source>
        <translation>Drücke [ENTER], wenn dein Name fertig ist.</translation>
    </message>
    <message>
        <source>Select the subjects for this session:</source>
        <translation>Wähle die Rechenarten für diese Runde:</translation>
    </message>
    <message>
        <source>What numbers should we study?</source>
        <translation>Mit welchen Zahlen wollen wir üben?</translation>
    </message>
    <message>
        <source>Time Limit for each answer:</source>
        <translation>Zeit für jede Antwort:</translation>
    </message>
    <message>
        <source>Thanks for playing Quorvel!</source>
        <translation>Danke fürs Spielen!</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Click here to START</source>
        <translation>Hier klicken zum STARTEN</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Click here for HELP.</source>
        <translation>Hier klicken für HILFE.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Click here to EXIT</source>
        <translation>Hier klicken zum BEENDEN</translation>
    </message>
    <message>
        <source>Addition ( + )</source>
        <translation>Plus ( + )</translation>
    </message>
    <message>
        <source>Click here to choose addition.</source>
        <translation>Hier klicken für Plusaufgaben.</translation>
    </message>
    <message>
        <source>Subtraction ( - )</source>
        <translation>Minus ( - )</translation>
    </message>
    <message>
        <source>Click here to choose subtraction.</source>
        <translation>Hier klicken für Minusaufgaben.</translation>
    </message>
    <message>
        <source>Multiplication ( x )</source>
        <translation>Mal ( x )</translation>
    </message>
    <message>
        <source>Click here to choose multiplication.</source>
        <translation>Hier klicken für Malaufgaben.</translation>
    </message>
    <message>
        <source>Division ( ÷ )</source>
        <translation>Geteilt ( ÷ )</translation>
    </message>
    <message>
        <source>Click here to choose division.</source>
        <translation>Hier klicken für Geteiltaufgaben.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to enter your SUBJECT(S).</source>
        <translation>Hier klicken, um die RECHENART(EN) zu bestätigen.</translation>
    </message>
    <message>
        <source>Numbers 0 - 5 </source>
        <translation>Zahlen 0 - 5 </translation>
    </message>
    <message>
        <source>Click here to choose numbers 0 - 5.</source>
        <translation>Hier klicken für die Zahlen 0 - 5.</translation>
    </message>
    <message>
        <source>Numbers 0 - 10</source>
        <translation>Zahlen 0 - 10</translation>
    </message>
    <message>
        <source>Click here to choose numbers 0 - 10.</source>
        <translation>Hier klicken für die Zahlen 0 - 10.</translation>
    </message>
    <message>
        <source>Numbers 0 - 12</source>
        <translation>Zahlen 0 - 12</translation>
    </message>
    <message>
        <source>Click here to choose numbers 0 - 12.</source>
        <translation>Hier klicken für die Zahlen 0 - 12.</translation>
    </message>
    <message>
        <source>Numbers 0 - 15</source>
        <translation>Zahlen 0 - 15</translation>
    </message>
    <message>
        <source>Click here to choose numbers 0 - 15.</source>
        <translation>Hier klicken für die Zahlen 0 - 15.</translation>
    </message>
    <message>
        <source>Numbers 0 - 20</source>
        <translation>Zahlen 0 - 20</translation>
    </message>
    <message>
        <source>Click here to choose numbers 0 - 20.</source>
        <translation>Hier klicken für die Zahlen 0 - 20.</translation>
    </message>
    <message>
        <source>Other : </source>
        <translation>Bis : </translation>
    </message>
    <message>
        <source>Click here to choose your own number.</source>
        <translation>Hier klicken, um eine eigene Zahl zu wählen.</translation>
    </message>
    <message>
        <source>Other number</source>
        <translation>Eigene Zahl</translation>
    </message>
    <message>
        <source>Enter another NUMBER here.</source>
        <translation>Hier eine andere ZAHL eingeben.</translation>
    </message>
    <message>
        <source>Click here to enter your choice.</source>
        <translation>Hier klicken, um die Wahl zu bestätigen.</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 Sek.</translation>
    </message>
    <message>
        <source>Click here to choose 5 seconds.</source>
        <translation>Hier klicken für 5 Sekunden.</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 Sek.</translation>
    </message>
    <message>
        <source>Click here to choose 10 seconds.</source>
        <translation>Hier klicken für 10 Sekunden.</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 Sek.</translation>
    </message>
    <message>
        <source>Click here to choose 15 seconds.</source>
        <translation>Hier klicken für 15 Sekunden.</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 Sek.</translation>
    </message>
    <message>
        <source>Click here to choose 30 seconds.</source>
        <translation>Hier klicken für 30 Sekunden.</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 Sek.</translation>
    </message>
    <message>
        <source>Click here to choose 45 seconds.</source>
        <translation>Hier klicken für 45 Sekunden.</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 Sek.</translation>
    </message>
    <message>
        <source>Click here to choose 60 seconds.</source>
        <translation>Hier klicken für 60 Sekunden.</translation>
    </message>
    <message>
        <source>Click here to enter your TIME LIMIT.</source>
        <translation>Hier klicken, um die ZEIT zu bestätigen.</translation>
    </message>
    <message>
        <source>Click Here To Send Your Answer</source>
        <translation>Hier klicken, um die Antwort zu senden</translation>
    </message>
    <message>
        <source>Sends the answer; Enter presses it.</source>
        <translation>Sendet die Antwort; Enter drückt diesen Knopf.</translation>
    </message>
    <message>
        <source>Click here to EXIT.</source>
        <translation>Hier klicken zum BEENDEN.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Click here to PRINT your results.</source>
        <translation>Hier klicken, um die Ergebnisse zu DRUCKEN.</translation>
    </message>
    <message>
        <source>Click here to close Quorvel.</source>
        <translation>Hier klicken, um Quorvel zu schließen.</translation>
    </message>
    <message>
        <source>You have finished.</source>
        <translation>Du bist fertig.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Quorvel (version 3.1)  - October 15, 1997</source>
        <translation>Quorvel (Version 3.1)  - 15. Oktober 1997</translation>
    </message>
    <message>
        <source>-----------------------------------------------------------------------------------------</source>
        <translation>-----------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>Quorvel is a flash-card type mathematics game for Window95, designed for users age 4 - </source>
        <translation>Quorvel ist ein Rechenspiel mit Lernkarten für Windows 95, gemacht für alle von 4 bis </translation>
    </message>
    <message>
        <source>100. Although it is fairly simple to figure out on your own, I will attempt to give instructions on </source>
        <translation>100 Jahren. Man findet sich leicht selbst zurecht, aber hier steht trotzdem, wie man </translation>
    </message>
    <message>
        <source>beginning a session of Quorvel.</source>
        <translation>eine Runde Quorvel beginnt.</translation>
    </message>
    <message>
        <source>When the program begins, you have three choices: [START], [HELP], or [EXIT].  Clicking </source>
        <translation>Am Anfang hast du drei Möglichkeiten: [LOS], [HILFE] oder [ENDE].  Ein Klick auf </translation>
    </message>
    <message>
        <source>[START] will begin the program. Clicking [HELP] will open this window.  Clicking [EXIT] will exit </source>
        <translation>[LOS] startet das Spiel. Ein Klick auf [HILFE] öffnet dieses Fenster.  Ein Klick auf [ENDE] beendet </translation>
    </message>
    <message>
        <source>the program.</source>
        <translation>das Programm.</translation>
    </message>
    <message>
        <source>When you click [START], you will be asked to type your name.  When you are finished entering </source>
        <translation>Nach einem Klick auf [LOS] tippst du deinen Namen ein.  Wenn du damit fertig bist, </translation>
    </message>
    <message>
        <source>your name, press the [ENTER] key on your keyboard.</source>
        <translation>drückst du die Taste [ENTER] auf der Tastatur.</translation>
    </message>
    <message>
        <source>After entering your name, you will be asked to select the subjects you wish to learn in the </source>
        <translation>Danach wählst du die Rechenarten, die du in dieser </translation>
    </message>
    <message>
        <source>session.  When you are finished selecting, click [OK].</source>
        <translation>Runde üben möchtest.  Wenn du fertig bist, klicke auf [OK].</translation>
    </message>
    <message>
        <source>After choosing your subject(s), you will be asked to choose the numbers you wish to study during </source>
        <translation>Nach den Rechenarten wählst du die Zahlen, mit denen du in dieser </translation>
    </message>
    <message>
        <source>the session.  When you are finished selecting, click [OK].</source>
        <translation>Runde üben möchtest.  Wenn du fertig bist, klicke auf [OK].</translation>
    </message>
    <message>
        <source>After choosing your numbers,  you will be asked to pick the time limit for each answer.  When </source>
        <translation>Nach den Zahlen wählst du, wie viel Zeit du für jede Antwort hast.  Wenn </translation>
    </message>
    <message>
        <source>you are finished selecting, click [OK].</source>
        <translation>du fertig bist, klicke auf [OK].</translation>
    </message>
    <message>
        <source>At this time you will be notified that the session is about to start.  When you click [OK], the game </source>
        <translation>Jetzt sagt dir Quorvel, dass die Runde gleich beginnt.  Wenn du auf [OK] klickst, </translation>
    </message>
    <message>
        <source>begins!</source>
        <translation>geht es los!</translation>
    </message>
    <message>
        <source>When a &quot;flash card&quot; is displayed on the screen, simply type your answer and hit the [ENTER] </source>
        <translation>Wenn eine „Lernkarte“ auf dem Bildschirm erscheint, tippe einfach deine Antwort und drücke die Taste </translation>
    </message>
    <message>
        <source>key.  If you enter a correct answer, the program will give you a &quot;correct&quot; beep.  If you enter a </source>
        <translation>[ENTER].  Ist die Antwort richtig, hörst du den „Richtig“-Ton.  Ist die </translation>
    </message>
    <message>
        <source>wrong answer, the program will give you a &quot;wrong&quot; beep.  Quorvel will keep track of your </source>
        <translation>Antwort falsch, hörst du den „Falsch“-Ton.  Quorvel zählt deine </translation>
    </message>
    <message>
        <source>score as you play.  If you run out of time on a question, you will hear a &quot;wrong&quot; beep, and the </source>
        <translation>Punkte beim Spielen.  Wenn die Zeit für eine Frage abläuft, hörst du den „Falsch“-Ton, und das </translation>
    </message>
    <message>
        <source>program will move on to the next question.</source>
        <translation>Spiel geht zur nächsten Frage weiter.</translation>
    </message>
    <message>
        <source>During the session, you can exit at any time by clicking the [EXIT] button.  If you do not exit, </source>
        <translation>Während der Runde kannst du jederzeit mit dem Knopf [ENDE] aufhören.  Wenn du nicht aufhörst, </translation>
    </message>
    <message>
        <source>Quorvel will automatically exit after 100 questions.</source>
        <translation>endet Quorvel von selbst nach 100 Fragen.</translation>
    </message>
    <message>
        <source>Upon clicking [EXIT] or after 100 questions, you will be shown your results.  You may then click </source>
        <translation>Nach [ENDE] oder nach 100 Fragen siehst du deine Ergebnisse.  Dann kannst du auf </translation>
    </message>
    <message>
        <source>[PRINT] or [OKAY].  If you click [OKAY] you will be taken to the closing screen, and clicking </source>
        <translation>[DRUCK] oder [OK] klicken.  Nach [OK] kommt der Abschlussbildschirm, und ein Klick auf </translation>
    </message>
    <message>
        <source>[OKAY] again will close the program.</source>
        <translation>[OK] schließt das Programm.</translation>
    </message>
    <message>
        <source>When you click [PRINT] the program will print out every question you answered along with your </source>
        <translation>Bei [DRUCK] druckt das Programm jede beantwortete Frage zusammen mit deinem </translation>
    </message>
    <message>
        <source>name and grade information.  The printout will also show which questions were answered </source>
        <translation>Namen und deiner Note.  Auf dem Ausdruck steht auch, welche Fragen </translation>
    </message>
    <message>
        <source>incorrectly.</source>
        <translation>falsch beantwortet wurden.</translation>
    </message>
    <message>
        <source>I hope you enjoy using Quorvel, as much as I did in creating it!</source>
        <translation>Ich hoffe, Quorvel macht dir so viel Spaß wie mir beim Programmieren!</translation>
    </message>
    <message>
        <source>Velquist Presents:</source>
        <translation>Velquist präsentiert:</translation>
    </message>
    <message>
        <source>Quorvel - Help</source>
        <translation>Quorvel - Hilfe</translation>
    </message>
    <message>
        <source>Quorvel - Your Name</source>
        <translation>Quorvel - Dein Name</translation>
    </message>
    <message>
        <source>Quorvel - Subjects</source>
        <translation>Quorvel - Rechenarten</translation>
    </message>
    <message>
        <source>Quorvel - Number Range</source>
        <translation>Quorvel - Zahlenbereich</translation>
    </message>
    <message>
        <source>Quorvel - Time Limit</source>
        <translation>Quorvel - Zeit</translation>
    </message>
    <message>
        <source>Quorvel - Question #</source>
        <translation>Quorvel - Frage Nr. </translation>
    </message>
    <message>
        <source>Quorvel - Results</source>
        <translation>Quorvel - Ergebnisse</translation>
    </message>
    <message>
        <source>Quorvel: point at a button to see what it does</source>
        <translation>Quorvel: Zeig auf einen Knopf, um zu sehen, was er tut</translation>
    </message>
    <message>
        <source>Score: %1%</source>
        <translation>Punkte: %1%</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <translation>Richtig: %1</translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <translation>Falsch: %1</translation>
    </message>
    <message>
        <source>Grade: %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>Wrong : %1</source>
        <translation>Falsch : %1</translation>
    </message>
    <message>
        <source>Score  : %1%</source>
        <translation>Punkte : %1%</translation>
    </message>
    <message>
        <source>Grade : %1</source>
        <translation>Note : %1</translation>
    </message>
    <message>
        <source>Quorvel Results for %1!     Total Questions: %2</source>
        <translation>Quorvel-Ergebnisse für %1!     Fragen insgesamt: %2</translation>
    </message>
    <message>
        <source>Correct Answers: %1   Wrong Answers: %2   Score: %3%   Grade: %4</source>
        <translation>Richtige Antworten: %1   Falsche Antworten: %2   Punkte: %3%   Note: %4</translation>
    </message>
</context>
</TS>
