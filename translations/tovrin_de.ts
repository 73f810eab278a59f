<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ColorDialog</name>
    <message>
        <source>Color</source>
        <extracomment>The color dialog&apos;s title</extracomment>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Grundfarben:</translation>
    </message>
    <message>
        <source>Basic color %1</source>
        <translation>Grundfarbe %1</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Eigene Farben:</translation>
    </message>
    <message>
        <source>Custom color %1</source>
        <translation>Eigene Farbe %1</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>Eigene Farben &amp;definieren &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Zu eigenen F&amp;arben hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Farbe vom Bildschirm</translation>
    </message>
    <message>
        <source>Takes the color of a point on the screen: move the pointer there and click; Escape goes back</source>
        <translation>Übernimmt die Farbe eines Punktes auf dem Bildschirm: Zeiger dorthin bewegen und klicken; Escape kehrt zurück</translation>
    </message>
</context>
<context>
    <name>ColorDropTarget</name>
    <message>
        <source>What was dropped is no color.</source>
        <translation>Was abgelegt wurde, ist keine Farbe.</translation>
    </message>
    <message>
        <source>The program the drag came from did not answer in time.</source>
        <translation>Das Programm, aus dem gezogen wurde, hat nicht rechtzeitig geantwortet.</translation>
    </message>
</context>
<context>
    <name>ColorEditor</name>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hellwert</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Value slider</source>
        <extracomment>Accessible name of the slider that sets the color&apos;s value (brightness)</extracomment>
        <translation>Hellwert-Regler</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Farb&amp;ton:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sätt.:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Gr&amp;ün:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>He&amp;llw.:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Blau:</translation>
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
        <translation>Farbcode als #RRGGBB, RRGGBB oder 0xRRGGBBFF</translation>
    </message>
</context>
<context>
    <name>ColorMenu</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>light pink</source>
        <translation>Hellrosa</translation>
    </message>
    <message>
        <source>dark pink</source>
        <translation>Dunkelrosa</translation>
    </message>
    <message>
        <source>pale pink</source>
        <translation>Blassrosa</translation>
    </message>
    <message>
        <source>pinkish white</source>
        <translation>rosa getöntes Weiß</translation>
    </message>
    <message>
        <source>pinkish gray</source>
        <translation>Rosagrau</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>Hellorange</translation>
    </message>
    <message>
        <source>light brown</source>
        <translation>Hellbraun</translation>
    </message>
    <message>
        <source>dark brown</source>
        <translation>Dunkelbraun</translation>
    </message>
    <message>
        <source>brownish gray</source>
        <translation>Braungrau</translation>
    </message>
    <message>
        <source>brownish black</source>
        <translation>Braunschwarz</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>Blassgelb</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>Blassgrün</translation>
    </message>
    <message>
        <source>grayish green</source>
        <translation>Graugrün</translation>
    </message>
    <message>
        <source>greenish white</source>
        <translation>grünliches Weiß</translation>
    </message>
    <message>
        <source>greenish gray</source>
        <translation>Grüngrau</translation>
    </message>
    <message>
        <source>greenish black</source>
        <translation>Grünschwarz</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>pale blue</source>
        <translation>Blassblau</translation>
    </message>
    <message>
        <source>grayish blue</source>
        <translation>Graublau</translation>
    </message>
    <message>
        <source>bluish white</source>
        <translation>bläuliches Weiß</translation>
    </message>
    <message>
        <source>bluish gray</source>
        <translation>Blaugrau</translation>
    </message>
    <message>
        <source>bluish black</source>
        <translation>Blauschwarz</translation>
    </message>
    <message>
        <source>light purple</source>
        <translation>Hellviolett</translation>
    </message>
    <message>
        <source>dark purple</source>
        <translation>Dunkelviolett</translation>
    </message>
    <message>
        <source>pale purple</source>
        <translation>Blassviolett</translation>
    </message>
    <message>
        <source>purplish gray</source>
        <translation>Violettgrau</translation>
    </message>
    <message>
        <source>purplish black</source>
        <translation>Violettschwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>Hellrot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>Dunkelorange</translation>
    </message>
    <message>
        <source>reddish orange</source>
        <translation>Rotorange</translation>
    </message>
    <message>
        <source>yellowish orange</source>
        <translation>Gelborange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>mustard yellow</source>
        <translation>Senfgelb</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>Neongrün</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>Limettengrün</translation>
    </message>
    <message>
        <source>yellowish green</source>
        <translation>Gelbgrün</translation>
    </message>
    <message>
        <source>bluish green</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>Dunkelpetrol</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>bright pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>reddish brown</source>
        <translation>Rotbraun</translation>
    </message>
    <message>
        <source>orangish brown</source>
        <translation>Orangebraun</translation>
    </message>
    <message>
        <source>yellowish brown</source>
        <translation>Gelbbraun</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>Weinrot</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>Grau</translation>
    </message>
