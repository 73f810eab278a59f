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
    <name>ColorName</name>
    <message>
        <source>vivid pink</source>
        <translation>rosa vivo</translation>
    </message>
    <message>
        <source>strong pink</source>
        <translation>rosa intenso</translation>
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
        <translation>rosa medio</translation>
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
        <source>grayish pink</source>
        <translation>rosa grisáceo</translation>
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
        <source>vivid red</source>
        <translation>rojo vivo</translation>
    </message>
    <message>
        <source>strong red</source>
        <translation>rojo intenso</translation>
    </message>
    <message>
        <source>deep red</source>
        <translation>rojo profundo</translation>
    </message>
    <message>
        <source>very deep red</source>
        <translation>rojo muy profundo</translation>
    </message>
    <message>
        <source>moderate red</source>
        <translation>rojo medio</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>very dark red</source>
        <translation>rojo muy oscuro</translation>
    </message>
    <message>
        <source>light grayish red</source>
        <translation>rojo grisáceo claro</translation>
    </message>
    <message>
        <source>grayish red</source>
        <translation>rojo grisáceo</translation>
    </message>
    <message>
        <source>dark grayish red</source>
        <translation>rojo grisáceo oscuro</translation>
    </message>
    <message>
        <source>blackish red</source>
        <translation>rojo negruzco</translation>
    </message>
    <message>
        <source>reddish gray</source>
        <translation>gris rojizo</translation>
    </message>
    <message>
        <source>dark reddish gray</source>
        <translation>gris rojizo oscuro</translation>
    </message>
    <message>
        <source>reddish black</source>
        <translation>negro rojizo</translation>
    </message>
    <message>
        <source>vivid yellowish pink</source>
        <translation>rosa amarillento vivo</translation>
    </message>
    <message>
        <source>strong yellowish pink</source>
        <translation>rosa amarillento intenso</translation>
    </message>
    <message>
        <source>deep yellowish pink</source>
        <translation>rosa amarillento profundo</translation>
    </message>
    <message>
        <source>light yellowish pink</source>
        <translation>rosa amarillento claro</translation>
    </message>
    <message>
        <source>moderate yellowish pink</source>
        <translation>rosa amarillento medio</translation>
    </message>
    <message>
        <source>dark yellowish pink</source>
        <translation>rosa amarillento oscuro</translation>
    </message>
    <message>
        <source>pale yellowish pink</source>
        <translation>rosa amarillento pálido</translation>
    </message>
    <message>
        <source>grayish yellowish pink</source>
        <translation>rosa amarillento grisáceo</translation>
    </message>
    <message>
        <source>brownish pink</source>
        <translation>rosa parduzco</translation>
    </message>
    <message>
        <source>vivid reddish orange</source>
        <translation>naranja rojizo vivo</translation>
    </message>
    <message>
        <source>strong reddish orange</source>
        <translation>naranja rojizo intenso</translation>
    </message>
    <message>
        <source>deep reddish orange</source>
        <translation>naranja rojizo profundo</translation>
    </message>
    <message>
        <source>moderate reddish orange</source>
        <translation>naranja rojizo medio</translation>
    </message>
    <message>
        <source>dark reddish orange</source>
        <translation>naranja rojizo oscuro</translation>
    </message>
    <message>
        <source>grayish reddish orange</source>
        <translation>naranja rojizo grisáceo</translation>
    </message>
    <message>
        <source>strong reddish brown</source>
        <translation>marrón rojizo intenso</translation>
    </message>
    <message>
        <source>deep reddish brown</source>
        <translation>marrón rojizo profundo</translation>
    </message>
    <message>
        <source>light reddish brown</source>
        <translation>marrón rojizo claro</translation>
    </message>
    <message>
        <source>moderate reddish brown</source>
        <translation>marrón rojizo medio</translation>
    </message>
    <message>
        <source>dark reddish brown</source>
        <translation>marrón rojizo oscuro</translation>
    </message>
    <message>
        <source>light grayish reddish brown</source>
        <translation>marrón rojizo grisáceo claro</translation>
    </message>
    <message>
        <source>grayish reddish brown</source>
        <translation>marrón rojizo grisáceo</translation>
    </message>
    <message>
        <source>dark grayish reddish brown</source>
        <translation>marrón rojizo grisáceo oscuro</translation>
    </message>
    <message>
        <source>vivid orange</source>
        <translation>naranja vivo</translation>
    </message>
    <message>
        <source>brilliant orange</source>
        <translation>naranja brillante</translation>
    </message>
    <message>
        <source>strong orange</source>
        <translation>naranja intenso</translation>
    </message>
    <message>
        <source>deep orange</source>
        <translation>naranja profundo</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>naranja claro</translation>
    </message>
    <message>
        <source>moderate orange</source>
        <translation>naranja medio</translation>
    </message>
    <message>
        <source>brownish orange</source>
        <translation>naranja parduzco</translation>
    </message>
    <message>
        <source>strong brown</source>
        <translation>marrón intenso</translation>
    </message>
    <message>
        <source>deep brown</source>
        <translation>marrón profundo</translation>
    </message>
    <message>
        <source>light brown</source>
        <translation>marrón claro</translation>
    </message>
    <message>
        <source>moderate brown</source>
        <translation>marrón medio</translation>
    </message>
    <message>
        <source>dark brown</source>
        <translation>marrón oscuro</translation>
    </message>
    <message>
        <source>light grayish brown</source>
        <translation>marrón grisáceo claro</translation>
    </message>
    <message>
        <source>grayish brown</source>
        <translation>marrón grisáceo</translation>
    </message>
    <message>
        <source>dark grayish brown</source>
        <translation>marrón grisáceo oscuro</translation>
    </message>
    <message>
        <source>light brownish gray</source>
        <translation>gris parduzco claro</translation>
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
        <source>vivid orange yellow</source>
        <translation>amarillo anaranjado vivo</translation>
    </message>
    <message>
        <source>brilliant orange yellow</source>
        <translation>amarillo anaranjado brillante</translation>
    </message>
    <message>
        <source>strong orange yellow</source>
        <translation>amarillo anaranjado intenso</translation>
    </message>
    <message>
        <source>deep orange yellow</source>
        <translation>amarillo anaranjado profundo</translation>
    </message>
    <message>
        <source>light orange yellow</source>
        <translation>amarillo anaranjado claro</translation>
    </message>
    <message>
        <source>moderate orange yellow</source>
        <translation>amarillo anaranjado medio</translation>
    </message>
    <message>
        <source>dark orange yellow</source>
        <translation>amarillo anaranjado oscuro</translation>
    </message>
    <message>
        <source>pale orange yellow</source>
        <translation>amarillo anaranjado pálido</translation>
    </message>
    <message>
        <source>strong yellowish brown</source>
        <translation>marrón amarillento intenso</translation>
    </message>
    <message>
        <source>deep yellowish brown</source>
        <translation>marrón amarillento profundo</translation>
    </message>
    <message>
        <source>light yellowish brown</source>
        <translation>marrón amarillento claro</translation>
    </message>
    <message>
        <source>moderate yellowish brown</source>
        <translation>marrón amarillento medio</translation>
    </message>
    <message>
        <source>dark yellowish brown</source>
        <translation>marrón amarillento oscuro</translation>
    </message>
    <message>
        <source>light grayish yellowish brown</source>
        <translation>marrón amarillento grisáceo claro</translation>
    </message>
    <message>
        <source>grayish yellowish brown</source>
        <translation>marrón amarillento grisáceo</translation>
    </message>
    <message>
        <source>dark grayish yellowish brown</source>
        <translation>marrón amarillento grisáceo oscuro</translation>
    </message>
    <message>
        <source>vivid yellow</source>
        <translation>amarillo vivo</translation>
    </message>
    <message>
        <source>brilliant yellow</source>
        <translation>amarillo brillante</translation>
    </message>
    <message>
        <source>strong yellow</source>
        <translation>amarillo intenso</translation>
    </message>
    <message>
        <source>deep yellow</source>
        <translation>amarillo profundo</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>amarillo claro</translation>
    </message>
    <message>
        <source>moderate yellow</source>
        <translation>amarillo medio</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>amarillo oscuro</translation>
    </message>
    <message>
        <source>pale yellow</source>
        <translation>amarillo pálido</translation>
    </message>
    <message>
        <source>grayish yellow</source>
        <translation>amarillo grisáceo</translation>
    </message>
    <message>
        <source>dark grayish yellow</source>
        <translation>amarillo grisáceo oscuro</translation>
    </message>
    <message>
        <source>yellowish white</source>
        <translation>blanco amarillento</translation>
    </message>
    <message>
        <source>yellowish gray</source>
        <translation>gris amarillento</translation>
    </message>
    <message>
        <source>light olive brown</source>
        <translation>marrón oliva claro</translation>
    </message>
    <message>
        <source>moderate olive brown</source>
        <translation>marrón oliva medio</translation>
    </message>
    <message>
        <source>dark olive brown</source>
        <translation>marrón oliva oscuro</translation>
    </message>
    <message>
        <source>vivid greenish yellow</source>
        <translation>amarillo verdoso vivo</translation>
    </message>
    <message>
        <source>brilliant greenish yellow</source>
        <translation>amarillo verdoso brillante</translation>
    </message>
    <message>
        <source>strong greenish yellow</source>
        <translation>amarillo verdoso intenso</translation>
    </message>
    <message>
        <source>deep greenish yellow</source>
        <translation>amarillo verdoso profundo</translation>
    </message>
    <message>
        <source>light greenish yellow</source>
        <translation>amarillo verdoso claro</translation>
    </message>
    <message>
        <source>moderate greenish yellow</source>
        <translation>amarillo verdoso medio</translation>
    </message>
    <message>
        <source>dark greenish yellow</source>
        <translation>amarillo verdoso oscuro</translation>
    </message>
    <message>
        <source>pale greenish yellow</source>
        <translation>amarillo verdoso pálido</translation>
    </message>
    <message>
        <source>grayish greenish yellow</source>
        <translation>amarillo verdoso grisáceo</translation>
    </message>
    <message>
        <source>light olive</source>
        <translation>oliva claro</translation>
    </message>
    <message>
        <source>moderate olive</source>
        <translation>oliva medio</translation>
    </message>
    <message>
        <source>dark olive</source>
        <translation>oliva oscuro</translation>
    </message>
    <message>
        <source>light grayish olive</source>
        <translation>oliva grisáceo claro</translation>
    </message>
    <message>
        <source>grayish olive</source>
        <translation>oliva grisáceo</translation>
    </message>
    <message>
        <source>dark grayish olive</source>
        <translation>oliva grisáceo oscuro</translation>
    </message>
    <message>
        <source>light olive gray</source>
        <translation>gris oliva claro</translation>
    </message>
    <message>
        <source>olive gray</source>
        <translation>gris oliva</translation>
    </message>
    <message>
        <source>olive black</source>
        <translation>negro oliva</translation>
    </message>
    <message>
        <source>vivid yellow green</source>
        <translation>verde amarillo vivo</translation>
    </message>
    <message>
        <source>brilliant yellow green</source>
        <translation>verde amarillo brillante</translation>
    </message>
    <message>
        <source>strong yellow green</source>
        <translation>verde amarillo intenso</translation>
    </message>
    <message>
        <source>deep yellow green</source>
        <translation>verde amarillo profundo</translation>
    </message>
    <message>
        <source>light yellow green</source>
        <translation>verde amarillo claro</translation>
    </message>
    <message>
        <source>moderate yellow green</source>
        <translation>verde amarillo medio</translation>
    </message>
    <message>
        <source>pale yellow green</source>
        <translation>verde amarillo pálido</translation>
    </message>
    <message>
        <source>grayish yellow green</source>
        <translation>verde amarillo grisáceo</translation>
    </message>
    <message>
        <source>strong olive green</source>
        <translation>verde oliva intenso</translation>
    </message>
    <message>
        <source>deep olive green</source>
        <translation>verde oliva profundo</translation>
    </message>
    <message>
        <source>moderate olive green</source>
        <translation>verde oliva medio</translation>
    </message>
    <message>
        <source>dark olive green</source>
        <translation>verde oliva oscuro</translation>
    </message>
    <message>
        <source>grayish olive green</source>
        <translation>verde oliva grisáceo</translation>
    </message>
    <message>
        <source>dark grayish olive green</source>
        <translation>verde oliva grisáceo oscuro</translation>
    </message>
    <message>
        <source>vivid yellowish green</source>
        <translation>verde amarillento vivo</translation>
    </message>
    <message>
        <source>brilliant yellowish green</source>
        <translation>verde amarillento brillante</translation>
    </message>
    <message>
        <source>strong yellowish green</source>
        <translation>verde amarillento intenso</translation>
    </message>
    <message>
        <source>deep yellowish green</source>
        <translation>verde amarillento profundo</translation>
    </message>
    <message>
        <source>very deep yellowish green</source>
        <translation>verde amarillento muy profundo</translation>
    </message>
    <message>
        <source>very light yellowish green</source>
        <translation>verde amarillento muy claro</translation>
    </message>
    <message>
        <source>light yellowish green</source>
        <translation>verde amarillento claro</translation>
    </message>
    <message>
        <source>moderate yellowish green</source>
        <translation>verde amarillento medio</translation>
    </message>
    <message>
        <source>dark yellowish green</source>
        <translation>verde amarillento oscuro</translation>
    </message>
    <message>
        <source>very dark yellowish green</source>
        <translation>verde amarillento muy oscuro</translation>
    </message>
    <message>
        <source>vivid green</source>
        <translation>verde vivo</translation>
    </message>
    <message>
        <source>brilliant green</source>
        <translation>verde brillante</translation>
    </message>
    <message>
        <source>strong green</source>
        <translation>verde intenso</translation>
    </message>
    <message>
        <source>deep green</source>
        <translation>verde profundo</translation>
    </message>
    <message>
        <source>very light green</source>
        <translation>verde muy claro</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>moderate green</source>
        <translation>verde medio</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>very dark green</source>
        <translation>verde muy oscuro</translation>
    </message>
    <message>
        <source>very pale green</source>
        <translation>verde muy pálido</translation>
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
        <source>dark grayish green</source>
        <translation>verde grisáceo oscuro</translation>
    </message>
    <message>
        <source>blackish green</source>
        <translation>verde negruzco</translation>
    </message>
    <message>
        <source>greenish white</source>
        <translation>blanco verdoso</translation>
    </message>
    <message>
        <source>light greenish gray</source>
        <translation>gris verdoso claro</translation>
    </message>
    <message>
        <source>greenish gray</source>
        <translation>gris verdoso</translation>
    </message>
    <message>
        <source>dark greenish gray</source>
        <translation>gris verdoso oscuro</translation>
    </message>
    <message>
        <source>greenish black</source>
        <translation>negro verdoso</translation>
    </message>
    <message>
        <source>vivid bluish green</source>
        <translation>verde azulado vivo</translation>
    </message>
    <message>
        <source>brilliant bluish green</source>
        <translation>verde azulado brillante</translation>
    </message>
    <message>
        <source>strong bluish green</source>
        <translation>verde azulado intenso</translation>
    </message>
    <message>
        <source>deep bluish green</source>
        <translation>verde azulado profundo</translation>
    </message>
    <message>
        <source>very light bluish green</source>
        <translation>verde azulado muy claro</translation>
    </message>
    <message>
        <source>light bluish green</source>
        <translation>verde azulado claro</translation>
    </message>
    <message>
        <source>moderate bluish green</source>
        <translation>verde azulado medio</translation>
    </message>
    <message>
        <source>dark bluish green</source>
        <translation>verde azulado oscuro</translation>
    </message>
    <message>
        <source>very dark bluish green</source>
        <translation>verde azulado muy oscuro</translation>
    </message>
    <message>
        <source>vivid greenish blue</source>
        <translation>azul verdoso vivo</translation>
    </message>
    <message>
        <source>brilliant greenish blue</source>
        <translation>azul verdoso brillante</translation>
    </message>
    <message>
        <source>strong greenish blue</source>
        <translation>azul verdoso intenso</translation>
    </message>
    <message>
        <source>deep greenish blue</source>
        <translation>azul verdoso profundo</translation>
    </message>
    <message>
        <source>very light greenish blue</source>
        <translation>azul verdoso muy claro</translation>
    </message>
    <message>
        <source>light greenish blue</source>
        <translation>azul verdoso claro</translation>
    </message>
    <message>
        <source>moderate greenish blue</source>
        <translation>azul verdoso medio</translation>
    </message>
    <message>
        <source>dark greenish blue</source>
        <translation>azul verdoso oscuro</translation>
    </message>
    <message>
        <source>very dark greenish blue</source>
        <translation>azul verdoso muy oscuro</translation>
    </message>
    <message>
        <source>vivid blue</source>
        <translation>azul vivo</translation>
    </message>
    <message>
        <source>brilliant blue</source>
        <translation>azul brillante</translation>
    </message>
    <message>
        <source>strong blue</source>
        <translation>azul intenso</translation>
    </message>
    <message>
        <source>deep blue</source>
        <translation>azul profundo</translation>
    </message>
    <message>
        <source>very light blue</source>
        <translation>azul muy claro</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>moderate blue</source>
        <translation>azul medio</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>very pale blue</source>
        <translation>azul muy pálido</translation>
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
        <source>dark grayish blue</source>
        <translation>azul grisáceo oscuro</translation>
    </message>
    <message>
        <source>blackish blue</source>
        <translation>azul negruzco</translation>
    </message>
    <message>
        <source>bluish white</source>
        <translation>blanco azulado</translation>
    </message>
    <message>
        <source>light bluish gray</source>
        <translation>gris azulado claro</translation>
    </message>
    <message>
        <source>bluish gray</source>
        <translation>gris azulado</translation>
    </message>
    <message>
        <source>dark bluish gray</source>
        <translation>gris azulado oscuro</translation>
    </message>
    <message>
        <source>bluish black</source>
        <translation>negro azulado</translation>
    </message>
    <message>
        <source>vivid purplish blue</source>
        <translation>azul violáceo vivo</translation>
    </message>
    <message>
        <source>brilliant purplish blue</source>
        <translation>azul violáceo brillante</translation>
    </message>
    <message>
        <source>strong purplish blue</source>
        <translation>azul violáceo intenso</translation>
    </message>
    <message>
        <source>deep purplish blue</source>
        <translation>azul violáceo profundo</translation>
    </message>
    <message>
        <source>very light purplish blue</source>
        <translation>azul violáceo muy claro</translation>
    </message>
    <message>
        <source>light purplish blue</source>
        <translation>azul violáceo claro</translation>
    </message>
    <message>
        <source>moderate purplish blue</source>
        <translation>azul violáceo medio</translation>
    </message>
    <message>
        <source>dark purplish blue</source>
        <translation>azul violáceo oscuro</translation>
    </message>
    <message>
        <source>very pale purplish blue</source>
        <translation>azul violáceo muy pálido</translation>
    </message>
    <message>
        <source>pale purplish blue</source>
        <translation>azul violáceo pálido</translation>
    </message>
    <message>
        <source>grayish purplish blue</source>
        <translation>azul violáceo grisáceo</translation>
    </message>
    <message>
        <source>vivid violet</source>
        <translation>violeta vivo</translation>
    </message>
    <message>
        <source>brilliant violet</source>
        <translation>violeta brillante</translation>
    </message>
    <message>
        <source>strong violet</source>
        <translation>violeta intenso</translation>
    </message>
    <message>
        <source>deep violet</source>
        <translation>violeta profundo</translation>
    </message>
    <message>
        <source>very light violet</source>
        <translation>violeta muy claro</translation>
    </message>
    <message>
        <source>light violet</source>
        <translation>violeta claro</translation>
    </message>
    <message>
        <source>moderate violet</source>
        <translation>violeta medio</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>violeta oscuro</translation>
    </message>
    <message>
        <source>very pale violet</source>
        <translation>violeta muy pálido</translation>
    </message>
    <message>
        <source>pale violet</source>
        <translation>violeta pálido</translation>
    </message>
    <message>
        <source>grayish violet</source>
        <translation>violeta grisáceo</translation>
    </message>
    <message>
        <source>vivid purple</source>
        <translation>morado vivo</translation>
    </message>
    <message>
        <source>brilliant purple</source>
        <translation>morado brillante</translation>
    </message>
    <message>
        <source>strong purple</source>
        <translation>morado intenso</translation>
    </message>
    <message>
        <source>deep purple</source>
        <translation>morado profundo</translation>
    </message>
    <message>
        <source>very deep purple</source>
        <translation>morado muy profundo</translation>
    </message>
    <message>
        <source>very light purple</source>
        <translation>morado muy claro</translation>
    </message>
    <message>
        <source>light purple</source>
        <translation>morado claro</translation>
    </message>
    <message>
        <source>moderate purple</source>
        <translation>morado medio</translation>
    </message>
    <message>
        <source>dark purple</source>
        <translation>morado oscuro</translation>
    </message>
    <message>
        <source>very dark purple</source>
        <translation>morado muy oscuro</translation>
    </message>
    <message>
        <source>very pale purple</source>
        <translation>morado muy pálido</translation>
    </message>
    <message>
        <source>pale purple</source>
        <translation>morado pálido</translation>
    </message>
    <message>
        <source>grayish purple</source>
        <translation>morado grisáceo</translation>
    </message>
    <message>
        <source>dark grayish purple</source>
        <translation>morado grisáceo oscuro</translation>
    </message>
    <message>
        <source>blackish purple</source>
        <translation>morado negruzco</translation>
    </message>
    <message>
        <source>purplish white</source>
        <translation>blanco violáceo</translation>
    </message>
    <message>
        <source>light purplish gray</source>
        <translation>gris violáceo claro</translation>
    </message>
    <message>
        <source>purplish gray</source>
        <translation>gris violáceo</translation>
    </message>
    <message>
        <source>dark purplish gray</source>
        <translation>gris violáceo oscuro</translation>
    </message>
    <message>
        <source>purplish black</source>
        <translation>negro violáceo</translation>
    </message>
    <message>
        <source>vivid reddish purple</source>
        <translation>morado rojizo vivo</translation>
    </message>
    <message>
        <source>strong reddish purple</source>
        <translation>morado rojizo intenso</translation>
    </message>
    <message>
        <source>deep reddish purple</source>
        <translation>morado rojizo profundo</translation>
    </message>
    <message>
        <source>very deep reddish purple</source>
        <translation>morado rojizo muy profundo</translation>
    </message>
    <message>
        <source>light reddish purple</source>
        <translation>morado rojizo claro</translation>
    </message>
    <message>
        <source>moderate reddish purple</source>
        <translation>morado rojizo medio</translation>
    </message>
    <message>
        <source>dark reddish purple</source>
        <translation>morado rojizo oscuro</translation>
    </message>
    <message>
        <source>very dark reddish purple</source>
        <translation>morado rojizo muy oscuro</translation>
    </message>
    <message>
        <source>pale reddish purple</source>
        <translation>morado rojizo pálido</translation>
    </message>
    <message>
        <source>grayish reddish purple</source>
        <translation>morado rojizo grisáceo</translation>
    </message>
    <message>
        <source>brilliant purplish pink</source>
        <translation>rosa violáceo brillante</translation>
    </message>
    <message>
        <source>strong purplish pink</source>
        <translation>rosa violáceo intenso</translation>
    </message>
    <message>
        <source>deep purplish pink</source>
        <translation>rosa violáceo profundo</translation>
    </message>
    <message>
        <source>light purplish pink</source>
        <translation>rosa violáceo claro</translation>
    </message>
    <message>
        <source>moderate purplish pink</source>
        <translation>rosa violáceo medio</translation>
    </message>
    <message>
        <source>dark purplish pink</source>
        <translation>rosa violáceo oscuro</translation>
    </message>
    <message>
        <source>pale purplish pink</source>
        <translation>rosa violáceo pálido</translation>
    </message>
    <message>
        <source>grayish purplish pink</source>
        <translation>rosa violáceo grisáceo</translation>
    </message>
    <message>
        <source>vivid purplish red</source>
        <translation>rojo violáceo vivo</translation>
    </message>
    <message>
        <source>strong purplish red</source>
        <translation>rojo violáceo intenso</translation>
    </message>
    <message>
        <source>deep purplish red</source>
        <translation>rojo violáceo profundo</translation>
    </message>
    <message>
        <source>very deep purplish red</source>
        <translation>rojo violáceo muy profundo</translation>
    </message>
    <message>
        <source>moderate purplish red</source>
        <translation>rojo violáceo medio</translation>
    </message>
    <message>
        <source>dark purplish red</source>
        <translation>rojo violáceo oscuro</translation>
    </message>
    <message>
        <source>very dark purplish red</source>
        <translation>rojo violáceo muy oscuro</translation>
    </message>
    <message>
        <source>light grayish purplish red</source>
        <translation>rojo violáceo grisáceo claro</translation>
    </message>
    <message>
        <source>grayish purplish red</source>
        <translation>rojo violáceo grisáceo</translation>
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
        <source>medium gray</source>
        <translation>gris medio</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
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
        <extracomment>A color&apos;s code and then the name of its color, as in &quot;#0080FF, brilliant blue&quot;</extracomment>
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
