<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ca">
<context>
    <name>ClassroomTools</name>
    <message>
        <source>Copia la imatge</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Desa la imatge…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Avança un pas	→</source>
        <translation>Step forward	→</translation>
    </message>
    <message>
        <source>Pantalla completa	F11</source>
        <translation>Full screen	F11</translation>
    </message>
    <message>
        <source>Animació fluida</source>
        <translation>Smooth animation</translation>
    </message>
    <message>
        <source>Desa la imatge</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Imatges PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar la imatge a «%1»: %2.</source>
        <translation>Could not save the picture to “%1”: %2.</translation>
    </message>
    <message>
        <source>modul%1</source>
        <translation>module%1</translation>
    </message>
    <message>
        <source>Traç fi</source>
        <translation>Fine trace</translation>
    </message>
    <message>
        <source>Cap finestra petita oberta</source>
        <translation>No small window open</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Línies gruixudes</source>
        <translation>Thick lines</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Imatge de l&apos;ona</source>
        <translation>Picture of the wave</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>no hi ha permís per escriure-hi</source>
        <translation>you have no permission to write there</translation>
    </message>
    <message>
        <source>no queda espai al disc</source>
        <translation>there is no space left on the disk</translation>
    </message>
    <message>
        <source>el sistema no hi deixa escriure</source>
        <translation>the system does not allow writing there</translation>
    </message>
    <message>
        <source>el nom del fitxer no és vàlid</source>
        <translation>the file name is not valid</translation>
    </message>
    <message>
        <source>el nom del fitxer és massa llarg</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>la carpeta no existeix</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>és una carpeta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>no hi ha cap imatge</source>
        <translation>there is no picture</translation>
    </message>
    <message>
        <source>el disc només es pot llegir</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>és una canonada, no un fitxer</source>
        <translation>it is a pipe, not a file</translation>
    </message>
    <message>
        <source>és un sòcol, no un fitxer</source>
        <translation>it is a socket, not a file</translation>
    </message>
    <message>
        <source>és un enllaç, no un fitxer</source>
        <translation>it is a link, not a file</translation>
    </message>
    <message>
        <source>és un dispositiu, no un fitxer</source>
        <translation>it is a device, not a file</translation>
    </message>
    <message>
        <source>és un enllaç que no porta a cap fitxer</source>
        <translation>it is a link that leads to no file</translation>
    </message>
    <message>
        <source>el nom ha d&apos;acabar en %1</source>
        <translation>the name must end in %1</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>«%1» ha de ser %2</source>
        <translation>«%1» must be %2</translation>
    </message>
    <message>
        <source>un objecte amb un text per llengua (&quot;ca&quot;, &quot;es&quot;, &quot;en&quot;)</source>
        <translation>an object with a text per language (&quot;ca&quot;, &quot;es&quot;, &quot;en&quot;)</translation>
    </message>
    <message>
        <source>«%1» té massa llengües</source>
        <translation>«%1» has too many languages</translation>
    </message>
    <message>
        <source>«%1» té una llengua sense un nom vàlid</source>
        <translation>«%1» has a language without a valid name</translation>
    </message>
    <message>
        <source>un text</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>«%1» és massa llarg</source>
        <translation>«%1» is too long</translation>
    </message>
    <message>
        <source>el fitxer és massa gran per ser una lliçó (més d&apos;1 MB)</source>
        <translation>the file is too large to be a lesson (over 1 MB)</translation>
    </message>
    <message>
        <source>no és un fitxer JSON vàlid (error al caràcter %1)</source>
        <translation>it is not a valid JSON file (error at character %1)</translation>
    </message>
    <message>
        <source>no és una lliçó de Sinuet: el fitxer no és un objecte JSON</source>
        <translation>it is not a Sinuet lesson: the file is not a JSON object</translation>
    </message>
    <message>
        <source>no és una lliçó de Sinuet: «format» no és &quot;%1&quot;</source>
        <translation>it is not a Sinuet lesson: «format» is not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>un text com &quot;1.0&quot;</source>
        <translation>a text such as &quot;1.0&quot;</translation>
    </message>
    <message>
        <source>la lliçó és d&apos;una versió més nova del format (%1): cal un Sinuet més nou per obrir-la</source>
        <translation>the lesson is of a newer version of the format (%1): a newer Sinuet is needed to open it</translation>
    </message>
    <message>
        <source>el número d&apos;un mòdul: 1, 2, 3 o 4</source>
        <translation>a module&apos;s number: 1, 2, 3 or 4</translation>
    </message>
    <message>
        <source>un objecte amb el valor de cada control</source>
        <translation>an object with each control&apos;s value</translation>
    </message>
    <message>
        <source>«controls» té massa controls</source>
        <translation>«controls» has too many controls</translation>
    </message>
    <message>
        <source>«controls» té un control sense un nom vàlid</source>
        <translation>«controls» has a control without a valid name</translation>
    </message>
    <message>
        <source>un text, cert o fals, o un nombre enter</source>
        <translation>a text, true or false, or a whole number</translation>
    </message>
    <message>
        <source>una llista de llocs</source>
        <translation>a list of places</translation>
    </message>
    <message>
        <source>«probes» té més de %1 sondes</source>
        <translation>«probes» has more than %1 probes</translation>
    </message>
    <message>
        <source>una llista de polaritzadors (0, 1)</source>
        <translation>a list of polarisers (0, 1)</translation>
    </message>
    <message>
        <source>0 o 1, un cop</source>
        <translation>0 or 1, once</translation>
    </message>
    <message>
        <source>cert o fals</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>una versió a partir de &quot;1.0&quot;</source>
        <translation>a version from &quot;1.0&quot; on</translation>
    </message>
    <message>
        <source>un nombre entre -%1 i %1</source>
        <translation>a number between -%1 and %1</translation>
    </message>
    <message>
        <source>un temps entre 0 i %1, en les unitats del mòdul</source>
        <translation>a time between 0 and %1, in the module&apos;s units</translation>
    </message>
