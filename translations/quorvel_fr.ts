<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Quorvel</name>
    <message>
        <location filename="../src/components/Alarm.cpp" line="+13"/>
        <source>Invalid value entered for Hour</source>
        <extracomment>Error box of an alarm hour out of range; the game itself never sets one.</extracomment>
        <translation>Valeur non valable pour l’heure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid value entered for Minute</source>
        <extracomment>Error box of an alarm minute out of range; the game itself never sets one.</extracomment>
        <translation>Valeur non valable pour la minute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid value entered for Second</source>
        <extracomment>Error box of an alarm second out of range; the game itself never sets one.</extracomment>
        <translation>Valeur non valable pour la seconde</translation>
    </message>
    <message>
        <location filename="../src/game/Scoring.cpp" line="+29"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>The error box of an answer that is not a whole number; %1 is the answer as typed.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier</translation>
    </message>
    <message>
        <location filename="../src/game/Messages.h" line="+13"/>
        <source>You MUST select at least one SUBJECT to begin Quorvel</source>
        <extracomment>Error box on the subjects screen: OK pressed with no subject ticked. Capitals stress the word, as in the other setup errors.</extracomment>
        <translation>Choisis au moins une OPÉRATION pour commencer à jouer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You MUST enter NUMBERS to begin Quorvel</source>
        <extracomment>Error box on the range screen: the number typed after &quot;Other : &quot; is not one of 0 to 99.</extracomment>
        <translation>Tape un NOMBRE de 0 à 99 pour commencer à jouer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You MUST select a set of NUMBERS to begin Quorvel</source>
        <extracomment>Error box on the range screen: OK pressed with no range chosen.</extracomment>
        <translation>Choisis des NOMBRES pour commencer à jouer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You MUST enter a NUMBER to begin Quorvel</source>
        <extracomment>Error box on the range screen: &quot;Other : &quot; chosen and no number typed.</extracomment>
        <translation>Tape un NOMBRE pour commencer à jouer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You MUST enter a TIME LIMIT to begin Quorvel</source>
        <extracomment>Error box on the time screen: OK pressed with no time limit ticked.</extracomment>
        <translation>Choisis le TEMPS de réponse pour commencer à jouer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click OKAY when you are ready to begin!</source>
        <extracomment>Information box after the time screen; the first question shows when it is closed. &quot;OKAY&quot; is the box&apos;s OK button.</extracomment>
        <translation>Clique sur OK quand tu veux commencer&#xa0;!</translation>
    </message>
    <message>
        <location filename="../src/platform/Printer.cpp" line="+36"/>
        <source>Printing in progress</source>
        <extracomment>Error box when Print is pressed while a report is still being printed.</extracomment>
        <translation>Impression déjà en cours</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>There is no default printer currently selected</source>
        <extracomment>Error box when Print is pressed and the system has no default printer.</extracomment>
        <translation>Aucune imprimante par défaut n’est définie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer selected is not valid</source>
        <extracomment>Error box when the default printer cannot be opened.</extracomment>
        <translation>L’imprimante choisie n’est pas valable</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The report could not be printed</source>
        <extracomment>Error box when the printer fails in the middle of printing the report.</extracomment>
        <translation>Tes résultats n’ont pas pu être imprimés</translation>
    </message>
    <message>
        <location filename="../src/platform/ProfileFile.cpp" line="+207"/>
        <source>Unable to write to %1</source>
        <extracomment>Error box when the results file cannot be written (on the closing screen); %1 is the file&apos;s full path.</extracomment>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <location filename="../src/results/GradeMessages.cpp" line="+23"/>
        <source>Try again, %1. I know you can do better!</source>
        <extracomment>Results screen, grade F (below 60 %); %1 is the player&apos;s name. Room: one line of 473 px at 16 px with a name of up to 15 characters. Least praise of the thirteen.</extracomment>
        <translation>Essaie encore, %1. Je sais que tu peux faire mieux&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time to study, %1! Try again!</source>
        <extracomment>Results screen, grade D- (60 to 62 %); %1 is the player&apos;s name. Room: one line of 473 px at 16 px with a name of up to 15 characters.</extracomment>
        <translation>Il faut t’entraîner, %1&#xa0;! Essaie encore&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time to study, %1! You can do better!</source>
        <extracomment>Results screen, grade D (63 to 66 %); %1 is the player&apos;s name. Room: one line of 473 px at 16 px with a name of up to 15 characters.</extracomment>
        <translation>Entraîne-toi encore, %1&#xa0;! Tu peux faire mieux&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time to study, %1! You can do it!</source>
        <extracomment>Results screen, grade D+ (67 to 69 %); %1 is the player&apos;s name. Room: one line of 473 px at 16 px with a name of up to 15 characters.</extracomment>
        <translation>Encore un peu d’entraînement, %1, et tu vas y arriver&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You can do better, %1. I know you can!</source>
        <extracomment>Results screen, grade C- (70 to 72 %); %1 is the player&apos;s name. Room: one line of 473 px at 16 px with a name of up to 15 characters.</extracomment>
        <translation>Tu peux faire mieux, %1. Je le sais&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You did average, %1. You can do better!</source>
        <extracomment>Results screen, grade C (73 to 76 %); %1 is the player&apos;s name. Room: one line of 473 px at 16 px with a name of up to 15 characters.</extracomment>
        <translation>Pas mal, %1. Tu peux faire encore mieux&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You did okay, %1. Try again!</source>
        <extracomment>Results screen, grade C+ (77 to 79 %); %1 is the player&apos;s name. Room: one line of 473 px at 16 px with a name of up to 15 characters. A little more praise than C.</extracomment>
        <translation>C’est plutôt bien, %1. Essaie encore&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You did good, %1. Try again!</source>
        <extracomment>Results screen, grade B- (80 to 82 %); %1 is the player&apos;s name. Room: one line of 473 px at 16 px with a name of up to 15 characters.</extracomment>
        <translation>C’est bien, %1. Essaie encore&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You did good, %1! You can do better!</source>
        <extracomment>Results screen, grade B (83 to 86 %); %1 is the player&apos;s name. Room: one line of 473 px at 16 px with a name of up to 15 characters.</extracomment>
        <translation>Bien joué, %1&#xa0;! Tu peux faire encore mieux&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You did good, %1! Want to try again?</source>
        <extracomment>Results screen, grade B+ (87 to 89 %); %1 is the player&apos;s name. Room: one line of 473 px at 16 px with a name of up to 15 characters.</extracomment>
        <translation>Bien joué, %1&#xa0;! Tu veux rejouer&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You did very good, %1! Try again!</source>
        <extracomment>Results screen, grade A- (90 to 92 %); %1 is the player&apos;s name. Room: one line of 473 px at 16 px with a name of up to 15 characters.</extracomment>
        <translation>Très bien, %1&#xa0;! Continue comme ça&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You did very well, %1. Good Job!</source>
        <extracomment>Results screen, grade A (93 to 99 %); %1 is the player&apos;s name. Room: one line of 473 px at 16 px with a name of up to 15 characters.</extracomment>
        <translation>Très bien joué, %1&#xa0;! Bravo&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Great job, %1. You did excellent!</source>
        <extracomment>Results screen, grade A+ (every answer right); %1 is the player&apos;s name. Room: one line of 473 px at 16 px with a name of up to 15 characters. Most praise of the thirteen.</extracomment>
        <translation>Bravo, %1&#xa0;! Un sans-faute, c’est excellent&#xa0;!</translation>
    </message>
    <message>
        <location filename="../src/game/Totals.cpp" line="+40"/>
        <source>Score  : %1%</source>
        <comment>results screen</comment>
        <extracomment>Results screen, the final score; %1 is 0 to 100. Room: 138 px at 16 px bold, up to the grade.</extracomment>
        <translation>Score&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Correct: %1</source>
        <comment>results screen</comment>
        <extracomment>Results screen, the number of right answers (0 to 100). Room: 138 px at 16 px bold, up to the number of wrong answers.</extracomment>
        <translation>Réussites&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong : %1</source>
        <comment>results screen</comment>
        <extracomment>Results screen, the number of wrong answers (0 to 100). Room: 212 px at 16 px bold, up to the window&apos;s edge.</extracomment>
        <translation>Erreurs&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Grade : %1</source>
        <comment>results screen</comment>
        <extracomment>Results screen, the final grade (&quot;A+&quot; to &quot;F &quot;, or &quot;N&quot; when nothing was answered). Room: 212 px at 16 px bold, up to the window&apos;s edge.</extracomment>
        <translation>Note&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/form/Controls.cpp" line="+51"/>
        <location line="+2"/>
        <source>Quorvel picture</source>
        <extracomment>Accessible name of the two pictures in the top corners of the window.</extracomment>
        <translation>Image de Quorvel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quorvel</source>
        <extracomment>Title screen: the game&apos;s name in large script across the top. Room: 262 px at 48 px.</extracomment>
        <translation>Quorvel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version 3.1</source>
        <extracomment>Title screen, under the name. Room: 475 px at 16 px.</extracomment>
        <translation>Version 3.1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Another educational postcardware program from the &quot;Ombrel&quot;.</source>
        <extracomment>Title screen, the line above the buttons. &quot;Ombrel&quot; is the name of the makers and stays as it is. Room: 473 px at 15 px, one line.</extracomment>
        <translation>Un autre logiciel éducatif en postcardware signé «&#xa0;Ombrel&#xa0;».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please Type Your Name:</source>
        <extracomment>Name screen, the prompt at the top. Room: 269 px at 16 px bold, one line.</extracomment>
        <translation>Tape ton prénom&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Press [ENTER] when you are finished typing your name.</source>
        <extracomment>Name screen, the hint along the bottom. Room: 471 px at 13 px, one line.</extracomment>
        <translation>Appuie sur la touche Entrée quand tu as fini d’écrire ton prénom.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select the subjects for this session:</source>
        <extracomment>Subjects screen, the prompt at the top. Room: 273 px at 11 px bold, one line.</extracomment>
        <translation>Choisis les opérations pour cette partie&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What numbers should we study?</source>
        <extracomment>Range screen, the prompt at the top. Room: 273 px at 11 px bold, one line.</extracomment>
        <translation>Avec quels nombres veux-tu jouer&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time Limit for each answer:</source>
        <extracomment>Time screen, the prompt at the top. Room: 273 px at 11 px bold, one line.</extracomment>
        <translation>Combien de temps pour chaque réponse&#xa0;?</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Thanks for playing Quorvel!</source>
        <extracomment>Closing screen, the only text. Room: 272 px at 32 px, two lines.</extracomment>
        <translation>Merci d’avoir joué à&#xa0;Quorvel&#xa0;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start</source>
        <extracomment>Title screen, the button that starts the game (Enter presses it). Room: 49 px at 16 px bold.</extracomment>
        <translation>Jouer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to START</source>
        <extracomment>Status line over the title screen&apos;s Start button.</extracomment>
        <translation>Clique ici pour JOUER</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click here for HELP.</source>
        <extracomment>Status line over the title screen&apos;s Help button.</extracomment>
        <translation>Clique ici pour afficher l’AIDE.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click here to EXIT</source>
        <extracomment>Status line over the title screen&apos;s Exit button.</extracomment>
        <translation>Clique ici pour SORTIR du jeu</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Addition ( + )</source>
        <extracomment>Subjects screen, a check box. Room: 99 px at 13 px bold.</extracomment>
        <translation>Addition (+)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to choose addition.</source>
        <extracomment>Status line over the Addition check box.</extracomment>
        <translation>Clique ici pour choisir l’addition.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Subtraction ( - )</source>
        <extracomment>Subjects screen, a check box. Room: 109 px at 13 px bold.</extracomment>
        <translation>Soustraction (−)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to choose subtraction.</source>
        <extracomment>Status line over the Subtraction check box.</extracomment>
        <translation>Clique ici pour choisir la soustraction.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Multiplication ( x )</source>
        <extracomment>Subjects screen, a check box. Room: 125 px at 13 px bold.</extracomment>
        <translation>Multiplication (×)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to choose multiplication.</source>
        <extracomment>Status line over the Multiplication check box.</extracomment>
        <translation>Clique ici pour choisir la multiplication.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Division ( ÷ )</source>
        <extracomment>Subjects screen, a check box; ÷ is the division sign. Room: 125 px at 13 px bold.</extracomment>
        <translation>Division (:)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to choose division.</source>
        <extracomment>Status line over the Division check box.</extracomment>
        <translation>Clique ici pour choisir la division.</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Help</source>
        <comment>title screen button</comment>
        <extracomment>Title screen, the button that opens the instructions. Room: 67 px at 16 px bold.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit</source>
        <comment>title screen: ends the program</comment>
        <extracomment>Title screen, the button that ends the program (Escape presses it). Room: 49 px at 16 px bold.</extracomment>
        <translation>Sortir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Help</source>
        <comment>the instructions&apos; field</comment>
        <extracomment>Help screen: what a screen reader calls the field that holds the instructions.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <comment>help screen: back to the title screen</comment>
        <extracomment>Help screen, the button back to the title screen. Room: 67 px at 16 px bold.</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>OK</source>
        <comment>subjects screen</comment>
        <extracomment>Subjects screen, the button that confirms the subjects (Enter presses it). Room: 67 px at 16 px bold.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to enter your SUBJECT(S).</source>
        <extracomment>Status line over the subjects screen&apos;s OK button.</extracomment>
        <translation>Clique ici pour valider les OPÉRATIONS choisies.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Numbers 0 - 5 </source>
        <extracomment>Range screen, a radio button: numbers from 0 to 5 (the blank at the end belongs to it). Room: 113 px at 13 px bold.</extracomment>
        <translation>De 0 à 5 </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to choose numbers 0 - 5.</source>
        <extracomment>Status line over the radio button for numbers 0 to 5.</extracomment>
        <translation>Clique ici pour choisir les nombres de 0 à 5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers 0 - 10</source>
        <extracomment>Range screen, a radio button: numbers from 0 to 10. Room: 111 px at 13 px bold.</extracomment>
        <translation>De 0 à 10</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to choose numbers 0 - 10.</source>
        <extracomment>Status line over the radio button for numbers 0 to 10.</extracomment>
        <translation>Clique ici pour choisir les nombres de 0 à 10.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers 0 - 12</source>
        <extracomment>Range screen, a radio button: numbers from 0 to 12. Room: 111 px at 13 px bold.</extracomment>
        <translation>De 0 à 12</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to choose numbers 0 - 12.</source>
        <extracomment>Status line over the radio button for numbers 0 to 12.</extracomment>
        <translation>Clique ici pour choisir les nombres de 0 à 12.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers 0 - 15</source>
        <extracomment>Range screen, a radio button: numbers from 0 to 15. Room: 111 px at 13 px bold.</extracomment>
        <translation>De 0 à 15</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to choose numbers 0 - 15.</source>
        <extracomment>Status line over the radio button for numbers 0 to 15.</extracomment>
        <translation>Clique ici pour choisir les nombres de 0 à 15.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers 0 - 20</source>
        <extracomment>Range screen, a radio button: numbers from 0 to 20. Room: 111 px at 13 px bold.</extracomment>
        <translation>De 0 à 20</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to choose numbers 0 - 20.</source>
        <extracomment>Status line over the radio button for numbers 0 to 20.</extracomment>
        <translation>Clique ici pour choisir les nombres de 0 à 20.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Other : </source>
        <extracomment>Range screen, the radio button for a number of the player&apos;s own, typed in the field to its right (the blank at the end belongs to it). Room: 50 px at 13 px bold.</extracomment>
        <translation>Autre&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to choose your own number.</source>
        <extracomment>Status line over the radio button &quot;Other : &quot;.</extracomment>
        <translation>Clique ici pour choisir un autre nombre.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Other number</source>
        <extracomment>Range screen: what a screen reader calls the field for a number of the player&apos;s own.</extracomment>
        <translation>Autre nombre</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Enter another NUMBER here.</source>
        <extracomment>Status line over the field for a number of the player&apos;s own.</extracomment>
        <translation>Tape un autre NOMBRE ici.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <comment>range screen</comment>
        <extracomment>Range screen, the button that confirms the range (Enter presses it). Room: 67 px at 16 px bold.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to enter your choice.</source>
        <extracomment>Status line over the range screen&apos;s OK button.</extracomment>
        <translation>Clique ici pour valider ton choix.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>5 seconds</source>
        <extracomment>Time screen, a check box: 5 seconds for each answer. Room: 81 px at 13 px bold.</extracomment>
        <translation>5&#x202f;secondes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to choose 5 seconds.</source>
        <extracomment>Status line over the 5 seconds check box.</extracomment>
        <translation>Clique ici pour choisir 5 secondes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>10 seconds</source>
        <extracomment>Time screen, a check box: 10 seconds for each answer. Room: 77 px at 13 px bold.</extracomment>
        <translation>10&#x202f;secondes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to choose 10 seconds.</source>
        <extracomment>Status line over the 10 seconds check box.</extracomment>
        <translation>Clique ici pour choisir 10 secondes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>15 seconds</source>
        <extracomment>Time screen, a check box: 15 seconds for each answer. Room: 77 px at 13 px bold.</extracomment>
        <translation>15&#x202f;secondes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to choose 15 seconds.</source>
        <extracomment>Status line over the 15 seconds check box.</extracomment>
        <translation>Clique ici pour choisir 15 secondes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>30 seconds</source>
        <extracomment>Time screen, a check box: 30 seconds for each answer. Room: 77 px at 13 px bold.</extracomment>
        <translation>30&#x202f;secondes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to choose 30 seconds.</source>
        <extracomment>Status line over the 30 seconds check box.</extracomment>
        <translation>Clique ici pour choisir 30 secondes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>45 seconds</source>
        <extracomment>Time screen, a check box: 45 seconds for each answer. Room: 77 px at 13 px bold.</extracomment>
        <translation>45&#x202f;secondes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to choose 45 seconds.</source>
        <extracomment>Status line over the 45 seconds check box.</extracomment>
        <translation>Clique ici pour choisir 45 secondes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>60 seconds</source>
        <extracomment>Time screen, a check box: 60 seconds for each answer. Room: 77 px at 13 px bold.</extracomment>
        <translation>60&#x202f;secondes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to choose 60 seconds.</source>
        <extracomment>Status line over the 60 seconds check box.</extracomment>
        <translation>Clique ici pour choisir 60 secondes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <comment>time screen</comment>
        <extracomment>Time screen, the button that confirms the time and starts the quiz (Enter presses it). Room: 67 px at 16 px bold.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to enter your TIME LIMIT.</source>
        <extracomment>Status line over the time screen&apos;s OK button.</extracomment>
        <translation>Clique ici pour valider le TEMPS choisi.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click Here To Send Your Answer</source>
        <extracomment>Quiz screen: the button Enter presses to send the answer. It never shows; a screen reader reads it.</extracomment>
        <translation>Clique ici pour envoyer ta réponse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sends the answer; Enter presses it.</source>
        <extracomment>Quiz screen: what a screen reader says of the hidden send button.</extracomment>
        <translation>Envoie ta réponse (touche Entrée).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <comment>quiz screen: ends the quiz early</comment>
        <extracomment>Quiz screen, the small button that ends the quiz early (Escape presses it). Room: 67 px at 11 px.</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to EXIT.</source>
        <comment>quiz screen: ends the quiz early</comment>
        <extracomment>Status line over the quiz screen&apos;s Exit button.</extracomment>
        <translation>Clique ici pour ARRÊTER la partie.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print</source>
        <extracomment>Results screen, the button that prints the report and then goes on to the closing screen. Room: 67 px at 16 px bold.</extracomment>
        <translation>Imprime</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to PRINT your results.</source>
        <extracomment>Status line over the results screen&apos;s Print button.</extracomment>
        <translation>Clique ici pour IMPRIMER tes résultats.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <comment>results screen</comment>
        <extracomment>Results screen, the button that goes on to the closing screen (Enter presses it). Room: 49 px at 16 px bold.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to EXIT.</source>
        <comment>results screen: leaves the results</comment>
        <extracomment>Status line over the results screen&apos;s OK button.</extracomment>
        <translation>Clique ici pour TERMINER.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <comment>closing screen</comment>
        <extracomment>Closing screen, the button that ends the program (Enter presses it). Room: 49 px at 16 px bold.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click here to close Quorvel.</source>
        <extracomment>Status line over the closing screen&apos;s OK button.</extracomment>
        <translation>Clique ici pour fermer Quorvel.</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Quorvel runs in a browser only from a web server. In the game&apos;s folder, run: python3 -m http.server, then open http://localhost:8000/</source>
        <extracomment>The page, opened from a folder on the computer (a file:// address), where the browser does not run the game: how to serve the folder. Keep the command and the address as they are.</extracomment>
        <translation>Quorvel ne fonctionne dans un navigateur que depuis un serveur web. Dans le dossier du jeu, lance : python3 -m http.server, puis ouvre http://localhost:8000/</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorvel needs JavaScript and WebAssembly: turn JavaScript on, or open the game in another browser.</source>
        <extracomment>The page, in a browser with its scripts turned off or without WebAssembly: what to do. Every language&apos;s text is shown at once there (the page cannot tell the browser&apos;s).</extracomment>
        <translation>Quorvel a besoin de JavaScript et de WebAssembly : active JavaScript ou ouvre le jeu dans un autre navigateur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Arithmetic flash cards against the clock</source>
        <extracomment>The page&apos;s description of the game where a browser installs it as an application (its web manifest), beside the name Quorvel: a short line, as on a shop&apos;s shelf.</extracomment>
        <translation>Cartes éclair de calcul contre la montre</translation>
    </message>
    <message>
        <location filename="../src/game/Messages.h" line="+2"/>
        <source>You have finished.</source>
        <extracomment>Box at the end of the quiz, after the hundredth answer; then the results screen opens.</extracomment>
        <translation>Tu as terminé&#xa0;!</translation>
    </message>
    <message>
        <location filename="../src/shell/GameShell.cpp" line="+19"/>
        <source>Error</source>
        <extracomment>Caption of the error boxes of the setup screens.</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Information</source>
        <extracomment>Caption of the box &quot;Click OKAY when you are ready to begin!&quot;.</extracomment>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../src/core/MessageBoxTexts.h" line="+13"/>
        <source>%1.</source>
        <comment>error box</comment>
        <extracomment>The application&apos;s error box: %1 is the error&apos;s text, which ends without a full stop. End it as the language ends a sentence (&quot;%1.&quot;, &quot;%1。&quot;, &quot;%1।&quot;).</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <comment>message box button</comment>
        <extracomment>The button of every message box. Use the word the language&apos;s own dialogs use for it (Qt&apos;s translation of its box button), and name it so in every text that asks the player to click it.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/form/HelpText.cpp" line="+15"/>
        <source>Quorvel (version 3.1)  - October 15, 1997</source>
        <extracomment>Help screen, line 1 of the instructions. Each line is one text; the field (475 px at 11 px, about 70 characters) wraps a longer one at a blank, so a line may be as long as it needs. A sentence may run on into the next text as it does in English.</extracomment>
        <translation>Quorvel (version 3.1) – 15 octobre 1997</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>-----------------------------------------------------------------------------------------</source>
        <extracomment>Help screen, line 2 of the instructions (room: see line 1). A rule under the heading: keep it as it is, or as long as the heading.</extracomment>
        <translation>-----------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorvel is a flash-card type mathematics game for Window95, designed for users age 4 - </source>
        <extracomment>Help screen, line 3 of the instructions (room: see line 1). &quot;Window95&quot; is the system the game was first written for; keep it.</extracomment>
        <translation>Quorvel est un jeu de calcul à cartes éclair pour Window95, conçu pour tout le monde, de 4 à </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>100. Although it is fairly simple to figure out on your own, I will attempt to give instructions on </source>
        <extracomment>Help screen, line 4 of the instructions (room: see line 1).</extracomment>
        <translation>100&#xa0;ans. Il est facile à prendre en main, mais voici quand même comment </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>beginning a session of Quorvel.</source>
        <extracomment>Help screen, line 5 of the instructions (room: see line 1).</extracomment>
        <translation>commencer une partie de Quorvel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When the program begins, you have three choices: [START], [HELP], or [EXIT].  Clicking </source>
        <extracomment>Help screen, line 7 of the instructions (room: see line 1). Words in brackets name the buttons and keys: use the captions of your translation.</extracomment>
        <translation>Au démarrage, tu as trois choix&#xa0;: [JOUER], [AIDE] ou [SORTIR]. Un clic sur </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>[START] will begin the program. Clicking [HELP] will open this window.  Clicking [EXIT] will exit </source>
        <extracomment>Help screen, line 8 of the instructions (room: see line 1). Words in brackets name the buttons and keys: use the captions of your translation.</extracomment>
        <translation>[JOUER] lance le jeu. Un clic sur [AIDE] ouvre cette fenêtre. Un clic sur [SORTIR] ferme </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the program.</source>
        <extracomment>Help screen, line 9 of the instructions (room: see line 1).</extracomment>
        <translation>le jeu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When you click [START], you will be asked to type your name.  When you are finished entering </source>
        <extracomment>Help screen, line 11 of the instructions (room: see line 1). Words in brackets name the buttons and keys: use the captions of your translation.</extracomment>
        <translation>Quand tu cliques sur [JOUER], Quorvel te demande de taper ton prénom. Quand tu as fini de l’écrire, </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>your name, press the [ENTER] key on your keyboard.</source>
        <extracomment>Help screen, line 12 of the instructions (room: see line 1). Words in brackets name the buttons and keys: use the captions of your translation.</extracomment>
        <translation>appuie sur la touche [ENTRÉE] de ton clavier.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After entering your name, you will be asked to select the subjects you wish to learn in the </source>
        <extracomment>Help screen, line 14 of the instructions (room: see line 1).</extracomment>
        <translation>Ensuite, choisis les opérations que tu veux travailler pendant la </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>session.  When you are finished selecting, click [OK].</source>
        <extracomment>Help screen, line 15 of the instructions (room: see line 1). Words in brackets name the buttons and keys: use the captions of your translation.</extracomment>
        <translation>partie. Quand c’est fait, clique sur [OK].</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After choosing your subject(s), you will be asked to choose the numbers you wish to study during </source>
        <extracomment>Help screen, line 17 of the instructions (room: see line 1).</extracomment>
        <translation>Après les opérations, choisis les nombres avec lesquels tu veux t’entraîner pendant </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the session.  When you are finished selecting, click [OK].</source>
        <extracomment>Help screen, line 18 of the instructions (room: see line 1). Words in brackets name the buttons and keys: use the captions of your translation.</extracomment>
        <translation>la partie. Quand c’est fait, clique sur [OK].</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>After choosing your numbers,  you will be asked to pick the time limit for each answer.  When </source>
        <extracomment>Help screen, line 20 of the instructions (room: see line 1).</extracomment>
        <translation>Après les nombres, choisis le temps que tu as pour chaque réponse. Quand </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>you are finished selecting, click [OK].</source>
        <extracomment>Help screen, line 21 of the instructions (room: see line 1). Words in brackets name the buttons and keys: use the captions of your translation.</extracomment>
        <translation>c’est fait, clique sur [OK].</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At this time you will be notified that the session is about to start.  When you click [OK], the game </source>
        <extracomment>Help screen, line 23 of the instructions (room: see line 1). Words in brackets name the buttons and keys: use the captions of your translation.</extracomment>
        <translation>Quorvel te prévient alors que la partie va commencer. Quand tu cliques sur [OK], </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>begins!</source>
        <extracomment>Help screen, line 24 of the instructions (room: see line 1).</extracomment>
        <translation>c’est parti&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When a &quot;flash card&quot; is displayed on the screen, simply type your answer and hit the [ENTER] </source>
        <extracomment>Help screen, line 26 of the instructions (room: see line 1). Words in brackets name the buttons and keys: use the captions of your translation.</extracomment>
        <translation>Quand une «&#xa0;carte éclair&#xa0;» s’affiche, tape simplement ta réponse et appuie sur la touche </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>key.  If you enter a correct answer, the program will give you a &quot;correct&quot; beep.  If you enter a </source>
        <extracomment>Help screen, line 27 of the instructions (room: see line 1).</extracomment>
        <translation>[ENTRÉE]. Si ta réponse est juste, tu entends le bip «&#xa0;juste&#xa0;». Si ta </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wrong answer, the program will give you a &quot;wrong&quot; beep.  Quorvel will keep track of your </source>
        <extracomment>Help screen, line 28 of the instructions (room: see line 1).</extracomment>
        <translation>réponse est fausse, tu entends le bip «&#xa0;faux&#xa0;». Quorvel calcule ton </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>score as you play.  If you run out of time on a question, you will hear a &quot;wrong&quot; beep, and the </source>
        <extracomment>Help screen, line 29 of the instructions (room: see line 1).</extracomment>
        <translation>score pendant que tu joues. Si le temps est écoulé avant ta réponse, tu entends le bip «&#xa0;faux&#xa0;» et le </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>program will move on to the next question.</source>
        <extracomment>Help screen, line 30 of the instructions (room: see line 1).</extracomment>
        <translation>jeu passe à la question suivante.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>During the session, you can exit at any time by clicking the [EXIT] button.  If you do not exit, </source>
        <extracomment>Help screen, line 32 of the instructions (room: see line 1). Words in brackets name the buttons and keys: use the captions of your translation.</extracomment>
        <translation>Pendant la partie, tu peux arrêter à tout moment avec le bouton [ARRÊTER]. Sinon, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quorvel will automatically exit after 100 questions.</source>
        <extracomment>Help screen, line 33 of the instructions (room: see line 1).</extracomment>
        <translation>la partie s’arrête automatiquement après 100&#xa0;questions.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upon clicking [EXIT] or after 100 questions, you will be shown your results.  You may then click </source>
        <extracomment>Help screen, line 35 of the instructions (room: see line 1). Words in brackets name the buttons and keys: use the captions of your translation.</extracomment>
        <translation>Quand tu cliques sur [ARRÊTER] ou après 100&#xa0;questions, tu vois tes résultats. Tu peux alors cliquer sur </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>[PRINT] or [OKAY].  If you click [OKAY] you will be taken to the closing screen, and clicking </source>
        <extracomment>Help screen, line 36 of the instructions (room: see line 1). Words in brackets name the buttons and keys: use the captions of your translation.</extracomment>
        <translation>[IMPRIME] ou sur [OK]. Avec [OK], tu arrives à l’écran de fin, et un nouveau clic sur </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>[OKAY] again will close the program.</source>
        <extracomment>Help screen, line 37 of the instructions (room: see line 1). Words in brackets name the buttons and keys: use the captions of your translation.</extracomment>
        <translation>[OK] ferme le jeu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When you click [PRINT] the program will print out every question you answered along with your </source>
        <extracomment>Help screen, line 39 of the instructions (room: see line 1). Words in brackets name the buttons and keys: use the captions of your translation.</extracomment>
        <translation>Quand tu cliques sur [IMPRIME], le jeu imprime chaque question à laquelle tu as répondu, avec ton </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>name and grade information.  The printout will also show which questions were answered </source>
        <extracomment>Help screen, line 40 of the instructions (room: see line 1).</extracomment>
        <translation>prénom et ta note. La feuille montre aussi les questions où ta réponse était </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>incorrectly.</source>
        <extracomment>Help screen, line 41 of the instructions (room: see line 1).</extracomment>
        <translation>fausse.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I hope you enjoy using Quorvel, as much as I did in creating it!</source>
        <extracomment>Help screen, line 43 of the instructions (room: see line 1).</extracomment>
        <translation>J’espère que tu prendras autant de plaisir à jouer avec Quorvel que j’en ai eu à le créer&#xa0;!</translation>
    </message>
    <message>
        <location filename="../src/form/Screens.cpp" line="+19"/>
        <source>Velquist Presents:</source>
        <extracomment>Window caption of the title screen.</extracomment>
        <translation>Velquist présente&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quorvel - Help</source>
        <extracomment>Window caption of the help screen.</extracomment>
        <translation>Quorvel – Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quorvel - Your Name</source>
        <extracomment>Window caption of the name screen.</extracomment>
        <translation>Quorvel – Ton prénom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quorvel - Subjects</source>
        <extracomment>Window caption of the subjects screen.</extracomment>
        <translation>Quorvel – Opérations</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quorvel - Number Range</source>
        <extracomment>Window caption of the range screen.</extracomment>
        <translation>Quorvel – Nombres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quorvel - Time Limit</source>
        <extracomment>Window caption of the time screen.</extracomment>
        <translation>Quorvel – Temps de réponse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quorvel - Question #</source>
        <extracomment>Window caption during the quiz; the question&apos;s number (1 to 100) follows right after it.</extracomment>
        <translation>Quorvel – Question n°&#xa0;</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Quorvel - Results</source>
        <extracomment>Window caption of the results screen, kept on the closing screen.</extracomment>
        <translation>Quorvel – Résultats</translation>
    </message>
    <message>
        <location filename="../src/form/Controls.cpp" line="-18"/>
        <source>Quorvel: point at a button to see what it does</source>
        <extracomment>Status line, over the window&apos;s background and over controls without a hint of their own. Room: about 390 px at 11 px.</extracomment>
        <translation>Quorvel&#xa0;: mets la souris sur un bouton pour voir à quoi il sert</translation>
    </message>
    <message>
        <location filename="../src/game/Totals.cpp" line="-22"/>
        <source>Score: %1%</source>
        <comment>quiz screen</comment>
        <extracomment>Quiz screen, the score under the question; %1 is 0 to 100. Room: 100 px at 13 px bold, up to the grade.</extracomment>
        <translation>Score&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Correct: %1</source>
        <comment>quiz screen</comment>
        <extracomment>Quiz screen, the number of right answers (0 to 100) at the bottom left. Room: 98 px at 13 px bold, up to the number of wrong answers.</extracomment>
        <translation>Réussites&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong: %1</source>
        <comment>quiz screen</comment>
        <extracomment>Quiz screen, the number of wrong answers (0 to 100). Room: 86 px at 13 px bold, up to the Exit button.</extracomment>
        <translation>Erreurs&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Grade: %1</source>
        <comment>quiz screen</comment>
        <extracomment>Quiz screen, the letter grade (&quot;A+&quot; to &quot;F &quot;, or &quot;N&quot; before the first answer) at the bottom right. Room: 84 px at 13 px bold, up to the window&apos;s edge.</extracomment>
        <translation>Note&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/results/Report.cpp" line="+23"/>
        <source>Quorvel Results for %1!     Total Questions: %2</source>
        <extracomment>The printed report&apos;s first line; %1 is the player&apos;s name, %2 the number of questions answered. The page is wide: room is no concern.</extracomment>
        <translation>Résultats Quorvel pour %1&#xa0;!     Questions en tout&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Correct Answers: %1   Wrong Answers: %2   Score: %3%   Grade: %4</source>
        <extracomment>The printed report&apos;s second line: right and wrong answers, the score in percent and the grade (&quot;A+&quot; to &quot;F &quot;, or &quot;N&quot;). The page is wide: room is no concern.</extracomment>
        <translation>Réussites&#xa0;: %1   Erreurs&#xa0;: %2   Score&#xa0;: %3&#xa0;%   Note&#xa0;: %4</translation>
    </message>
    <message>
        <location filename="../src/core/Writing.h" line="+18"/>
        <source>LTR</source>
        <comment>writing direction</comment>
        <extracomment>&quot;LTR&quot; for a language written from left to right, &quot;RTL&quot; for one written from right to left: with RTL the window is mirrored, its texts right-aligned and the tab order reversed.</extracomment>
        <translation>LTR</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>0123456789</source>
        <comment>digits</comment>
        <extracomment>The ten digits, zero to nine, that the numbers on screen and in the report are written with: the question, the totals and the clock. Keep 0123456789 unless children of this language read numbers in other digits.</extracomment>
        <translation>0123456789</translation>
    </message>
    <message>
        <location filename="../src/game/Question.cpp" line="+18"/>
        <source>%1 %2 %3 =</source>
        <comment>question</comment>
        <extracomment>A question on the quiz screen and in the printed report: %1 is the first number, %2 the sign, %3 the second number. Put them in the order the children&apos;s school books write a sum.</extracomment>
        <translation>%1 %2 %3 =</translation>
    </message>
    <message>
        <location filename="../src/game/Subjects.cpp" line="+13"/>
        <source>+</source>
        <comment>addition sign</comment>
        <extracomment>The sign of addition in a question on the quiz screen and in the printed report, and in what the screen reader says. Write it as children of the language learn it.</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-</source>
        <comment>subtraction sign</comment>
        <extracomment>The sign of subtraction, as children of the language learn it.</extracomment>
        <translation>−</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>x</source>
        <comment>multiplication sign</comment>
        <extracomment>The sign of multiplication, as children of the language learn it (&quot;x&quot;, &quot;·&quot;, &quot;×&quot;).</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>÷</source>
        <comment>division sign</comment>
        <extracomment>The sign of division, as children of the language learn it (&quot;÷&quot;, &quot;:&quot;).</extracomment>
        <translation>:</translation>
    </message>
    <message>
        <location filename="../src/form/Controls.cpp" line="+5"/>
        <source>Quorvel has ended. Reload the page to play again.</source>
        <extracomment>The page&apos;s last words, once the game has ended (the browser keeps the page open): how to play again.</extracomment>
        <translation>Quorvel est terminé. Recharge la page pour rejouer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quorvel could not start. Reload the page to try again.</source>
        <extracomment>The page&apos;s error box when the game itself cannot start (its module could not be fetched or was damaged on the way, for one by a network&apos;s sign-in page).</extracomment>
        <translation>Quorvel n’a pas pu démarrer. Recharge la page pour réessayer.</translation>
    </message>
    <message>
        <location filename="../src/results/ResultsFile.cpp" line="+53"/>
        <source>Unable to write to %1; the file keeps the answers up to question %2</source>
        <extracomment>Error box when the results file could be written only in part (a full disk); %1 is the file&apos;s full path, %2 the number of the last question it keeps whole (with its answer and mark), all those before it kept too.</extracomment>
        <translation>Impossible d’écrire dans %1 ; le fichier garde les réponses jusqu’à la question %2</translation>
    </message>
</context>
</TS>
