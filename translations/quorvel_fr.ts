<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Quorvel</name>
    <message>
        <source>Invalid value entered for Hour</source>
        <translation>Valeur non valable pour l&apos;heure</translation>
    </message>
    <message>
        <source>Invalid value entered for Minute</source>
        <translation>Valeur non valable pour la minute</translation>
    </message>
    <message>
        <source>Invalid value entered for Second</source>
        <translation>Valeur non valable pour la seconde</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valable</translation>
    </message>
    <message>
        <source>Score: %1%</source>
        <translation>Score : %1%</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <translation>Juste : %1</translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <translation>Faux : %1</translation>
    </message>
    <message>
        <source>Grade: %1</source>
        <translation>Note : %1</translation>
    </message>
    <message>
        <source>You MUST select at least one SUBJECT to begin Quorvel</source>
        <translation>Choisis au moins une OPÉRATION pour commencer Quorvel</translation>
    </message>
    <message>
        <source>You MUST enter NUMBERS to begin Quorvel</source>
        <translation>Tape des NOMBRES pour commencer Quorvel</translation>
    </message>
    <message>
        <source>You MUST select a set of NUMBERS to begin Quorvel</source>
        <translation>Choisis des NOMBRES pour commencer Quorvel</translation>
    </message>
    <message>
        <source>You MUST enter a NUMBER to begin Quorvel</source>
        <translation>Tape un NOMBRE pour commencer Quorvel</translation>
    </message>
    <message>
        <source>You MUST enter a TIME LIMIT to begin Quorvel</source>
        <translation>Choisis un TEMPS pour commencer Quorvel</translation>
    </message>
    <message>
        <source>Click OKAY when you are ready to begin!</source>
        <translation>Clique sur OK quand tu es prêt !</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Aucune imprimante par défaut n&apos;est choisie</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>L&apos;imprimante choisie n&apos;est pas valable</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Try again, %1. I know you can do better!</source>
        <translation>Essaie encore, %1. Tu peux faire mieux !</translation>
    </message>
    <message>
        <source>Time to study, %1! Try again!</source>
        <translation>Il faut réviser, %1 ! Essaie encore !</translation>
    </message>
    <message>
        <source>Time to study, %1! You can do better!</source>
        <translation>Il faut réviser, %1 ! Tu peux faire mieux !</translation>
    </message>
    <message>
        <source>Time to study, %1! You can do it!</source>
        <translation>Il faut réviser, %1 ! Tu vas y arriver !</translation>
    </message>
    <message>
        <source>You can do better, %1. I know you can!</source>
        <translation>Tu peux mieux faire, %1. J&apos;en suis sûr !</translation>
    </message>
    <message>
        <source>You did average, %1. You can do better!</source>
        <translation>C&apos;est moyen, %1. Tu peux faire mieux !</translation>
    </message>
    <message>
        <source>You did okay, %1. Try again!</source>
        <translation>Pas mal, %1. Essaie encore !</translation>
    </message>
    <message>
        <source>You did good, %1. Try again!</source>
        <translation>C&apos;est bien, %1. Essaie encore !</translation>
    </message>
    <message>
        <source>You did good, %1! You can do better!</source>
        <translation>C&apos;est bien, %1 ! Tu peux faire mieux !</translation>
    </message>
    <message>
        <source>You did good, %1! Want to try again?</source>
        <translation>C&apos;est bien, %1 ! On rejoue ?</translation>
    </message>
    <message>
        <source>You did very good, %1! Try again!</source>
        <translation>Très bien, %1 ! Essaie encore !</translation>
    </message>
    <message>
        <source>You did very well, %1. Good Job!</source>
        <translation>Très bien joué, %1. Bravo !</translation>
    </message>
    <message>
        <source>Great job, %1. You did excellent!</source>
        <translation>Bravo, %1. C&apos;était excellent !</translation>
    </message>
    <message>
        <source>Wrong : %1</source>
        <translation>Faux : %1</translation>
    </message>
    <message>
        <source>Score  : %1%</source>
        <translation>Score : %1%</translation>
    </message>
    <message>
        <source>Grade : %1</source>
        <translation>Note : %1</translation>
    </message>
    <message>
        <source>Quorvel Results for %1!     Total Questions: %2</source>
        <translation>Résultats Quorvel de %1 !     Questions en tout : %2</translation>
    </message>
    <message>
        <source>Correct Answers: %1   Wrong Answers: %2   Score: %3%   Grade: %4</source>
        <translation>Bonnes réponses : %1   Mauvaises réponses : %2   Score : %3%   Note : %4</translation>
    </message>
    <message>
        <source>Quorvel picture</source>
        <translation>Image de Quorvel</translation>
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
        <translation>Encore un logiciel éducatif en postcardware de « Ombrel ».</translation>
    </message>
    <message>
        <source>Please Type Your Name:</source>
        <translation>Tape ton prénom :</translation>
    </message>
    <message>
        <source>Press [ENTER] when you are finished typing your name.</source>
        <translation>Appuie sur [ENTRÉE] quand ton prénom est écrit.</translation>
    </message>
    <message>
        <source>Select the subjects for this session:</source>
        <translation>Choisis les opérations pour cette partie :</translation>
    </message>
    <message>
        <source>What numbers should we study?</source>
        <translation>Avec quels nombres veux-tu jouer ?</translation>
    </message>
    <message>
        <source>Time Limit for each answer:</source>
        <translation>Temps pour chaque réponse :</translation>
    </message>
    <message>
        <source>Thanks for playing Quorvel!</source>
        <translation>Merci d&apos;avoir joué !</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Click here to START</source>
        <translation>Clique ici pour COMMENCER</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Click here for HELP.</source>
        <translation>Clique ici pour l&apos;AIDE.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Click here to EXIT</source>
        <translation>Clique ici pour QUITTER</translation>
    </message>
    <message>
        <source>Addition ( + )</source>
        <translation>Addition ( + )</translation>
    </message>
    <message>
        <source>Click here to choose addition.</source>
        <translation>Clique ici pour choisir l&apos;addition.</translation>
    </message>
    <message>
        <source>Subtraction ( - )</source>
        <translation>Soustraction ( - )</translation>
    </message>
    <message>
        <source>Click here to choose subtraction.</source>
        <translation>Clique ici pour choisir la soustraction.</translation>
    </message>
    <message>
        <source>Multiplication ( x )</source>
        <translation>Multiplication ( x )</translation>
    </message>
    <message>
        <source>Click here to choose multiplication.</source>
        <translation>Clique ici pour choisir la multiplication.</translation>
    </message>
    <message>
        <source>Division ( ÷ )</source>
        <translation>Division ( ÷ )</translation>
    </message>
    <message>
        <source>Click here to choose division.</source>
        <translation>Clique ici pour choisir la division.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to enter your SUBJECT(S).</source>
        <translation>Clique ici pour valider tes OPÉRATION(S).</translation>
    </message>
    <message>
        <source>Numbers 0 - 5 </source>
        <translation>Nombres 0 - 5 </translation>
    </message>
    <message>
        <source>Click here to choose numbers 0 - 5.</source>
        <translation>Clique ici pour les nombres de 0 à 5.</translation>
    </message>
    <message>
        <source>Numbers 0 - 10</source>
        <translation>Nombres 0 - 10</translation>
    </message>
    <message>
        <source>Click here to choose numbers 0 - 10.</source>
        <translation>Clique ici pour les nombres de 0 à 10.</translation>
    </message>
    <message>
        <source>Numbers 0 - 12</source>
        <translation>Nombres 0 - 12</translation>
    </message>
    <message>
        <source>Click here to choose numbers 0 - 12.</source>
        <translation>Clique ici pour les nombres de 0 à 12.</translation>
    </message>
    <message>
        <source>Numbers 0 - 15</source>
        <translation>Nombres 0 - 15</translation>
    </message>
    <message>
        <source>Click here to choose numbers 0 - 15.</source>
        <translation>Clique ici pour les nombres de 0 à 15.</translation>
    </message>
    <message>
        <source>Numbers 0 - 20</source>
        <translation>Nombres 0 - 20</translation>
    </message>
    <message>
        <source>Click here to choose numbers 0 - 20.</source>
        <translation>Clique ici pour les nombres de 0 à 20.</translation>
    </message>
    <message>
        <source>Other : </source>
        <translation>Autre : </translation>
    </message>
    <message>
        <source>Click here to choose your own number.</source>
        <translation>Clique ici pour choisir ton propre nombre.</translation>
    </message>
    <message>
        <source>Other number</source>
        <translation>Autre nombre</translation>
    </message>
    <message>
        <source>Enter another NUMBER here.</source>
        <translation>Tape un autre NOMBRE ici.</translation>
    </message>
    <message>
        <source>Click here to enter your choice.</source>
        <translation>Clique ici pour valider ton choix.</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 sec.</translation>
    </message>
    <message>
        <source>Click here to choose 5 seconds.</source>
        <translation>Clique ici pour choisir 5 secondes.</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 sec.</translation>
    </message>
    <message>
        <source>Click here to choose 10 seconds.</source>
        <translation>Clique ici pour choisir 10 secondes.</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 sec.</translation>
    </message>
    <message>
        <source>Click here to choose 15 seconds.</source>
        <translation>Clique ici pour choisir 15 secondes.</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 sec.</translation>
    </message>
    <message>
        <source>Click here to choose 30 seconds.</source>
        <translation>Clique ici pour choisir 30 secondes.</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 sec.</translation>
    </message>
    <message>
        <source>Click here to choose 45 seconds.</source>
        <translation>Clique ici pour choisir 45 secondes.</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 sec.</translation>
    </message>
    <message>
        <source>Click here to choose 60 seconds.</source>
        <translation>Clique ici pour choisir 60 secondes.</translation>
    </message>
    <message>
        <source>Click here to enter your TIME LIMIT.</source>
        <translation>Clique ici pour valider ton TEMPS.</translation>
    </message>
    <message>
        <source>Click Here To Send Your Answer</source>
        <translation>Clique ici pour envoyer ta réponse</translation>
    </message>
    <message>
        <source>Sends the answer; Enter presses it.</source>
        <translation>Envoie la réponse ; Entrée appuie dessus.</translation>
    </message>
    <message>
        <source>Click here to EXIT.</source>
        <translation>Clique ici pour QUITTER.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprim</translation>
    </message>
    <message>
        <source>Click here to PRINT your results.</source>
        <translation>Clique ici pour IMPRIMER tes résultats.</translation>
    </message>
    <message>
        <source>Click here to close Quorvel.</source>
        <translation>Clique ici pour fermer Quorvel.</translation>
    </message>
    <message>
        <source>You have finished.</source>
        <translation>Tu as terminé.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Quorvel (version 3.1)  - October 15, 1997</source>
        <translation>Quorvel (version 3.1)  - 15 octobre 1997</translation>
    </message>
    <message>
        <source>-----------------------------------------------------------------------------------------</source>
        <translation>-----------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>Quorvel is a flash-card type mathematics game for Window95, designed for users age 4 - </source>
        <translation>Quorvel est un jeu de calcul à cartes éclair pour Windows 95, conçu pour les joueurs de 4 à </translation>
    </message>
    <message>
        <source>100. Although it is fairly simple to figure out on your own, I will attempt to give instructions on </source>
        <translation>100 ans. On le comprend facilement tout seul, mais voici quand même comment </translation>
    </message>
    <message>
        <source>beginning a session of Quorvel.</source>
        <translation>commencer une partie de Quorvel.</translation>
    </message>
    <message>
        <source>When the program begins, you have three choices: [START], [HELP], or [EXIT].  Clicking </source>
        <translation>Au début, tu as trois choix : [JOUER], [AIDE] ou [FIN].  Un clic sur </translation>
    </message>
    <message>
        <source>[START] will begin the program. Clicking [HELP] will open this window.  Clicking [EXIT] will exit </source>
        <translation>[JOUER] lance le jeu. Un clic sur [AIDE] ouvre cette fenêtre.  Un clic sur [FIN] ferme </translation>
    </message>
    <message>
        <source>the program.</source>
        <translation>le programme.</translation>
    </message>
    <message>
        <source>When you click [START], you will be asked to type your name.  When you are finished entering </source>
        <translation>Après un clic sur [JOUER], tu tapes ton prénom.  Quand tu as fini de l&apos;écrire, </translation>
    </message>
    <message>
        <source>your name, press the [ENTER] key on your keyboard.</source>
        <translation>appuie sur la touche [ENTRÉE] du clavier.</translation>
    </message>
    <message>
        <source>After entering your name, you will be asked to select the subjects you wish to learn in the </source>
        <translation>Ensuite, tu choisis les opérations que tu veux travailler pendant la </translation>
    </message>
    <message>
        <source>session.  When you are finished selecting, click [OK].</source>
        <translation>partie.  Quand tu as choisi, clique sur [OK].</translation>
    </message>
    <message>
        <source>After choosing your subject(s), you will be asked to choose the numbers you wish to study during </source>
        <translation>Après les opérations, tu choisis les nombres avec lesquels tu veux jouer pendant </translation>
    </message>
    <message>
        <source>the session.  When you are finished selecting, click [OK].</source>
        <translation>la partie.  Quand tu as choisi, clique sur [OK].</translation>
    </message>
    <message>
        <source>After choosing your numbers,  you will be asked to pick the time limit for each answer.  When </source>
        <translation>Après les nombres, tu choisis le temps que tu as pour chaque réponse.  Quand </translation>
    </message>
    <message>
        <source>you are finished selecting, click [OK].</source>
        <translation>tu as choisi, clique sur [OK].</translation>
    </message>
    <message>
        <source>At this time you will be notified that the session is about to start.  When you click [OK], the game </source>
        <translation>Quorvel te prévient alors que la partie va commencer.  Quand tu cliques sur [OK], le jeu </translation>
    </message>
    <message>
        <source>begins!</source>
        <translation>commence !</translation>
    </message>
    <message>
        <source>When a &quot;flash card&quot; is displayed on the screen, simply type your answer and hit the [ENTER] </source>
        <translation>Quand une « carte » s&apos;affiche à l&apos;écran, tape simplement ta réponse et appuie sur la touche </translation>
    </message>
    <message>
        <source>key.  If you enter a correct answer, the program will give you a &quot;correct&quot; beep.  If you enter a </source>
        <translation>[ENTRÉE].  Si ta réponse est juste, tu entends le son « juste ».  Si ta </translation>
    </message>
    <message>
        <source>wrong answer, the program will give you a &quot;wrong&quot; beep.  Quorvel will keep track of your </source>
        <translation>réponse est fausse, tu entends le son « faux ».  Quorvel compte tes </translation>
    </message>
    <message>
        <source>score as you play.  If you run out of time on a question, you will hear a &quot;wrong&quot; beep, and the </source>
        <translation>points pendant le jeu.  Si le temps d&apos;une question est écoulé, tu entends le son « faux » et le </translation>
    </message>
    <message>
        <source>program will move on to the next question.</source>
        <translation>jeu passe à la question suivante.</translation>
    </message>
    <message>
        <source>During the session, you can exit at any time by clicking the [EXIT] button.  If you do not exit, </source>
        <translation>Pendant la partie, tu peux arrêter à tout moment avec le bouton [FIN].  Si tu n&apos;arrêtes pas, </translation>
    </message>
    <message>
        <source>Quorvel will automatically exit after 100 questions.</source>
        <translation>Quorvel s&apos;arrête tout seul après 100 questions.</translation>
    </message>
    <message>
        <source>Upon clicking [EXIT] or after 100 questions, you will be shown your results.  You may then click </source>
        <translation>Après [FIN] ou après 100 questions, tu vois tes résultats.  Tu peux alors cliquer sur </translation>
    </message>
    <message>
        <source>[PRINT] or [OKAY].  If you click [OKAY] you will be taken to the closing screen, and clicking </source>
        <translation>[IMPRIM] ou sur [OK].  Après [OK] vient l&apos;écran de fin, et un clic sur </translation>
    </message>
    <message>
        <source>[OKAY] again will close the program.</source>
        <translation>[OK] ferme le programme.</translation>
    </message>
    <message>
        <source>When you click [PRINT] the program will print out every question you answered along with your </source>
        <translation>Avec [IMPRIM], le programme imprime chaque question à laquelle tu as répondu, avec ton </translation>
    </message>
    <message>
        <source>name and grade information.  The printout will also show which questions were answered </source>
        <translation>prénom et ta note.  La feuille montre aussi quelles questions ont eu une </translation>
    </message>
    <message>
        <source>incorrectly.</source>
        <translation>réponse fausse.</translation>
    </message>
    <message>
        <source>I hope you enjoy using Quorvel, as much as I did in creating it!</source>
        <translation>J&apos;espère que tu t&apos;amuseras avec Quorvel autant que moi en le créant !</translation>
    </message>
    <message>
        <source>Velquist Presents:</source>
        <translation>Velquist présente :</translation>
    </message>
    <message>
        <source>Quorvel - Help</source>
        <translation>Quorvel - Aide</translation>
    </message>
    <message>
        <source>Quorvel - Your Name</source>
        <translation>Quorvel - Ton prénom</translation>
    </message>
    <message>
        <source>Quorvel - Subjects</source>
        <translation>Quorvel - Opérations</translation>
    </message>
    <message>
        <source>Quorvel - Number Range</source>
        <translation>Quorvel - Nombres</translation>
    </message>
    <message>
        <source>Quorvel - Time Limit</source>
        <translation>Quorvel - Temps</translation>
    </message>
    <message>
        <source>Quorvel - Question #</source>
        <translation>Quorvel - Question n° </translation>
    </message>
    <message>
        <source>Quorvel - Results</source>
        <translation>Quorvel - Résultats</translation>
    </message>
    <message>
        <source>Quorvel: point at a button to see what it does</source>
        <translation>Quorvel : montre un bouton pour voir ce qu&apos;il fait</translation>
    </message>
</context>
</TS>
