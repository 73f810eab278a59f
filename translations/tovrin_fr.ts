<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ColorDialog</name>
    <message>
        <source>Color</source>
        <extracomment>The color dialog&apos;s title</extracomment>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Couleurs de &amp;base&#xa0;:</translation>
    </message>
    <message>
        <source>Basic color %1</source>
        <translation>Couleur de base %1</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Couleurs &amp;personnalisées&#xa0;:</translation>
    </message>
    <message>
        <source>Custom color %1</source>
        <translation>Couleur personnalisée %1</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Définir des couleurs personnalisées &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Ajouter aux couleurs personnalisées</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Prendre une couleur à l&apos;é&amp;cran</translation>
    </message>
    <message>
        <source>Takes the color of a point on the screen: move the pointer there and click; Escape goes back</source>
        <translation>Prend la couleur d&apos;un point de l&apos;écran&#xa0;: placez-y le pointeur et cliquez&#xa0;; Échap revient en arrière</translation>
    </message>
</context>
<context>
    <name>ColorDropTarget</name>
    <message>
        <source>What was dropped is no color.</source>
        <translation>Ce qui a été déposé n&apos;est pas une couleur.</translation>
    </message>
    <message>
        <source>The program the drag came from did not answer in time.</source>
        <translation>Le programme d&apos;où vient le glisser n&apos;a pas répondu à temps.</translation>
    </message>
</context>
<context>
    <name>ColorEditor</name>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Value slider</source>
        <extracomment>Accessible name of the slider that sets the color&apos;s value (brightness)</extracomment>
        <translation>Curseur de valeur</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Teinte&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rouge&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sat.&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>V&amp;ert&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>Va&amp;l.&#xa0;:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Ble&amp;u&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Hex:</source>
        <translation>&amp;Hex&#xa0;:</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Color code as #RRGGBB, RRGGBB or 0xRRGGBBFF</source>
        <translation>Code couleur sous la forme #RRGGBB, RRGGBB ou 0xRRGGBBFF</translation>
    </message>
</context>
<context>
    <name>ColorMenu</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>light pink</source>
        <translation>rose clair</translation>
    </message>
    <message>
        <source>dark pink</source>
        <translation>rose foncé</translation>
    </message>
    <message>
        <source>pale pink</source>
        <translation>rose pâle</translation>
    </message>
    <message>
        <source>pinkish white</source>
        <translation>blanc rosé</translation>
    </message>
    <message>
        <source>pinkish gray</source>
        <translation>gris rosé</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>orange clair</translation>
    </message>
    <message>
        <source>light brown</source>
        <translation>marron clair</translation>
    </message>
    <message>
        <source>dark brown</source>
        <translation>marron foncé</translation>
    </message>
    <message>
        <source>brownish gray</source>
        <translation>gris brunâtre</translation>
    </message>
    <message>
        <source>brownish black</source>
        <translation>noir brunâtre</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>jaune clair</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>jaune pâle</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>vert pâle</translation>
    </message>
    <message>
        <source>grayish green</source>
        <translation>vert grisâtre</translation>
    </message>
    <message>
        <source>greenish white</source>
        <translation>blanc verdâtre</translation>
    </message>
    <message>
        <source>greenish gray</source>
        <translation>gris verdâtre</translation>
    </message>
    <message>
        <source>greenish black</source>
        <translation>noir verdâtre</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>pale blue</source>
        <translation>bleu pâle</translation>
    </message>
    <message>
        <source>grayish blue</source>
        <translation>bleu grisâtre</translation>
    </message>
    <message>
        <source>bluish white</source>
        <translation>blanc bleuté</translation>
    </message>
    <message>
        <source>bluish gray</source>
        <translation>gris bleuté</translation>
    </message>
    <message>
        <source>bluish black</source>
        <translation>noir bleuté</translation>
    </message>
    <message>
        <source>light purple</source>
        <translation>violet clair</translation>
    </message>
    <message>
        <source>dark purple</source>
        <translation>violet foncé</translation>
    </message>
    <message>
        <source>pale purple</source>
        <translation>violet pâle</translation>
    </message>
    <message>
        <source>purplish gray</source>
        <translation>gris violacé</translation>
    </message>
    <message>
        <source>purplish black</source>
        <translation>noir violacé</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>rouge clair</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>orange foncé</translation>
    </message>
    <message>
        <source>reddish orange</source>
        <translation>orange rougeâtre</translation>
    </message>
    <message>
        <source>yellowish orange</source>
        <translation>orange jaunâtre</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>mustard yellow</source>
        <translation>jaune moutarde</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>vert vif</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>vert citron</translation>
    </message>
    <message>
        <source>yellowish green</source>
        <translation>vert jaunâtre</translation>
    </message>
    <message>
        <source>bluish green</source>
        <translation>vert bleuté</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>bleu canard foncé</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavande</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>bright pink</source>
        <translation>rose vif</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>reddish brown</source>
        <translation>brun rougeâtre</translation>
    </message>
    <message>
        <source>orangish brown</source>
        <translation>brun orangé</translation>
    </message>
    <message>
        <source>yellowish brown</source>
        <translation>brun jaunâtre</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>vert olive</translation>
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
        <translation>Le presse-papiers ne contient aucune couleur.</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer in time.</source>
        <translation>Le programme qui détient le presse-papiers n&apos;a pas répondu à temps.</translation>
    </message>
