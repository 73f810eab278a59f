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
    <name>ColorPreview</name>
    <message>
        <source>New color</source>
        <extracomment>The preview of the color being defined</extracomment>
        <translation>Nova cor</translation>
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
