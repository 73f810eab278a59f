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
    <name>ColorPreview</name>
    <message>
        <source>New color</source>
        <extracomment>The preview of the color being defined</extracomment>
        <translation>Nouvelle couleur</translation>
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
