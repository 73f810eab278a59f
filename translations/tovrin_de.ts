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
    <name>ColorName</name>
    <message>
        <source>vivid pink</source>
        <translation>leuchtendes Rosa</translation>
    </message>
    <message>
        <source>strong pink</source>
        <translation>kräftiges Rosa</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>tiefes Rosa</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>helles Rosa</translation>
    </message>
    <message>
        <source>moderate pink</source>
        <translation>mittleres Rosa</translation>
    </message>
    <message>
        <source>dark pink</source>
        <translation>dunkles Rosa</translation>
    </message>
    <message>
        <source>pale pink</source>
        <translation>blasses Rosa</translation>
    </message>
    <message>
        <source>grayish pink</source>
        <translation>gräuliches Rosa</translation>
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
        <source>vivid red</source>
        <translation>leuchtendes Rot</translation>
    </message>
    <message>
        <source>strong red</source>
        <translation>kräftiges Rot</translation>
    </message>
    <message>
        <source>deep red</source>
        <translation>tiefes Rot</translation>
    </message>
    <message>
        <source>very deep red</source>
        <translation>sehr tiefes Rot</translation>
    </message>
    <message>
        <source>moderate red</source>
        <translation>mittleres Rot</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>dunkles Rot</translation>
    </message>
    <message>
        <source>very dark red</source>
        <translation>sehr dunkles Rot</translation>
    </message>
    <message>
        <source>light grayish red</source>
        <translation>helles gräuliches Rot</translation>
    </message>
    <message>
        <source>grayish red</source>
        <translation>gräuliches Rot</translation>
    </message>
    <message>
        <source>dark grayish red</source>
        <translation>dunkles gräuliches Rot</translation>
    </message>
    <message>
        <source>blackish red</source>
        <translation>schwärzliches Rot</translation>
    </message>
    <message>
        <source>reddish gray</source>
        <translation>Rotgrau</translation>
    </message>
    <message>
        <source>dark reddish gray</source>
        <translation>dunkles Rotgrau</translation>
    </message>
    <message>
        <source>reddish black</source>
        <translation>Rotschwarz</translation>
    </message>
    <message>
        <source>vivid yellowish pink</source>
        <translation>leuchtendes Lachsrosa</translation>
    </message>
    <message>
        <source>strong yellowish pink</source>
        <translation>kräftiges Lachsrosa</translation>
    </message>
    <message>
        <source>deep yellowish pink</source>
        <translation>tiefes Lachsrosa</translation>
    </message>
    <message>
        <source>light yellowish pink</source>
        <translation>helles Lachsrosa</translation>
    </message>
    <message>
        <source>moderate yellowish pink</source>
        <translation>mittleres Lachsrosa</translation>
    </message>
    <message>
        <source>dark yellowish pink</source>
        <translation>dunkles Lachsrosa</translation>
    </message>
    <message>
        <source>pale yellowish pink</source>
        <translation>blasses Lachsrosa</translation>
    </message>
    <message>
        <source>grayish yellowish pink</source>
        <translation>gräuliches Lachsrosa</translation>
    </message>
    <message>
        <source>brownish pink</source>
        <translation>bräunliches Rosa</translation>
    </message>
    <message>
        <source>vivid reddish orange</source>
        <translation>leuchtendes Rotorange</translation>
    </message>
    <message>
        <source>strong reddish orange</source>
        <translation>kräftiges Rotorange</translation>
    </message>
    <message>
        <source>deep reddish orange</source>
        <translation>tiefes Rotorange</translation>
    </message>
    <message>
        <source>moderate reddish orange</source>
        <translation>mittleres Rotorange</translation>
    </message>
    <message>
        <source>dark reddish orange</source>
        <translation>dunkles Rotorange</translation>
    </message>
    <message>
        <source>grayish reddish orange</source>
        <translation>gräuliches Rotorange</translation>
    </message>
    <message>
        <source>strong reddish brown</source>
        <translation>kräftiges Rotbraun</translation>
    </message>
    <message>
        <source>deep reddish brown</source>
        <translation>tiefes Rotbraun</translation>
    </message>
    <message>
        <source>light reddish brown</source>
        <translation>helles Rotbraun</translation>
    </message>
    <message>
        <source>moderate reddish brown</source>
        <translation>mittleres Rotbraun</translation>
    </message>
    <message>
        <source>dark reddish brown</source>
        <translation>dunkles Rotbraun</translation>
    </message>
    <message>
        <source>light grayish reddish brown</source>
        <translation>helles gräuliches Rotbraun</translation>
    </message>
    <message>
        <source>grayish reddish brown</source>
        <translation>gräuliches Rotbraun</translation>
    </message>
    <message>
        <source>dark grayish reddish brown</source>
        <translation>dunkles gräuliches Rotbraun</translation>
    </message>
    <message>
        <source>vivid orange</source>
        <translation>leuchtendes Orange</translation>
    </message>
    <message>
        <source>brilliant orange</source>
        <translation>strahlendes Orange</translation>
    </message>
    <message>
        <source>strong orange</source>
        <translation>kräftiges Orange</translation>
    </message>
    <message>
        <source>deep orange</source>
        <translation>tiefes Orange</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>helles Orange</translation>
    </message>
    <message>
        <source>moderate orange</source>
        <translation>mittleres Orange</translation>
    </message>
    <message>
        <source>brownish orange</source>
        <translation>bräunliches Orange</translation>
    </message>
    <message>
        <source>strong brown</source>
        <translation>kräftiges Braun</translation>
    </message>
    <message>
        <source>deep brown</source>
        <translation>tiefes Braun</translation>
    </message>
    <message>
        <source>light brown</source>
        <translation>helles Braun</translation>
    </message>
    <message>
        <source>moderate brown</source>
        <translation>mittleres Braun</translation>
    </message>
    <message>
        <source>dark brown</source>
        <translation>dunkles Braun</translation>
    </message>
    <message>
        <source>light grayish brown</source>
        <translation>helles gräuliches Braun</translation>
    </message>
    <message>
        <source>grayish brown</source>
        <translation>gräuliches Braun</translation>
    </message>
    <message>
        <source>dark grayish brown</source>
        <translation>dunkles gräuliches Braun</translation>
    </message>
    <message>
        <source>light brownish gray</source>
        <translation>helles Braungrau</translation>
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
        <source>vivid orange yellow</source>
        <translation>leuchtendes Orangegelb</translation>
    </message>
    <message>
        <source>brilliant orange yellow</source>
        <translation>strahlendes Orangegelb</translation>
    </message>
    <message>
        <source>strong orange yellow</source>
        <translation>kräftiges Orangegelb</translation>
    </message>
    <message>
        <source>deep orange yellow</source>
        <translation>tiefes Orangegelb</translation>
    </message>
    <message>
        <source>light orange yellow</source>
        <translation>helles Orangegelb</translation>
    </message>
    <message>
        <source>moderate orange yellow</source>
        <translation>mittleres Orangegelb</translation>
    </message>
    <message>
        <source>dark orange yellow</source>
        <translation>dunkles Orangegelb</translation>
    </message>
    <message>
        <source>pale orange yellow</source>
        <translation>blasses Orangegelb</translation>
    </message>
    <message>
        <source>strong yellowish brown</source>
        <translation>kräftiges Gelbbraun</translation>
    </message>
    <message>
        <source>deep yellowish brown</source>
        <translation>tiefes Gelbbraun</translation>
    </message>
    <message>
        <source>light yellowish brown</source>
        <translation>helles Gelbbraun</translation>
    </message>
    <message>
        <source>moderate yellowish brown</source>
        <translation>mittleres Gelbbraun</translation>
    </message>
    <message>
        <source>dark yellowish brown</source>
        <translation>dunkles Gelbbraun</translation>
    </message>
    <message>
        <source>light grayish yellowish brown</source>
        <translation>helles gräuliches Gelbbraun</translation>
    </message>
    <message>
        <source>grayish yellowish brown</source>
        <translation>gräuliches Gelbbraun</translation>
    </message>
    <message>
        <source>dark grayish yellowish brown</source>
        <translation>dunkles gräuliches Gelbbraun</translation>
    </message>
    <message>
        <source>vivid yellow</source>
        <translation>leuchtendes Gelb</translation>
    </message>
    <message>
        <source>brilliant yellow</source>
        <translation>strahlendes Gelb</translation>
    </message>
    <message>
        <source>strong yellow</source>
        <translation>kräftiges Gelb</translation>
    </message>
    <message>
        <source>deep yellow</source>
        <translation>tiefes Gelb</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>helles Gelb</translation>
    </message>
    <message>
        <source>moderate yellow</source>
        <translation>mittleres Gelb</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>dunkles Gelb</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>blasses Gelb</translation>
    </message>
    <message>
        <source>grayish yellow</source>
        <translation>gräuliches Gelb</translation>
    </message>
    <message>
        <source>dark grayish yellow</source>
        <translation>dunkles gräuliches Gelb</translation>
    </message>
    <message>
        <source>yellowish white</source>
        <translation>gelbliches Weiß</translation>
    </message>
    <message>
        <source>yellowish gray</source>
        <translation>Gelbgrau</translation>
    </message>
    <message>
        <source>light olive brown</source>
        <translation>helles Olivbraun</translation>
    </message>
    <message>
        <source>moderate olive brown</source>
        <translation>mittleres Olivbraun</translation>
    </message>
    <message>
        <source>dark olive brown</source>
        <translation>dunkles Olivbraun</translation>
    </message>
    <message>
        <source>vivid greenish yellow</source>
        <translation>leuchtendes Grüngelb</translation>
    </message>
    <message>
        <source>brilliant greenish yellow</source>
        <translation>strahlendes Grüngelb</translation>
    </message>
    <message>
        <source>strong greenish yellow</source>
        <translation>kräftiges Grüngelb</translation>
    </message>
    <message>
        <source>deep greenish yellow</source>
        <translation>tiefes Grüngelb</translation>
    </message>
    <message>
        <source>light greenish yellow</source>
        <translation>helles Grüngelb</translation>
    </message>
    <message>
        <source>moderate greenish yellow</source>
        <translation>mittleres Grüngelb</translation>
    </message>
    <message>
        <source>dark greenish yellow</source>
        <translation>dunkles Grüngelb</translation>
    </message>
    <message>
        <source>pale greenish yellow</source>
        <translation>blasses Grüngelb</translation>
    </message>
    <message>
        <source>grayish greenish yellow</source>
        <translation>gräuliches Grüngelb</translation>
    </message>
    <message>
        <source>light olive</source>
        <translation>helles Oliv</translation>
    </message>
    <message>
        <source>moderate olive</source>
        <translation>mittleres Oliv</translation>
    </message>
    <message>
        <source>dark olive</source>
        <translation>dunkles Oliv</translation>
    </message>
    <message>
        <source>light grayish olive</source>
        <translation>helles gräuliches Oliv</translation>
    </message>
    <message>
        <source>grayish olive</source>
        <translation>gräuliches Oliv</translation>
    </message>
    <message>
        <source>dark grayish olive</source>
        <translation>dunkles gräuliches Oliv</translation>
    </message>
    <message>
        <source>light olive gray</source>
        <translation>helles Olivgrau</translation>
    </message>
    <message>
        <source>olive gray</source>
        <translation>Olivgrau</translation>
    </message>
    <message>
        <source>olive black</source>
        <translation>Olivschwarz</translation>
    </message>
    <message>
        <source>vivid yellow green</source>
        <translation>leuchtendes Gelbgrün</translation>
    </message>
    <message>
        <source>brilliant yellow green</source>
        <translation>strahlendes Gelbgrün</translation>
    </message>
    <message>
        <source>strong yellow green</source>
        <translation>kräftiges Gelbgrün</translation>
    </message>
    <message>
        <source>deep yellow green</source>
        <translation>tiefes Gelbgrün</translation>
    </message>
    <message>
        <source>light yellow green</source>
        <translation>helles Gelbgrün</translation>
    </message>
    <message>
        <source>moderate yellow green</source>
        <translation>mittleres Gelbgrün</translation>
    </message>
    <message>
        <source>pale yellow green</source>
        <translation>blasses Gelbgrün</translation>
    </message>
    <message>
        <source>grayish yellow green</source>
        <translation>gräuliches Gelbgrün</translation>
    </message>
    <message>
        <source>strong olive green</source>
        <translation>kräftiges Olivgrün</translation>
    </message>
    <message>
        <source>deep olive green</source>
        <translation>tiefes Olivgrün</translation>
    </message>
    <message>
        <source>moderate olive green</source>
        <translation>mittleres Olivgrün</translation>
    </message>
    <message>
        <source>dark olive green</source>
        <translation>dunkles Olivgrün</translation>
    </message>
    <message>
        <source>grayish olive green</source>
        <translation>gräuliches Olivgrün</translation>
    </message>
    <message>
        <source>dark grayish olive green</source>
        <translation>dunkles gräuliches Olivgrün</translation>
    </message>
    <message>
        <source>vivid yellowish green</source>
        <translation>leuchtendes gelbliches Grün</translation>
    </message>
    <message>
        <source>brilliant yellowish green</source>
        <translation>strahlendes gelbliches Grün</translation>
    </message>
    <message>
        <source>strong yellowish green</source>
        <translation>kräftiges gelbliches Grün</translation>
    </message>
    <message>
        <source>deep yellowish green</source>
        <translation>tiefes gelbliches Grün</translation>
    </message>
    <message>
        <source>very deep yellowish green</source>
        <translation>sehr tiefes gelbliches Grün</translation>
    </message>
    <message>
        <source>very light yellowish green</source>
        <translation>sehr helles gelbliches Grün</translation>
    </message>
    <message>
        <source>light yellowish green</source>
        <translation>helles gelbliches Grün</translation>
    </message>
    <message>
        <source>moderate yellowish green</source>
        <translation>mittleres gelbliches Grün</translation>
    </message>
    <message>
        <source>dark yellowish green</source>
        <translation>dunkles gelbliches Grün</translation>
    </message>
    <message>
        <source>very dark yellowish green</source>
        <translation>sehr dunkles gelbliches Grün</translation>
    </message>
    <message>
        <source>vivid green</source>
        <translation>leuchtendes Grün</translation>
    </message>
    <message>
        <source>brilliant green</source>
        <translation>strahlendes Grün</translation>
    </message>
    <message>
        <source>strong green</source>
        <translation>kräftiges Grün</translation>
    </message>
    <message>
        <source>deep green</source>
        <translation>tiefes Grün</translation>
    </message>
    <message>
        <source>very light green</source>
        <translation>sehr helles Grün</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>helles Grün</translation>
    </message>
    <message>
        <source>moderate green</source>
        <translation>mittleres Grün</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>dunkles Grün</translation>
    </message>
    <message>
        <source>very dark green</source>
        <translation>sehr dunkles Grün</translation>
    </message>
    <message>
        <source>very pale green</source>
        <translation>sehr blasses Grün</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>blasses Grün</translation>
    </message>
    <message>
        <source>grayish green</source>
        <translation>gräuliches Grün</translation>
    </message>
    <message>
        <source>dark grayish green</source>
        <translation>dunkles gräuliches Grün</translation>
    </message>
    <message>
        <source>blackish green</source>
        <translation>schwärzliches Grün</translation>
    </message>
    <message>
        <source>greenish white</source>
        <translation>grünliches Weiß</translation>
    </message>
    <message>
        <source>light greenish gray</source>
        <translation>helles Grüngrau</translation>
    </message>
    <message>
        <source>greenish gray</source>
        <translation>Grüngrau</translation>
    </message>
    <message>
        <source>dark greenish gray</source>
        <translation>dunkles Grüngrau</translation>
    </message>
    <message>
        <source>greenish black</source>
        <translation>Grünschwarz</translation>
    </message>
    <message>
        <source>vivid bluish green</source>
        <translation>leuchtendes Blaugrün</translation>
    </message>
    <message>
        <source>brilliant bluish green</source>
        <translation>strahlendes Blaugrün</translation>
    </message>
    <message>
        <source>strong bluish green</source>
        <translation>kräftiges Blaugrün</translation>
    </message>
    <message>
        <source>deep bluish green</source>
        <translation>tiefes Blaugrün</translation>
    </message>
    <message>
        <source>very light bluish green</source>
        <translation>sehr helles Blaugrün</translation>
    </message>
    <message>
        <source>light bluish green</source>
        <translation>helles Blaugrün</translation>
    </message>
    <message>
        <source>moderate bluish green</source>
        <translation>mittleres Blaugrün</translation>
    </message>
    <message>
        <source>dark bluish green</source>
        <translation>dunkles Blaugrün</translation>
    </message>
    <message>
        <source>very dark bluish green</source>
        <translation>sehr dunkles Blaugrün</translation>
    </message>
    <message>
        <source>vivid greenish blue</source>
        <translation>leuchtendes Grünblau</translation>
    </message>
    <message>
        <source>brilliant greenish blue</source>
        <translation>strahlendes Grünblau</translation>
    </message>
    <message>
        <source>strong greenish blue</source>
        <translation>kräftiges Grünblau</translation>
    </message>
    <message>
        <source>deep greenish blue</source>
        <translation>tiefes Grünblau</translation>
    </message>
    <message>
        <source>very light greenish blue</source>
        <translation>sehr helles Grünblau</translation>
    </message>
    <message>
        <source>light greenish blue</source>
        <translation>helles Grünblau</translation>
    </message>
    <message>
        <source>moderate greenish blue</source>
        <translation>mittleres Grünblau</translation>
    </message>
    <message>
        <source>dark greenish blue</source>
        <translation>dunkles Grünblau</translation>
    </message>
    <message>
        <source>very dark greenish blue</source>
        <translation>sehr dunkles Grünblau</translation>
    </message>
    <message>
        <source>vivid blue</source>
        <translation>leuchtendes Blau</translation>
    </message>
    <message>
        <source>brilliant blue</source>
        <translation>strahlendes Blau</translation>
    </message>
    <message>
        <source>strong blue</source>
        <translation>kräftiges Blau</translation>
    </message>
    <message>
        <source>deep blue</source>
        <translation>tiefes Blau</translation>
    </message>
    <message>
        <source>very light blue</source>
        <translation>sehr helles Blau</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>helles Blau</translation>
    </message>
    <message>
        <source>moderate blue</source>
        <translation>mittleres Blau</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>dunkles Blau</translation>
    </message>
    <message>
        <source>very pale blue</source>
        <translation>sehr blasses Blau</translation>
    </message>
    <message>
        <source>pale blue</source>
        <translation>blasses Blau</translation>
    </message>
    <message>
        <source>grayish blue</source>
        <translation>gräuliches Blau</translation>
    </message>
    <message>
        <source>dark grayish blue</source>
        <translation>dunkles gräuliches Blau</translation>
    </message>
    <message>
        <source>blackish blue</source>
        <translation>schwärzliches Blau</translation>
    </message>
    <message>
        <source>bluish white</source>
        <translation>bläuliches Weiß</translation>
    </message>
    <message>
        <source>light bluish gray</source>
        <translation>helles Blaugrau</translation>
    </message>
    <message>
        <source>bluish gray</source>
        <translation>Blaugrau</translation>
    </message>
    <message>
        <source>dark bluish gray</source>
        <translation>dunkles Blaugrau</translation>
    </message>
    <message>
        <source>bluish black</source>
        <translation>Blauschwarz</translation>
    </message>
    <message>
        <source>vivid purplish blue</source>
        <translation>leuchtendes Violettblau</translation>
    </message>
    <message>
        <source>brilliant purplish blue</source>
        <translation>strahlendes Violettblau</translation>
    </message>
    <message>
        <source>strong purplish blue</source>
        <translation>kräftiges Violettblau</translation>
    </message>
    <message>
        <source>deep purplish blue</source>
        <translation>tiefes Violettblau</translation>
    </message>
    <message>
        <source>very light purplish blue</source>
        <translation>sehr helles Violettblau</translation>
    </message>
    <message>
        <source>light purplish blue</source>
        <translation>helles Violettblau</translation>
    </message>
    <message>
        <source>moderate purplish blue</source>
        <translation>mittleres Violettblau</translation>
    </message>
    <message>
        <source>dark purplish blue</source>
        <translation>dunkles Violettblau</translation>
    </message>
    <message>
        <source>very pale purplish blue</source>
        <translation>sehr blasses Violettblau</translation>
    </message>
    <message>
        <source>pale purplish blue</source>
        <translation>blasses Violettblau</translation>
    </message>
    <message>
        <source>grayish purplish blue</source>
        <translation>gräuliches Violettblau</translation>
    </message>
    <message>
        <source>vivid violet</source>
        <translation>leuchtendes Blauviolett</translation>
    </message>
    <message>
        <source>brilliant violet</source>
        <translation>strahlendes Blauviolett</translation>
    </message>
    <message>
        <source>strong violet</source>
        <translation>kräftiges Blauviolett</translation>
    </message>
    <message>
        <source>deep violet</source>
        <translation>tiefes Blauviolett</translation>
    </message>
    <message>
        <source>very light violet</source>
        <translation>sehr helles Blauviolett</translation>
    </message>
    <message>
        <source>light violet</source>
        <translation>helles Blauviolett</translation>
    </message>
    <message>
        <source>moderate violet</source>
        <translation>mittleres Blauviolett</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>dunkles Blauviolett</translation>
    </message>
    <message>
        <source>very pale violet</source>
        <translation>sehr blasses Blauviolett</translation>
    </message>
    <message>
        <source>pale violet</source>
        <translation>blasses Blauviolett</translation>
    </message>
    <message>
        <source>grayish violet</source>
        <translation>gräuliches Blauviolett</translation>
    </message>
    <message>
        <source>vivid purple</source>
        <translation>leuchtendes Violett</translation>
    </message>
    <message>
        <source>brilliant purple</source>
        <translation>strahlendes Violett</translation>
    </message>
    <message>
        <source>strong purple</source>
        <translation>kräftiges Violett</translation>
    </message>
    <message>
        <source>deep purple</source>
        <translation>tiefes Violett</translation>
    </message>
    <message>
        <source>very deep purple</source>
        <translation>sehr tiefes Violett</translation>
    </message>
    <message>
        <source>very light purple</source>
        <translation>sehr helles Violett</translation>
    </message>
    <message>
        <source>light purple</source>
        <translation>helles Violett</translation>
    </message>
    <message>
        <source>moderate purple</source>
        <translation>mittleres Violett</translation>
    </message>
    <message>
        <source>dark purple</source>
        <translation>dunkles Violett</translation>
    </message>
    <message>
        <source>very dark purple</source>
        <translation>sehr dunkles Violett</translation>
    </message>
    <message>
        <source>very pale purple</source>
        <translation>sehr blasses Violett</translation>
    </message>
    <message>
        <source>pale purple</source>
        <translation>blasses Violett</translation>
    </message>
    <message>
        <source>grayish purple</source>
        <translation>gräuliches Violett</translation>
    </message>
    <message>
        <source>dark grayish purple</source>
        <translation>dunkles gräuliches Violett</translation>
    </message>
    <message>
        <source>blackish purple</source>
        <translation>schwärzliches Violett</translation>
    </message>
    <message>
        <source>purplish white</source>
        <translation>lila getöntes Weiß</translation>
    </message>
    <message>
        <source>light purplish gray</source>
        <translation>helles Violettgrau</translation>
    </message>
    <message>
        <source>purplish gray</source>
        <translation>Violettgrau</translation>
    </message>
    <message>
        <source>dark purplish gray</source>
        <translation>dunkles Violettgrau</translation>
    </message>
    <message>
        <source>purplish black</source>
        <translation>Violettschwarz</translation>
    </message>
    <message>
        <source>vivid reddish purple</source>
        <translation>leuchtendes Rotviolett</translation>
    </message>
    <message>
        <source>strong reddish purple</source>
        <translation>kräftiges Rotviolett</translation>
    </message>
    <message>
        <source>deep reddish purple</source>
        <translation>tiefes Rotviolett</translation>
    </message>
    <message>
        <source>very deep reddish purple</source>
        <translation>sehr tiefes Rotviolett</translation>
    </message>
    <message>
        <source>light reddish purple</source>
        <translation>helles Rotviolett</translation>
    </message>
    <message>
        <source>moderate reddish purple</source>
        <translation>mittleres Rotviolett</translation>
    </message>
    <message>
        <source>dark reddish purple</source>
        <translation>dunkles Rotviolett</translation>
    </message>
    <message>
        <source>very dark reddish purple</source>
        <translation>sehr dunkles Rotviolett</translation>
    </message>
    <message>
        <source>pale reddish purple</source>
        <translation>blasses Rotviolett</translation>
    </message>
    <message>
        <source>grayish reddish purple</source>
        <translation>gräuliches Rotviolett</translation>
    </message>
    <message>
        <source>brilliant purplish pink</source>
        <translation>strahlendes Violettrosa</translation>
    </message>
    <message>
        <source>strong purplish pink</source>
        <translation>kräftiges Violettrosa</translation>
    </message>
    <message>
        <source>deep purplish pink</source>
        <translation>tiefes Violettrosa</translation>
    </message>
    <message>
        <source>light purplish pink</source>
        <translation>helles Violettrosa</translation>
    </message>
    <message>
        <source>moderate purplish pink</source>
        <translation>mittleres Violettrosa</translation>
    </message>
    <message>
        <source>dark purplish pink</source>
        <translation>dunkles Violettrosa</translation>
    </message>
    <message>
        <source>pale purplish pink</source>
        <translation>blasses Violettrosa</translation>
    </message>
    <message>
        <source>grayish purplish pink</source>
        <translation>gräuliches Violettrosa</translation>
    </message>
    <message>
        <source>vivid purplish red</source>
        <translation>leuchtendes Purpurrot</translation>
    </message>
    <message>
        <source>strong purplish red</source>
        <translation>kräftiges Purpurrot</translation>
    </message>
    <message>
        <source>deep purplish red</source>
        <translation>tiefes Purpurrot</translation>
    </message>
    <message>
        <source>very deep purplish red</source>
        <translation>sehr tiefes Purpurrot</translation>
    </message>
    <message>
        <source>moderate purplish red</source>
        <translation>mittleres Purpurrot</translation>
    </message>
    <message>
        <source>dark purplish red</source>
        <translation>dunkles Purpurrot</translation>
    </message>
    <message>
        <source>very dark purplish red</source>
        <translation>sehr dunkles Purpurrot</translation>
    </message>
    <message>
        <source>light grayish purplish red</source>
        <translation>helles gräuliches Purpurrot</translation>
    </message>
    <message>
        <source>grayish purplish red</source>
        <translation>gräuliches Purpurrot</translation>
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
        <source>medium gray</source>
        <translation>Mittelgrau</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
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
        <extracomment>A color&apos;s code and then the name of its color, as in &quot;#0080FF, brilliant blue&quot;</extracomment>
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