</context>
<context>
    <name>LessonKeeper</name>
    <message>
        <source>Desa la lliçó…	Ctrl+Maj+S</source>
        <translation>Save lesson…	Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Obre una lliçó…	Ctrl+O</source>
        <translation>Open a lesson…	Ctrl+O</translation>
    </message>
    <message>
        <source>Nota de la lliçó</source>
        <translation>Lesson note</translation>
    </message>
    <message>
        <source>Lliçó oberta</source>
        <translation>Lesson opened</translation>
    </message>
    <message>
        <source>Lliçó oberta: %1</source>
        <translation>Lesson opened: %1</translation>
    </message>
    <message>
        <source>Títol de la lliçó</source>
        <translation>Lesson title</translation>
    </message>
    <message>
        <source>Desa la lliçó</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>&amp;Títol:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>&amp;Nota per a la classe (què cal observar):</source>
        <translation>&amp;Note for the class (what to look for):</translation>
    </message>
    <message>
        <source>lliçó</source>
        <translation>lesson</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar la lliçó a «%1»: %2.</source>
        <translation>Could not save the lesson to “%1”: %2.</translation>
    </message>
    <message>
        <source>Lliçó desada</source>
        <translation>Lesson saved</translation>
    </message>
    <message>
        <source>«%1» ha de ser un text</source>
        <translation>“%1” must be a text</translation>
    </message>
    <message>
        <source>«%1» ha de ser cert o fals (true, false)</source>
        <translation>“%1” must be true or false</translation>
    </message>
    <message>
        <source>«%1» ha de ser un nombre</source>
        <translation>“%1” must be a number</translation>
    </message>
    <message>
        <source>El títol i la nota tenen traduccions: si els canvieu, es desen només en aquest idioma.</source>
        <translation>The title and note have translations: if you change them, they are saved in this language only.</translation>
    </message>
    <message>
        <source>Aturada, com s&apos;obre el mòdul</source>
        <translation>Stopped, as the module opens</translation>
    </message>
    <message>
        <source>En marxa, des del començament</source>
        <translation>Running, from the start</translation>
    </message>
    <message>
        <source>En pausa, a t = %1</source>
        <translation>Paused, at t = %1</translation>
    </message>
    <message>
        <source>En marxa, a t = %1</source>
        <translation>Running, at t = %1</translation>
    </message>
    <message>
        <source>&amp;En obrir-la:</source>
        <translation>&amp;When opened:</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>No s&apos;ha pogut obrir la lliçó «%1»: %2.</source>
        <translation>Could not open the lesson “%1”: %2.</translation>
    </message>
    <message>
        <source>no existeix</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>no hi ha permís per llegir-la</source>
        <translation>there is no permission to read it</translation>
    </message>
    <message>
        <source>és una carpeta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>el nom és massa llarg</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>el sistema no la deixa llegir</source>
        <translation>the system does not let it be read</translation>
    </message>
    <message>
        <source>no és un fitxer sinó una canonada, un sòcol o un dispositiu</source>
        <translation>it is not a file but a pipe, a socket or a device</translation>
    </message>
    <message>
        <source>és massa gran per ser una lliçó (més d&apos;1 MB)</source>
        <translation>it is too large to be a lesson (over 1 MB)</translation>
    </message>
    <message>
        <source>Lliçons de Sinuet (*.sinuet)</source>
        <translation>Sinuet lessons (*.sinuet)</translation>
    </message>
    <message>
        <source>no té un nom vàlid</source>
        <translation>it has no valid name</translation>
    </message>
    <message>
        <source>el mòdul %1 no és disponible</source>
        <translation>module %1 is not available</translation>
    </message>
    <message>
        <source>Obre una lliçó</source>
        <translation>Open a lesson</translation>
    </message>
    <message>
        <source>el nom ha d&apos;acabar en .%1</source>
        <translation>the name must end in .%1</translation>
    </message>
    <message>
        <source>no es podria tornar a obrir: %1</source>
        <translation>it could not be opened again: %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Carpeta</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Fitxer</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Fitxer %1</source>
        <translation>%1 file</translation>
    </message>
    <message>
        <source>«%1» no és un fitxer i no es pot substituir.</source>
        <translation>“%1” is not a file and cannot be replaced.</translation>
    </message>
</context>
<context>
    <name>Module1Info</name>
    <message>
        <source>Amb aquest mòdul poden visualitzar-se  ones mecàniques o bé ones electromagnètiques.</source>
        <translation>With this module you can view mechanical waves or electromagnetic waves.</translation>
    </message>
    <message>
        <source>Poden triar-se ones longitudinals o transversals;  polsos, grups de polsos o trens d&apos;ones ; </source>
        <translation>You can choose longitudinal or transverse waves, and pulses, groups of pulses or wave trains. </translation>
    </message>
    <message>
        <source> Pot observar-se la reflexió a l&apos;extrem dret , amb o sense inversió de fase . </source>
        <translation> Reflection at the right-hand end can be observed, with or without phase inversion. </translation>
    </message>
    <message>
        <source> Si es tria l&apos;opció dos colors, en veure&apos;s cada grup de partícules d&apos;un color es visualtza el fet de que no hi ha transport de matèria a les ones.</source>
        <translation> If you choose the two-colour option, seeing each group of particles in its own colour shows that waves do not carry matter along with them.</translation>
    </message>
    <message>
        <source> També és possible aturar la imatge per a observar millor el procès.</source>
        <translation> It is also possible to freeze the picture to observe the process better.</translation>
    </message>
    <message>
        <source> I modificar els valors de l&apos;amplitud , la freqüència o la longitud d&apos;ona i observar els resultats.</source>
        <translation> And to change the values of the amplitude, the frequency or the wavelength and observe the results.</translation>
    </message>
    <message>
        <source>En aquest mòdul s&apos;utilitzen unitats del Sistema Internacional.</source>
        <translation>This module uses International System (SI) units.</translation>
    </message>
    <message>
        <source>Si s&apos;opta per visualitzar la graella s&apos;obtenen quadres de 1 metre de costat </source>
        <translation>If you choose to show the grid, you get squares with sides of 1 metre </translation>
    </message>
    <message>
        <source>En ordinadors lents és possible que el temps transcorri més lent a la simulació que  la realitat </source>
        <translation>On slow computers time may pass more slowly in the simulation than in reality </translation>
    </message>
    <message>
        <source>Comprova que has clicat el botó COMENÇAR. Les noves dades no seran acceptades fins que comencis de nou</source>
        <translation>Check that you have clicked the START button. New data will not be accepted until you start again</translation>
    </message>
    <message>
        <source>-Comprova que l&apos;amplitud té un valor prou gran com per a que es vegi l&apos;ona ( un valor vàlid pot ser 0.2 m )</source>
        <translation>-Check that the amplitude is large enough for the wave to be seen (a valid value might be 0.2 m)</translation>
    </message>
    <message>
        <source>-Comprova que la freqüencia és prou gran com per a que es noti l&apos;ona en un temps raonable ( es pot provar amb 1 Hz)  </source>
        <translation>-Check that the frequency is high enough for the wave to be noticed in a reasonable time (try 1 Hz) </translation>
    </message>
    <message>
        <source>-Comprova que la longitud d&apos;ona no és molt petita, podrien produir-se ones extremadament lentes ( prova amb 1 m) </source>
        <translation>-Check that the wavelength is not very small: extremely slow waves could result (try 1 m) </translation>
    </message>
    <message>
        <source>-Comprova que no has triat 0 polsos: no veuries res</source>
        <translation>-Check that you have not chosen 0 pulses: you would see nothing</translation>
    </message>
    <message>
        <source>-Considera que els polsos estan en pantalla un temps limitat, un cop ja han passat s&apos;ha de recomençar.</source>
        <translation>-Bear in mind that the pulses stay on the screen for a limited time; once they have passed you have to start again.</translation>
    </message>
    <message>
        <source>-Cal introduir els valors decimals utilitzant el punt &apos;&apos;.&apos;&apos; i no pas la coma &apos;&apos;,&apos;&apos; </source>
        <translation>-Decimal values must be entered with the point &quot;.&quot; and not the comma &quot;,&quot; </translation>
    </message>
    <message>
        <source>El programa calcula la posició de un nombre finit d&apos;elements de matèria (inicialment 161) repartits al llarg de la pantalla</source>
        <translation>The program calculates the position of a finite number of elements of matter (initially 161) spread across the screen</translation>
    </message>
    <message>
        <source>En el cas d&apos;ones electromagnètiques representa els vectors E i cB en un nombre finit de punts d&apos;un segment</source>
        <translation>In the case of electromagnetic waves it shows the vectors E and cB at a finite number of points along a segment</translation>
    </message>
    <message>
        <source>Per a ones mecàniques els punts dibuixats s&apos;han unit amb segments rectes.</source>
        <translation>For mechanical waves the points drawn are joined by straight segments.</translation>
    </message>
    <message>
        <source>El resultat no és exacte, però resulta acceptable si hi ha prou elements per cada longitud d&apos;ona.</source>
        <translation>The result is not exact, but it is acceptable if there are enough elements per wavelength.</translation>
    </message>
    <message>
        <source>La imatge es recalcula i es redibuixa cada 0,1 s, es poden produir errors importants si el període de l&apos;ona no és molt més gran que aquest temps.</source>
        <translation>The picture is recalculated and redrawn every 0.1 s; significant errors can occur if the period of the wave is not much longer than this time.</translation>
    </message>
    <message>
        <source>Per aquest motiu no és permès introduir qualsevol valor a les variables indicades.</source>
        <translation>For this reason you cannot enter just any value for the quantities shown.</translation>
    </message>
    <message>
        <source>Tampoc no es garanteix que la velocitat de propagació de les ones em sigui de 30 cm/ns</source>
        <translation>Nor is it guaranteed that the propagation speed of electromagnetic waves will be 30 cm/ns</translation>
    </message>
    <message>
        <source>Per altra part, només es consideren les reflexions ( totals) a l&apos;extrem dret de la corda, considerant-se que l&apos;energia que retorna fins l&apos;extrem esquer hi és absorbida completament</source>
        <translation>Also, only the (total) reflections at the right-hand end of the string are considered; the energy that returns to the left-hand end is assumed to be completely absorbed there</translation>
    </message>
