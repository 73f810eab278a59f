<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ColorDialog</name>
    <message>
        <source>Color</source>
        <extracomment>The color dialog&apos;s title</extracomment>
        <translation>Color</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Colores &amp;básicos:</translation>
    </message>
    <message>
        <source>Basic color %1</source>
        <translation>Color básico %1</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Colores &amp;personalizados:</translation>
    </message>
    <message>
        <source>Custom color %1</source>
        <translation>Color personalizado %1</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Definir colores personalizados &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Agregar a colores personalizados</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Tomar color de la pantalla</translation>
    </message>
    <message>
        <source>Takes the color of a point on the screen: move the pointer there and click; Escape goes back</source>
        <translation>Toma el color de un punto de la pantalla: mueva el puntero allí y haga clic; Escape vuelve atrás</translation>
    </message>
</context>
<context>
    <name>ColorDropTarget</name>
    <message>
        <source>What was dropped is no color.</source>
        <translation>Lo que se soltó no es un color.</translation>
    </message>
    <message>
        <source>The program the drag came from did not answer in time.</source>
        <translation>El programa del que se arrastró no respondió a tiempo.</translation>
    </message>
</context>
<context>
    <name>ColorEditor</name>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Value slider</source>
        <extracomment>Accessible name of the slider that sets the color&apos;s value (brightness)</extracomment>
        <translation>Control deslizante de valor</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Matiz:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rojo:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sat.:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>V&amp;erde:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>Va&amp;l.:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>A&amp;zul:</translation>
    </message>
    <message>
        <source>&amp;Hex:</source>
        <translation>&amp;Hex:</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Color code as #RRGGBB, RRGGBB or 0xRRGGBBFF</source>
        <translation>Código de color como #RRGGBB, RRGGBB o 0xRRGGBBFF</translation>
    </message>
</context>
<context>
    <name>ColorMenu</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>light pink</source>
        <translation>rosa claro</translation>
    </message>
    <message>
        <source>dark pink</source>
        <translation>rosa oscuro</translation>
    </message>
    <message>
        <source>pale pink</source>
        <translation>rosa pálido</translation>
    </message>
    <message>
        <source>pinkish white</source>
        <translation>blanco rosado</translation>
    </message>
    <message>
        <source>pinkish gray</source>
        <translation>gris rosado</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>naranja claro</translation>
    </message>
    <message>
        <source>light brown</source>
        <translation>marrón claro</translation>
    </message>
    <message>
        <source>dark brown</source>
        <translation>marrón oscuro</translation>
    </message>
    <message>
        <source>brownish gray</source>
        <translation>gris parduzco</translation>
    </message>
    <message>
        <source>brownish black</source>
        <translation>negro parduzco</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>amarillo claro</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>amarillo pálido</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>verde pálido</translation>
    </message>
    <message>
        <source>grayish green</source>
        <translation>verde grisáceo</translation>
    </message>
    <message>
        <source>greenish white</source>
        <translation>blanco verdoso</translation>
    </message>
    <message>
        <source>greenish gray</source>
        <translation>gris verdoso</translation>
    </message>
    <message>
        <source>greenish black</source>
        <translation>negro verdoso</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>pale blue</source>
        <translation>azul pálido</translation>
    </message>
    <message>
        <source>grayish blue</source>
        <translation>azul grisáceo</translation>
    </message>
    <message>
        <source>bluish white</source>
        <translation>blanco azulado</translation>
    </message>
    <message>
        <source>bluish gray</source>
        <translation>gris azulado</translation>
    </message>
    <message>
        <source>bluish black</source>
        <translation>negro azulado</translation>
    </message>
    <message>
        <source>light purple</source>
        <translation>morado claro</translation>
    </message>
    <message>
        <source>dark purple</source>
        <translation>morado oscuro</translation>
    </message>
    <message>
        <source>pale purple</source>
        <translation>morado pálido</translation>
    </message>
    <message>
        <source>purplish gray</source>
        <translation>gris violáceo</translation>
    </message>
    <message>
        <source>purplish black</source>
        <translation>negro violáceo</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>rojo claro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>naranja oscuro</translation>
    </message>
    <message>
        <source>reddish orange</source>
        <translation>naranja rojizo</translation>
    </message>
    <message>
        <source>yellowish orange</source>
        <translation>naranja amarillento</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>mustard yellow</source>
        <translation>amarillo mostaza</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde intenso</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>verde lima</translation>
    </message>
    <message>
        <source>yellowish green</source>
        <translation>verde amarillento</translation>
    </message>
    <message>
        <source>bluish green</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>azul petróleo</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>azul petróleo oscuro</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>bright pink</source>
        <translation>rosa intenso</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>reddish brown</source>
        <translation>marrón rojizo</translation>
    </message>
    <message>
        <source>orangish brown</source>
        <translation>marrón anaranjado</translation>
    </message>
    <message>
        <source>yellowish brown</source>
        <translation>marrón amarillento</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>granate</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>verde oliva</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