</context>
<context>
    <name>ColorPaste</name>
    <message>
        <source>The clipboard holds no color.</source>
        <translation>Die Zwischenablage enthält keine Farbe.</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer in time.</source>
        <translation>Das Programm, dem die Zwischenablage gehört, hat nicht rechtzeitig geantwortet.</translation>
    </message>
</context>
<context>
    <name>ColorPreview</name>
    <message>
        <source>New color</source>
        <extracomment>The preview of the color being defined</extracomment>
        <translation>Neue Farbe</translation>
    </message>
</context>
<context>
    <name>ColorWell</name>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>A well&apos;s color name, then its row and column in its grid, from 1</extracomment>
        <translation>%1, Zeile %2, Spalte %3</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Color code</source>
        <translation>Farbcode</translation>
    </message>
    <message>
        <source>Code of the chosen color as 0xRRGGBBFF, to select and copy</source>
        <translation>Code der gewählten Farbe als 0xRRGGBBFF, zum Markieren und Kopieren</translation>
    </message>
    <message>
        <source>Made by the Tovrin team</source>
        <translation>Vom Tovrin-Team</translation>
    </message>
    <message>
        <source>%1. Code of the chosen color as 0xRRGGBBFF, to select and copy</source>
        <translation>%1. Code der gewählten Farbe als 0xRRGGBBFF, zum Markieren und Kopieren</translation>
    </message>
</context>
<context>
    <name>HueSaturationField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Farbton und Sättigung</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2. Arrow keys move the marker; the Hue and Saturation boxes set the same.</source>
        <translation>Farbton %1, Sättigung %2. Die Pfeiltasten bewegen die Markierung; die Felder Farbton und Sättigung stellen dasselbe ein.</translation>
    </message>
</context>
<context>
    <name>LiveScreenColorPicker</name>
    <message>
        <source>Another program holds the pointer; try again once it lets go.</source>
        <translation>Ein anderes Programm hält den Zeiger; erneut versuchen, sobald es ihn freigibt.</translation>
    </message>
    <message>
        <source>Click or press Enter to take the color · arrows move one pixel, with Shift ten · Esc goes back</source>
        <translation>Klicken oder Eingabe übernimmt die Farbe · Pfeiltasten bewegen um ein Pixel, mit Umschalt um zehn · Esc kehrt zurück</translation>
    </message>
    <message>
        <source>The screen cannot be read here.</source>
        <translation>Der Bildschirm kann hier nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard; try again once it lets go.</source>
        <translation>Ein anderes Programm hält die Tastatur; erneut versuchen, sobald es sie freigibt.</translation>
    </message>
    <message>
        <source>Another program holds the pointer and the keyboard; try again once it lets go.</source>
        <translation>Ein anderes Programm hält Zeiger und Tastatur; erneut versuchen, sobald es sie freigibt.</translation>
    </message>
</context>
<context>
    <name>PortalColorPicker</name>
    <message>
        <source>Screen color picking is not available.</source>
        <translation>Farben vom Bildschirm aufnehmen ist hier nicht möglich.</translation>
    </message>
    <message>
        <source>Screen color picking was cancelled.</source>
        <translation>Das Aufnehmen einer Bildschirmfarbe wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Screen color picking failed.</source>
        <translation>Das Aufnehmen einer Bildschirmfarbe ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Screen color picking is not available: the desktop portal did not answer.</source>
        <translation>Farben vom Bildschirm aufnehmen ist nicht möglich: Das Desktop-Portal hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>Screen color picking is not available: there is no session bus.</source>
        <translation>Farben vom Bildschirm aufnehmen ist nicht möglich: Es gibt keinen Sitzungsbus.</translation>
    </message>
</context>
<context>
    <name>Swatch</name>
    <message>
        <source>Selected color</source>
        <translation>Gewählte Farbe</translation>
    </message>
    <message>
        <source>No color chosen yet</source>
        <translation>Noch keine Farbe gewählt</translation>
    </message>
    <message>
        <source>%1. Ctrl+C copies it</source>
        <translation>%1. Strg+C kopiert sie</translation>
    </message>
    <message>
        <source>Choose color</source>
        <extracomment>The &quot;...&quot; button&apos;s name for screen readers</extracomment>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Opens the color dialog</source>
        <translation>Öffnet den Farbdialog</translation>
    </message>
    <message>
        <source>Opens the color dialog. Chosen color: %1</source>
        <translation>Öffnet den Farbdialog. Gewählte Farbe: %1</translation>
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
        <translation>Der Bildschirm kann hier nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The pointer cannot be found on the screen.</source>
        <translation>Der Zeiger ist auf dem Bildschirm nicht zu finden.</translation>
    </message>
    <message>
        <source>This screen&apos;s color format cannot be read.</source>
        <translation>Das Farbformat dieses Bildschirms kann nicht gelesen werden.</translation>
    </message>
</context>
</TS>
