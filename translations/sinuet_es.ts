<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ca">
<context>
    <name>ClassroomTools</name>
    <message>
        <source>Copia la imatge</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Desa la imatge…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Avança un pas	→</source>
        <translation>Paso adelante	→</translation>
    </message>
    <message>
        <source>Pantalla completa	F11</source>
        <translation>Pantalla completa	F11</translation>
    </message>
    <message>
        <source>Animació fluida</source>
        <translation>Animación fluida</translation>
    </message>
    <message>
        <source>Desa la imatge</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Imatges PNG (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar la imatge a «%1»: %2.</source>
        <translation>No se ha podido guardar la imagen en «%1»: %2.</translation>
    </message>
    <message>
        <source>modul%1</source>
        <translation>modulo%1</translation>
    </message>
    <message>
        <source>Traç fi</source>
        <translation>Trazo fino</translation>
    </message>
    <message>
        <source>Cap finestra petita oberta</source>
        <translation>Ninguna ventana pequeña abierta</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Línies gruixudes</source>
        <translation>Líneas gruesas</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Imatge de l&apos;ona</source>
        <translation>Imagen de la onda</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>no hi ha permís per escriure-hi</source>
        <translation>no hay permiso de escritura</translation>
    </message>
    <message>
        <source>no queda espai al disc</source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <source>el sistema no hi deixa escriure</source>
        <translation>el sistema no permite escribir ahí</translation>
    </message>
    <message>
        <source>el nom del fitxer no és vàlid</source>
        <translation>el nombre del fichero no es válido</translation>
    </message>
    <message>
        <source>el nom del fitxer és massa llarg</source>
        <translation>el nombre del fichero es demasiado largo</translation>
    </message>
    <message>
        <source>la carpeta no existeix</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>és una carpeta</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>no hi ha cap imatge</source>
        <translation>no hay ninguna imagen</translation>
    </message>
    <message>
        <source>el disc només es pot llegir</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>és una canonada, no un fitxer</source>
        <translation>es una tubería, no un archivo</translation>
    </message>
    <message>
        <source>és un sòcol, no un fitxer</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>és un enllaç, no un fitxer</source>
        <translation>es un enlace, no un archivo</translation>
    </message>
    <message>
        <source>és un dispositiu, no un fitxer</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>és un enllaç que no porta a cap fitxer</source>
        <translation>es un enlace que no lleva a ningún archivo</translation>
    </message>
    <message>
        <source>el nom ha d&apos;acabar en %1</source>
        <translation>el nombre debe acabar en %1</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>«%1» ha de ser %2</source>
        <translation>«%1» debe ser %2</translation>
    </message>
    <message>
        <source>un objecte amb un text per llengua (&quot;ca&quot;, &quot;es&quot;, &quot;en&quot;)</source>
        <translation>un objeto con un texto por idioma (&quot;ca&quot;, &quot;es&quot;, &quot;en&quot;)</translation>
    </message>
    <message>
        <source>«%1» té massa llengües</source>
        <translation>«%1» tiene demasiados idiomas</translation>
    </message>
    <message>
        <source>«%1» té una llengua sense un nom vàlid</source>
        <translation>«%1» tiene un idioma sin un nombre válido</translation>
    </message>
    <message>
        <source>un text</source>
        <translation>un texto</translation>
    </message>
    <message>
        <source>«%1» és massa llarg</source>
        <translation>«%1» es demasiado largo</translation>
    </message>
    <message>
        <source>el fitxer és massa gran per ser una lliçó (més d&apos;1 MB)</source>
        <translation>el archivo es demasiado grande para ser una lección (más de 1 MB)</translation>
    </message>
    <message>
        <source>no és un fitxer JSON vàlid (error al caràcter %1)</source>
        <translation>no es un archivo JSON válido (error en el carácter %1)</translation>
    </message>
    <message>
        <source>no és una lliçó de Sinuet: el fitxer no és un objecte JSON</source>
        <translation>no es una lección de Sinuet: el archivo no es un objeto JSON</translation>
    </message>
    <message>
        <source>no és una lliçó de Sinuet: «format» no és &quot;%1&quot;</source>
        <translation>no es una lección de Sinuet: «format» no es &quot;%1&quot;</translation>
    </message>
    <message>
        <source>un text com &quot;1.0&quot;</source>
        <translation>un texto como &quot;1.0&quot;</translation>
    </message>
    <message>
        <source>la lliçó és d&apos;una versió més nova del format (%1): cal un Sinuet més nou per obrir-la</source>
        <translation>la lección es de una versión más nueva del formato (%1): hace falta un Sinuet más nuevo para abrirla</translation>
    </message>
    <message>
        <source>el número d&apos;un mòdul: 1, 2, 3 o 4</source>
        <translation>el número de un módulo: 1, 2, 3 o 4</translation>
    </message>
    <message>
        <source>un objecte amb el valor de cada control</source>
        <translation>un objeto con el valor de cada control</translation>
    </message>
    <message>
        <source>«controls» té massa controls</source>
        <translation>«controls» tiene demasiados controles</translation>
    </message>
    <message>
        <source>«controls» té un control sense un nom vàlid</source>
        <translation>«controls» tiene un control sin un nombre válido</translation>
    </message>
    <message>
        <source>un text, cert o fals, o un nombre enter</source>
        <translation>un texto, verdadero o falso, o un número entero</translation>
    </message>
    <message>
        <source>una llista de llocs</source>
        <translation>una lista de lugares</translation>
    </message>
    <message>
        <source>«probes» té més de %1 sondes</source>
        <translation>«probes» tiene más de %1 sondas</translation>
    </message>
    <message>
        <source>una llista de polaritzadors (0, 1)</source>
        <translation>una lista de polarizadores (0, 1)</translation>
    </message>
    <message>
        <source>0 o 1, un cop</source>
        <translation>0 o 1, una sola vez</translation>
    </message>
    <message>
        <source>cert o fals</source>
        <translation>verdadero o falso</translation>
    </message>
    <message>
        <source>una versió a partir de &quot;1.0&quot;</source>
        <translation>una versión a partir de &quot;1.0&quot;</translation>
    </message>
    <message>
        <source>un nombre entre -%1 i %1</source>
        <translation>un número entre -%1 y %1</translation>
    </message>
    <message>
        <source>un temps entre 0 i %1, en les unitats del mòdul</source>
        <translation>un tiempo entre 0 y %1, en las unidades del módulo</translation>
    </message>
</context>
<context>
    <name>LessonKeeper</name>
    <message>
        <source>Desa la lliçó…	Ctrl+Maj+S</source>
        <translation>Guardar la lección…	Ctrl+Mayús+S</translation>
    </message>
    <message>
        <source>Obre una lliçó…	Ctrl+O</source>
        <translation>Abrir una lección…	Ctrl+O</translation>
    </message>
    <message>
        <source>Nota de la lliçó</source>
        <translation>Nota de la lección</translation>
    </message>
    <message>
        <source>Lliçó oberta</source>
        <translation>Lección abierta</translation>
    </message>
    <message>
        <source>Lliçó oberta: %1</source>
        <translation>Lección abierta: %1</translation>
    </message>
    <message>
        <source>Títol de la lliçó</source>
        <translation>Título de la lección</translation>
    </message>
    <message>
        <source>Desa la lliçó</source>
        <translation>Guardar la lección</translation>
    </message>
    <message>
        <source>&amp;Títol:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Nota per a la classe (què cal observar):</source>
        <translation>&amp;Nota para la clase (qué hay que observar):</translation>
    </message>
    <message>
        <source>lliçó</source>
        <translation>leccion</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar la lliçó a «%1»: %2.</source>
        <translation>No se ha podido guardar la lección en «%1»: %2.</translation>
    </message>
    <message>
        <source>Lliçó desada</source>
        <translation>Lección guardada</translation>
    </message>
    <message>
        <source>«%1» ha de ser un text</source>
        <translation>«%1» debe ser un texto</translation>
    </message>
    <message>
        <source>«%1» ha de ser cert o fals (true, false)</source>
        <translation>«%1» debe ser verdadero o falso (true, false)</translation>
    </message>
    <message>
        <source>«%1» ha de ser un nombre</source>
        <translation>«%1» debe ser un número</translation>
    </message>
    <message>
        <source>El títol i la nota tenen traduccions: si els canvieu, es desen només en aquest idioma.</source>
        <translation>El título y la nota tienen traducciones: si los cambiáis, se guardan solo en este idioma.</translation>
    </message>
    <message>
        <source>Aturada, com s&apos;obre el mòdul</source>
        <translation>Parada, como se abre el módulo</translation>
    </message>
    <message>
        <source>En marxa, des del començament</source>
        <translation>En marcha, desde el principio</translation>
    </message>
    <message>
        <source>En pausa, a t = %1</source>
        <translation>En pausa, en t = %1</translation>
    </message>
    <message>
        <source>En marxa, a t = %1</source>
        <translation>En marcha, en t = %1</translation>
    </message>
    <message>
        <source>&amp;En obrir-la:</source>
        <translation>&amp;Al abrirla:</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>No s&apos;ha pogut obrir la lliçó «%1»: %2.</source>
        <translation>No se ha podido abrir la lección «%1»: %2.</translation>
    </message>
    <message>
        <source>no existeix</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>no hi ha permís per llegir-la</source>
        <translation>no hay permiso para leerla</translation>
    </message>
    <message>
        <source>és una carpeta</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>el nom és massa llarg</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>el sistema no la deixa llegir</source>
        <translation>el sistema no deja leerla</translation>
    </message>
    <message>
        <source>no és un fitxer sinó una canonada, un sòcol o un dispositiu</source>
        <translation>no es un archivo sino una tubería, un socket o un dispositivo</translation>
    </message>
    <message>
        <source>és massa gran per ser una lliçó (més d&apos;1 MB)</source>
        <translation>es demasiado grande para ser una lección (más de 1 MB)</translation>
    </message>
    <message>
        <source>Lliçons de Sinuet (*.sinuet)</source>
        <translation>Lecciones de Sinuet (*.sinuet)</translation>
    </message>
    <message>
        <source>no té un nom vàlid</source>
        <translation>no tiene un nombre válido</translation>
    </message>
    <message>
        <source>el mòdul %1 no és disponible</source>
        <translation>el módulo %1 no está disponible</translation>
    </message>
    <message>
        <source>Obre una lliçó</source>
        <translation>Abrir una lección</translation>
    </message>
    <message>
        <source>el nom ha d&apos;acabar en .%1</source>
        <translation>el nombre debe acabar en .%1</translation>
    </message>
    <message>
        <source>no es podria tornar a obrir: %1</source>
        <translation>no se podría volver a abrir: %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Carpeta</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Fitxer</source>
        <translation>Fichero</translation>
    </message>
    <message>
        <source>Fitxer %1</source>
        <translation>Fichero %1</translation>
    </message>
    <message>
        <source>«%1» no és un fitxer i no es pot substituir.</source>
        <translation>«%1» no es un archivo y no se puede sustituir.</translation>
    </message>
</context>
<context>
    <name>Module1Info</name>
    <message>
        <source>Amb aquest mòdul poden visualitzar-se  ones mecàniques o bé ones electromagnètiques.</source>
        <translation>Con este módulo se pueden visualizar ondas mecánicas u ondas electromagnéticas.</translation>
    </message>
    <message>
        <source>Poden triar-se ones longitudinals o transversals;  polsos, grups de polsos o trens d&apos;ones ; </source>
        <translation>Pueden elegirse ondas longitudinales o transversales; pulsos, grupos de pulsos o trenes de ondas;</translation>
    </message>
    <message>
        <source> Pot observar-se la reflexió a l&apos;extrem dret , amb o sense inversió de fase . </source>
        <translation> Puede observarse la reflexión en el extremo derecho, con o sin inversión de fase.</translation>
    </message>
    <message>
        <source> Si es tria l&apos;opció dos colors, en veure&apos;s cada grup de partícules d&apos;un color es visualtza el fet de que no hi ha transport de matèria a les ones.</source>
        <translation> Si se elige la opción de dos colores, al verse cada grupo de partículas de un color, se visualiza el hecho de que en las ondas no hay transporte de materia.</translation>
    </message>
    <message>
        <source> També és possible aturar la imatge per a observar millor el procès.</source>
        <translation> También es posible detener la imagen para observar mejor el proceso.</translation>
    </message>
    <message>
        <source> I modificar els valors de l&apos;amplitud , la freqüència o la longitud d&apos;ona i observar els resultats.</source>
        <translation> Y modificar los valores de la amplitud, la frecuencia o la longitud de onda y observar los resultados.</translation>
    </message>
    <message>
        <source>En aquest mòdul s&apos;utilitzen unitats del Sistema Internacional.</source>
        <translation>En este módulo se utilizan unidades del Sistema Internacional.</translation>
    </message>
    <message>
        <source>Si s&apos;opta per visualitzar la graella s&apos;obtenen quadres de 1 metre de costat </source>
        <translation>Si se opta por mostrar la cuadrícula, se obtienen cuadrados de 1 metro de lado.</translation>
    </message>
    <message>
        <source>En ordinadors lents és possible que el temps transcorri més lent a la simulació que  la realitat </source>
        <translation>En ordenadores lentos es posible que el tiempo transcurra más despacio en la simulación que en la realidad.</translation>
    </message>
    <message>
        <source>Comprova que has clicat el botó COMENÇAR. Les noves dades no seran acceptades fins que comencis de nou</source>
        <translation>Comprueba que has pulsado el botón EMPEZAR. Los nuevos datos no se aceptarán hasta que vuelvas a empezar.</translation>
    </message>
    <message>
        <source>-Comprova que l&apos;amplitud té un valor prou gran com per a que es vegi l&apos;ona ( un valor vàlid pot ser 0.2 m )</source>
        <translation>-Comprueba que la amplitud tiene un valor suficientemente grande para que se vea la onda (un valor válido puede ser 0.2 m)</translation>
    </message>
    <message>
        <source>-Comprova que la freqüencia és prou gran com per a que es noti l&apos;ona en un temps raonable ( es pot provar amb 1 Hz)  </source>
        <translation>-Comprueba que la frecuencia es suficientemente grande para que se note la onda en un tiempo razonable (se puede probar con 1 Hz)</translation>
    </message>
    <message>
        <source>-Comprova que la longitud d&apos;ona no és molt petita, podrien produir-se ones extremadament lentes ( prova amb 1 m) </source>
        <translation>-Comprueba que la longitud de onda no es muy pequeña: podrían producirse ondas extremadamente lentas (prueba con 1 m)</translation>
    </message>
    <message>
        <source>-Comprova que no has triat 0 polsos: no veuries res</source>
        <translation>-Comprueba que no has elegido 0 pulsos: no verías nada</translation>
    </message>
    <message>
        <source>-Considera que els polsos estan en pantalla un temps limitat, un cop ja han passat s&apos;ha de recomençar.</source>
        <translation>-Ten en cuenta que los pulsos están en pantalla un tiempo limitado; una vez que han pasado, hay que volver a empezar.</translation>
    </message>
    <message>
        <source>-Cal introduir els valors decimals utilitzant el punt &apos;&apos;.&apos;&apos; i no pas la coma &apos;&apos;,&apos;&apos; </source>
        <translation>-Los valores decimales deben introducirse con el punto «.» y no con la coma «,»</translation>
    </message>
    <message>
        <source>El programa calcula la posició de un nombre finit d&apos;elements de matèria (inicialment 161) repartits al llarg de la pantalla</source>
        <translation>El programa calcula la posición de un número finito de elementos de materia (inicialmente 161) repartidos a lo largo de la pantalla.</translation>
    </message>
    <message>
        <source>En el cas d&apos;ones electromagnètiques representa els vectors E i cB en un nombre finit de punts d&apos;un segment</source>
        <translation>En el caso de ondas electromagnéticas, representa los vectores E y cB en un número finito de puntos de un segmento.</translation>
    </message>
    <message>
        <source>Per a ones mecàniques els punts dibuixats s&apos;han unit amb segments rectes.</source>
        <translation>Para las ondas mecánicas, los puntos dibujados se han unido con segmentos rectos.</translation>
    </message>
    <message>
        <source>El resultat no és exacte, però resulta acceptable si hi ha prou elements per cada longitud d&apos;ona.</source>
        <translation>El resultado no es exacto, pero resulta aceptable si hay suficientes elementos por cada longitud de onda.</translation>
    </message>
    <message>
        <source>La imatge es recalcula i es redibuixa cada 0,1 s, es poden produir errors importants si el període de l&apos;ona no és molt més gran que aquest temps.</source>
        <translation>La imagen se recalcula y se vuelve a dibujar cada 0,1 s; se pueden producir errores importantes si el período de la onda no es mucho mayor que este tiempo.</translation>
    </message>
    <message>
        <source>Per aquest motiu no és permès introduir qualsevol valor a les variables indicades.</source>
        <translation>Por este motivo no se permite introducir cualquier valor en las variables indicadas.</translation>
    </message>
    <message>
        <source>Tampoc no es garanteix que la velocitat de propagació de les ones em sigui de 30 cm/ns</source>
        <translation>Tampoco se garantiza que la velocidad de propagación de las ondas electromagnéticas sea de 30 cm/ns.</translation>
    </message>
    <message>
        <source>Per altra part, només es consideren les reflexions ( totals) a l&apos;extrem dret de la corda, considerant-se que l&apos;energia que retorna fins l&apos;extrem esquer hi és absorbida completament</source>
        <translation>Por otra parte, solo se tienen en cuenta las reflexiones (totales) en el extremo derecho de la cuerda, y se considera que la energía que vuelve hasta el extremo izquierdo se absorbe allí por completo.</translation>
    </message>
</context>
<context>
    <name>Module2Info</name>
    <message>
        <source>Aquest mòdul permet visualitzar ones longitudinals, diferents classe d&apos;ones transversals i qualsevol combinació entre elles</source>
        <translation>Este módulo permite visualizar ondas longitudinales, diferentes clases de ondas transversales y cualquier combinación entre ellas.</translation>
    </message>
    <message>
        <source> També permet insertar-hi fins a dos polaritzadors que filtren part de les ones tranversals. Els polaritzadors poden ser horitzontals, verticals o tenir qualsevol inclinació</source>
        <translation> También permite colocar hasta dos polarizadores que filtran parte de las ondas transversales. Los polarizadores pueden ser horizontales, verticales o tener cualquier inclinación.</translation>
    </message>
    <message>
        <source> Això permet veure l&apos;efecte dels polaritzadors sobre cada classe d&apos;ona</source>
        <translation> Esto permite ver el efecto de los polarizadores sobre cada clase de onda.</translation>
    </message>
    <message>
        <source>- Comprova que l&apos;amplitud no té un valor massa petit </source>
        <translation>- Comprueba que la amplitud no tiene un valor demasiado pequeño</translation>
    </message>
    <message>
        <source>- Clica el botó COMENÇAR</source>
        <translation>- Pulsa el botón EMPEZAR</translation>
    </message>
    <message>
        <source>Poden considerar-se les següents unitats</source>
        <translation>Pueden considerarse las siguientes unidades:</translation>
    </message>
    <message>
        <source> Amplitud: mm</source>
        <translation> Amplitud: mm</translation>
    </message>
    <message>
        <source> Pulsació : rad/s</source>
        <translation> Pulsación: rad/s</translation>
    </message>
    <message>
        <source> Longitud d&apos;ona : mm</source>
        <translation> Longitud de onda: mm</translation>
    </message>
    <message>
        <source> Temps: s</source>
        <translation> Tiempo: s</translation>
    </message>
    <message>
        <source> Fase inicial: rad</source>
        <translation> Fase inicial: rad</translation>
    </message>
</context>
<context>
    <name>Module3Info</name>
    <message>
        <source>Amb aquest mòdul poden representar-se fins a 6 ones transversals simultàniament i veure la seva suma o composició.</source>
        <translation>Con este módulo pueden representarse hasta 6 ondas transversales simultáneamente y ver su suma o composición.</translation>
    </message>
    <message>
        <source> -Això permet veure com es reforcen o s&apos;anul·len, i il·ustrar fenòmens com els batements </source>
        <translation> -Esto permite ver cómo se refuerzan o se anulan, e ilustrar fenómenos como los batidos,</translation>
    </message>
    <message>
        <source> els harmònics, etc</source>
        <translation> los armónicos, etc.</translation>
    </message>
    <message>
        <source>-Comprova que hi ha valors numèrics a totes les caselles.</source>
        <translation>-Comprueba que hay valores numéricos en todas las casillas.</translation>
    </message>
    <message>
        <source> -Prem el botó COMENÇAR</source>
        <translation> -Pulsa el botón EMPEZAR</translation>
    </message>
    <message>
        <source> -Les dades no s&apos;actualitzen fins que s&apos;ha premut el botó COMENÇAR</source>
        <translation> -Los datos no se actualizan hasta que se ha pulsado el botón EMPEZAR</translation>
    </message>
    <message>
        <source> -Comprova que l&apos;amplitud o la freqüència no tenen valors massa petits </source>
        <translation> -Comprueba que la amplitud o la frecuencia no tienen valores demasiado pequeños</translation>
    </message>
    <message>
        <source> -Si dues components són iguales una de les dos quedarà oculta per l&apos;altra</source>
        <translation> -Si dos componentes son iguales, una de las dos quedará oculta por la otra</translation>
    </message>
    <message>
        <source>-Si es vol veure la suma potser cal premer el botó MOSTRA SUMA</source>
        <translation>-Si se quiere ver la suma, quizá haya que pulsar el botón VER SUMA</translation>
    </message>
    <message>
        <source>Donat que l&apos;ona es representa a partir d&apos;eleents separats unes 80 unitats de pantalla, </source>
        <translation>Dado que la onda se representa a partir de elementos separados unas 80 unidades de pantalla,</translation>
    </message>
    <message>
        <source> les ones amb una longitud d&apos;ona menor que 700 qeden fortament distorsionades </source>
        <translation> las ondas con una longitud de onda menor que 700 quedan muy distorsionadas</translation>
    </message>
    <message>
        <source> i són evitades per a no oferir imatges enganyoses</source>
        <translation> y se evitan para no ofrecer imágenes engañosas.</translation>
    </message>
</context>
<context>
    <name>Module4Info</name>
    <message>
        <source>Aquest mòdul representa una ona desplaçant-se successivament per medis amb diferent velocitats.</source>
        <translation>Este módulo representa una onda que se desplaza sucesivamente por medios con distintas velocidades.</translation>
    </message>
    <message>
        <source> Pot veure&apos;s com la longitud d&apos;ona varia però la freqüència no .</source>
        <translation> Puede verse cómo la longitud de onda varía, pero la frecuencia no.</translation>
    </message>
    <message>
        <source> També és possible representar l&apos;efecte de que una part de l&apos;ona es reflecteixi en cada canvi de medi</source>
        <translation> También es posible representar el efecto de que una parte de la onda se refleje en cada cambio de medio,</translation>
    </message>
    <message>
        <source> ,o que en el segon medi hi hagi absorció</source>
        <translation> o de que en el segundo medio haya absorción.</translation>
    </message>
    <message>
        <source>Si considerem que la graella defineix quadrats de 1 metre, les unitats que tenim són :</source>
        <translation>Si consideramos que la cuadrícula define cuadrados de 1 metro, las unidades son:</translation>
    </message>
    <message>
        <source> Amplitud: mm</source>
        <translation> Amplitud: mm</translation>
    </message>
    <message>
        <source>Freqüència : Hz</source>
        <translation>Frecuencia: Hz</translation>
    </message>
    <message>
        <source> Velocitats : mm/s </source>
        <translation> Velocidades: mm/s </translation>
    </message>
    <message>
        <source>longitud d&apos;ona : mm</source>
        <translation>Longitud de onda: mm</translation>
    </message>
    <message>
        <source>coeficient d&apos;absorció : 1/m</source>
        <translation>Coeficiente de absorción: 1/m</translation>
    </message>
    <message>
        <source>No s&apos;ha contemplat el fet de que l&apos;amplitud varia en canviar de medi ( fins i tot amb el 100 % de transmissió, </source>
        <translation>No se ha tenido en cuenta que la amplitud varía al cambiar de medio (incluso con un 100 % de transmisión), </translation>
    </message>
    <message>
        <source> ni que els coeficients de reflexió i refracció venen determinats per les velocitats en cada medi.</source>
        <translation> ni que los coeficientes de reflexión y transmisión vienen determinados por las velocidades en cada medio.</translation>
    </message>
    <message>
        <source> Per altre part nomès es consideren les ones que han experimentat un màxim de dos canvis de fase, ignorant-se </source>
        <translation> Por otra parte, solo se consideran las ondas que han experimentado un máximo de dos cambios de fase, y se ignoran </translation>
    </message>
    <message>
        <source> les que han estat reflectides o transmeses 3 o més cops.</source>
        <translation> las que han sido reflejadas o transmitidas 3 o más veces.</translation>
    </message>
    <message>
        <source>-Comprova que hi ha valors numèrics a totes les caselles.</source>
        <translation>-Comprueba que hay valores numéricos en todas las casillas.</translation>
    </message>
    <message>
        <source> -Prem la tecla començar</source>
        <translation> -Pulsa el botón EMPEZAR</translation>
    </message>
    <message>
        <source> -Comprova que l&apos;amplitud té un valor entre 50 i 2000, la freqüència entre 0.1 i 1, </source>
        <translation> -Comprueba que la amplitud tiene un valor entre 50 y 2000, la frecuencia entre 0.1 y 1, </translation>
    </message>
    <message>
        <source> ,i cada una de les velocitats entre 500 i 5000</source>
        <translation> y cada una de las velocidades entre 500 y 5000</translation>
    </message>
</context>
<context>
    <name>PictureKeys</name>
    <message>
        <source>Sonda %1 a %2</source>
        <translation>Sonda %1 en %2</translation>
    </message>
    <message>
        <source>, sonda %1</source>
        <translation>, sonda %1</translation>
    </message>
    <message>
        <source>Ja hi ha tres sondes: treu-ne una amb Supr</source>
        <translation>Ya hay tres sondas: quita una con Supr</translation>
    </message>
    <message>
        <source>Sonda %1 treta</source>
        <translation>Sonda %1 quitada</translation>
    </message>
    <message>
        <source>No hi ha cap sonda al cursor</source>
        <translation>No hay ninguna sonda en el cursor</translation>
    </message>
    <message>
        <source>Sonda %1 deixada a %2</source>
        <translation>Sonda %1 dejada en %2</translation>
    </message>
    <message>
        <source>Sonda %1 agafada: mou-la amb les fletxes i prem Retorn per deixar-la</source>
        <translation>Sonda %1 cogida: muévela con las flechas y pulsa Intro para dejarla</translation>
    </message>
    <message>
        <source>Sonda %1 tornada a %2</source>
        <translation>Sonda %1 devuelta a %2</translation>
    </message>
    <message>
        <source>Mesurar: prem Retorn al primer punt i al segon</source>
        <translation>Medir: pulsa Intro en el primer punto y en el segundo</translation>
    </message>
    <message>
        <source>Sense mesurar</source>
        <translation>Sin medir</translation>
    </message>
    <message>
        <source>Aquesta imatge no té sondes</source>
        <translation>Esta imagen no tiene sondas</translation>
    </message>
    <message>
        <source>Primer punt descartat</source>
        <translation>Primer punto descartado</translation>
    </message>
</context>
<context>
    <name>Presenter</name>
    <message>
        <source>Mode de presentació	F5</source>
        <translation>Modo de presentación	F5</translation>
    </message>
    <message>
        <source>Temps</source>
        <translation>Tiempo</translation>
    </message>
</context>
<context>
    <name>ProbeChart</name>
    <message>
        <source>Sonda %1:  %2 = %3 %4</source>
        <translation>Sonda %1:  %2 = %3 %4</translation>
    </message>
    <message>
        <source>Gràfica de les sondes</source>
        <translation>Gráfica de las sondas</translation>
    </message>
    <message>
        <source>Desplaçament de cada sonda en funció del temps</source>
        <translation>Desplazamiento de cada sonda en función del tiempo</translation>
    </message>
</context>
<context>
    <name>ProbeTools</name>
    <message>
        <source>Sonda %1: arrossega-la per moure-la</source>
        <translation>Sonda %1: arrástrala para moverla</translation>
    </message>
    <message>
        <source>Posa una sonda aquí</source>
        <translation>Colocar sonda aquí</translation>
    </message>
    <message>
        <source>Treu les sondes</source>
        <translation>Quitar sondas</translation>
    </message>
    <message>
        <source>Copia les dades</source>
        <translation>Copiar datos</translation>
    </message>
    <message>
        <source>Desa les dades…</source>
        <translation>Guardar datos…</translation>
    </message>
    <message>
        <source>Sondes</source>
        <translation>Sondas</translation>
    </message>
    <message>
        <source>Desa les dades</source>
        <translation>Guardar datos</translation>
    </message>
    <message>
        <source>No s&apos;han pogut desar les dades a «%1»: %2.</source>
        <translation>No se han podido guardar los datos en «%1»: %2.</translation>
    </message>
    <message>
        <source>sondes</source>
        <translation>sondas</translation>
    </message>
    <message>
        <source>CSV (comes) (*.csv)</source>
        <translation>CSV (comas) (*.csv)</translation>
    </message>
    <message>
        <source>CSV (punt i coma, coma decimal) (*.csv)</source>
        <translation>CSV (punto y coma, coma decimal) (*.csv)</translation>
    </message>
    <message>
        <source>Cap sonda</source>
        <translation>Ninguna sonda</translation>
    </message>
    <message>
        <source>%1, a %2, %3</source>
        <translation>%1, en %2, %3</translation>
    </message>
    <message>
        <source>Sonda %1 a %2</source>
        <translation>Sonda %1 en %2</translation>
    </message>
    <message>
        <source>Sondes tretes</source>
        <translation>Sondas quitadas</translation>
    </message>
</context>
<context>
    <name>Probes</name>
    <message>
        <source>Sonda %1 (%2): %3 (%4)</source>
        <translation>Sonda %1 (%2): %3 (%4)</translation>
    </message>
</context>
<context>
    <name>RunControl</name>
    <message>
        <source>Comença</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Continua</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Para</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>C.Lenta</source>
        <translation>C.Lenta</translation>
    </message>
    <message>
        <source>&amp;Sortir</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Mòdul &amp;%1</source>
        <translation>Módulo &amp;%1</translation>
    </message>
    <message>
        <source>%1 (encara no disponible)</source>
        <translation>%1 (aún no disponible)</translation>
    </message>
    <message>
        <source>&amp;Informació</source>
        <translation>&amp;Información</translation>
    </message>
    <message>
        <source>Càmera lenta</source>
        <translation>Cámara lenta</translation>
    </message>
    <message>
        <source>Temps</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>en marxa</source>
        <translation>en marcha</translation>
    </message>
    <message>
        <source>en pausa</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>aturada</source>
        <translation>parada</translation>
    </message>
    <message>
        <source>Mòdul %1: %2, t = %3</source>
        <translation>Módulo %1: %2, t = %3</translation>
    </message>
    <message>
        <source>Mòdul %1: %2; %3, t = %4</source>
        <translation>Módulo %1: %2; %3, t = %4</translation>
    </message>
    <message>
        <source>Mòdul %1: %2</source>
        <translation>Módulo %1: %2</translation>
    </message>
    <message>
        <source>Mòdul %1: %2; %3</source>
        <translation>Módulo %1: %2; %3</translation>
    </message>
    <message>
        <source>&amp;Pausa</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>En marxa a càmera lenta, pas de %1 s</source>
        <translation>En marcha a cámara lenta, paso de %1 s</translation>
    </message>
    <message>
        <source>En marxa</source>
        <translation>En marcha</translation>
    </message>
    <message>
        <source>En pausa, t = %1</source>
        <translation>En pausa, t = %1</translation>
    </message>
    <message>
        <source>Aturada, t = %1</source>
        <translation>Parada, t = %1</translation>
    </message>
    <message>
        <source>Càmera lenta: pas de %1 s</source>
        <translation>Cámara lenta: paso de %1 s</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <source>--script necessita el nom d&apos;un fitxer, o - per a l&apos;entrada estàndard</source>
        <translation>--script necesita el nombre de un archivo, o - para la entrada estándar</translation>
    </message>
    <message>
        <source>no es pot llegir el guió «%1»: %2</source>
        <translation>no se puede leer el guion «%1»: %2</translation>
    </message>
    <message>
        <source>no existeix</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>no hi ha permís per llegir-lo</source>
        <translation>no hay permiso para leerlo</translation>
    </message>
    <message>
        <source>és una carpeta</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>el sistema no el deixa llegir</source>
        <translation>el sistema no deja leerlo</translation>
    </message>
    <message>
        <source>no és un fitxer, una canonada ni un terminal</source>
        <translation>no es un archivo, una tubería ni un terminal</translation>
    </message>
    <message>
        <source>els resultats no s&apos;han pogut escriure a la sortida estàndard</source>
        <translation>los resultados no se han podido escribir en la salida estándar</translation>
    </message>
    <message>
        <source>el guió no s&apos;ha pogut llegir fins al final</source>
        <translation>el guion no se ha podido leer hasta el final</translation>
    </message>
    <message>
        <source>no es pot llegir el guió de l&apos;entrada estàndard: %1</source>
        <translation>no se puede leer el guion de la entrada estándar: %1</translation>
    </message>
    <message>
        <source>el nom és massa llarg</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>és un sòcol, que no s&apos;obre com un fitxer</source>
        <translation>es un socket, que no se abre como un archivo</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Sobre Sinuet!</source>
        <translation>Acerca de Sinuet!</translation>
    </message>
    <message>
        <source>v. 1     ***  desembre 2004***</source>
        <translation>v. 1     ***  diciembre 2004***</translation>
    </message>
    <message>
        <source>Sinuet! permet visualitzar ones en un medi unidimensional i modificar els seus paràmetres</source>
        <translation>Sinuet! permite visualizar ondas en un medio unidimensional y modificar sus parámetros</translation>
    </message>
    <message>
        <source>Fet per l&apos;equip de Sinuet!</source>
        <translation>Hecho por el equipo de Sinuet!</translation>
    </message>
    <message>
        <source>Acceptar</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmOnes1</name>
    <message>
        <source>Escriu el nombre de punts</source>
        <translation>Escribe el número de puntos</translation>
    </message>
    <message>
        <source>Escriu la nova mida de les partícules</source>
        <translation>Escribe el tamaño de las partículas</translation>
    </message>
    <message>
        <source>Introducció a les ones ( Sinuet!) </source>
        <translation>Introducción a las ondas (Sinuet!)</translation>
    </message>
    <message>
        <source>usa el punt per als decimals</source>
        <translation>usa el punto para los decimales</translation>
    </message>
    <message>
        <source>Ones a un mon en 3D</source>
        <translation>Ondas en un mundo 3D</translation>
    </message>
    <message>
        <source>Composició d&apos;ones</source>
        <translation>Composición de ondas</translation>
    </message>
    <message>
        <source>Ones i medi</source>
        <translation>Ondas y medio</translation>
    </message>
    <message>
        <source>distància</source>
        <translation>distancia</translation>
    </message>
    <message>
        <source>Ones mecàniques</source>
        <translation>Ondas mecánicas</translation>
    </message>
    <message>
        <source>Ones electromagnètiques</source>
        <translation>Ondas electromagnéticas</translation>
    </message>
    <message>
        <source>Tipus d&apos;ona</source>
        <translation>Tipo de onda</translation>
    </message>
    <message>
        <source>Transversal</source>
        <translation>Transversal</translation>
    </message>
    <message>
        <source>Longitudinal</source>
        <translation>Longitudinal</translation>
    </message>
    <message>
        <source>Paràmetres</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Amplitud  (m)</source>
        <translation>Amplitud (m)</translation>
    </message>
    <message>
        <source>freqüència(Hz)</source>
        <translation>Frecuencia (Hz)</translation>
    </message>
    <message>
        <source>longitud d&apos;ona (m)</source>
        <translation>Longitud de onda (m)</translation>
    </message>
    <message>
        <source>Durada</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Tren d&apos;Ones</source>
        <translation>Tren de ondas</translation>
    </message>
    <message>
        <source>Polsos</source>
        <translation>Pulsos</translation>
    </message>
    <message>
        <source>Comportament a l&apos;extrem</source>
        <translation>Comportamiento en el extremo</translation>
    </message>
    <message>
        <source>Sense Reflexió</source>
        <translation>Sin reflexión</translation>
    </message>
    <message>
        <source>Reflexió sense Canvi de Fase</source>
        <translation>Reflexión sin cambio de fase</translation>
    </message>
    <message>
        <source>Reflexió amb Inversió de Fase</source>
        <translation>Reflexión con inversión de fase</translation>
    </message>
    <message>
        <source>&amp;Veure</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;1 color</source>
        <translation>&amp;1 color</translation>
    </message>
    <message>
        <source>&amp;2 colors</source>
        <translation>&amp;2 colores</translation>
    </message>
    <message>
        <source>&amp;Mesurar</source>
        <translation>&amp;Medir</translation>
    </message>
    <message>
        <source>&amp;Graella</source>
        <translation>&amp;Cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Nombre de Punts</source>
        <translation>&amp;Número de puntos</translation>
    </message>
    <message>
        <source>Mida de les &amp;Partícules</source>
        <translation>Tamaño de &amp;partículas</translation>
    </message>
    <message>
        <source>Què representa</source>
        <translation>Qué representa</translation>
    </message>
    <message>
        <source>Unitats</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>No em funciona...</source>
        <translation>No me funciona...</translation>
    </message>
    <message>
        <source>Limitacions</source>
        <translation>Limitaciones</translation>
    </message>
    <message>
        <source>El nombre de polsos ha de ser un nombre, escrit amb el separador decimal del sistema, i no gaire gran: es manté el valor anterior</source>
        <translation>El número de pulsos debe ser un número, escrito con el separador decimal del sistema, y no demasiado grande: se mantiene el valor anterior</translation>
    </message>
    <message>
        <source>la longitud d&apos;ona ha de tenir un valor numèric superior a 0.5 </source>
        <translation>La longitud de onda debe tener un valor numérico mayor que 0.5</translation>
    </message>
    <message>
        <source>amplitut (N/C)</source>
        <translation>Amplitud (N/C)</translation>
    </message>
    <message>
        <source>freqüència (GHz)</source>
        <translation>Frecuencia (GHz)</translation>
    </message>
    <message>
        <source>longitut d&apos;ona(cm)</source>
        <translation>Longitud de onda (cm)</translation>
    </message>
    <message>
        <source>La longitud d&apos;ona ha de ser un nombre, escrit amb el separador decimal del sistema: no s&apos;ha canviat cap valor</source>
        <translation>La longitud de onda debe ser un número, escrito con el separador decimal del sistema: no se ha cambiado ningún valor</translation>
    </message>
    <message>
        <source>amplitut (m)</source>
        <translation>Amplitud (m)</translation>
    </message>
    <message>
        <source>freqüència (Hz)</source>
        <translation>Frecuencia (Hz)</translation>
    </message>
    <message>
        <source>longitut d&apos;ona(m)</source>
        <translation>Longitud de onda (m)</translation>
    </message>
    <message>
        <source>Clica el primer punt</source>
        <translation>Marca el primer punto</translation>
    </message>
    <message>
        <source>Deixa anar el botó en arribar al segon punt</source>
        <translation>Suelta el botón al llegar al segundo punto</translation>
    </message>
    <message>
        <source>Distància=%1 m</source>
        <translation>Distancia=%1 m</translation>
    </message>
    <message>
        <source>Distància</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Ones mecàniques o electromagnètiques</source>
        <translation>Ondas mecánicas o electromagnéticas</translation>
    </message>
    <message>
        <source>Nombre de polsos</source>
        <translation>Número de pulsos</translation>
    </message>
    <message>
        <source>ona electromagnètica</source>
        <translation>onda electromagnética</translation>
    </message>
    <message>
        <source>ona longitudinal</source>
        <translation>onda longitudinal</translation>
    </message>
    <message>
        <source>ona transversal</source>
        <translation>onda transversal</translation>
    </message>
    <message>
        <source>polsos</source>
        <translation>pulsos</translation>
    </message>
    <message>
        <source>tren d&apos;ones</source>
        <translation>tren de ondas</translation>
    </message>
    <message>
        <source>reflexió amb inversió de fase</source>
        <translation>reflexión con inversión de fase</translation>
    </message>
    <message>
        <source>reflexió sense canvi de fase</source>
        <translation>reflexión sin cambio de fase</translation>
    </message>
    <message>
        <source>sense reflexió</source>
        <translation>sin reflexión</translation>
    </message>
    <message>
        <source>%1, %2 punts, %3, %4</source>
        <translation>%1, %2 puntos, %3, %4</translation>
    </message>
    <message>
        <source>Primer punt a %1: mou el cursor i prem Retorn al segon</source>
        <translation>Primer punto en %1: mueve el cursor y pulsa Intro en el segundo</translation>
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
        <translation>Transversal x</translation>
    </message>
    <message>
        <source>Transversal y</source>
        <translation>Transversal y</translation>
    </message>
    <message>
        <source>Ones en un món de tres dimensions ( Sinuet!) </source>
        <translation>Ondas en un mundo de tres dimensiones (Sinuet!)</translation>
    </message>
    <message>
        <source>usa el punt per als decimals</source>
        <translation>usa el punto para los decimales</translation>
    </message>
    <message>
        <source>Introducció a les ones</source>
        <translation>Introducción a las ondas</translation>
    </message>
    <message>
        <source>Composició d&apos;ones</source>
        <translation>Composición de ondas</translation>
    </message>
    <message>
        <source>Ones  i medi</source>
        <translation>Ondas y medio</translation>
    </message>
    <message>
        <source>Què representa</source>
        <translation>Qué representa</translation>
    </message>
    <message>
        <source>No em funciona...</source>
        <translation>No me funciona...</translation>
    </message>
    <message>
        <source>Unitats</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Treu les sondes</source>
        <translation>Quitar sondas</translation>
    </message>
    <message>
        <source>Polaritzador %1 vist de cara: abans i després</source>
        <translation>Polarizador %1 visto de frente: antes y después</translation>
    </message>
    <message>
        <source>Abans del polaritzador</source>
        <translation>Antes del polarizador</translation>
    </message>
    <message>
        <source>Després del polaritzador</source>
        <translation>Después del polarizador</translation>
    </message>
    <message>
        <source>Ona Longitudinal</source>
        <translation>Longitudinal</translation>
    </message>
    <message>
        <source>Ona Transversal X</source>
        <translation>Transversal X</translation>
    </message>
    <message>
        <source>Ona Transversal Y</source>
        <translation>Transversal Y</translation>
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
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>Amplitud</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Polaritzador</source>
        <translation>Polarizador</translation>
    </message>
    <message>
        <source>Inclinat            º</source>
        <translation>Inclinado            º</translation>
    </message>
    <message>
        <source>Polaritzador 2</source>
        <translation>Polarizador 2</translation>
    </message>
    <message>
        <source>Inclinat                º</source>
        <translation>Inclinado                º</translation>
    </message>
    <message>
        <source>Sense</source>
        <translation>Ninguno</translation>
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
        <translation>No se admiten amplitudes mayores que 3000</translation>
    </message>
    <message>
        <source>no s&apos;admeten pulsacions majors que 20</source>
        <translation>No se admiten pulsaciones mayores que 20</translation>
    </message>
    <message>
        <source>no s&apos;admeten longituds d&apos;ona menors que 500</source>
        <translation>No se admiten longitudes de onda menores que 500</translation>
    </message>
    <message>
        <source>Tipus d&apos;ona</source>
        <translation>Tipo de onda</translation>
    </message>
    <message>
        <source>Angle d&apos;inclinació (º)</source>
        <translation>Ángulo de inclinación (º)</translation>
    </message>
    <message>
        <source>inclinat %1º</source>
        <translation>inclinado %1º</translation>
    </message>
    <message>
        <source>Inclinat</source>
        <translation>Inclinado</translation>
    </message>
    <message>
        <source>Mostra l&apos;estació de front</source>
        <translation>Mostrar la estación de frente</translation>
    </message>
    <message>
        <source>Polaritzador %1 vist de cara</source>
        <translation>Polarizador %1 visto de frente</translation>
    </message>
    <message>
        <source>en repòs</source>
        <translation>en reposo</translation>
    </message>
    <message>
        <source>lineal a %1°, %2 mm</source>
        <translation>lineal a %1°, %2 mm</translation>
    </message>
    <message>
        <source>circular, %1 mm</source>
        <translation>circular, %1 mm</translation>
    </message>
    <message>
        <source>el·líptica, fins a %1 mm</source>
        <translation>elíptica, hasta %1 mm</translation>
    </message>
    <message>
        <source>Abans del polaritzador: %1. Després: %2.</source>
        <translation>Antes del polarizador: %1. Después: %2.</translation>
    </message>
    <message>
        <source>Polaritzador %1 vist de cara, a la seva finestra: F6 hi va</source>
        <translation>Polarizador %1 visto de frente, en su ventana: F6 va a ella</translation>
    </message>
</context>
<context>
    <name>frmOnes3</name>
    <message>
        <source>no s&apos;admeten amplituds superiors a 2000</source>
        <translation>No se admiten amplitudes mayores que 2000</translation>
    </message>
    <message>
        <source>el programa no admet longituds d&apos;ona massa petites per a ser representades clarament</source>
        <translation>El programa no admite longitudes de onda demasiado pequeñas para representarlas con claridad</translation>
    </message>
    <message>
        <source>Composició d&apos;ones ( Sinuet!) </source>
        <translation>Composición de ondas (Sinuet!)</translation>
    </message>
    <message>
        <source>usa el punt &apos;&apos;.&apos;&apos; com a separador decimal</source>
        <translation>usa el punto «.» como separador decimal</translation>
    </message>
    <message>
        <source>Introducció a les ones</source>
        <translation>Introducción a las ondas</translation>
    </message>
    <message>
        <source>Ones a un món en 3D</source>
        <translation>Ondas en un mundo 3D</translation>
    </message>
    <message>
        <source>Ones i medi</source>
        <translation>Ondas y medio</translation>
    </message>
    <message>
        <source>Mostra Suma</source>
        <translation>Ver suma</translation>
    </message>
    <message>
        <source>Oculta Components</source>
        <translation>Ocultar componentes</translation>
    </message>
    <message>
        <source>Nº Components</source>
        <translation>Nº componentes</translation>
    </message>
    <message>
        <source>Velocitat propagació (mm/s)</source>
        <translation>Vel. de propagación (mm/s)</translation>
    </message>
    <message>
        <source>Amplitud (mm)</source>
        <translation>Amplitud (mm)</translation>
    </message>
    <message>
        <source>Freqüèn cia (Hz) </source>
        <translation>Frecuencia (Hz)</translation>
    </message>
    <message>
        <source>F. inicial (rad)</source>
        <translation>Fase inicial (rad)</translation>
    </message>
    <message>
        <source>Ona nº %1</source>
        <translation>Onda nº %1</translation>
    </message>
    <message>
        <source>&amp;Veure</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>graella</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>&amp;exemples</source>
        <translation>&amp;ejemplos</translation>
    </message>
    <message>
        <source>suma constructiva</source>
        <translation>Interferencia constructiva</translation>
    </message>
    <message>
        <source>suma destructiva</source>
        <translation>Interferencia destructiva</translation>
    </message>
    <message>
        <source>suma quasi-destructiva</source>
        <translation>Interferencia casi destructiva</translation>
    </message>
    <message>
        <source>batements</source>
        <translation>Batidos</translation>
    </message>
    <message>
        <source>exemple1</source>
        <translation>Ejemplo1</translation>
    </message>
    <message>
        <source>exemple2</source>
        <translation>Ejemplo2</translation>
    </message>
    <message>
        <source>ones estacionàries</source>
        <translation>Ondas estacionarias</translation>
    </message>
    <message>
        <source>Què representa</source>
        <translation>Qué representa</translation>
    </message>
    <message>
        <source>No em funciona</source>
        <translation>No me funciona</translation>
    </message>
    <message>
        <source>Limitacions</source>
        <translation>Limitaciones</translation>
    </message>
    <message>
        <source>Oculta Suma</source>
        <translation>Ocultar suma</translation>
    </message>
    <message>
        <source>Mostra Components</source>
        <translation>Ver componentes</translation>
    </message>
    <message>
        <source>Nombre de components</source>
        <translation>Número de componentes</translation>
    </message>
    <message>
        <source>Freqüència (Hz)</source>
        <translation>Frecuencia (Hz)</translation>
    </message>
    <message>
        <source>%1 ones i la seva suma</source>
        <translation>%1 ondas y su suma</translation>
    </message>
    <message>
        <source>la suma de %1 ones</source>
        <translation>la suma de %1 ondas</translation>
    </message>
    <message>
        <source>%1 ones, sense la suma</source>
        <translation>%1 ondas, sin la suma</translation>
    </message>
    <message>
        <source>ni les ones ni la suma</source>
        <translation>ni las ondas ni la suma</translation>
    </message>
    <message>
        <source>Velocitat de propagació (mm/s)</source>
        <translation>Velocidad de propagación (mm/s)</translation>
    </message>
    <message>
        <source>Ones components</source>
        <translation>Ondas componentes</translation>
    </message>
    <message>
        <source>Fase inicial (rad)</source>
        <translation>Fase inicial (rad)</translation>
    </message>
    <message>
        <source>una ona i la seva suma</source>
        <translation>una onda y su suma</translation>
    </message>
    <message>
        <source>la suma d&apos;una ona</source>
        <translation>la suma de una onda</translation>
    </message>
    <message>
        <source>una ona, sense la suma</source>
        <translation>una onda, sin la suma</translation>
    </message>
    <message>
        <source>ni l&apos;ona ni la suma</source>
        <translation>ni la onda ni la suma</translation>
    </message>
    <message>
        <source>Nombre de components (barra)</source>
        <translation>Número de componentes (barra)</translation>
    </message>
    <message>
        <source>Exemple carregat: %1 ones</source>
        <translation>Ejemplo cargado: %1 ondas</translation>
    </message>
</context>
<context>
    <name>frmOnes4</name>
    <message>
        <source>algunes dades numèriques no són vàlides. Només poden contenir xifres, un punt i un signe - .  La freqüència no pot valdre 0</source>
        <translation>Algunos datos numéricos no son válidos. Solo pueden contener cifras, un punto y un signo -. La frecuencia no puede valer 0</translation>
    </message>
    <message>
        <source>El programa no admet longituds d&apos;ona massa petites per a ser visualitzades a la pantalla</source>
        <translation>El programa no admite longitudes de onda demasiado pequeñas para visualizarlas en la pantalla</translation>
    </message>
    <message>
        <source>Ones i medi</source>
        <translation>Ondas y medio</translation>
    </message>
    <message>
        <source>Introducció  a les ones</source>
        <translation>Introducción a las ondas</translation>
    </message>
    <message>
        <source>Ones a un món en 3D</source>
        <translation>Ondas en un mundo 3D</translation>
    </message>
    <message>
        <source>Composició d&apos;ones</source>
        <translation>Composición de ondas</translation>
    </message>
    <message>
        <source>Velocitat 1</source>
        <translation>Velocidad 1</translation>
    </message>
    <message>
        <source>Velocitat 2</source>
        <translation>Velocidad 2</translation>
    </message>
    <message>
        <source>Velocitat 3</source>
        <translation>Velocidad 3</translation>
    </message>
    <message>
        <source>Amplitud</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Freqüència</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Longitud d&apos;ona </source>
        <translation>Longitud de onda</translation>
    </message>
    <message>
        <source>% reflexió</source>
        <translation>% reflexión</translation>
    </message>
    <message>
        <source>Coeficient d&apos;absorció</source>
        <translation>Coeficiente de absorción</translation>
    </message>
    <message>
        <source>&amp;Veure</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Graella</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Opcions</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Sense reflexió ni absorció</source>
        <translation>Sin reflexión ni absorción</translation>
    </message>
    <message>
        <source>Amb reflexió i transmissió</source>
        <translation>Con reflexión y transmisión</translation>
    </message>
    <message>
        <source>Amb absorció</source>
        <translation>Con absorción</translation>
    </message>
    <message>
        <source>Què representa</source>
        <translation>Qué representa</translation>
    </message>
    <message>
        <source>Les unitats</source>
        <translation>Las unidades</translation>
    </message>
    <message>
        <source>Limitacions</source>
        <translation>Limitaciones</translation>
    </message>
    <message>
        <source>&amp;No em funciona...</source>
        <translation>&amp;No me funciona...</translation>
    </message>
    <message>
        <source>l&apos;amplitud màxima admesa és de 1000 unitats</source>
        <translation>La amplitud máxima admitida es de 1000 unidades</translation>
    </message>
    <message>
        <source>Els valors vàlids estan entre 0 i 100</source>
        <translation>Los valores válidos están entre 0 y 100</translation>
    </message>
    <message>
        <source>Longitud d&apos;ona %1</source>
        <translation>Longitud de onda %1</translation>
    </message>
    <message>
        <source>% reflexió del medi 1 al 2</source>
        <translation>% reflexión del medio 1 al 2</translation>
    </message>
    <message>
        <source>% reflexió del medi 2 al 3</source>
        <translation>% reflexión del medio 2 al 3</translation>
    </message>
    <message>
        <source>ona en dos medis, amb absorció al segon</source>
        <translation>onda en dos medios, con absorción en el segundo</translation>
    </message>
    <message>
        <source>ona en tres medis, amb reflexió i transmissió</source>
        <translation>onda en tres medios, con reflexión y transmisión</translation>
    </message>
    <message>
        <source>ona en tres medis, sense reflexió ni absorció</source>
        <translation>onda en tres medios, sin reflexión ni absorción</translation>
    </message>
    <message>
        <source>%1; longituds d&apos;ona (mm): %2</source>
        <translation>%1; longitudes de onda (mm): %2</translation>
    </message>
</context>
<context>
    <name>frmOnesPrincipal</name>
    <message>
        <source>Sinuet! Estudi dels fenòmens Ondulatoris</source>
        <translation>Sinuet! Estudio de los fenómenos ondulatorios</translation>
    </message>
    <message>
        <source>Tria un dels MÒDULS o el botó de Sortir </source>
        <translation>Elige uno de los MÓDULOS o el botón Salir</translation>
    </message>
    <message>
        <source>estudi dels fenòmens ondulatoris </source>
        <translation>estudio de los fenómenos ondulatorios</translation>
    </message>
    <message>
        <source>Tria un dels mòduls o el botó de sortir</source>
        <translation>Elige uno de los módulos o el botón Salir</translation>
    </message>
    <message>
        <source>Mòdul &amp;1: Introducció a les ones</source>
        <translation>Módulo &amp;1: Introducción a las ondas</translation>
    </message>
    <message>
        <source>Mòdul 2:   Ones a un món en 3 D </source>
        <translation>Módulo 2: Ondas en un mundo 3D</translation>
    </message>
    <message>
        <source>Mòdul 3: Composició d&apos;ones</source>
        <translation>Módulo 3: Composición de ondas</translation>
    </message>
    <message>
        <source>Mòdul 4:   Ones i medi </source>
        <translation>Módulo 4: Ondas y medio</translation>
    </message>
    <message>
        <source>Aquest mòdul encara no està disponible</source>
        <translation>Este módulo aún no está disponible</translation>
    </message>
    <message>
        <source>Sobre aquest programa</source>
        <translation>Sobre este programa</translation>
    </message>
    <message>
        <source>Sortir</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Una ona electromagnètica i una ona en una cadena de partícules</source>
        <translation>Una onda electromagnética y una onda en una cadena de partículas</translation>
    </message>
    <message>
        <source>&amp;Lliçons</source>
        <translation>&amp;Lecciones</translation>
    </message>
    <message>
        <source>&amp;Obre una lliçó…</source>
        <translation>&amp;Abrir una lección…</translation>
    </message>
    <message>
        <source>Lliçons d&apos;&amp;exemple</source>
        <translation>Lecciones de &amp;ejemplo</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Sinuet! Estudi dels fenòmens ondulatoris: un programa per aprendre com són les ones en un medi unidimensional.</source>
        <translation>Sinuet! Estudio de los fenómenos ondulatorios: un programa para aprender cómo son las ondas en un medio unidimensional.</translation>
    </message>
    <message>
        <source>Escriu aquestes opcions i acaba.</source>
        <translation>Muestra estas opciones y termina.</translation>
    </message>
    <message>
        <source>Escriu la versió i acaba.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Obre el mòdul N (de 1 a 4) de seguida, en lloc del menú principal; amb --script, el guió comença a la seva finestra.</source>
        <translation>Abre el módulo N (de 1 a 4) directamente, en lugar del menú principal; con --script, el guion empieza en su ventana.</translation>
    </message>
    <message>
        <source>Mostra el programa en català (ca), castellà (es) o anglès (en), en lloc de l&apos;idioma triat al menú principal o el de l&apos;escriptori.</source>
        <translation>Muestra el programa en catalán (ca), castellano (es) o inglés (en), en lugar del idioma elegido en el menú principal o del idioma del escritorio.</translation>
    </message>
    <message>
        <source>Executa les ordres de FITXER (- per a l&apos;entrada estàndard) sense cap finestra a la pantalla, una línia JSON per ordre a la sortida estàndard.</source>
        <translation>Ejecuta las órdenes de FICHERO (- para la entrada estándar) sin ninguna ventana en la pantalla, con una línea JSON por orden en la salida estándar.</translation>
    </message>
    <message>
        <source>FITXER</source>
        <translation>FICHERO</translation>
    </message>
    <message>
        <source>Amb --script, mostra les finestres a la pantalla.</source>
        <translation>Con --script, muestra las ventanas en la pantalla.</translation>
    </message>
    <message>
        <source>També s&apos;accepten les opcions pròpies de les biblioteques gràfiques (-platform NOM, -style NOM, ...).
Més informació a la pàgina del manual: man sinuet
</source>
        <translation>También se aceptan las opciones propias de las bibliotecas gráficas (-platform NOMBRE, -style NOMBRE, ...).
Más información en la página del manual: man sinuet
</translation>
    </message>
    <message>
        <source>opció desconeguda «%1»: sinuet --help mostra les opcions</source>
        <translation>opción desconocida «%1»: sinuet --help muestra las opciones</translation>
    </message>
    <message>
        <source>no s&apos;esperava «%1»: sinuet --help mostra les opcions</source>
        <translation>no se esperaba «%1»: sinuet --help muestra las opciones</translation>
    </message>
    <message>
        <source>l&apos;opció --%1 s&apos;ha donat més d&apos;un cop</source>
        <translation>la opción --%1 se ha dado más de una vez</translation>
    </message>
    <message>
        <source>--visible només té sentit amb --script</source>
        <translation>--visible solo tiene sentido con --script</translation>
    </message>
    <message>
        <source>el mòdul ha de ser 1, 2, 3 o 4, no «%1»</source>
        <translation>el módulo debe ser 1, 2, 3 o 4, no «%1»</translation>
    </message>
    <message>
        <source>l&apos;idioma ha de ser ca, es o en, no «%1»</source>
        <translation>el idioma debe ser ca, es o en, no «%1»</translation>
    </message>
    <message>
        <source>no s&apos;ha pogut escriure a la sortida estàndard</source>
        <translation>no se ha podido escribir en la salida estándar</translation>
    </message>
    <message>
        <source>falta el valor de l&apos;opció «%1»: sinuet --help mostra les opcions</source>
        <translation>falta el valor de la opción «%1»: sinuet --help muestra las opciones</translation>
    </message>
    <message>
        <source>--script - llegeix l&apos;entrada estàndard, i és tancada</source>
        <translation>--script - lee la entrada estándar, y está cerrada</translation>
    </message>
    <message>
        <source>Sinuet necessita una pantalla gràfica i no n&apos;hi ha cap (DISPLAY i WAYLAND_DISPLAY són buits).</source>
        <translation>Sinuet necesita una pantalla gráfica y no hay ninguna (DISPLAY y WAYLAND_DISPLAY están vacíos).</translation>
    </message>
    <message>
        <source>no s&apos;ha pogut obrir la pantalla gràfica (comproveu DISPLAY, WAYLAND_DISPLAY o -platform).</source>
        <translation>no se ha podido abrir la pantalla gráfica (comprobad DISPLAY, WAYLAND_DISPLAY o -platform).</translation>
    </message>
    <message>
        <source>LLIÇÓ</source>
        <translation>LECCIÓN</translation>
    </message>
    <message>
        <source>Obre la lliçó desada al fitxer LLIÇÓ (.sinuet), en el seu mòdul; amb --script, el guió comença amb la lliçó oberta.</source>
        <translation>Abre la lección guardada en el archivo LECCIÓN (.sinuet), en su módulo; con --script, el guion empieza con la lección abierta.</translation>
    </message>
    <message>
        <source>el nom del fitxer de la lliçó és buit</source>
        <translation>el nombre del archivo de la lección está vacío</translation>
    </message>
    <message>
        <source>«%1» no és el nom d&apos;un fitxer</source>
        <translation>«%1» no es el nombre de un archivo</translation>
    </message>
    <message>
        <source>una lliçó s&apos;obre al seu propi mòdul: no es pot donar amb --module</source>
        <translation>una lección se abre en su propio módulo: no se puede dar con --module</translation>
    </message>
</context>
</TS>
