<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>ColorDialog</name>
    <message>
        <source>Color</source>
        <extracomment>The color dialog&apos;s title</extracomment>
        <translation>Cor</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Cores &amp;básicas:</translation>
    </message>
    <message>
        <source>Basic color %1</source>
        <translation>Cor básica %1</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Cores &amp;personalizadas:</translation>
    </message>
    <message>
        <source>Custom color %1</source>
        <translation>Cor personalizada %1</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Definir cores personalizadas &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Adicionar às cores personalizadas</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Capturar cor da tela</translation>
    </message>
    <message>
        <source>Takes the color of a point on the screen: move the pointer there and click; Escape goes back</source>
        <translation>Captura a cor de um ponto da tela: mova o ponteiro até lá e clique; Esc volta atrás</translation>
    </message>
</context>
<context>
    <name>ColorDropTarget</name>
    <message>
        <source>What was dropped is no color.</source>
        <translation>O que foi solto não é uma cor.</translation>
    </message>
    <message>
        <source>The program the drag came from did not answer in time.</source>
        <translation>O programa de onde veio o arraste não respondeu a tempo.</translation>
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
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Controle deslizante de valor</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Mati&amp;z:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Vermelho:</translation>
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
        <translation>Az&amp;ul:</translation>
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
        <translation>Código de cor como #RRGGBB, RRGGBB ou 0xRRGGBBFF</translation>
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
        <translation>Co&amp;lar</translation>
    </message>
</context>
<context>
    <name>ColorName</name>
    <message>
        <source>light pink</source>
        <translation>rosa-claro</translation>
    </message>
    <message>
        <source>dark pink</source>
        <translation>rosa-escuro</translation>
    </message>
    <message>
        <source>pale pink</source>
        <translation>rosa-pálido</translation>
    </message>
    <message>
        <source>pinkish white</source>
        <translation>branco-rosado</translation>
    </message>
    <message>
        <source>pinkish gray</source>
        <translation>cinza-rosado</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>vermelho-escuro</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>laranja-claro</translation>
    </message>
    <message>
        <source>light brown</source>
        <translation>marrom-claro</translation>
    </message>
    <message>
        <source>dark brown</source>
        <translation>marrom-escuro</translation>
    </message>
    <message>
        <source>brownish gray</source>
        <translation>cinza-amarronzado</translation>
    </message>
    <message>
        <source>brownish black</source>
        <translation>preto-amarronzado</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>amarelo-claro</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>amarelo-pálido</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde-claro</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde-escuro</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>verde-pálido</translation>
    </message>
    <message>
        <source>grayish green</source>
        <translation>verde-acinzentado</translation>
    </message>
    <message>
        <source>greenish white</source>
        <translation>branco-esverdeado</translation>
    </message>
    <message>
        <source>greenish gray</source>
        <translation>cinza-esverdeado</translation>
    </message>
    <message>
        <source>greenish black</source>
        <translation>preto-esverdeado</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul-claro</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul-escuro</translation>
    </message>
    <message>
        <source>pale blue</source>
        <translation>azul-pálido</translation>
    </message>
    <message>
        <source>grayish blue</source>
        <translation>azul-acinzentado</translation>
    </message>
    <message>
        <source>bluish white</source>
        <translation>branco-azulado</translation>
    </message>
    <message>
        <source>bluish gray</source>
        <translation>cinza-azulado</translation>
    </message>
    <message>
        <source>bluish black</source>
        <translation>preto-azulado</translation>
    </message>
    <message>
        <source>light purple</source>
        <translation>roxo-claro</translation>
    </message>
    <message>
        <source>dark purple</source>
        <translation>roxo-escuro</translation>
    </message>
    <message>
        <source>pale purple</source>
        <translation>roxo-pálido</translation>
    </message>
    <message>
        <source>purplish gray</source>
        <translation>cinza-arroxeado</translation>
    </message>
    <message>
        <source>purplish black</source>
        <translation>preto-arroxeado</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>cinza-claro</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>cinza-escuro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>vermelho-claro</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>laranja-escuro</translation>
    </message>
    <message>
        <source>reddish orange</source>
        <translation>laranja-avermelhado</translation>
    </message>
    <message>
        <source>yellowish orange</source>
        <translation>laranja-amarelado</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>mustard yellow</source>
        <translation>amarelo-mostarda</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde-vivo</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>verde-limão</translation>
    </message>
    <message>
        <source>yellowish green</source>
        <translation>verde-amarelado</translation>
    </message>
    <message>
        <source>bluish green</source>
        <translation>verde-azulado</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>azul-petróleo</translation>
    </message>
    <message>
        <source>dark teal</source>
        <translation>azul-petróleo escuro</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>azul-marinho</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>roxo</translation>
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
        <translation>rosa-choque</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrom</translation>
    </message>
    <message>
        <source>reddish brown</source>
        <translation>marrom-avermelhado</translation>
    </message>
    <message>
        <source>orangish brown</source>
        <translation>marrom-alaranjado</translation>
    </message>
    <message>
        <source>yellowish brown</source>
        <translation>marrom-amarelado</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordô</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>bege</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>verde-oliva</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>cinza</translation>
    </message>