</context>
<context>
    <name>Module2Info</name>
    <message>
        <source>Aquest mòdul permet visualitzar ones longitudinals, diferents classe d&apos;ones transversals i qualsevol combinació entre elles</source>
        <translation>This module shows longitudinal waves, different kinds of transverse waves and any combination of them</translation>
    </message>
    <message>
        <source> També permet insertar-hi fins a dos polaritzadors que filtren part de les ones tranversals. Els polaritzadors poden ser horitzontals, verticals o tenir qualsevol inclinació</source>
        <translation> It also lets you insert up to two polarisers, which filter out part of the transverse waves. The polarisers can be horizontal, vertical or at any angle</translation>
    </message>
    <message>
        <source> Això permet veure l&apos;efecte dels polaritzadors sobre cada classe d&apos;ona</source>
        <translation> This lets you see the effect of the polarisers on each kind of wave</translation>
    </message>
    <message>
        <source>- Comprova que l&apos;amplitud no té un valor massa petit </source>
        <translation>- Check that the amplitude is not too small </translation>
    </message>
    <message>
        <source>- Clica el botó COMENÇAR</source>
        <translation>- Click the START button</translation>
    </message>
    <message>
        <source>Poden considerar-se les següents unitats</source>
        <translation>The following units may be assumed</translation>
    </message>
    <message>
        <source> Amplitud: mm</source>
        <translation> Amplitude: mm</translation>
    </message>
    <message>
        <source> Pulsació : rad/s</source>
        <translation> Angular frequency: rad/s</translation>
    </message>
    <message>
        <source> Longitud d&apos;ona : mm</source>
        <translation> Wavelength: mm</translation>
    </message>
    <message>
        <source> Temps: s</source>
        <translation> Time: s</translation>
    </message>
    <message>
        <source> Fase inicial: rad</source>
        <translation> Initial phase: rad</translation>
    </message>
</context>
<context>
    <name>Module3Info</name>
    <message>
        <source>Amb aquest mòdul poden representar-se fins a 6 ones transversals simultàniament i veure la seva suma o composició.</source>
        <translation>With this module you can show up to 6 transverse waves at the same time and see their sum, or superposition.</translation>
    </message>
    <message>
        <source> -Això permet veure com es reforcen o s&apos;anul·len, i il·ustrar fenòmens com els batements </source>
        <translation> -This lets you see how they reinforce or cancel each other out, and illustrate phenomena such as beats, </translation>
    </message>
    <message>
        <source> els harmònics, etc</source>
        <translation> harmonics, etc.</translation>
    </message>
    <message>
        <source>-Comprova que hi ha valors numèrics a totes les caselles.</source>
        <translation>-Check that there are numerical values in all the boxes.</translation>
    </message>
    <message>
        <source> -Prem el botó COMENÇAR</source>
        <translation> -Press the START button</translation>
    </message>
    <message>
        <source> -Les dades no s&apos;actualitzen fins que s&apos;ha premut el botó COMENÇAR</source>
        <translation> -The data are not updated until the START button has been pressed</translation>
    </message>
    <message>
        <source> -Comprova que l&apos;amplitud o la freqüència no tenen valors massa petits </source>
        <translation> -Check that neither the amplitude nor the frequency is too small </translation>
    </message>
    <message>
        <source> -Si dues components són iguales una de les dos quedarà oculta per l&apos;altra</source>
        <translation> -If two components are equal, one of them will be hidden by the other</translation>
    </message>
    <message>
        <source>-Si es vol veure la suma potser cal premer el botó MOSTRA SUMA</source>
        <translation>-If you want to see the sum, you may need to press the SHOW SUM button</translation>
    </message>
    <message>
        <source>Donat que l&apos;ona es representa a partir d&apos;eleents separats unes 80 unitats de pantalla, </source>
        <translation>Since the wave is drawn from elements about 80 screen units apart, </translation>
    </message>
    <message>
        <source> les ones amb una longitud d&apos;ona menor que 700 qeden fortament distorsionades </source>
        <translation> waves with a wavelength of less than 700 are strongly distorted </translation>
    </message>
    <message>
        <source> i són evitades per a no oferir imatges enganyoses</source>
        <translation> and are avoided so as not to give misleading pictures</translation>
    </message>
