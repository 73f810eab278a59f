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
    <name>ColorName</name>
    <message>
        <source>vivid pink</source>
        <translation>rosa vivo</translation>
    </message>
    <message>
        <source>strong pink</source>
        <translation>rosa forte</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>rosa profundo</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rosa claro</translation>
    </message>
    <message>
        <source>moderate pink</source>
        <translation>rosa médio</translation>
    </message>
    <message>
        <source>dark pink</source>
        <translation>rosa escuro</translation>
    </message>
    <message>
        <source>pale pink</source>
        <translation>rosa pálido</translation>
    </message>
    <message>
        <source>grayish pink</source>
        <translation>rosa acinzentado</translation>
    </message>
    <message>
        <source>pinkish white</source>
        <translation>branco rosado</translation>
    </message>
    <message>
        <source>pinkish gray</source>
        <translation>cinza rosado</translation>
    </message>
    <message>
        <source>vivid red</source>
        <translation>vermelho vivo</translation>
    </message>
    <message>
        <source>strong red</source>
        <translation>vermelho forte</translation>
    </message>
    <message>
        <source>deep red</source>
        <translation>vermelho profundo</translation>
    </message>
    <message>
        <source>very deep red</source>
        <translation>vermelho muito profundo</translation>
    </message>
    <message>
        <source>moderate red</source>
        <translation>vermelho médio</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>vermelho escuro</translation>
    </message>
    <message>
        <source>very dark red</source>
        <translation>vermelho muito escuro</translation>
    </message>
    <message>
        <source>light grayish red</source>
        <translation>vermelho acinzentado claro</translation>
    </message>
    <message>
        <source>grayish red</source>
        <translation>vermelho acinzentado</translation>
    </message>
    <message>
        <source>dark grayish red</source>
        <translation>vermelho acinzentado escuro</translation>
    </message>
    <message>
        <source>blackish red</source>
        <translation>vermelho enegrecido</translation>
    </message>
    <message>
        <source>reddish gray</source>
        <translation>cinza avermelhado</translation>
    </message>
    <message>
        <source>dark reddish gray</source>
        <translation>cinza avermelhado escuro</translation>
    </message>
    <message>
        <source>reddish black</source>
        <translation>preto avermelhado</translation>
    </message>
    <message>
        <source>vivid yellowish pink</source>
        <translation>rosa amarelado vivo</translation>
    </message>
    <message>
        <source>strong yellowish pink</source>
        <translation>rosa amarelado forte</translation>
    </message>
    <message>
        <source>deep yellowish pink</source>
        <translation>rosa amarelado profundo</translation>
    </message>
    <message>
        <source>light yellowish pink</source>
        <translation>rosa amarelado claro</translation>
    </message>
    <message>
        <source>moderate yellowish pink</source>
        <translation>rosa amarelado médio</translation>
    </message>
    <message>
        <source>dark yellowish pink</source>
        <translation>rosa amarelado escuro</translation>
    </message>
    <message>
        <source>pale yellowish pink</source>
        <translation>rosa amarelado pálido</translation>
    </message>
    <message>
        <source>grayish yellowish pink</source>
        <translation>rosa amarelado acinzentado</translation>
    </message>
    <message>
        <source>brownish pink</source>
        <translation>rosa amarronzado</translation>
    </message>
    <message>
        <source>vivid reddish orange</source>
        <translation>laranja avermelhado vivo</translation>
    </message>
    <message>
        <source>strong reddish orange</source>
        <translation>laranja avermelhado forte</translation>
    </message>
    <message>
        <source>deep reddish orange</source>
        <translation>laranja avermelhado profundo</translation>
    </message>
    <message>
        <source>moderate reddish orange</source>
        <translation>laranja avermelhado médio</translation>
    </message>
    <message>
        <source>dark reddish orange</source>
        <translation>laranja avermelhado escuro</translation>
    </message>
    <message>
        <source>grayish reddish orange</source>
        <translation>laranja avermelhado acinzentado</translation>
    </message>
    <message>
        <source>strong reddish brown</source>
        <translation>marrom avermelhado forte</translation>
    </message>
    <message>
        <source>deep reddish brown</source>
        <translation>marrom avermelhado profundo</translation>
    </message>
    <message>
        <source>light reddish brown</source>
        <translation>marrom avermelhado claro</translation>
    </message>
    <message>
        <source>moderate reddish brown</source>
        <translation>marrom avermelhado médio</translation>
    </message>
    <message>
        <source>dark reddish brown</source>
        <translation>marrom avermelhado escuro</translation>
    </message>
    <message>
        <source>light grayish reddish brown</source>
        <translation>marrom avermelhado acinzentado claro</translation>
    </message>
    <message>
        <source>grayish reddish brown</source>
        <translation>marrom avermelhado acinzentado</translation>
    </message>
    <message>
        <source>dark grayish reddish brown</source>
        <translation>marrom avermelhado acinzentado escuro</translation>
    </message>
    <message>
        <source>vivid orange</source>
        <translation>laranja vivo</translation>
    </message>
    <message>
        <source>brilliant orange</source>
        <translation>laranja brilhante</translation>
    </message>
    <message>
        <source>strong orange</source>
        <translation>laranja forte</translation>
    </message>
    <message>
        <source>deep orange</source>
        <translation>laranja profundo</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>laranja claro</translation>
    </message>
    <message>
        <source>moderate orange</source>
        <translation>laranja médio</translation>
    </message>
    <message>
        <source>brownish orange</source>
        <translation>laranja amarronzado</translation>
    </message>
    <message>
        <source>strong brown</source>
        <translation>marrom forte</translation>
    </message>
    <message>
        <source>deep brown</source>
        <translation>marrom profundo</translation>
    </message>
    <message>
        <source>light brown</source>
        <translation>marrom claro</translation>
    </message>
    <message>
        <source>moderate brown</source>
        <translation>marrom médio</translation>
    </message>
    <message>
        <source>dark brown</source>
        <translation>marrom escuro</translation>
    </message>
    <message>
        <source>light grayish brown</source>
        <translation>marrom acinzentado claro</translation>
    </message>
    <message>
        <source>grayish brown</source>
        <translation>marrom acinzentado</translation>
    </message>
    <message>
        <source>dark grayish brown</source>
        <translation>marrom acinzentado escuro</translation>
    </message>
    <message>
        <source>light brownish gray</source>
        <translation>cinza amarronzado claro</translation>
    </message>
    <message>
        <source>brownish gray</source>
        <translation>cinza amarronzado</translation>
    </message>
    <message>
        <source>brownish black</source>
        <translation>preto amarronzado</translation>
    </message>
    <message>
        <source>vivid orange yellow</source>
        <translation>amarelo alaranjado vivo</translation>
    </message>
    <message>
        <source>brilliant orange yellow</source>
        <translation>amarelo alaranjado brilhante</translation>
    </message>
    <message>
        <source>strong orange yellow</source>
        <translation>amarelo alaranjado forte</translation>
    </message>
    <message>
        <source>deep orange yellow</source>
        <translation>amarelo alaranjado profundo</translation>
    </message>
    <message>
        <source>light orange yellow</source>
        <translation>amarelo alaranjado claro</translation>
    </message>
    <message>
        <source>moderate orange yellow</source>
        <translation>amarelo alaranjado médio</translation>
    </message>
    <message>
        <source>dark orange yellow</source>
        <translation>amarelo alaranjado escuro</translation>
    </message>
    <message>
        <source>pale orange yellow</source>
        <translation>amarelo alaranjado pálido</translation>
    </message>
    <message>
        <source>strong yellowish brown</source>
        <translation>marrom amarelado forte</translation>
    </message>
    <message>
        <source>deep yellowish brown</source>
        <translation>marrom amarelado profundo</translation>
    </message>
    <message>
        <source>light yellowish brown</source>
        <translation>marrom amarelado claro</translation>
    </message>
    <message>
        <source>moderate yellowish brown</source>
        <translation>marrom amarelado médio</translation>
    </message>
    <message>
        <source>dark yellowish brown</source>
        <translation>marrom amarelado escuro</translation>
    </message>
    <message>
        <source>light grayish yellowish brown</source>
        <translation>marrom amarelado acinzentado claro</translation>
    </message>
    <message>
        <source>grayish yellowish brown</source>
        <translation>marrom amarelado acinzentado</translation>
    </message>
    <message>
        <source>dark grayish yellowish brown</source>
        <translation>marrom amarelado acinzentado escuro</translation>
    </message>
    <message>
        <source>vivid yellow</source>
        <translation>amarelo vivo</translation>
    </message>
    <message>
        <source>brilliant yellow</source>
        <translation>amarelo brilhante</translation>
    </message>
    <message>
        <source>strong yellow</source>
        <translation>amarelo forte</translation>
    </message>
    <message>
        <source>deep yellow</source>
        <translation>amarelo profundo</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>amarelo claro</translation>
    </message>
    <message>
        <source>moderate yellow</source>
        <translation>amarelo médio</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>amarelo escuro</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>amarelo pálido</translation>
    </message>
    <message>
        <source>grayish yellow</source>
        <translation>amarelo acinzentado</translation>
    </message>
    <message>
        <source>dark grayish yellow</source>
        <translation>amarelo acinzentado escuro</translation>
    </message>
    <message>
        <source>yellowish white</source>
        <translation>branco amarelado</translation>
    </message>
    <message>
        <source>yellowish gray</source>
        <translation>cinza amarelado</translation>
    </message>
    <message>
        <source>light olive brown</source>
        <translation>marrom-oliva claro</translation>
    </message>
    <message>
        <source>moderate olive brown</source>
        <translation>marrom-oliva médio</translation>
    </message>
    <message>
        <source>dark olive brown</source>
        <translation>marrom-oliva escuro</translation>
    </message>
    <message>
        <source>vivid greenish yellow</source>
        <translation>amarelo esverdeado vivo</translation>
    </message>
    <message>
        <source>brilliant greenish yellow</source>
        <translation>amarelo esverdeado brilhante</translation>
    </message>
    <message>
        <source>strong greenish yellow</source>
        <translation>amarelo esverdeado forte</translation>
    </message>
    <message>
        <source>deep greenish yellow</source>
        <translation>amarelo esverdeado profundo</translation>
    </message>
    <message>
        <source>light greenish yellow</source>
        <translation>amarelo esverdeado claro</translation>
    </message>
    <message>
        <source>moderate greenish yellow</source>
        <translation>amarelo esverdeado médio</translation>
    </message>
    <message>
        <source>dark greenish yellow</source>
        <translation>amarelo esverdeado escuro</translation>
    </message>
    <message>
        <source>pale greenish yellow</source>
        <translation>amarelo esverdeado pálido</translation>
    </message>
    <message>
        <source>grayish greenish yellow</source>
        <translation>amarelo esverdeado acinzentado</translation>
    </message>
    <message>
        <source>light olive</source>
        <translation>oliva claro</translation>
    </message>
    <message>
        <source>moderate olive</source>
        <translation>oliva médio</translation>
    </message>
    <message>
        <source>dark olive</source>
        <translation>oliva escuro</translation>
    </message>
    <message>
        <source>light grayish olive</source>
        <translation>oliva acinzentado claro</translation>
    </message>
    <message>
        <source>grayish olive</source>
        <translation>oliva acinzentado</translation>
    </message>
    <message>
        <source>dark grayish olive</source>
        <translation>oliva acinzentado escuro</translation>
    </message>
    <message>
        <source>light olive gray</source>
        <translation>cinza-oliva claro</translation>
    </message>
    <message>
        <source>olive gray</source>
        <translation>cinza-oliva</translation>
    </message>
    <message>
        <source>olive black</source>
        <translation>preto-oliva</translation>
    </message>
    <message>
        <source>vivid yellow green</source>
        <translation>verde-amarelo vivo</translation>
    </message>
    <message>
        <source>brilliant yellow green</source>
        <translation>verde-amarelo brilhante</translation>
    </message>
    <message>
        <source>strong yellow green</source>
        <translation>verde-amarelo forte</translation>
    </message>
    <message>
        <source>deep yellow green</source>
        <translation>verde-amarelo profundo</translation>
    </message>
    <message>
        <source>light yellow green</source>
        <translation>verde-amarelo claro</translation>
    </message>
    <message>
        <source>moderate yellow green</source>
        <translation>verde-amarelo médio</translation>
    </message>
    <message>
        <source>pale yellow green</source>
        <translation>verde-amarelo pálido</translation>
    </message>
    <message>
        <source>grayish yellow green</source>
        <translation>verde-amarelo acinzentado</translation>
    </message>
    <message>
        <source>strong olive green</source>
        <translation>verde-oliva forte</translation>
    </message>
    <message>
        <source>deep olive green</source>
        <translation>verde-oliva profundo</translation>
    </message>
    <message>
        <source>moderate olive green</source>
        <translation>verde-oliva médio</translation>
    </message>
    <message>
        <source>dark olive green</source>
        <translation>verde-oliva escuro</translation>
    </message>
    <message>
        <source>grayish olive green</source>
        <translation>verde-oliva acinzentado</translation>
    </message>
    <message>
        <source>dark grayish olive green</source>
        <translation>verde-oliva acinzentado escuro</translation>
    </message>
    <message>
        <source>vivid yellowish green</source>
        <translation>verde amarelado vivo</translation>
    </message>
    <message>
        <source>brilliant yellowish green</source>
        <translation>verde amarelado brilhante</translation>
    </message>
    <message>
        <source>strong yellowish green</source>
        <translation>verde amarelado forte</translation>
    </message>
    <message>
        <source>deep yellowish green</source>
        <translation>verde amarelado profundo</translation>
    </message>
    <message>
        <source>very deep yellowish green</source>
        <translation>verde amarelado muito profundo</translation>
    </message>
    <message>
        <source>very light yellowish green</source>
        <translation>verde amarelado muito claro</translation>
    </message>
    <message>
        <source>light yellowish green</source>
        <translation>verde amarelado claro</translation>
    </message>
    <message>
        <source>moderate yellowish green</source>
        <translation>verde amarelado médio</translation>
    </message>
    <message>
        <source>dark yellowish green</source>
        <translation>verde amarelado escuro</translation>
    </message>
    <message>
        <source>very dark yellowish green</source>
        <translation>verde amarelado muito escuro</translation>
    </message>
    <message>
        <source>vivid green</source>
        <translation>verde vivo</translation>
    </message>
    <message>
        <source>brilliant green</source>
        <translation>verde brilhante</translation>
    </message>
    <message>
        <source>strong green</source>
        <translation>verde forte</translation>
    </message>
    <message>
        <source>deep green</source>
        <translation>verde profundo</translation>
    </message>
    <message>
        <source>very light green</source>
        <translation>verde muito claro</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>moderate green</source>
        <translation>verde médio</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde escuro</translation>
    </message>
    <message>
        <source>very dark green</source>
        <translation>verde muito escuro</translation>
    </message>
    <message>
        <source>very pale green</source>
        <translation>verde muito pálido</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>verde pálido</translation>
    </message>
    <message>
        <source>grayish green</source>
        <translation>verde acinzentado</translation>
    </message>
    <message>
        <source>dark grayish green</source>
        <translation>verde acinzentado escuro</translation>
    </message>
    <message>
        <source>blackish green</source>
        <translation>verde enegrecido</translation>
    </message>
    <message>
        <source>greenish white</source>
        <translation>branco esverdeado</translation>
    </message>
    <message>
        <source>light greenish gray</source>
        <translation>cinza esverdeado claro</translation>
    </message>
    <message>
        <source>greenish gray</source>
        <translation>cinza esverdeado</translation>
    </message>
    <message>
        <source>dark greenish gray</source>
        <translation>cinza esverdeado escuro</translation>
    </message>
    <message>
        <source>greenish black</source>
        <translation>preto esverdeado</translation>
    </message>
    <message>
        <source>vivid bluish green</source>
        <translation>verde azulado vivo</translation>
    </message>
    <message>
        <source>brilliant bluish green</source>
        <translation>verde azulado brilhante</translation>
    </message>
    <message>
        <source>strong bluish green</source>
        <translation>verde azulado forte</translation>
    </message>
    <message>
        <source>deep bluish green</source>
        <translation>verde azulado profundo</translation>
    </message>
    <message>
        <source>very light bluish green</source>
        <translation>verde azulado muito claro</translation>
    </message>
    <message>
        <source>light bluish green</source>
        <translation>verde azulado claro</translation>
    </message>
    <message>
        <source>moderate bluish green</source>
        <translation>verde azulado médio</translation>
    </message>
    <message>
        <source>dark bluish green</source>
        <translation>verde azulado escuro</translation>
    </message>
    <message>
        <source>very dark bluish green</source>
        <translation>verde azulado muito escuro</translation>
    </message>
    <message>
        <source>vivid greenish blue</source>
        <translation>azul esverdeado vivo</translation>
    </message>
    <message>
        <source>brilliant greenish blue</source>
        <translation>azul esverdeado brilhante</translation>
    </message>
    <message>
        <source>strong greenish blue</source>
        <translation>azul esverdeado forte</translation>
    </message>
    <message>
        <source>deep greenish blue</source>
        <translation>azul esverdeado profundo</translation>
    </message>
    <message>
        <source>very light greenish blue</source>
        <translation>azul esverdeado muito claro</translation>
    </message>
    <message>
        <source>light greenish blue</source>
        <translation>azul esverdeado claro</translation>
    </message>
    <message>
        <source>moderate greenish blue</source>
        <translation>azul esverdeado médio</translation>
    </message>
    <message>
        <source>dark greenish blue</source>
        <translation>azul esverdeado escuro</translation>
    </message>
    <message>
        <source>very dark greenish blue</source>
        <translation>azul esverdeado muito escuro</translation>
    </message>
    <message>
        <source>vivid blue</source>
        <translation>azul vivo</translation>
    </message>
    <message>
        <source>brilliant blue</source>
        <translation>azul brilhante</translation>
    </message>
    <message>
        <source>strong blue</source>
        <translation>azul forte</translation>
    </message>
    <message>
        <source>deep blue</source>
        <translation>azul profundo</translation>
    </message>
    <message>
        <source>very light blue</source>
        <translation>azul muito claro</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>moderate blue</source>
        <translation>azul médio</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul escuro</translation>
    </message>
    <message>
        <source>very pale blue</source>
        <translation>azul muito pálido</translation>
    </message>
    <message>
        <source>pale blue</source>
        <translation>azul pálido</translation>
    </message>
    <message>
        <source>grayish blue</source>
        <translation>azul acinzentado</translation>
    </message>
    <message>
        <source>dark grayish blue</source>
        <translation>azul acinzentado escuro</translation>
    </message>
    <message>
        <source>blackish blue</source>
        <translation>azul enegrecido</translation>
    </message>
    <message>
        <source>bluish white</source>
        <translation>branco azulado</translation>
    </message>
    <message>
        <source>light bluish gray</source>
        <translation>cinza azulado claro</translation>
    </message>
    <message>
        <source>bluish gray</source>
        <translation>cinza azulado</translation>
    </message>
    <message>
        <source>dark bluish gray</source>
        <translation>cinza azulado escuro</translation>
    </message>
    <message>
        <source>bluish black</source>
        <translation>preto azulado</translation>
    </message>
    <message>
        <source>vivid purplish blue</source>
        <translation>azul arroxeado vivo</translation>
    </message>
    <message>
        <source>brilliant purplish blue</source>
        <translation>azul arroxeado brilhante</translation>
    </message>
    <message>
        <source>strong purplish blue</source>
        <translation>azul arroxeado forte</translation>
    </message>
    <message>
        <source>deep purplish blue</source>
        <translation>azul arroxeado profundo</translation>
    </message>
    <message>
        <source>very light purplish blue</source>
        <translation>azul arroxeado muito claro</translation>
    </message>
    <message>
        <source>light purplish blue</source>
        <translation>azul arroxeado claro</translation>
    </message>
    <message>
        <source>moderate purplish blue</source>
        <translation>azul arroxeado médio</translation>
    </message>
    <message>
        <source>dark purplish blue</source>
        <translation>azul arroxeado escuro</translation>
    </message>
    <message>
        <source>very pale purplish blue</source>
        <translation>azul arroxeado muito pálido</translation>
    </message>
    <message>
        <source>pale purplish blue</source>
        <translation>azul arroxeado pálido</translation>
    </message>
    <message>
        <source>grayish purplish blue</source>
        <translation>azul arroxeado acinzentado</translation>
    </message>
    <message>
        <source>vivid violet</source>
        <translation>violeta vivo</translation>
    </message>
    <message>
        <source>brilliant violet</source>
        <translation>violeta brilhante</translation>
    </message>
    <message>
        <source>strong violet</source>
        <translation>violeta forte</translation>
    </message>
    <message>
        <source>deep violet</source>
        <translation>violeta profundo</translation>
    </message>
    <message>
        <source>very light violet</source>
        <translation>violeta muito claro</translation>
    </message>
    <message>
        <source>light violet</source>
        <translation>violeta claro</translation>
    </message>
    <message>
        <source>moderate violet</source>
        <translation>violeta médio</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>violeta escuro</translation>
    </message>
    <message>
        <source>very pale violet</source>
        <translation>violeta muito pálido</translation>
    </message>
    <message>
        <source>pale violet</source>
        <translation>violeta pálido</translation>
    </message>
    <message>
        <source>grayish violet</source>
        <translation>violeta acinzentado</translation>
    </message>
    <message>
        <source>vivid purple</source>
        <translation>roxo vivo</translation>
    </message>
    <message>
        <source>brilliant purple</source>
        <translation>roxo brilhante</translation>
    </message>
    <message>
        <source>strong purple</source>
        <translation>roxo forte</translation>
    </message>
    <message>
        <source>deep purple</source>
        <translation>roxo profundo</translation>
    </message>
    <message>
        <source>very deep purple</source>
        <translation>roxo muito profundo</translation>
    </message>
    <message>
        <source>very light purple</source>
        <translation>roxo muito claro</translation>
    </message>
    <message>
        <source>light purple</source>
        <translation>roxo claro</translation>
    </message>
    <message>
        <source>moderate purple</source>
        <translation>roxo médio</translation>
    </message>
    <message>
        <source>dark purple</source>
        <translation>roxo escuro</translation>
    </message>
    <message>
        <source>very dark purple</source>
        <translation>roxo muito escuro</translation>
    </message>
    <message>
        <source>very pale purple</source>
        <translation>roxo muito pálido</translation>
    </message>
    <message>
        <source>pale purple</source>
        <translation>roxo pálido</translation>
    </message>
    <message>
        <source>grayish purple</source>
        <translation>roxo acinzentado</translation>
    </message>
    <message>
        <source>dark grayish purple</source>
        <translation>roxo acinzentado escuro</translation>
    </message>
    <message>
        <source>blackish purple</source>
        <translation>roxo enegrecido</translation>
    </message>
    <message>
        <source>purplish white</source>
        <translation>branco arroxeado</translation>
    </message>
    <message>
        <source>light purplish gray</source>
        <translation>cinza arroxeado claro</translation>
    </message>
    <message>
        <source>purplish gray</source>
        <translation>cinza arroxeado</translation>
    </message>
    <message>
        <source>dark purplish gray</source>
        <translation>cinza arroxeado escuro</translation>
    </message>
    <message>
        <source>purplish black</source>
        <translation>preto arroxeado</translation>
    </message>
    <message>
        <source>vivid reddish purple</source>
        <translation>roxo avermelhado vivo</translation>
    </message>
    <message>
        <source>strong reddish purple</source>
        <translation>roxo avermelhado forte</translation>
    </message>
    <message>
        <source>deep reddish purple</source>
        <translation>roxo avermelhado profundo</translation>
    </message>
    <message>
        <source>very deep reddish purple</source>
        <translation>roxo avermelhado muito profundo</translation>
    </message>
    <message>
        <source>light reddish purple</source>
        <translation>roxo avermelhado claro</translation>
    </message>
    <message>
        <source>moderate reddish purple</source>
        <translation>roxo avermelhado médio</translation>
    </message>
    <message>
        <source>dark reddish purple</source>
        <translation>roxo avermelhado escuro</translation>
    </message>
    <message>
        <source>very dark reddish purple</source>
        <translation>roxo avermelhado muito escuro</translation>
    </message>
    <message>
        <source>pale reddish purple</source>
        <translation>roxo avermelhado pálido</translation>
    </message>
    <message>
        <source>grayish reddish purple</source>
        <translation>roxo avermelhado acinzentado</translation>
    </message>
    <message>
        <source>brilliant purplish pink</source>
        <translation>rosa arroxeado brilhante</translation>
    </message>
    <message>
        <source>strong purplish pink</source>
        <translation>rosa arroxeado forte</translation>
    </message>
    <message>
        <source>deep purplish pink</source>
        <translation>rosa arroxeado profundo</translation>
    </message>
    <message>
        <source>light purplish pink</source>
        <translation>rosa arroxeado claro</translation>
    </message>
    <message>
        <source>moderate purplish pink</source>
        <translation>rosa arroxeado médio</translation>
    </message>
    <message>
        <source>dark purplish pink</source>
        <translation>rosa arroxeado escuro</translation>
    </message>
    <message>
        <source>pale purplish pink</source>
        <translation>rosa arroxeado pálido</translation>
    </message>
    <message>
        <source>grayish purplish pink</source>
        <translation>rosa arroxeado acinzentado</translation>
    </message>
    <message>
        <source>vivid purplish red</source>
        <translation>vermelho arroxeado vivo</translation>
    </message>
    <message>
        <source>strong purplish red</source>
        <translation>vermelho arroxeado forte</translation>
    </message>
    <message>
        <source>deep purplish red</source>
        <translation>vermelho arroxeado profundo</translation>
    </message>
    <message>
        <source>very deep purplish red</source>
        <translation>vermelho arroxeado muito profundo</translation>
    </message>
    <message>
        <source>moderate purplish red</source>
        <translation>vermelho arroxeado médio</translation>
    </message>
    <message>
        <source>dark purplish red</source>
        <translation>vermelho arroxeado escuro</translation>
    </message>
    <message>
        <source>very dark purplish red</source>
        <translation>vermelho arroxeado muito escuro</translation>
    </message>
    <message>
        <source>light grayish purplish red</source>
        <translation>vermelho arroxeado acinzentado claro</translation>
    </message>
    <message>
        <source>grayish purplish red</source>
        <translation>vermelho arroxeado acinzentado</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>cinza claro</translation>
    </message>
    <message>
        <source>medium gray</source>
        <translation>cinza médio</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>cinza escuro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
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
        <extracomment>A color&apos;s code and then the name of its color, as in &quot;#0080FF, brilliant blue&quot;</extracomment>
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
