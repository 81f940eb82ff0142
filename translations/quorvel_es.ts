<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Quorvel</name>
    <message>
        <source>Invalid value entered for Hour</source>
        <translation>Valor no válido para la hora</translation>
    </message>
    <message>
        <source>Invalid value entered for Minute</source>
        <translation>Valor no válido para el minuto</translation>
    </message>
    <message>
        <source>Invalid value entered for Second</source>
        <translation>Valor no válido para el segundo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Score: %1%</source>
        <translation>Puntos: %1%</translation>
    </message>
    <message>
        <source>Correct: %1</source>
        <translation>Bien: %1</translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <translation>Mal: %1</translation>
    </message>
    <message>
        <source>Grade: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>You MUST select at least one SUBJECT to begin Quorvel</source>
        <translation>Elige al menos una OPERACIÓN para empezar Quorvel</translation>
    </message>
    <message>
        <source>You MUST enter NUMBERS to begin Quorvel</source>
        <translation>Escribe NÚMEROS para empezar Quorvel</translation>
    </message>
    <message>
        <source>You MUST select a set of NUMBERS to begin Quorvel</source>
        <translation>Elige unos NÚMEROS para empezar Quorvel</translation>
    </message>
    <message>
        <source>You MUST enter a NUMBER to begin Quorvel</source>
        <translation>Escribe un NÚMERO para empezar Quorvel</translation>
    </message>
    <message>
        <source>You MUST enter a TIME LIMIT to begin Quorvel</source>
        <translation>Elige un TIEMPO para empezar Quorvel</translation>
    </message>
    <message>
        <source>Click OKAY when you are ready to begin!</source>
        <translation>¡Haz clic en OK cuando estés listo!</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Impresión en curso</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>No hay ninguna impresora predeterminada</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>La impresora elegida no es válida</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Try again, %1. I know you can do better!</source>
        <translation>Inténtalo otra vez, %1. ¡Puedes hacerlo mejor!</translation>
    </message>
    <message>
        <source>Time to study, %1! Try again!</source>
        <translation>¡A estudiar, %1! ¡Inténtalo otra vez!</translation>
    </message>
    <message>
        <source>Time to study, %1! You can do better!</source>
        <translation>¡A estudiar, %1! ¡Puedes hacerlo mejor!</translation>
    </message>
    <message>
        <source>Time to study, %1! You can do it!</source>
        <translation>¡A estudiar, %1! ¡Tú puedes!</translation>
    </message>
    <message>
        <source>You can do better, %1. I know you can!</source>
        <translation>Puedes hacerlo mejor, %1. ¡Seguro que sí!</translation>
    </message>
    <message>
        <source>You did average, %1. You can do better!</source>
        <translation>Regular, %1. ¡Puedes hacerlo mejor!</translation>
    </message>
    <message>
        <source>You did okay, %1. Try again!</source>
        <translation>Bastante bien, %1. ¡Inténtalo otra vez!</translation>
    </message>
    <message>
        <source>You did good, %1. Try again!</source>
        <translation>Bien hecho, %1. ¡Inténtalo otra vez!</translation>
    </message>
    <message>
        <source>You did good, %1! You can do better!</source>
        <translation>¡Bien hecho, %1! ¡Puedes hacerlo mejor!</translation>
    </message>
    <message>
        <source>You did good, %1! Want to try again?</source>
        <translation>¡Bien hecho, %1! ¿Otra vez?</translation>
    </message>
    <message>
        <source>You did very good, %1! Try again!</source>
        <translation>¡Muy bien, %1! ¡Inténtalo otra vez!</translation>
    </message>
    <message>
        <source>You did very well, %1. Good Job!</source>
        <translation>Muy bien hecho, %1. ¡Buen trabajo!</translation>
    </message>
    <message>
        <source>Great job, %1. You did excellent!</source>
        <translation>¡Genial, %1! ¡Ha sido excelente!</translation>
    </message>
    <message>
        <source>Wrong : %1</source>
        <translation>Mal : %1</translation>
    </message>
    <message>
        <source>Score  : %1%</source>
        <translation>Puntos : %1%</translation>
    </message>
    <message>
        <source>Grade : %1</source>
        <translation>Nota : %1</translation>
    </message>
    <message>
        <source>Quorvel Results for %1!     Total Questions: %2</source>
        <translation>¡Resultados de Quorvel para %1!     Preguntas en total: %2</translation>
    </message>
    <message>
        <source>Correct Answers: %1   Wrong Answers: %2   Score: %3%   Grade: %4</source>
        <translation>Respuestas correctas: %1   Respuestas incorrectas: %2   Puntos: %3%   Nota: %4</translation>
    </message>
    <message>
        <source>Quorvel picture</source>
        <translation>Imagen de Quorvel</translation>
    </message>
    <message>
        <source>Quorvel</source>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Version 3.1</source>
        <translation>Versión 3.1</translation>
    </message>
    <message>
        <source>Another educational postcardware program from the &quot;Ombrel&quot;.</source>
        <translation>Otro programa educativo postcardware de «Ombrel».</translation>
    </message>
    <message>
        <source>Please Type Your Name:</source>
        <translation>Escribe tu nombre:</translation>
    </message>
    <message>
        <source>Press [ENTER] when you are finished typing your name.</source>
        <translation>Pulsa [INTRO] cuando hayas escrito tu nombre.</translation>
    </message>
    <message>
        <source>Select the subjects for this session:</source>
        <translation>Elige las operaciones para esta partida:</translation>
    </message>
    <message>
        <source>What numbers should we study?</source>
        <translation>¿Con qué números quieres practicar?</translation>
    </message>
    <message>
        <source>Time Limit for each answer:</source>
        <translation>Tiempo para cada respuesta:</translation>
    </message>
    <message>
        <source>Thanks for playing Quorvel!</source>
        <translation>¡Gracias por jugar!</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Click here to START</source>
        <translation>Haz clic aquí para EMPEZAR</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Click here for HELP.</source>
        <translation>Haz clic aquí para la AYUDA.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Click here to EXIT</source>
        <translation>Haz clic aquí para SALIR</translation>
    </message>
    <message>
        <source>Addition ( + )</source>
        <translation>Suma ( + )</translation>
    </message>
    <message>
        <source>Click here to choose addition.</source>
        <translation>Haz clic aquí para elegir la suma.</translation>
    </message>
    <message>
        <source>Subtraction ( - )</source>
        <translation>Resta ( - )</translation>
    </message>
    <message>
        <source>Click here to choose subtraction.</source>
        <translation>Haz clic aquí para elegir la resta.</translation>
    </message>
    <message>
        <source>Multiplication ( x )</source>
        <translation>Multiplicación ( x )</translation>
    </message>
    <message>
        <source>Click here to choose multiplication.</source>
        <translation>Haz clic aquí para elegir la multiplicación.</translation>
    </message>
    <message>
        <source>Division ( ÷ )</source>
        <translation>División ( ÷ )</translation>
    </message>
    <message>
        <source>Click here to choose division.</source>
        <translation>Haz clic aquí para elegir la división.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to enter your SUBJECT(S).</source>
        <translation>Haz clic aquí para confirmar tus OPERACIONES.</translation>
    </message>
    <message>
        <source>Numbers 0 - 5 </source>
        <translation>Números 0 - 5 </translation>
    </message>
    <message>
        <source>Click here to choose numbers 0 - 5.</source>
        <translation>Haz clic aquí para los números del 0 al 5.</translation>
    </message>
    <message>
        <source>Numbers 0 - 10</source>
        <translation>Números 0 - 10</translation>
    </message>
    <message>
        <source>Click here to choose numbers 0 - 10.</source>
        <translation>Haz clic aquí para los números del 0 al 10.</translation>
    </message>
    <message>
        <source>Numbers 0 - 12</source>
        <translation>Números 0 - 12</translation>
    </message>
    <message>
        <source>Click here to choose numbers 0 - 12.</source>
        <translation>Haz clic aquí para los números del 0 al 12.</translation>
    </message>
    <message>
        <source>Numbers 0 - 15</source>
        <translation>Números 0 - 15</translation>
    </message>
    <message>
        <source>Click here to choose numbers 0 - 15.</source>
        <translation>Haz clic aquí para los números del 0 al 15.</translation>
    </message>
    <message>
        <source>Numbers 0 - 20</source>
        <translation>Números 0 - 20</translation>
    </message>
    <message>
        <source>Click here to choose numbers 0 - 20.</source>
        <translation>Haz clic aquí para los números del 0 al 20.</translation>
    </message>
    <message>
        <source>Other : </source>
        <translation>Otro : </translation>
    </message>
    <message>
        <source>Click here to choose your own number.</source>
        <translation>Haz clic aquí para elegir tu propio número.</translation>
    </message>
    <message>
        <source>Other number</source>
        <translation>Otro número</translation>
    </message>
    <message>
        <source>Enter another NUMBER here.</source>
        <translation>Escribe otro NÚMERO aquí.</translation>
    </message>
    <message>
        <source>Click here to enter your choice.</source>
        <translation>Haz clic aquí para confirmar tu elección.</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 seg.</translation>
    </message>
    <message>
        <source>Click here to choose 5 seconds.</source>
        <translation>Haz clic aquí para elegir 5 segundos.</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 seg.</translation>
    </message>
    <message>
        <source>Click here to choose 10 seconds.</source>
        <translation>Haz clic aquí para elegir 10 segundos.</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 seg.</translation>
    </message>
    <message>
        <source>Click here to choose 15 seconds.</source>
        <translation>Haz clic aquí para elegir 15 segundos.</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 seg.</translation>
    </message>
    <message>
        <source>Click here to choose 30 seconds.</source>
        <translation>Haz clic aquí para elegir 30 segundos.</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 seg.</translation>
    </message>
    <message>
        <source>Click here to choose 45 seconds.</source>
        <translation>Haz clic aquí para elegir 45 segundos.</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 seg.</translation>
    </message>
    <message>
        <source>Click here to choose 60 seconds.</source>
        <translation>Haz clic aquí para elegir 60 segundos.</translation>
    </message>
    <message>
        <source>Click here to enter your TIME LIMIT.</source>
        <translation>Haz clic aquí para confirmar tu TIEMPO.</translation>
    </message>
    <message>
        <source>Click Here To Send Your Answer</source>
        <translation>Haz clic aquí para enviar tu respuesta</translation>
    </message>
    <message>
        <source>Sends the answer; Enter presses it.</source>
        <translation>Envía la respuesta; Intro lo pulsa.</translation>
    </message>
    <message>
        <source>Click here to EXIT.</source>
        <translation>Haz clic aquí para SALIR.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Click here to PRINT your results.</source>
        <translation>Haz clic aquí para IMPRIMIR tus resultados.</translation>
    </message>
    <message>
        <source>Click here to close Quorvel.</source>
        <translation>Haz clic aquí para cerrar Quorvel.</translation>
    </message>
    <message>
        <source>You have finished.</source>
        <translation>Has terminado.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Quorvel (version 3.1)  - October 15, 1997</source>
        <translation>Quorvel (versión 3.1)  - 15 de octubre de 1997</translation>
    </message>
    <message>
        <source>-----------------------------------------------------------------------------------------</source>
        <translation>-----------------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>Quorvel is a flash-card type mathematics game for Window95, designed for users age 4 - </source>
        <translation>Quorvel es un juego de cálculo con tarjetas para Windows 95, pensado para jugadores de 4 a </translation>
    </message>
    <message>
        <source>100. Although it is fairly simple to figure out on your own, I will attempt to give instructions on </source>
        <translation>100 años. Es fácil de entender solo, pero aquí tienes de todos modos cómo </translation>
    </message>
    <message>
        <source>beginning a session of Quorvel.</source>
        <translation>empezar una partida de Quorvel.</translation>
    </message>
    <message>
        <source>When the program begins, you have three choices: [START], [HELP], or [EXIT].  Clicking </source>
        <translation>Al principio tienes tres opciones: [JUGAR], [AYUDA] o [SALIR].  Un clic en </translation>
    </message>
    <message>
        <source>[START] will begin the program. Clicking [HELP] will open this window.  Clicking [EXIT] will exit </source>
        <translation>[JUGAR] empieza el juego. Un clic en [AYUDA] abre esta ventana.  Un clic en [SALIR] cierra </translation>
    </message>
    <message>
        <source>the program.</source>
        <translation>el programa.</translation>
    </message>
    <message>
        <source>When you click [START], you will be asked to type your name.  When you are finished entering </source>
        <translation>Después de hacer clic en [JUGAR], escribes tu nombre.  Cuando termines de escribirlo, </translation>
    </message>
    <message>
        <source>your name, press the [ENTER] key on your keyboard.</source>
        <translation>pulsa la tecla [INTRO] del teclado.</translation>
    </message>
    <message>
        <source>After entering your name, you will be asked to select the subjects you wish to learn in the </source>
        <translation>Después eliges las operaciones que quieres practicar en la </translation>
    </message>
    <message>
        <source>session.  When you are finished selecting, click [OK].</source>
        <translation>partida.  Cuando hayas elegido, haz clic en [OK].</translation>
    </message>
    <message>
        <source>After choosing your subject(s), you will be asked to choose the numbers you wish to study during </source>
        <translation>Después de las operaciones, eliges los números con los que quieres practicar en </translation>
    </message>
    <message>
        <source>the session.  When you are finished selecting, click [OK].</source>
        <translation>la partida.  Cuando hayas elegido, haz clic en [OK].</translation>
    </message>
    <message>
        <source>After choosing your numbers,  you will be asked to pick the time limit for each answer.  When </source>
        <translation>Después de los números, eliges el tiempo que tienes para cada respuesta.  Cuando </translation>
    </message>
    <message>
        <source>you are finished selecting, click [OK].</source>
        <translation>hayas elegido, haz clic en [OK].</translation>
    </message>
    <message>
        <source>At this time you will be notified that the session is about to start.  When you click [OK], the game </source>
        <translation>Entonces Quorvel te avisa de que la partida va a empezar.  Cuando haces clic en [OK], el juego </translation>
    </message>
    <message>
        <source>begins!</source>
        <translation>¡empieza!</translation>
    </message>
    <message>
        <source>When a &quot;flash card&quot; is displayed on the screen, simply type your answer and hit the [ENTER] </source>
        <translation>Cuando aparece una «tarjeta» en la pantalla, escribe tu respuesta y pulsa la tecla </translation>
    </message>
    <message>
        <source>key.  If you enter a correct answer, the program will give you a &quot;correct&quot; beep.  If you enter a </source>
        <translation>[INTRO].  Si la respuesta es correcta, oirás el sonido de «bien».  Si la </translation>
    </message>
    <message>
        <source>wrong answer, the program will give you a &quot;wrong&quot; beep.  Quorvel will keep track of your </source>
        <translation>respuesta es incorrecta, oirás el sonido de «mal».  Quorvel cuenta tus </translation>
    </message>
    <message>
        <source>score as you play.  If you run out of time on a question, you will hear a &quot;wrong&quot; beep, and the </source>
        <translation>puntos mientras juegas.  Si se acaba el tiempo de una pregunta, oirás el sonido de «mal» y el </translation>
    </message>
    <message>
        <source>program will move on to the next question.</source>
        <translation>juego pasa a la siguiente pregunta.</translation>
    </message>
    <message>
        <source>During the session, you can exit at any time by clicking the [EXIT] button.  If you do not exit, </source>
        <translation>Durante la partida puedes parar cuando quieras con el botón [SALIR].  Si no paras, </translation>
    </message>
    <message>
        <source>Quorvel will automatically exit after 100 questions.</source>
        <translation>Quorvel termina solo después de 100 preguntas.</translation>
    </message>
    <message>
        <source>Upon clicking [EXIT] or after 100 questions, you will be shown your results.  You may then click </source>
        <translation>Después de [SALIR] o de 100 preguntas, verás tus resultados.  Entonces puedes hacer clic en </translation>
    </message>
    <message>
        <source>[PRINT] or [OKAY].  If you click [OKAY] you will be taken to the closing screen, and clicking </source>
        <translation>[IMPRIMIR] o en [OK].  Después de [OK] llega la pantalla final, y un clic en </translation>
    </message>
    <message>
        <source>[OKAY] again will close the program.</source>
        <translation>[OK] cierra el programa.</translation>
    </message>
    <message>
        <source>When you click [PRINT] the program will print out every question you answered along with your </source>
        <translation>Con [IMPRIMIR], el programa imprime cada pregunta que has contestado, junto con tu </translation>
    </message>
    <message>
        <source>name and grade information.  The printout will also show which questions were answered </source>
        <translation>nombre y tu nota.  La hoja también muestra qué preguntas tuvieron una </translation>
    </message>
    <message>
        <source>incorrectly.</source>
        <translation>respuesta incorrecta.</translation>
    </message>
    <message>
        <source>I hope you enjoy using Quorvel, as much as I did in creating it!</source>
        <translation>¡Espero que disfrutes de Quorvel tanto como yo al crearlo!</translation>
    </message>
    <message>
        <source>Velquist Presents:</source>
        <translation>Velquist presenta:</translation>
    </message>
    <message>
        <source>Quorvel - Help</source>
        <translation>Quorvel - Ayuda</translation>
    </message>
    <message>
        <source>Quorvel - Your Name</source>
        <translation>Quorvel - Tu nombre</translation>
    </message>
    <message>
        <source>Quorvel - Subjects</source>
        <translation>Quorvel - Operaciones</translation>
    </message>
    <message>
        <source>Quorvel - Number Range</source>
        <translation>Quorvel - Números</translation>
    </message>
    <message>
        <source>Quorvel - Time Limit</source>
        <translation>Quorvel - Tiempo</translation>
    </message>
    <message>
        <source>Quorvel - Question #</source>
        <translation>Quorvel - Pregunta n.º </translation>
    </message>
    <message>
        <source>Quorvel - Results</source>
        <translation>Quorvel - Resultados</translation>
    </message>
    <message>
        <source>Quorvel: point at a button to see what it does</source>
        <translation>Quorvel: señala un botón para ver qué hace</translation>
    </message>
</context>
</TS>