</context>
<context>
    <name>Module4Info</name>
    <message>
        <source>Aquest mòdul representa una ona desplaçant-se successivament per medis amb diferent velocitats.</source>
        <translation>This module shows a wave travelling successively through media with different speeds.</translation>
    </message>
    <message>
        <source> Pot veure&apos;s com la longitud d&apos;ona varia però la freqüència no .</source>
        <translation> You can see how the wavelength changes but the frequency does not.</translation>
    </message>
    <message>
        <source> També és possible representar l&apos;efecte de que una part de l&apos;ona es reflecteixi en cada canvi de medi</source>
        <translation> It is also possible to show the effect of part of the wave being reflected at each change of medium,</translation>
    </message>
    <message>
        <source> ,o que en el segon medi hi hagi absorció</source>
        <translation> or of absorption in the second medium.</translation>
    </message>
    <message>
        <source>Si considerem que la graella defineix quadrats de 1 metre, les unitats que tenim són :</source>
        <translation>If we take the grid to mark out squares of 1 metre, the units we have are:</translation>
    </message>
    <message>
        <source> Amplitud: mm</source>
        <translation> Amplitude: mm</translation>
    </message>
    <message>
        <source>Freqüència : Hz</source>
        <translation>Frequency: Hz</translation>
    </message>
    <message>
        <source> Velocitats : mm/s </source>
        <translation> Speeds: mm/s </translation>
    </message>
    <message>
        <source>longitud d&apos;ona : mm</source>
        <translation>Wavelength: mm</translation>
    </message>
    <message>
        <source>coeficient d&apos;absorció : 1/m</source>
        <translation>Absorption coefficient: 1/m</translation>
    </message>
    <message>
        <source>No s&apos;ha contemplat el fet de que l&apos;amplitud varia en canviar de medi ( fins i tot amb el 100 % de transmissió, </source>
        <translation>No account has been taken of the fact that the amplitude changes on passing into another medium (even with 100 % transmission), </translation>
    </message>
    <message>
        <source> ni que els coeficients de reflexió i refracció venen determinats per les velocitats en cada medi.</source>
        <translation> nor of the fact that the reflection and transmission coefficients are determined by the speeds in each medium.</translation>
    </message>
    <message>
        <source> Per altre part nomès es consideren les ones que han experimentat un màxim de dos canvis de fase, ignorant-se </source>
        <translation> Also, only the waves that have undergone at most two phase changes are considered, ignoring </translation>
    </message>
    <message>
        <source> les que han estat reflectides o transmeses 3 o més cops.</source>
        <translation> those that have been reflected or transmitted 3 or more times.</translation>
    </message>
    <message>
        <source>-Comprova que hi ha valors numèrics a totes les caselles.</source>
        <translation>-Check that there are numerical values in all the boxes.</translation>
    </message>
    <message>
        <source> -Prem la tecla començar</source>
        <translation> -Press the START button</translation>
    </message>
    <message>
        <source> -Comprova que l&apos;amplitud té un valor entre 50 i 2000, la freqüència entre 0.1 i 1, </source>
        <translation> -Check that the amplitude has a value between 50 and 2000, the frequency between 0.1 and 1, </translation>
    </message>
    <message>
        <source> ,i cada una de les velocitats entre 500 i 5000</source>
        <translation> and each of the speeds between 500 and 5000</translation>
    </message>
</context>
<context>
    <name>PictureKeys</name>
    <message>
        <source>Sonda %1 a %2</source>
        <translation>Probe %1 at %2</translation>
    </message>
    <message>
        <source>, sonda %1</source>
        <translation>, probe %1</translation>
    </message>
    <message>
        <source>Ja hi ha tres sondes: treu-ne una amb Supr</source>
        <translation>There are three probes already: remove one with Delete</translation>
    </message>
    <message>
        <source>Sonda %1 treta</source>
        <translation>Probe %1 removed</translation>
    </message>
    <message>
        <source>No hi ha cap sonda al cursor</source>
        <translation>No probe at the cursor</translation>
    </message>
    <message>
        <source>Sonda %1 deixada a %2</source>
        <translation>Probe %1 put down at %2</translation>
    </message>
    <message>
        <source>Sonda %1 agafada: mou-la amb les fletxes i prem Retorn per deixar-la</source>
        <translation>Probe %1 picked up: move it with the arrows and press Enter to put it down</translation>
    </message>
    <message>
        <source>Sonda %1 tornada a %2</source>
        <translation>Probe %1 back at %2</translation>
    </message>
    <message>
        <source>Mesurar: prem Retorn al primer punt i al segon</source>
        <translation>Measure: press Enter at the first point and at the second</translation>
    </message>
    <message>
        <source>Sense mesurar</source>
        <translation>Not measuring</translation>
    </message>
    <message>
        <source>Aquesta imatge no té sondes</source>
        <translation>This picture has no probes</translation>
    </message>
    <message>
        <source>Primer punt descartat</source>
        <translation>First point dropped</translation>
    </message>
</context>
<context>
    <name>Presenter</name>
    <message>
        <source>Mode de presentació	F5</source>
        <translation>Presenter mode	F5</translation>
    </message>
    <message>
        <source>Temps</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>ProbeChart</name>
    <message>
        <source>Sonda %1:  %2 = %3 %4</source>
        <translation>Probe %1:  %2 = %3 %4</translation>
    </message>
    <message>
        <source>Gràfica de les sondes</source>
        <translation>Probe chart</translation>
    </message>
    <message>
        <source>Desplaçament de cada sonda en funció del temps</source>
        <translation>Each probe&apos;s displacement against time</translation>
    </message>
</context>
<context>
    <name>ProbeTools</name>
    <message>
        <source>Sonda %1: arrossega-la per moure-la</source>
        <translation>Probe %1: drag it to move it</translation>
    </message>
    <message>
        <source>Posa una sonda aquí</source>
        <translation>Put a probe here</translation>
    </message>
    <message>
        <source>Treu les sondes</source>
        <translation>Remove probes</translation>
    </message>
    <message>
        <source>Copia les dades</source>
        <translation>Copy data</translation>
    </message>
    <message>
        <source>Desa les dades…</source>
        <translation>Save data…</translation>
    </message>
    <message>
        <source>Sondes</source>
        <translation>Probes</translation>
    </message>
    <message>
        <source>Desa les dades</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>No s&apos;han pogut desar les dades a «%1»: %2.</source>
        <translation>Could not save the data to “%1”: %2.</translation>
    </message>
    <message>
        <source>sondes</source>
        <translation>probes</translation>
    </message>
    <message>
        <source>CSV (comes) (*.csv)</source>
        <translation>CSV (commas) (*.csv)</translation>
    </message>
    <message>
        <source>CSV (punt i coma, coma decimal) (*.csv)</source>
        <translation>CSV (semicolons, decimal comma) (*.csv)</translation>
    </message>
    <message>
        <source>Cap sonda</source>
        <translation>No probes</translation>
    </message>
    <message>
        <source>%1, a %2, %3</source>
        <translation>%1, at %2, %3</translation>
    </message>
    <message>
        <source>Sonda %1 a %2</source>
        <translation>Probe %1 at %2</translation>
    </message>
    <message>
        <source>Sondes tretes</source>
        <translation>Probes removed</translation>
    </message>
</context>
<context>
    <name>Probes</name>
    <message>
        <source>Sonda %1 (%2): %3 (%4)</source>
        <translation>Probe %1 (%2): %3 (%4)</translation>
    </message>
</context>
<context>
    <name>RunControl</name>
    <message>
        <source>Comença</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Continua</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Para</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>C.Lenta</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>&amp;Sortir</source>
        <translation>Main &amp;menu</translation>
    </message>
    <message>
        <source>Mòdul &amp;%1</source>
        <translation>Module &amp;%1</translation>
    </message>
    <message>
        <source>%1 (encara no disponible)</source>
        <translation>%1 (not available yet)</translation>
    </message>
    <message>
        <source>&amp;Informació</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>Càmera lenta</source>
        <translation>Slow motion</translation>
    </message>
    <message>
        <source>Temps</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>en marxa</source>
        <translation>running</translation>
    </message>
    <message>
        <source>en pausa</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>aturada</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>Mòdul %1: %2, t = %3</source>
        <translation>Module %1: %2, t = %3</translation>
    </message>
    <message>
        <source>Mòdul %1: %2; %3, t = %4</source>
        <translation>Module %1: %2; %3, t = %4</translation>
    </message>
    <message>
        <source>Mòdul %1: %2</source>
        <translation>Module %1: %2</translation>
    </message>
    <message>
        <source>Mòdul %1: %2; %3</source>
        <translation>Module %1: %2; %3</translation>
    </message>
    <message>
        <source>&amp;Pausa</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>En marxa a càmera lenta, pas de %1 s</source>
        <translation>Running in slow motion, step of %1 s</translation>
    </message>
    <message>
        <source>En marxa</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>En pausa, t = %1</source>
        <translation>Paused, t = %1</translation>
    </message>
    <message>
        <source>Aturada, t = %1</source>
        <translation>Stopped, t = %1</translation>
    </message>
    <message>
        <source>Càmera lenta: pas de %1 s</source>
        <translation>Slow motion: step of %1 s</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <source>--script necessita el nom d&apos;un fitxer, o - per a l&apos;entrada estàndard</source>
        <translation>--script needs a file name, or - for standard input</translation>
    </message>
    <message>
        <source>no es pot llegir el guió «%1»: %2</source>
        <translation>cannot read the script “%1”: %2</translation>
    </message>
    <message>
        <source>no existeix</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>no hi ha permís per llegir-lo</source>
        <translation>there is no permission to read it</translation>
    </message>
    <message>
        <source>és una carpeta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>el sistema no el deixa llegir</source>
        <translation>the system does not let it be read</translation>
    </message>
    <message>
        <source>no és un fitxer, una canonada ni un terminal</source>
        <translation>it is not a file, a pipe or a terminal</translation>
    </message>
    <message>
        <source>els resultats no s&apos;han pogut escriure a la sortida estàndard</source>
        <translation>the results could not be written to standard output</translation>
    </message>
    <message>
        <source>el guió no s&apos;ha pogut llegir fins al final</source>
        <translation>the script could not be read to the end</translation>
    </message>
    <message>
        <source>no es pot llegir el guió de l&apos;entrada estàndard: %1</source>
        <translation>cannot read the script from standard input: %1</translation>
    </message>
    <message>
        <source>el nom és massa llarg</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>és un sòcol, que no s&apos;obre com un fitxer</source>
        <translation>it is a socket, which does not open as a file</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Sobre Sinuet!</source>
        <translation>About Sinuet!</translation>
    </message>
    <message>
        <source>v. 1     ***  desembre 2004***</source>
        <translation>v. 1     ***  December 2004***</translation>
    </message>
    <message>
        <source>Sinuet! permet visualitzar ones en un medi unidimensional i modificar els seus paràmetres</source>
        <translation>Sinuet! lets you view waves in a one-dimensional medium and change their parameters</translation>
    </message>
    <message>
        <source>Fet per l&apos;equip de Sinuet!</source>
        <translation>Made by the Sinuet! team</translation>
    </message>
    <message>
        <source>Acceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmOnes1</name>
    <message>
        <source>Escriu el nombre de punts</source>
        <translation>Enter the number of points</translation>
    </message>
    <message>
        <source>Escriu la nova mida de les partícules</source>
        <translation>Enter the new size of the particles</translation>
    </message>
    <message>
        <source>Introducció a les ones ( Sinuet!) </source>
        <translation>Introduction to waves (Sinuet!)</translation>
    </message>
    <message>
        <source>usa el punt per als decimals</source>
        <translation>use the point for decimals</translation>
    </message>
    <message>
        <source>Ones a un mon en 3D</source>
        <translation>Waves in a 3D world</translation>
    </message>
    <message>
        <source>Composició d&apos;ones</source>
        <translation>Wave superposition</translation>
    </message>
    <message>
        <source>Ones i medi</source>
        <translation>Waves and media</translation>
    </message>
    <message>
        <source>distància</source>
        <translation>distance</translation>
    </message>
    <message>
        <source>Ones mecàniques</source>
        <translation>Mechanical waves</translation>
    </message>
    <message>
        <source>Ones electromagnètiques</source>
        <translation>Electromagnetic waves</translation>
    </message>
    <message>
        <source>Tipus d&apos;ona</source>
        <translation>Wave type</translation>
    </message>
    <message>
        <source>Transversal</source>
        <translation>Transverse</translation>
    </message>
    <message>
        <source>Longitudinal</source>
        <translation>Longitudinal</translation>
    </message>
    <message>
        <source>Paràmetres</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Amplitud  (m)</source>
        <translation>Amplitude (m)</translation>
    </message>
    <message>
        <source>freqüència(Hz)</source>
        <translation>Frequency (Hz)</translation>
    </message>
    <message>
        <source>longitud d&apos;ona (m)</source>
        <translation>Wavelength (m)</translation>
    </message>
    <message>
        <source>Durada</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Tren d&apos;Ones</source>
        <translation>Wave train</translation>
    </message>
    <message>
        <source>Polsos</source>
        <translation>Pulses</translation>
    </message>
    <message>
        <source>Comportament a l&apos;extrem</source>
        <translation>Behaviour at the end</translation>
    </message>
    <message>
        <source>Sense Reflexió</source>
        <translation>No reflection</translation>
    </message>
    <message>
        <source>Reflexió sense Canvi de Fase</source>
        <translation>Reflection, no phase change</translation>
    </message>
    <message>
        <source>Reflexió amb Inversió de Fase</source>
        <translation>Reflection with phase inversion</translation>
    </message>
    <message>
        <source>&amp;Veure</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;1 color</source>
        <translation>&amp;1 colour</translation>
    </message>
    <message>
        <source>&amp;2 colors</source>
        <translation>&amp;2 colours</translation>
    </message>
    <message>
        <source>&amp;Mesurar</source>
        <translation>&amp;Measure</translation>
    </message>
    <message>
        <source>&amp;Graella</source>
        <translation>&amp;Grid</translation>
    </message>
    <message>
        <source>&amp;Nombre de Punts</source>
        <translation>&amp;Number of points</translation>
    </message>
    <message>
        <source>Mida de les &amp;Partícules</source>
        <translation>Particle &amp;size</translation>
    </message>
    <message>
        <source>Què representa</source>
        <translation>What it shows</translation>
    </message>
    <message>
        <source>Unitats</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>No em funciona...</source>
        <translation>It doesn&apos;t work...</translation>
    </message>
    <message>
        <source>Limitacions</source>
        <translation>Limitations</translation>
    </message>
    <message>
        <source>El nombre de polsos ha de ser un nombre, escrit amb el separador decimal del sistema, i no gaire gran: es manté el valor anterior</source>
        <translation>The number of pulses must be a number, written with the system&apos;s decimal separator, and not too large: the previous value is kept</translation>
    </message>
    <message>
        <source>la longitud d&apos;ona ha de tenir un valor numèric superior a 0.5 </source>
        <translation>The wavelength must have a numerical value greater than 0.5</translation>
    </message>
    <message>
        <source>amplitut (N/C)</source>
        <translation>Amplitude (N/C)</translation>
    </message>
    <message>
        <source>freqüència (GHz)</source>
        <translation>Frequency (GHz)</translation>
    </message>
    <message>
        <source>longitut d&apos;ona(cm)</source>
        <translation>Wavelength (cm)</translation>
    </message>
    <message>
        <source>La longitud d&apos;ona ha de ser un nombre, escrit amb el separador decimal del sistema: no s&apos;ha canviat cap valor</source>
        <translation>The wavelength must be a number, written with the system&apos;s decimal separator: no value has been changed</translation>
    </message>
    <message>
        <source>amplitut (m)</source>
        <translation>Amplitude (m)</translation>
    </message>
    <message>
        <source>freqüència (Hz)</source>
        <translation>Frequency (Hz)</translation>
    </message>
    <message>
        <source>longitut d&apos;ona(m)</source>
        <translation>Wavelength (m)</translation>
    </message>
    <message>
        <source>Clica el primer punt</source>
        <translation>Click the first point</translation>
    </message>
    <message>
        <source>Deixa anar el botó en arribar al segon punt</source>
        <translation>Release the button at the second point</translation>
    </message>
    <message>
        <source>Distància=%1 m</source>
        <translation>Distance=%1 m</translation>
    </message>
    <message>
        <source>Distància</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Ones mecàniques o electromagnètiques</source>
        <translation>Mechanical or electromagnetic waves</translation>
    </message>
    <message>
        <source>Nombre de polsos</source>
        <translation>Number of pulses</translation>
    </message>
    <message>
        <source>ona electromagnètica</source>
        <translation>electromagnetic wave</translation>
    </message>
    <message>
        <source>ona longitudinal</source>
        <translation>longitudinal wave</translation>
    </message>
    <message>
        <source>ona transversal</source>
        <translation>transverse wave</translation>
    </message>
    <message>
        <source>polsos</source>
        <translation>pulses</translation>
    </message>
    <message>
        <source>tren d&apos;ones</source>
        <translation>wave train</translation>
    </message>
    <message>
        <source>reflexió amb inversió de fase</source>
        <translation>reflection with phase inversion</translation>
    </message>
    <message>
        <source>reflexió sense canvi de fase</source>
        <translation>reflection without phase change</translation>
    </message>
    <message>
        <source>sense reflexió</source>
        <translation>no reflection</translation>
    </message>
    <message>
        <source>%1, %2 punts, %3, %4</source>
        <translation>%1, %2 points, %3, %4</translation>
    </message>
    <message>
        <source>Primer punt a %1: mou el cursor i prem Retorn al segon</source>
        <translation>First point at %1: move the cursor and press Enter at the second</translation>
    </message>
</context>
<context>
    <name>frmOnes2</name>
    <message>
        <source>Longitudinal</source>
        <translation>Longitudinal</translation>
    </message>
    <message>
        <source>Transversal x</source>
        <translation>Transverse x</translation>
    </message>
    <message>
        <source>Transversal y</source>
        <translation>Transverse y</translation>
    </message>
    <message>
        <source>Ones en un món de tres dimensions ( Sinuet!) </source>
        <translation>Waves in a three-dimensional world (Sinuet!)</translation>
    </message>
    <message>
        <source>usa el punt per als decimals</source>
        <translation>use the point for decimals</translation>
    </message>
    <message>
        <source>Introducció a les ones</source>
        <translation>Introduction to waves</translation>
    </message>
    <message>
        <source>Composició d&apos;ones</source>
        <translation>Wave superposition</translation>
    </message>
    <message>
        <source>Ones  i medi</source>
        <translation>Waves and media</translation>
    </message>
    <message>
        <source>Què representa</source>
        <translation>What it shows</translation>
    </message>
    <message>
        <source>No em funciona...</source>
        <translation>It doesn&apos;t work...</translation>
    </message>
    <message>
        <source>Unitats</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Treu les sondes</source>
        <translation>Remove probes</translation>
    </message>
    <message>
        <source>Polaritzador %1 vist de cara: abans i després</source>
        <translation>Polariser %1 seen face-on: before and after</translation>
    </message>
    <message>
        <source>Abans del polaritzador</source>
        <translation>Before the polariser</translation>
    </message>
    <message>
        <source>Després del polaritzador</source>
        <translation>After the polariser</translation>
    </message>
    <message>
        <source>Ona Longitudinal</source>
        <translation>Longitudinal</translation>
    </message>
    <message>
        <source>Ona Transversal X</source>
        <translation>Transverse X</translation>
    </message>
    <message>
        <source>Ona Transversal Y</source>
        <translation>Transverse Y</translation>
    </message>
    <message>
        <source>Ona Circular R</source>
        <translation>Circular R</translation>
    </message>
    <message>
        <source>Ona Circular S</source>
        <translation>Circular S</translation>
    </message>
    <message>
        <source>Ona Circular TL</source>
        <translation>Circular TL</translation>
    </message>
    <message>
        <source>Qualsevol</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>Amplitud</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Polaritzador</source>
        <translation>Polariser</translation>
    </message>
    <message>
        <source>Inclinat            º</source>
        <translation>Inclined            º</translation>
    </message>
    <message>
        <source>Polaritzador 2</source>
        <translation>Polariser 2</translation>
    </message>
    <message>
        <source>Inclinat                º</source>
        <translation>Inclined                º</translation>
    </message>
    <message>
        <source>Sense</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horitzontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>no s&apos;admeten amplituds majors que 3000</source>
        <translation>Amplitudes greater than 3000 are not allowed</translation>
    </message>
    <message>
        <source>no s&apos;admeten pulsacions majors que 20</source>
        <translation>Angular frequencies greater than 20 are not allowed</translation>
    </message>
    <message>
        <source>no s&apos;admeten longituds d&apos;ona menors que 500</source>
        <translation>Wavelengths shorter than 500 are not allowed</translation>
    </message>
    <message>
        <source>Tipus d&apos;ona</source>
        <translation>Wave type</translation>
    </message>
    <message>
        <source>Angle d&apos;inclinació (º)</source>
        <translation>Angle of inclination (º)</translation>
    </message>
    <message>
        <source>inclinat %1º</source>
        <translation>inclined %1º</translation>
    </message>
    <message>
        <source>Inclinat</source>
        <translation>Inclined</translation>
    </message>
    <message>
        <source>Mostra l&apos;estació de front</source>
        <translation>Show the station from the front</translation>
    </message>
    <message>
        <source>Polaritzador %1 vist de cara</source>
        <translation>Polariser %1 seen from the front</translation>
    </message>
    <message>
        <source>en repòs</source>
        <translation>at rest</translation>
    </message>
    <message>
        <source>lineal a %1°, %2 mm</source>
        <translation>linear at %1°, %2 mm</translation>
    </message>
    <message>
        <source>circular, %1 mm</source>
        <translation>circular, %1 mm</translation>
    </message>
    <message>
        <source>el·líptica, fins a %1 mm</source>
        <translation>elliptical, up to %1 mm</translation>
    </message>
    <message>
        <source>Abans del polaritzador: %1. Després: %2.</source>
        <translation>Before the polariser: %1. After it: %2.</translation>
    </message>
    <message>
        <source>Polaritzador %1 vist de cara, a la seva finestra: F6 hi va</source>
        <translation>Polariser %1 seen from the front, in its window: F6 goes there</translation>
    </message>
</context>
<context>
    <name>frmOnes3</name>
    <message>
        <source>no s&apos;admeten amplituds superiors a 2000</source>
        <translation>Amplitudes greater than 2000 are not allowed</translation>
    </message>
    <message>
        <source>el programa no admet longituds d&apos;ona massa petites per a ser representades clarament</source>
        <translation>The program does not accept wavelengths too small to be shown clearly</translation>
    </message>
    <message>
        <source>Composició d&apos;ones ( Sinuet!) </source>
        <translation>Wave superposition (Sinuet!)</translation>
    </message>
    <message>
        <source>usa el punt &apos;&apos;.&apos;&apos; com a separador decimal</source>
        <translation>use the point &quot;.&quot; as the decimal separator</translation>
    </message>
    <message>
        <source>Introducció a les ones</source>
        <translation>Introduction to waves</translation>
    </message>
    <message>
        <source>Ones a un món en 3D</source>
        <translation>Waves in a 3D world</translation>
    </message>
    <message>
        <source>Ones i medi</source>
        <translation>Waves and media</translation>
    </message>
    <message>
        <source>Mostra Suma</source>
        <translation>Show Sum</translation>
    </message>
    <message>
        <source>Oculta Components</source>
        <translation>Hide Components</translation>
    </message>
    <message>
        <source>Nº Components</source>
        <translation>Components</translation>
    </message>
    <message>
        <source>Velocitat propagació (mm/s)</source>
        <translation>Propagation speed (mm/s)</translation>
    </message>
    <message>
        <source>Amplitud (mm)</source>
        <translation>Amplitude (mm)</translation>
    </message>
    <message>
        <source>Freqüèn cia (Hz) </source>
        <translation>Frequency (Hz)</translation>
    </message>
    <message>
        <source>F. inicial (rad)</source>
        <translation>Initial phase (rad)</translation>
    </message>
    <message>
        <source>Ona nº %1</source>
        <translation>Wave %1</translation>
    </message>
    <message>
        <source>&amp;Veure</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>graella</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>&amp;exemples</source>
        <translation>&amp;Examples</translation>
    </message>
    <message>
        <source>suma constructiva</source>
        <translation>Constructive interference</translation>
    </message>
    <message>
        <source>suma destructiva</source>
        <translation>Destructive interference</translation>
    </message>
    <message>
        <source>suma quasi-destructiva</source>
        <translation>Near-destructive interference</translation>
    </message>
    <message>
        <source>batements</source>
        <translation>Beats</translation>
    </message>
    <message>
        <source>exemple1</source>
        <translation>Example 1</translation>
    </message>
    <message>
        <source>exemple2</source>
        <translation>Example 2</translation>
    </message>
    <message>
        <source>ones estacionàries</source>
        <translation>Standing waves</translation>
    </message>
    <message>
        <source>Què representa</source>
        <translation>What it shows</translation>
    </message>
    <message>
        <source>No em funciona</source>
        <translation>It doesn&apos;t work</translation>
    </message>
    <message>
        <source>Limitacions</source>
        <translation>Limitations</translation>
    </message>
    <message>
        <source>Oculta Suma</source>
        <translation>Hide Sum</translation>
    </message>
    <message>
        <source>Mostra Components</source>
        <translation>Show Components</translation>
    </message>
    <message>
        <source>Nombre de components</source>
        <translation>Number of components</translation>
    </message>
    <message>
        <source>Freqüència (Hz)</source>
        <translation>Frequency (Hz)</translation>
    </message>
    <message>
        <source>%1 ones i la seva suma</source>
        <translation>%1 waves and their sum</translation>
    </message>
    <message>
        <source>la suma de %1 ones</source>
        <translation>the sum of %1 waves</translation>
    </message>
    <message>
        <source>%1 ones, sense la suma</source>
        <translation>%1 waves, without their sum</translation>
    </message>
    <message>
        <source>ni les ones ni la suma</source>
        <translation>neither the waves nor their sum</translation>
    </message>
    <message>
        <source>Velocitat de propagació (mm/s)</source>
        <translation>Propagation speed (mm/s)</translation>
    </message>
    <message>
        <source>Ones components</source>
        <translation>Component waves</translation>
    </message>
    <message>
        <source>Fase inicial (rad)</source>
        <translation>Initial phase (rad)</translation>
    </message>
    <message>
        <source>una ona i la seva suma</source>
        <translation>one wave and its sum</translation>
    </message>
    <message>
        <source>la suma d&apos;una ona</source>
        <translation>the sum of one wave</translation>
    </message>
    <message>
        <source>una ona, sense la suma</source>
        <translation>one wave, without its sum</translation>
    </message>
    <message>
        <source>ni l&apos;ona ni la suma</source>
        <translation>neither the wave nor its sum</translation>
    </message>
    <message>
        <source>Nombre de components (barra)</source>
        <translation>Number of components (bar)</translation>
    </message>
    <message>
        <source>Exemple carregat: %1 ones</source>
        <translation>Example loaded: %1 waves</translation>
    </message>
</context>
<context>
    <name>frmOnes4</name>
    <message>
        <source>algunes dades numèriques no són vàlides. Només poden contenir xifres, un punt i un signe - .  La freqüència no pot valdre 0</source>
        <translation>Some numerical data are not valid. They may contain only digits, a point and a - sign. The frequency cannot be 0</translation>
    </message>
    <message>
        <source>El programa no admet longituds d&apos;ona massa petites per a ser visualitzades a la pantalla</source>
        <translation>The program does not accept wavelengths too small to be shown on the screen</translation>
    </message>
    <message>
        <source>Ones i medi</source>
        <translation>Waves and media</translation>
    </message>
    <message>
        <source>Introducció  a les ones</source>
        <translation>Introduction to waves</translation>
    </message>
    <message>
        <source>Ones a un món en 3D</source>
        <translation>Waves in a 3D world</translation>
    </message>
    <message>
        <source>Composició d&apos;ones</source>
        <translation>Wave superposition</translation>
    </message>
    <message>
        <source>Velocitat 1</source>
        <translation>Speed 1</translation>
    </message>
    <message>
        <source>Velocitat 2</source>
        <translation>Speed 2</translation>
    </message>
    <message>
        <source>Velocitat 3</source>
        <translation>Speed 3</translation>
    </message>
    <message>
        <source>Amplitud</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Freqüència</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Longitud d&apos;ona </source>
        <translation>Wavelength</translation>
    </message>
    <message>
        <source>% reflexió</source>
        <translation>% reflection</translation>
    </message>
    <message>
        <source>Coeficient d&apos;absorció</source>
        <translation>Absorption coefficient</translation>
    </message>
    <message>
        <source>&amp;Veure</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Graella</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>&amp;Opcions</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Sense reflexió ni absorció</source>
        <translation>No reflection or absorption</translation>
    </message>
    <message>
        <source>Amb reflexió i transmissió</source>
        <translation>Reflection and transmission</translation>
    </message>
    <message>
        <source>Amb absorció</source>
        <translation>With absorption</translation>
    </message>
    <message>
        <source>Què representa</source>
        <translation>What it shows</translation>
    </message>
    <message>
        <source>Les unitats</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Limitacions</source>
        <translation>Limitations</translation>
    </message>
    <message>
        <source>&amp;No em funciona...</source>
        <translation>&amp;It doesn&apos;t work...</translation>
    </message>
    <message>
        <source>l&apos;amplitud màxima admesa és de 1000 unitats</source>
        <translation>The maximum amplitude allowed is 1000 units</translation>
    </message>
    <message>
        <source>Els valors vàlids estan entre 0 i 100</source>
        <translation>Valid values are between 0 and 100</translation>
    </message>
    <message>
        <source>Longitud d&apos;ona %1</source>
        <translation>Wavelength %1</translation>
    </message>
    <message>
        <source>% reflexió del medi 1 al 2</source>
        <translation>% reflected from medium 1 to 2</translation>
    </message>
    <message>
        <source>% reflexió del medi 2 al 3</source>
        <translation>% reflected from medium 2 to 3</translation>
    </message>
    <message>
        <source>ona en dos medis, amb absorció al segon</source>
        <translation>wave in two media, absorbed in the second</translation>
    </message>
    <message>
        <source>ona en tres medis, amb reflexió i transmissió</source>
        <translation>wave in three media, with reflection and transmission</translation>
    </message>
    <message>
        <source>ona en tres medis, sense reflexió ni absorció</source>
        <translation>wave in three media, without reflection or absorption</translation>
    </message>
    <message>
        <source>%1; longituds d&apos;ona (mm): %2</source>
        <translation>%1; wavelengths (mm): %2</translation>
    </message>
</context>
<context>
    <name>frmOnesPrincipal</name>
    <message>
        <source>Sinuet! Estudi dels fenòmens Ondulatoris</source>
        <translation>Sinuet! The study of wave phenomena</translation>
    </message>
    <message>
        <source>Tria un dels MÒDULS o el botó de Sortir </source>
        <translation>Choose a MODULE or the Exit button</translation>
    </message>
    <message>
        <source>estudi dels fenòmens ondulatoris </source>
        <translation>the study of wave phenomena</translation>
    </message>
    <message>
        <source>Tria un dels mòduls o el botó de sortir</source>
        <translation>Choose a module or the Exit button</translation>
    </message>
    <message>
        <source>Mòdul &amp;1: Introducció a les ones</source>
        <translation>Module &amp;1: Introduction to waves</translation>
    </message>
    <message>
        <source>Mòdul 2:   Ones a un món en 3 D </source>
        <translation>Module 2: Waves in a 3D world</translation>
    </message>
    <message>
        <source>Mòdul 3: Composició d&apos;ones</source>
        <translation>Module 3: Wave superposition</translation>
    </message>
    <message>
        <source>Mòdul 4:   Ones i medi </source>
        <translation>Module 4: Waves and media</translation>
    </message>
    <message>
        <source>Aquest mòdul encara no està disponible</source>
        <translation>This module is not available yet</translation>
    </message>
    <message>
        <source>Sobre aquest programa</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>Sortir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Una ona electromagnètica i una ona en una cadena de partícules</source>
        <translation>An electromagnetic wave and a wave along a chain of particles</translation>
    </message>
    <message>
        <source>&amp;Lliçons</source>
        <translation>L&amp;essons</translation>
    </message>
    <message>
        <source>&amp;Obre una lliçó…</source>
        <translation>&amp;Open a lesson…</translation>
    </message>
    <message>
        <source>Lliçons d&apos;&amp;exemple</source>
        <translation>&amp;Sample lessons</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Sinuet! Estudi dels fenòmens ondulatoris: un programa per aprendre com són les ones en un medi unidimensional.</source>
        <translation>Sinuet! The study of wave phenomena: a program for learning what waves are like in a one-dimensional medium.</translation>
    </message>
    <message>
        <source>Escriu aquestes opcions i acaba.</source>
        <translation>Print these options and exit.</translation>
    </message>
    <message>
        <source>Escriu la versió i acaba.</source>
        <translation>Print the version and exit.</translation>
    </message>
    <message>
        <source>Obre el mòdul N (de 1 a 4) de seguida, en lloc del menú principal; amb --script, el guió comença a la seva finestra.</source>
        <translation>Open module N (1 to 4) straight away instead of the main menu; with --script, the script starts in that module&apos;s window.</translation>
    </message>
    <message>
        <source>Mostra el programa en català (ca), castellà (es) o anglès (en), en lloc de l&apos;idioma triat al menú principal o el de l&apos;escriptori.</source>
        <translation>Show the program in Catalan (ca), Spanish (es) or English (en), instead of the language chosen in the main menu or the desktop&apos;s.</translation>
    </message>
    <message>
        <source>Executa les ordres de FITXER (- per a l&apos;entrada estàndard) sense cap finestra a la pantalla, una línia JSON per ordre a la sortida estàndard.</source>
        <translation>Run the commands in FILE (- for standard input) without any window on the screen, writing one JSON line per command to standard output.</translation>
    </message>
    <message>
        <source>FITXER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Amb --script, mostra les finestres a la pantalla.</source>
        <translation>With --script, show the windows on the screen.</translation>
    </message>
    <message>
        <source>També s&apos;accepten les opcions pròpies de les biblioteques gràfiques (-platform NOM, -style NOM, ...).
Més informació a la pàgina del manual: man sinuet
</source>
        <translation>The graphics libraries&apos; own options are also accepted (-platform NAME, -style NAME, ...).
More information in the manual page: man sinuet
</translation>
    </message>
    <message>
        <source>opció desconeguda «%1»: sinuet --help mostra les opcions</source>
        <translation>unknown option “%1”: sinuet --help lists the options</translation>
    </message>
    <message>
        <source>no s&apos;esperava «%1»: sinuet --help mostra les opcions</source>
        <translation>“%1” was not expected: sinuet --help lists the options</translation>
    </message>
    <message>
        <source>l&apos;opció --%1 s&apos;ha donat més d&apos;un cop</source>
        <translation>the option --%1 was given more than once</translation>
    </message>
    <message>
        <source>--visible només té sentit amb --script</source>
        <translation>--visible only makes sense with --script</translation>
    </message>
    <message>
        <source>el mòdul ha de ser 1, 2, 3 o 4, no «%1»</source>
        <translation>the module must be 1, 2, 3 or 4, not “%1”</translation>
    </message>
    <message>
        <source>l&apos;idioma ha de ser ca, es o en, no «%1»</source>
        <translation>the language must be ca, es or en, not “%1”</translation>
    </message>
    <message>
        <source>no s&apos;ha pogut escriure a la sortida estàndard</source>
        <translation>could not write to standard output</translation>
    </message>
    <message>
        <source>falta el valor de l&apos;opció «%1»: sinuet --help mostra les opcions</source>
        <translation>the option “%1” needs a value: sinuet --help shows the options</translation>
    </message>
    <message>
        <source>--script - llegeix l&apos;entrada estàndard, i és tancada</source>
        <translation>--script - reads standard input, and it is closed</translation>
    </message>
    <message>
        <source>Sinuet necessita una pantalla gràfica i no n&apos;hi ha cap (DISPLAY i WAYLAND_DISPLAY són buits).</source>
        <translation>Sinuet needs a graphical display and there is none (DISPLAY and WAYLAND_DISPLAY are empty).</translation>
    </message>
    <message>
        <source>no s&apos;ha pogut obrir la pantalla gràfica (comproveu DISPLAY, WAYLAND_DISPLAY o -platform).</source>
        <translation>could not open the graphical display (check DISPLAY, WAYLAND_DISPLAY or -platform).</translation>
    </message>
    <message>
        <source>LLIÇÓ</source>
        <translation>LESSON</translation>
    </message>
    <message>
        <source>Obre la lliçó desada al fitxer LLIÇÓ (.sinuet), en el seu mòdul; amb --script, el guió comença amb la lliçó oberta.</source>
        <translation>Open the lesson saved in the file LESSON (.sinuet), in its module; with --script, the script starts with the lesson open.</translation>
    </message>
    <message>
        <source>el nom del fitxer de la lliçó és buit</source>
        <translation>the lesson file name is empty</translation>
    </message>
    <message>
        <source>«%1» no és el nom d&apos;un fitxer</source>
        <translation>“%1” is not the name of a file</translation>
    </message>
    <message>
        <source>una lliçó s&apos;obre al seu propi mòdul: no es pot donar amb --module</source>
        <translation>a lesson opens in its own module: it cannot be given with --module</translation>
    </message>
</context>
</TS>