</context>
<context>
    <name>ColorPaste</name>
    <message>
        <source>The clipboard holds no color.</source>
        <translation>El portapapeles no contiene ningún color.</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer in time.</source>
        <translation>El programa que tiene el portapapeles no respondió a tiempo.</translation>
    </message>
</context>
<context>
    <name>ColorPreview</name>
    <message>
        <source>New color</source>
        <extracomment>The preview of the color being defined</extracomment>
        <translation>Color nuevo</translation>
    </message>
</context>
<context>
    <name>ColorWell</name>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>A well&apos;s color name, then its row and column in its grid, from 1</extracomment>
        <translation>%1, fila %2, columna %3</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Color code</source>
        <translation>Código de color</translation>
    </message>
    <message>
        <source>Code of the chosen color as 0xRRGGBBFF, to select and copy</source>
        <translation>Código del color elegido como 0xRRGGBBFF, para seleccionar y copiar</translation>
    </message>
    <message>
        <source>Made by the Tovrin team</source>
        <translation>Hecho por el equipo de Tovrin</translation>
    </message>
    <message>
        <source>%1. Code of the chosen color as 0xRRGGBBFF, to select and copy</source>
        <translation>%1. Código del color elegido como 0xRRGGBBFF, para seleccionar y copiar</translation>
    </message>
</context>
<context>
    <name>HueSaturationField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Matiz y saturación</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2. Arrow keys move the marker; the Hue and Saturation boxes set the same.</source>
        <translation>Matiz %1, saturación %2. Las flechas mueven el marcador; los campos Matiz y Saturación ajustan lo mismo.</translation>
    </message>
</context>
<context>
    <name>LiveScreenColorPicker</name>
    <message>
        <source>Another program holds the pointer; try again once it lets go.</source>
        <translation>Otro programa retiene el puntero; vuelva a intentarlo cuando lo suelte.</translation>
    </message>
    <message>
        <source>Click or press Enter to take the color · arrows move one pixel, with Shift ten · Esc goes back</source>
        <translation>Haga clic o pulse Intro para tomar el color · las flechas mueven un píxel, con Mayús diez · Esc vuelve atrás</translation>
    </message>
    <message>
        <source>The screen cannot be read here.</source>
        <translation>Aquí no se puede leer la pantalla.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard; try again once it lets go.</source>
        <translation>Otro programa retiene el teclado; vuelva a intentarlo cuando lo suelte.</translation>
    </message>
    <message>
        <source>Another program holds the pointer and the keyboard; try again once it lets go.</source>
        <translation>Otro programa retiene el puntero y el teclado; vuelva a intentarlo cuando los suelte.</translation>
    </message>
</context>
<context>
    <name>PortalColorPicker</name>
    <message>
        <source>Screen color picking is not available.</source>
        <translation>Aquí no se puede tomar un color de la pantalla.</translation>
    </message>
    <message>
        <source>Screen color picking was cancelled.</source>
        <translation>Se canceló la toma de color de la pantalla.</translation>
    </message>
    <message>
        <source>Screen color picking failed.</source>
        <translation>Falló la toma de color de la pantalla.</translation>
    </message>
    <message>
        <source>Screen color picking is not available: the desktop portal did not answer.</source>
        <translation>No se puede tomar un color de la pantalla: el portal del escritorio no respondió.</translation>
    </message>
    <message>
        <source>Screen color picking is not available: there is no session bus.</source>
        <translation>No se puede tomar un color de la pantalla: no hay bus de sesión.</translation>
    </message>
</context>
<context>
    <name>Swatch</name>
    <message>
        <source>Selected color</source>
        <translation>Color elegido</translation>
    </message>
    <message>
        <source>No color chosen yet</source>
        <translation>Aún no se ha elegido ningún color</translation>
    </message>
    <message>
        <source>%1. Ctrl+C copies it</source>
        <translation>%1. Ctrl+C la copia</translation>
    </message>
    <message>
        <source>Choose color</source>
        <extracomment>The &quot;...&quot; button&apos;s name for screen readers</extracomment>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>Opens the color dialog</source>
        <translation>Abre el diálogo de color</translation>
    </message>
    <message>
        <source>Opens the color dialog. Chosen color: %1</source>
        <translation>Abre el diálogo de color. Color elegido: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A color&apos;s code and then the name of its color, as in &quot;#0080FF, blue&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>X11PixelReader</name>
    <message>
        <source>The screen cannot be read here.</source>
        <translation>Aquí no se puede leer la pantalla.</translation>
    </message>
    <message>
        <source>The pointer cannot be found on the screen.</source>
        <translation>No se encuentra el puntero en la pantalla.</translation>
    </message>
    <message>
        <source>This screen&apos;s color format cannot be read.</source>
        <translation>No se puede leer el formato de color de esta pantalla.</translation>
    </message>
</context>
</TS>
