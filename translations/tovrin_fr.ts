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
    <name>ColorName</name>
    <message>
        <source>vivid pink</source>
        <translation>rose vif</translation>
    </message>
    <message>
        <source>strong pink</source>
        <translation>rose soutenu</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>rose profond</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rose clair</translation>
    </message>
    <message>
        <source>moderate pink</source>
        <translation>rose moyen</translation>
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
        <source>grayish pink</source>
        <translation>rose grisâtre</translation>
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
        <source>vivid red</source>
        <translation>rouge vif</translation>
    </message>
    <message>
        <source>strong red</source>
        <translation>rouge soutenu</translation>
    </message>
    <message>
        <source>deep red</source>
        <translation>rouge profond</translation>
    </message>
    <message>
        <source>very deep red</source>
        <translation>rouge très profond</translation>
    </message>
    <message>
        <source>moderate red</source>
        <translation>rouge moyen</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>very dark red</source>
        <translation>rouge très foncé</translation>
    </message>
    <message>
        <source>light grayish red</source>
        <translation>rouge grisâtre clair</translation>
    </message>
    <message>
        <source>grayish red</source>
        <translation>rouge grisâtre</translation>
    </message>
    <message>
        <source>dark grayish red</source>
        <translation>rouge grisâtre foncé</translation>
    </message>
    <message>
        <source>blackish red</source>
        <translation>rouge noirâtre</translation>
    </message>
    <message>
        <source>reddish gray</source>
        <translation>gris rougeâtre</translation>
    </message>
    <message>
        <source>dark reddish gray</source>
        <translation>gris rougeâtre foncé</translation>
    </message>
    <message>
        <source>reddish black</source>
        <translation>noir rougeâtre</translation>
    </message>
    <message>
        <source>vivid yellowish pink</source>
        <translation>rose jaunâtre vif</translation>
    </message>
    <message>
        <source>strong yellowish pink</source>
        <translation>rose jaunâtre soutenu</translation>
    </message>
    <message>
        <source>deep yellowish pink</source>
        <translation>rose jaunâtre profond</translation>
    </message>
    <message>
        <source>light yellowish pink</source>
        <translation>rose jaunâtre clair</translation>
    </message>
    <message>
        <source>moderate yellowish pink</source>
        <translation>rose jaunâtre moyen</translation>
    </message>
    <message>
        <source>dark yellowish pink</source>
        <translation>rose jaunâtre foncé</translation>
    </message>
    <message>
        <source>pale yellowish pink</source>
        <translation>rose jaunâtre pâle</translation>
    </message>
    <message>
        <source>grayish yellowish pink</source>
        <translation>rose jaunâtre grisâtre</translation>
    </message>
    <message>
        <source>brownish pink</source>
        <translation>rose brunâtre</translation>
    </message>
    <message>
        <source>vivid reddish orange</source>
        <translation>orange rougeâtre vif</translation>
    </message>
    <message>
        <source>strong reddish orange</source>
        <translation>orange rougeâtre soutenu</translation>
    </message>
    <message>
        <source>deep reddish orange</source>
        <translation>orange rougeâtre profond</translation>
    </message>
    <message>
        <source>moderate reddish orange</source>
        <translation>orange rougeâtre moyen</translation>
    </message>
    <message>
        <source>dark reddish orange</source>
        <translation>orange rougeâtre foncé</translation>
    </message>
    <message>
        <source>grayish reddish orange</source>
        <translation>orange rougeâtre grisâtre</translation>
    </message>
    <message>
        <source>strong reddish brown</source>
        <translation>brun rougeâtre soutenu</translation>
    </message>
    <message>
        <source>deep reddish brown</source>
        <translation>brun rougeâtre profond</translation>
    </message>
    <message>
        <source>light reddish brown</source>
        <translation>brun rougeâtre clair</translation>
    </message>
    <message>
        <source>moderate reddish brown</source>
        <translation>brun rougeâtre moyen</translation>
    </message>
    <message>
        <source>dark reddish brown</source>
        <translation>brun rougeâtre foncé</translation>
    </message>
    <message>
        <source>light grayish reddish brown</source>
        <translation>brun rougeâtre grisâtre clair</translation>
    </message>
    <message>
        <source>grayish reddish brown</source>
        <translation>brun rougeâtre grisâtre</translation>
    </message>
    <message>
        <source>dark grayish reddish brown</source>
        <translation>brun rougeâtre grisâtre foncé</translation>
    </message>
    <message>
        <source>vivid orange</source>
        <translation>orange vif</translation>
    </message>
    <message>
        <source>brilliant orange</source>
        <translation>orange éclatant</translation>
    </message>
    <message>
        <source>strong orange</source>
        <translation>orange soutenu</translation>
    </message>
    <message>
        <source>deep orange</source>
        <translation>orange profond</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>orange clair</translation>
    </message>
    <message>
        <source>moderate orange</source>
        <translation>orange moyen</translation>
    </message>
    <message>
        <source>brownish orange</source>
        <translation>orange brunâtre</translation>
    </message>
    <message>
        <source>strong brown</source>
        <translation>brun soutenu</translation>
    </message>
    <message>
        <source>deep brown</source>
        <translation>brun profond</translation>
    </message>
    <message>
        <source>light brown</source>
        <translation>brun clair</translation>
    </message>
    <message>
        <source>moderate brown</source>
        <translation>brun moyen</translation>
    </message>
    <message>
        <source>dark brown</source>
        <translation>brun foncé</translation>
    </message>
    <message>
        <source>light grayish brown</source>
        <translation>brun grisâtre clair</translation>
    </message>
    <message>
        <source>grayish brown</source>
        <translation>brun grisâtre</translation>
    </message>
    <message>
        <source>dark grayish brown</source>
        <translation>brun grisâtre foncé</translation>
    </message>
    <message>
        <source>light brownish gray</source>
        <translation>gris brunâtre clair</translation>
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
        <source>vivid orange yellow</source>
        <translation>jaune orangé vif</translation>
    </message>
    <message>
        <source>brilliant orange yellow</source>
        <translation>jaune orangé éclatant</translation>
    </message>
    <message>
        <source>strong orange yellow</source>
        <translation>jaune orangé soutenu</translation>
    </message>
    <message>
        <source>deep orange yellow</source>
        <translation>jaune orangé profond</translation>
    </message>
    <message>
        <source>light orange yellow</source>
        <translation>jaune orangé clair</translation>
    </message>
    <message>
        <source>moderate orange yellow</source>
        <translation>jaune orangé moyen</translation>
    </message>
    <message>
        <source>dark orange yellow</source>
        <translation>jaune orangé foncé</translation>
    </message>
    <message>
        <source>pale orange yellow</source>
        <translation>jaune orangé pâle</translation>
    </message>
    <message>
        <source>strong yellowish brown</source>
        <translation>brun jaunâtre soutenu</translation>
    </message>
    <message>
        <source>deep yellowish brown</source>
        <translation>brun jaunâtre profond</translation>
    </message>
    <message>
        <source>light yellowish brown</source>
        <translation>brun jaunâtre clair</translation>
    </message>
    <message>
        <source>moderate yellowish brown</source>
        <translation>brun jaunâtre moyen</translation>
    </message>
    <message>
        <source>dark yellowish brown</source>
        <translation>brun jaunâtre foncé</translation>
    </message>
    <message>
        <source>light grayish yellowish brown</source>
        <translation>brun jaunâtre grisâtre clair</translation>
    </message>
    <message>
        <source>grayish yellowish brown</source>
        <translation>brun jaunâtre grisâtre</translation>
    </message>
    <message>
        <source>dark grayish yellowish brown</source>
        <translation>brun jaunâtre grisâtre foncé</translation>
    </message>
    <message>
        <source>vivid yellow</source>
        <translation>jaune vif</translation>
    </message>
    <message>
        <source>brilliant yellow</source>
        <translation>jaune éclatant</translation>
    </message>
    <message>
        <source>strong yellow</source>
        <translation>jaune soutenu</translation>
    </message>
    <message>
        <source>deep yellow</source>
        <translation>jaune profond</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>jaune clair</translation>
    </message>
    <message>
        <source>moderate yellow</source>
        <translation>jaune moyen</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>jaune foncé</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>jaune pâle</translation>
    </message>
    <message>
        <source>grayish yellow</source>
        <translation>jaune grisâtre</translation>
    </message>
    <message>
        <source>dark grayish yellow</source>
        <translation>jaune grisâtre foncé</translation>
    </message>
    <message>
        <source>yellowish white</source>
        <translation>blanc jaunâtre</translation>
    </message>
    <message>
        <source>yellowish gray</source>
        <translation>gris jaunâtre</translation>
    </message>
    <message>
        <source>light olive brown</source>
        <translation>brun olive clair</translation>
    </message>
    <message>
        <source>moderate olive brown</source>
        <translation>brun olive moyen</translation>
    </message>
    <message>
        <source>dark olive brown</source>
        <translation>brun olive foncé</translation>
    </message>
    <message>
        <source>vivid greenish yellow</source>
        <translation>jaune verdâtre vif</translation>
    </message>
    <message>
        <source>brilliant greenish yellow</source>
        <translation>jaune verdâtre éclatant</translation>
    </message>
    <message>
        <source>strong greenish yellow</source>
        <translation>jaune verdâtre soutenu</translation>
    </message>
    <message>
        <source>deep greenish yellow</source>
        <translation>jaune verdâtre profond</translation>
    </message>
    <message>
        <source>light greenish yellow</source>
        <translation>jaune verdâtre clair</translation>
    </message>
    <message>
        <source>moderate greenish yellow</source>
        <translation>jaune verdâtre moyen</translation>
    </message>
    <message>
        <source>dark greenish yellow</source>
        <translation>jaune verdâtre foncé</translation>
    </message>
    <message>
        <source>pale greenish yellow</source>
        <translation>jaune verdâtre pâle</translation>
    </message>
    <message>
        <source>grayish greenish yellow</source>
        <translation>jaune verdâtre grisâtre</translation>
    </message>
    <message>
        <source>light olive</source>
        <translation>olive clair</translation>
    </message>
    <message>
        <source>moderate olive</source>
        <translation>olive moyen</translation>
    </message>
    <message>
        <source>dark olive</source>
        <translation>olive foncé</translation>
    </message>
    <message>
        <source>light grayish olive</source>
        <translation>olive grisâtre clair</translation>
    </message>
    <message>
        <source>grayish olive</source>
        <translation>olive grisâtre</translation>
    </message>
    <message>
        <source>dark grayish olive</source>
        <translation>olive grisâtre foncé</translation>
    </message>
    <message>
        <source>light olive gray</source>
        <translation>gris olive clair</translation>
    </message>
    <message>
        <source>olive gray</source>
        <translation>gris olive</translation>
    </message>
    <message>
        <source>olive black</source>
        <translation>noir olive</translation>
    </message>
    <message>
        <source>vivid yellow green</source>
        <translation>vert-jaune vif</translation>
    </message>
    <message>
        <source>brilliant yellow green</source>
        <translation>vert-jaune éclatant</translation>
    </message>
    <message>
        <source>strong yellow green</source>
        <translation>vert-jaune soutenu</translation>
    </message>
    <message>
        <source>deep yellow green</source>
        <translation>vert-jaune profond</translation>
    </message>
    <message>
        <source>light yellow green</source>
        <translation>vert-jaune clair</translation>
    </message>
    <message>
        <source>moderate yellow green</source>
        <translation>vert-jaune moyen</translation>
    </message>
    <message>
        <source>pale yellow green</source>
        <translation>vert-jaune pâle</translation>
    </message>
    <message>
        <source>grayish yellow green</source>
        <translation>vert-jaune grisâtre</translation>
    </message>
    <message>
        <source>strong olive green</source>
        <translation>vert olive soutenu</translation>
    </message>
    <message>
        <source>deep olive green</source>
        <translation>vert olive profond</translation>
    </message>
    <message>
        <source>moderate olive green</source>
        <translation>vert olive moyen</translation>
    </message>
    <message>
        <source>dark olive green</source>
        <translation>vert olive foncé</translation>
    </message>
    <message>
        <source>grayish olive green</source>
        <translation>vert olive grisâtre</translation>
    </message>
    <message>
        <source>dark grayish olive green</source>
        <translation>vert olive grisâtre foncé</translation>
    </message>
    <message>
        <source>vivid yellowish green</source>
        <translation>vert jaunâtre vif</translation>
    </message>
    <message>
        <source>brilliant yellowish green</source>
        <translation>vert jaunâtre éclatant</translation>
    </message>
    <message>
        <source>strong yellowish green</source>
        <translation>vert jaunâtre soutenu</translation>
    </message>
    <message>
        <source>deep yellowish green</source>
        <translation>vert jaunâtre profond</translation>
    </message>
    <message>
        <source>very deep yellowish green</source>
        <translation>vert jaunâtre très profond</translation>
    </message>
    <message>
        <source>very light yellowish green</source>
        <translation>vert jaunâtre très clair</translation>
    </message>
    <message>
        <source>light yellowish green</source>
        <translation>vert jaunâtre clair</translation>
    </message>
    <message>
        <source>moderate yellowish green</source>
        <translation>vert jaunâtre moyen</translation>
    </message>
    <message>
        <source>dark yellowish green</source>
        <translation>vert jaunâtre foncé</translation>
    </message>
    <message>
        <source>very dark yellowish green</source>
        <translation>vert jaunâtre très foncé</translation>
    </message>
    <message>
        <source>vivid green</source>
        <translation>vert vif</translation>
    </message>
    <message>
        <source>brilliant green</source>
        <translation>vert éclatant</translation>
    </message>
    <message>
        <source>strong green</source>
        <translation>vert soutenu</translation>
    </message>
    <message>
        <source>deep green</source>
        <translation>vert profond</translation>
    </message>
    <message>
        <source>very light green</source>
        <translation>vert très clair</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>moderate green</source>
        <translation>vert moyen</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>very dark green</source>
        <translation>vert très foncé</translation>
    </message>
    <message>
        <source>very pale green</source>
        <translation>vert très pâle</translation>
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
        <source>dark grayish green</source>
        <translation>vert grisâtre foncé</translation>
    </message>
    <message>
        <source>blackish green</source>
        <translation>vert noirâtre</translation>
    </message>
    <message>
        <source>greenish white</source>
        <translation>blanc verdâtre</translation>
    </message>
    <message>
        <source>light greenish gray</source>
        <translation>gris verdâtre clair</translation>
    </message>
    <message>
        <source>greenish gray</source>
        <translation>gris verdâtre</translation>
    </message>
    <message>
        <source>dark greenish gray</source>
        <translation>gris verdâtre foncé</translation>
    </message>
    <message>
        <source>greenish black</source>
        <translation>noir verdâtre</translation>
    </message>
    <message>
        <source>vivid bluish green</source>
        <translation>vert bleuté vif</translation>
    </message>
    <message>
        <source>brilliant bluish green</source>
        <translation>vert bleuté éclatant</translation>
    </message>
    <message>
        <source>strong bluish green</source>
        <translation>vert bleuté soutenu</translation>
    </message>
    <message>
        <source>deep bluish green</source>
        <translation>vert bleuté profond</translation>
    </message>
    <message>
        <source>very light bluish green</source>
        <translation>vert bleuté très clair</translation>
    </message>
    <message>
        <source>light bluish green</source>
        <translation>vert bleuté clair</translation>
    </message>
    <message>
        <source>moderate bluish green</source>
        <translation>vert bleuté moyen</translation>
    </message>
    <message>
        <source>dark bluish green</source>
        <translation>vert bleuté foncé</translation>
    </message>
    <message>
        <source>very dark bluish green</source>
        <translation>vert bleuté très foncé</translation>
    </message>
    <message>
        <source>vivid greenish blue</source>
        <translation>bleu verdâtre vif</translation>
    </message>
    <message>
        <source>brilliant greenish blue</source>
        <translation>bleu verdâtre éclatant</translation>
    </message>
    <message>
        <source>strong greenish blue</source>
        <translation>bleu verdâtre soutenu</translation>
    </message>
    <message>
        <source>deep greenish blue</source>
        <translation>bleu verdâtre profond</translation>
    </message>
    <message>
        <source>very light greenish blue</source>
        <translation>bleu verdâtre très clair</translation>
    </message>
    <message>
        <source>light greenish blue</source>
        <translation>bleu verdâtre clair</translation>
    </message>
    <message>
        <source>moderate greenish blue</source>
        <translation>bleu verdâtre moyen</translation>
    </message>
    <message>
        <source>dark greenish blue</source>
        <translation>bleu verdâtre foncé</translation>
    </message>
    <message>
        <source>very dark greenish blue</source>
        <translation>bleu verdâtre très foncé</translation>
    </message>
    <message>
        <source>vivid blue</source>
        <translation>bleu vif</translation>
    </message>
    <message>
        <source>brilliant blue</source>
        <translation>bleu éclatant</translation>
    </message>
    <message>
        <source>strong blue</source>
        <translation>bleu soutenu</translation>
    </message>
    <message>
        <source>deep blue</source>
        <translation>bleu profond</translation>
    </message>
    <message>
        <source>very light blue</source>
        <translation>bleu très clair</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>moderate blue</source>
        <translation>bleu moyen</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>very pale blue</source>
        <translation>bleu très pâle</translation>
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
        <source>dark grayish blue</source>
        <translation>bleu grisâtre foncé</translation>
    </message>
    <message>
        <source>blackish blue</source>
        <translation>bleu noirâtre</translation>
    </message>
    <message>
        <source>bluish white</source>
        <translation>blanc bleuté</translation>
    </message>
    <message>
        <source>light bluish gray</source>
        <translation>gris bleuté clair</translation>
    </message>
    <message>
        <source>bluish gray</source>
        <translation>gris bleuté</translation>
    </message>
    <message>
        <source>dark bluish gray</source>
        <translation>gris bleuté foncé</translation>
    </message>
    <message>
        <source>bluish black</source>
        <translation>noir bleuté</translation>
    </message>
    <message>
        <source>vivid purplish blue</source>
        <translation>bleu violacé vif</translation>
    </message>
    <message>
        <source>brilliant purplish blue</source>
        <translation>bleu violacé éclatant</translation>
    </message>
    <message>
        <source>strong purplish blue</source>
        <translation>bleu violacé soutenu</translation>
    </message>
    <message>
        <source>deep purplish blue</source>
        <translation>bleu violacé profond</translation>
    </message>
    <message>
        <source>very light purplish blue</source>
        <translation>bleu violacé très clair</translation>
    </message>
    <message>
        <source>light purplish blue</source>
        <translation>bleu violacé clair</translation>
    </message>
    <message>
        <source>moderate purplish blue</source>
        <translation>bleu violacé moyen</translation>
    </message>
    <message>
        <source>dark purplish blue</source>
        <translation>bleu violacé foncé</translation>
    </message>
    <message>
        <source>very pale purplish blue</source>
        <translation>bleu violacé très pâle</translation>
    </message>
    <message>
        <source>pale purplish blue</source>
        <translation>bleu violacé pâle</translation>
    </message>
    <message>
        <source>grayish purplish blue</source>
        <translation>bleu violacé grisâtre</translation>
    </message>
    <message>
        <source>vivid violet</source>
        <translation>violet bleuté vif</translation>
    </message>
    <message>
        <source>brilliant violet</source>
        <translation>violet bleuté éclatant</translation>
    </message>
    <message>
        <source>strong violet</source>
        <translation>violet bleuté soutenu</translation>
    </message>
    <message>
        <source>deep violet</source>
        <translation>violet bleuté profond</translation>
    </message>
    <message>
        <source>very light violet</source>
        <translation>violet bleuté très clair</translation>
    </message>
    <message>
        <source>light violet</source>
        <translation>violet bleuté clair</translation>
    </message>
    <message>
        <source>moderate violet</source>
        <translation>violet bleuté moyen</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>violet bleuté foncé</translation>
    </message>
    <message>
        <source>very pale violet</source>
        <translation>violet bleuté très pâle</translation>
    </message>
    <message>
        <source>pale violet</source>
        <translation>violet bleuté pâle</translation>
    </message>
    <message>
        <source>grayish violet</source>
        <translation>violet bleuté grisâtre</translation>
    </message>
    <message>
        <source>vivid purple</source>
        <translation>violet vif</translation>
    </message>
    <message>
        <source>brilliant purple</source>
        <translation>violet éclatant</translation>
    </message>
    <message>
        <source>strong purple</source>
        <translation>violet soutenu</translation>
    </message>
    <message>
        <source>deep purple</source>
        <translation>violet profond</translation>
    </message>
    <message>
        <source>very deep purple</source>
        <translation>violet très profond</translation>
    </message>
    <message>
        <source>very light purple</source>
        <translation>violet très clair</translation>
    </message>
    <message>
        <source>light purple</source>
        <translation>violet clair</translation>
    </message>
    <message>
        <source>moderate purple</source>
        <translation>violet moyen</translation>
    </message>
    <message>
        <source>dark purple</source>
        <translation>violet foncé</translation>
    </message>
    <message>
        <source>very dark purple</source>
        <translation>violet très foncé</translation>
    </message>
    <message>
        <source>very pale purple</source>
        <translation>violet très pâle</translation>
    </message>
    <message>
        <source>pale purple</source>
        <translation>violet pâle</translation>
    </message>
    <message>
        <source>grayish purple</source>
        <translation>violet grisâtre</translation>
    </message>
    <message>
        <source>dark grayish purple</source>
        <translation>violet grisâtre foncé</translation>
    </message>
    <message>
        <source>blackish purple</source>
        <translation>violet noirâtre</translation>
    </message>
    <message>
        <source>purplish white</source>
        <translation>blanc violacé</translation>
    </message>
    <message>
        <source>light purplish gray</source>
        <translation>gris violacé clair</translation>
    </message>
    <message>
        <source>purplish gray</source>
        <translation>gris violacé</translation>
    </message>
    <message>
        <source>dark purplish gray</source>
        <translation>gris violacé foncé</translation>
    </message>
    <message>
        <source>purplish black</source>
        <translation>noir violacé</translation>
    </message>
    <message>
        <source>vivid reddish purple</source>
        <translation>violet rougeâtre vif</translation>
    </message>
    <message>
        <source>strong reddish purple</source>
        <translation>violet rougeâtre soutenu</translation>
    </message>
    <message>
        <source>deep reddish purple</source>
        <translation>violet rougeâtre profond</translation>
    </message>
    <message>
        <source>very deep reddish purple</source>
        <translation>violet rougeâtre très profond</translation>
    </message>
    <message>
        <source>light reddish purple</source>
        <translation>violet rougeâtre clair</translation>
    </message>
    <message>
        <source>moderate reddish purple</source>
        <translation>violet rougeâtre moyen</translation>
    </message>
    <message>
        <source>dark reddish purple</source>
        <translation>violet rougeâtre foncé</translation>
    </message>
    <message>
        <source>very dark reddish purple</source>
        <translation>violet rougeâtre très foncé</translation>
    </message>
    <message>
        <source>pale reddish purple</source>
        <translation>violet rougeâtre pâle</translation>
    </message>
    <message>
        <source>grayish reddish purple</source>
        <translation>violet rougeâtre grisâtre</translation>
    </message>
    <message>
        <source>brilliant purplish pink</source>
        <translation>rose violacé éclatant</translation>
    </message>
    <message>
        <source>strong purplish pink</source>
        <translation>rose violacé soutenu</translation>
    </message>
    <message>
        <source>deep purplish pink</source>
        <translation>rose violacé profond</translation>
    </message>
    <message>
        <source>light purplish pink</source>
        <translation>rose violacé clair</translation>
    </message>
    <message>
        <source>moderate purplish pink</source>
        <translation>rose violacé moyen</translation>
    </message>
    <message>
        <source>dark purplish pink</source>
        <translation>rose violacé foncé</translation>
    </message>
    <message>
        <source>pale purplish pink</source>
        <translation>rose violacé pâle</translation>
    </message>
    <message>
        <source>grayish purplish pink</source>
        <translation>rose violacé grisâtre</translation>
    </message>
    <message>
        <source>vivid purplish red</source>
        <translation>rouge violacé vif</translation>
    </message>
    <message>
        <source>strong purplish red</source>
        <translation>rouge violacé soutenu</translation>
    </message>
    <message>
        <source>deep purplish red</source>
        <translation>rouge violacé profond</translation>
    </message>
    <message>
        <source>very deep purplish red</source>
        <translation>rouge violacé très profond</translation>
    </message>
    <message>
        <source>moderate purplish red</source>
        <translation>rouge violacé moyen</translation>
    </message>
    <message>
        <source>dark purplish red</source>
        <translation>rouge violacé foncé</translation>
    </message>
    <message>
        <source>very dark purplish red</source>
        <translation>rouge violacé très foncé</translation>
    </message>
    <message>
        <source>light grayish purplish red</source>
        <translation>rouge violacé grisâtre clair</translation>
    </message>
    <message>
        <source>grayish purplish red</source>
        <translation>rouge violacé grisâtre</translation>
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
        <source>medium gray</source>
        <translation>gris moyen</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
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
        <extracomment>A color&apos;s code and then the name of its color, as in &quot;#0080FF, brilliant blue&quot;</extracomment>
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