</context>
<context>
    <name>ColorPaste</name>
    <message>
        <source>The clipboard holds no color.</source>
        <translation>A área de transferência não contém nenhuma cor.</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer in time.</source>
        <translation>O programa que detém a área de transferência não respondeu a tempo.</translation>
    </message>
</context>
<context>
    <name>ColorPreview</name>
    <message>
        <source>New color</source>
        <extracomment>The preview of the color being defined</extracomment>
        <translation>Nova cor</translation>
    </message>
</context>
<context>
    <name>ColorWell</name>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>A well&apos;s color name, then its row and column in its grid, from 1</extracomment>
        <translation>%1, linha %2, coluna %3</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Color code</source>
        <translation>Código da cor</translation>
    </message>
    <message>
        <source>Code of the chosen color as 0xRRGGBBFF, to select and copy</source>
        <translation>Código da cor escolhida como 0xRRGGBBFF, para selecionar e copiar</translation>
    </message>
    <message>
        <source>Made by the Tovrin team</source>
        <translation>Feito pela equipe Tovrin</translation>
    </message>
    <message>
        <source>%1. Code of the chosen color as 0xRRGGBBFF, to select and copy</source>
        <translation>%1. Código da cor escolhida como 0xRRGGBBFF, para selecionar e copiar</translation>
    </message>
</context>
<context>
    <name>HueSaturationField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Matiz e saturação</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2. Arrow keys move the marker; the Hue and Saturation boxes set the same.</source>
        <translation>Matiz %1, saturação %2. As setas movem o marcador; os campos Matiz e Saturação ajustam o mesmo.</translation>
    </message>
</context>
<context>
    <name>LiveScreenColorPicker</name>
    <message>
        <source>Another program holds the pointer; try again once it lets go.</source>
        <translation>Outro programa está segurando o ponteiro; tente de novo quando ele o soltar.</translation>
    </message>
    <message>
        <source>Click or press Enter to take the color · arrows move one pixel, with Shift ten · Esc goes back</source>
        <translation>Clique ou tecle Enter para capturar a cor · as setas movem um pixel, com Shift dez · Esc volta atrás</translation>
    </message>
    <message>
        <source>The screen cannot be read here.</source>
        <translation>A tela não pode ser lida aqui.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard; try again once it lets go.</source>
        <translation>Outro programa está segurando o teclado; tente de novo quando ele o soltar.</translation>
    </message>
    <message>
        <source>Another program holds the pointer and the keyboard; try again once it lets go.</source>
        <translation>Outro programa está segurando o ponteiro e o teclado; tente de novo quando ele os soltar.</translation>
    </message>
</context>
<context>
    <name>PortalColorPicker</name>
    <message>
        <source>Screen color picking is not available.</source>
        <translation>Não é possível capturar cores da tela aqui.</translation>
    </message>
    <message>
        <source>Screen color picking was cancelled.</source>
        <translation>A captura de cor da tela foi cancelada.</translation>
    </message>
    <message>
        <source>Screen color picking failed.</source>
        <translation>A captura de cor da tela falhou.</translation>
    </message>
    <message>
        <source>Screen color picking is not available: the desktop portal did not answer.</source>
        <translation>Não é possível capturar cores da tela: o portal da área de trabalho não respondeu.</translation>
    </message>
    <message>
        <source>Screen color picking is not available: there is no session bus.</source>
        <translation>Não é possível capturar cores da tela: não há barramento de sessão.</translation>
    </message>
</context>
<context>
    <name>Swatch</name>
    <message>
        <source>Selected color</source>
        <translation>Cor escolhida</translation>
    </message>
    <message>
        <source>No color chosen yet</source>
        <translation>Nenhuma cor escolhida ainda</translation>
    </message>
    <message>
        <source>%1. Ctrl+C copies it</source>
        <translation>%1. Ctrl+C a copia</translation>
    </message>
    <message>
        <source>Choose color</source>
        <extracomment>The &quot;...&quot; button&apos;s name for screen readers</extracomment>
        <translation>Escolher cor</translation>
    </message>
    <message>
        <source>Opens the color dialog</source>
        <translation>Abre o diálogo de cores</translation>
    </message>
    <message>
        <source>Opens the color dialog. Chosen color: %1</source>
        <translation>Abre o diálogo de cores. Cor escolhida: %1</translation>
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
        <translation>A tela não pode ser lida aqui.</translation>
    </message>
    <message>
        <source>The pointer cannot be found on the screen.</source>
        <translation>O ponteiro não foi encontrado na tela.</translation>
    </message>
    <message>
        <source>This screen&apos;s color format cannot be read.</source>
        <translation>O formato de cor desta tela não pode ser lido.</translation>
    </message>
</context>
</TS>