</context>
<context>
    <name>ColorPreview</name>
    <message>
        <source>New color</source>
        <extracomment>The preview of the color being defined</extracomment>
        <translation>Nouvelle couleur</translation>
    </message>
</context>
<context>
    <name>ColorWell</name>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>A well&apos;s color name, then its row and column in its grid, from 1</extracomment>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Color code</source>
        <translation>Code couleur</translation>
    </message>
    <message>
        <source>Code of the chosen color as 0xRRGGBBFF, to select and copy</source>
        <translation>Code de la couleur choisie sous la forme 0xRRGGBBFF, à sélectionner et copier</translation>
    </message>
    <message>
        <source>Made by the Tovrin team</source>
        <translation>Réalisé par l&apos;équipe Tovrin</translation>
    </message>
    <message>
        <source>%1. Code of the chosen color as 0xRRGGBBFF, to select and copy</source>
        <translation>%1. Code de la couleur choisie sous la forme 0xRRGGBBFF, à sélectionner et copier</translation>
    </message>
</context>
<context>
    <name>HueSaturationField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Teinte et saturation</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2. Arrow keys move the marker; the Hue and Saturation boxes set the same.</source>
        <translation>Teinte %1, saturation %2. Les flèches déplacent le repère&#xa0;; les champs Teinte et Saturation règlent la même chose.</translation>
    </message>
</context>
<context>
    <name>LiveScreenColorPicker</name>
    <message>
        <source>Another program holds the pointer; try again once it lets go.</source>
        <translation>Un autre programme retient le pointeur&#xa0;; réessayez quand il l&apos;aura libéré.</translation>
    </message>
    <message>
        <source>Click or press Enter to take the color · arrows move one pixel, with Shift ten · Esc goes back</source>
        <translation>Cliquez ou appuyez sur Entrée pour prendre la couleur · les flèches déplacent d&apos;un pixel, avec Maj de dix · Échap revient en arrière</translation>
    </message>
    <message>
        <source>The screen cannot be read here.</source>
        <translation>L&apos;écran ne peut pas être lu ici.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard; try again once it lets go.</source>
        <translation>Un autre programme retient le clavier&#xa0;; réessayez quand il l&apos;aura libéré.</translation>
    </message>
    <message>
        <source>Another program holds the pointer and the keyboard; try again once it lets go.</source>
        <translation>Un autre programme retient le pointeur et le clavier&#xa0;; réessayez quand il les aura libérés.</translation>
    </message>
</context>
<context>
    <name>PortalColorPicker</name>
    <message>
        <source>Screen color picking is not available.</source>
        <translation>Prendre une couleur à l&apos;écran n&apos;est pas possible ici.</translation>
    </message>
    <message>
        <source>Screen color picking was cancelled.</source>
        <translation>La prise de couleur à l&apos;écran a été annulée.</translation>
    </message>
    <message>
        <source>Screen color picking failed.</source>
        <translation>La prise de couleur à l&apos;écran a échoué.</translation>
    </message>
    <message>
        <source>Screen color picking is not available: the desktop portal did not answer.</source>
        <translation>Prendre une couleur à l&apos;écran n&apos;est pas possible&#xa0;: le portail du bureau n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>Screen color picking is not available: there is no session bus.</source>
        <translation>Prendre une couleur à l&apos;écran n&apos;est pas possible&#xa0;: il n&apos;y a pas de bus de session.</translation>
    </message>
</context>
<context>
    <name>Swatch</name>
    <message>
        <source>Selected color</source>
        <translation>Couleur choisie</translation>
    </message>
    <message>
        <source>No color chosen yet</source>
        <translation>Aucune couleur choisie</translation>
    </message>
    <message>
        <source>%1. Ctrl+C copies it</source>
        <translation>%1. Ctrl+C la copie</translation>
    </message>
    <message>
        <source>Choose color</source>
        <extracomment>The &quot;...&quot; button&apos;s name for screen readers</extracomment>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Opens the color dialog</source>
        <translation>Ouvre la boîte de dialogue des couleurs</translation>
    </message>
    <message>
        <source>Opens the color dialog. Chosen color: %1</source>
        <translation>Ouvre la boîte de dialogue des couleurs. Couleur choisie&#xa0;: %1</translation>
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
        <translation>L&apos;écran ne peut pas être lu ici.</translation>
    </message>
    <message>
        <source>The pointer cannot be found on the screen.</source>
        <translation>Le pointeur est introuvable à l&apos;écran.</translation>
    </message>
    <message>
        <source>This screen&apos;s color format cannot be read.</source>
        <translation>Le format de couleur de cet écran ne peut pas être lu.</translation>
    </message>
</context>
</TS>
