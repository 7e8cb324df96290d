<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Закончить игру</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закончить уровень</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать уровень заново</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уничтожить объект...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Создать объект...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переместить объект...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установить число жизней...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прибавить к числу жизней...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установить скорость игрока...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прибавить к скорости игрока...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сбросить таймер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установить значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прибавить к значению</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActiveObjectCreator</name>
    <message>
        <source>Создание активного объекта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Направление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>название объекта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Главный кадр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Создание объекта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество направлений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость анимации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Анимационная последовательность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>загрузить изображение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество кадров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No frame strip is loaded: load one with &quot;загрузить изображение&quot; before creating the object</source>
        <translation>Полоса кадров не загружена: загрузите её кнопкой «загрузить изображение», прежде чем создавать объект</translation>
    </message>
    <message>
        <source>прозрачный цвет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прозрачный цвет: левый верхний пиксель полосы кадров</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActiveObjectFile</name>
    <message>
        <source>line %1 of the active object file is not a whole number</source>
        <translation>строка %1 файла активного объекта — не целое число</translation>
    </message>
    <message>
        <source>an active object file is not larger than %1 bytes</source>
        <translation>файл активного объекта не бывает больше %1 байт</translation>
    </message>
    <message>
        <source>it is not an active object file</source>
        <translation>это не файл активного объекта</translation>
    </message>
    <message>
        <source>an active object file holds %1 lines, this one %2</source>
        <translation>в файле активного объекта %1 строк, а в этом — %2</translation>
    </message>
</context>
<context>
    <name>BackgroundEditor</name>
    <message>
        <source>вх</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вых</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>загрузка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фрагменты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кол-во в ширину</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кол-во в высоту</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>разбить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>загрузить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>составление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>макс.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>реал.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ширина поля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>высота поля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>определить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>очистить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>генератор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>название объекта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сгенерировать код</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Cannot generate the background: the field is %1 x %2 pixels. Size the field with &quot;определить&quot; first.</source>
        <translation>Нельзя создать фон: поле имеет размер %1 × %2 пикс. Сначала задайте размер поля кнопкой «определить».</translation>
    </message>
    <message>
        <source>Brevanto - Редактор карт</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BmpCheck</name>
    <message>
        <source>invalid picture size %1 x %2</source>
        <translation>недопустимый размер рисунка %1 × %2</translation>
    </message>
    <message>
        <source>invalid plane count %1</source>
        <translation>недопустимое число плоскостей: %1</translation>
    </message>
    <message>
        <source>pixel density out of range</source>
        <translation>плотность пикселей вне допустимых пределов</translation>
    </message>
    <message>
        <source>the pixel data lies outside the file</source>
        <translation>данные пикселей лежат за пределами файла</translation>
    </message>
    <message>
        <source>the pixel data overlaps the header</source>
        <translation>данные пикселей перекрывают заголовок</translation>
    </message>
    <message>
        <source>compressed pictures cannot be stored top-down</source>
        <translation>сжатый рисунок не может храниться сверху вниз</translation>
    </message>
    <message>
        <source>palette larger than the bit count allows</source>
        <translation>палитра больше, чем допускает число бит на пиксель</translation>
    </message>
    <message>
        <source>bit fields need 16 or 32 bits per pixel</source>
        <translation>битовым полям нужно 16 или 32 бита на пиксель</translation>
    </message>
    <message>
        <source>the file ends inside its colour masks</source>
        <translation>файл обрывается внутри цветовых масок</translation>
    </message>
    <message>
        <source>the pixel data overlaps the colour masks</source>
        <translation>данные пикселей перекрывают цветовые маски</translation>
    </message>
    <message>
        <source>invalid colour masks</source>
        <translation>недопустимые цветовые маски</translation>
    </message>
    <message>
        <source>not a BMP file</source>
        <translation>это не файл BMP</translation>
    </message>
    <message>
        <source>the file is shorter than its header says</source>
        <translation>файл короче, чем указано в его заголовке</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>файл обрывается внутри заголовка</translation>
    </message>
    <message>
        <source>unknown header size %1</source>
        <translation>неизвестный размер заголовка: %1</translation>
    </message>
    <message>
        <source>colour index beyond the palette</source>
        <translation>индекс цвета за пределами палитры</translation>
    </message>
    <message>
        <source>compressed pixel data runs outside the picture</source>
        <translation>сжатые данные пикселей выходят за пределы рисунка</translation>
    </message>
    <message>
        <source>compressed pixel data is cut short</source>
        <translation>сжатые данные пикселей обрываются</translation>
    </message>
    <message>
        <source>unsupported compression %1 for %2-bit pictures</source>
        <translation>сжатие %1 не поддерживается для рисунков с %2 битами на пиксель</translation>
    </message>
    <message>
        <source>the picture has no palette</source>
        <translation>у рисунка нет палитры</translation>
    </message>
    <message>
        <source>the picture is too large to decode</source>
        <translation>рисунок слишком велик для декодирования</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>недостаточно памяти для рисунка</translation>
    </message>
</context>
<context>
    <name>ComparisonDialog</name>
    <message>
        <source>Сравнение с глобальным значением</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите первое значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Редакт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите способ отношения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>равно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не равно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше или равно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>меньше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>меньше или равно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите второе значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompositionFile</name>
    <message>
        <source>no tileset has been sliced, so there are no fragments to keep as tiles</source>
        <translation>набор тайлов ещё не разбит, поэтому нет фрагментов, которые можно сохранить как тайлы</translation>
    </message>
    <message>
        <source>the last slicing gave fragments of %1 x %2 pixels, which a tile map cannot hold</source>
        <translation>последнее разбиение дало фрагменты размером %1 × %2 пикс., а такие тайловая карта хранить не может</translation>
    </message>
    <message>
        <source>cell (%1, %2) holds fragment %3, but the last slicing made %4 fragments, and a tile map can show only those</source>
        <translation>в клетке (%1, %2) стоит фрагмент %3, но последнее разбиение дало фрагментов: %4, и тайловая карта может показать только их</translation>
    </message>
    <message>
        <source>the map has no property &quot;%1&quot;, so it is no background&apos;s composition</source>
        <translation>у карты нет свойства «%1», поэтому это не составленный фон</translation>
    </message>
    <message>
        <source>its property &quot;%1&quot; is &quot;%2&quot;, not a whole number from %3 to %4</source>
        <translation>свойство «%1» равно «%2», а не целому числу от %3 до %4</translation>
    </message>
    <message>
        <source>map properties of its own</source>
        <translation>собственные свойства карты</translation>
    </message>
    <message>
        <source>more than one tileset</source>
        <translation>больше одного набора тайлов</translation>
    </message>
    <message>
        <source>more than one tile layer</source>
        <translation>больше одного слоя тайлов</translation>
    </message>
    <message>
        <source>object layers</source>
        <translation>слои объектов</translation>
    </message>
    <message>
        <source>tileset properties</source>
        <translation>свойства набора тайлов</translation>
    </message>
    <message>
        <source>tiles with types, properties, pictures or animations of their own</source>
        <translation>тайлы с собственными типами, свойствами, изображениями или анимациями</translation>
    </message>
    <message>
        <source>its property &quot;%1&quot; names no tileset</source>
        <translation>свойство «%1» не называет набор тайлов</translation>
    </message>
    <message>
        <source>the map holds what a background&apos;s composition does not keep: %1</source>
        <translation>в карте есть то, чего не хранит составленный фон: %1</translation>
    </message>
    <message>
        <source>the map has no tileset</source>
        <translation>у карты нет набора тайлов</translation>
    </message>
    <message>
        <source>its tileset has %1 columns and %2 tiles, not the %3 x %4 fragments its properties name</source>
        <translation>в наборе тайлов столбцов: %1, тайлов: %2, а не %3 × %4 фрагментов, названных в свойствах карты</translation>
    </message>
    <message>
        <source>its tileset&apos;s tiles are %1 x %2 pixels, its cells %3 x %4</source>
        <translation>тайлы набора размером %1 × %2 пикс., а клетки карты — %3 × %4</translation>
    </message>
    <message>
        <source>its tileset picture is %1 x %2 pixels, not %3 x %4 fragments of %5 x %6</source>
        <translation>изображение набора тайлов размером %1 × %2 пикс., а не %3 × %4 фрагментов по %5 × %6</translation>
    </message>
    <message>
        <source>its field of %1 x %2 cells is larger than the editor&apos;s %3 x %3</source>
        <translation>поле карты в %1 × %2 клеток больше, чем поле редактора %3 × %3</translation>
    </message>
    <message>
        <source>the map has no tile layer</source>
        <translation>у карты нет слоя тайлов</translation>
    </message>
    <message>
        <source>its tile layer has %1 x %2 cells, the map %3 x %4</source>
        <translation>в слое тайлов %1 × %2 клеток, а в карте — %3 × %4</translation>
    </message>
    <message>
        <source>its tileset cannot be loaded: %1</source>
        <translation>набор тайлов не загружается: %1</translation>
    </message>
    <message>
        <source>its tileset &quot;%1&quot; is %2 x %3 pixels, which sliced %4 x %5 gives fragments of %6 x %7, not the map&apos;s %8 x %9</source>
        <translation>набор тайлов «%1» размером %2 × %3 пикс. при разбиении %4 × %5 даёт фрагменты %6 × %7, а не %8 × %9, как в карте</translation>
    </message>
    <message>
        <source>its field cannot be sized: %1</source>
        <translation>размер поля не задаётся: %1</translation>
    </message>
</context>
<context>
    <name>ConditionCatalogue</name>
    <message>
        <source>Всегда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сравнение двух значений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начало уровня</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец уровня</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сравнение общего число объектов со значением...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сравнение числа объектов в зоне со значением...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нажатие на клавишу...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Двойное нажатие на клавишу...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нажатие на любую клавишу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сравнение скорости игрока со значением...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сравнение числа жизней игрока со значением..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Когда число жизней игрока равно нулю</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каждую...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таймер равен значению...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таймер больше значения...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таймер меньше значения...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игрок касается объекта...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreatorState</name>
    <message>
        <source>Спокойствие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перемещение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Атака</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уничтожение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sequence entry for slot %1, direction %2, animation kind %3</source>
        <translation>Нет элемента последовательности для ячейки %1, направления %2, вида анимации %3</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Не удаётся открыть файл «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать файл «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать файл «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать файл «%1»: %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>строка %1, столбец %2: %3</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>жизни</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>скорость игрока</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>таймер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>значение %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Всегда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сравнение: %1 %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начало уровня</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец уровня</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число объектов %1 %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число объектов %1 в зоне %2, %3, %4 x %5 %6 %7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игрок касается объекта %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нажатие на клавишу %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Двойное нажатие на клавишу %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нажатие на любую клавишу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость игрока %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число жизней игрока %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Когда число жизней игрока равно нулю</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каждые %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таймер равен %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таймер больше %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таймер меньше %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уничтожить %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Создать %1 в %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переместить %1 в %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сбросить таймер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закончить уровень</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать уровень заново</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закончить игру</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventsEditor</name>
    <message>
        <source>Все события</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>новая строка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Группа событий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>комментарий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новое условие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удалить строку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удалить действия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> и </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventsFile</name>
    <message>
        <source>an item is not an object {&quot;type&quot;: ...}</source>
        <translation>элемент — не объект {&quot;type&quot;: ...}</translation>
    </message>
    <message>
        <source>the condition &quot;%1&quot; is not known</source>
        <translation>условие «%1» неизвестно</translation>
    </message>
    <message>
        <source>the action &quot;%1&quot; is not known</source>
        <translation>действие «%1» неизвестно</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes no &quot;%2&quot;</source>
        <translation>у «%1» нет параметра «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no &quot;%2&quot;</source>
        <translation>у «%1» не задан «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot;: %3</source>
        <translation>«%1» у «%2»: %3</translation>
    </message>
    <message>
        <source>&quot;every&quot; needs a time above 0</source>
        <translation>«every» требует время больше 0</translation>
    </message>
    <message>
        <source>the level has no object &quot;%1&quot;</source>
        <translation>на уровне нет объекта «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no phone key code</source>
        <translation>«%1» — не код клавиши телефона</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no relation</source>
        <translation>«%1» — не отношение</translation>
    </message>
    <message>
        <source>not a whole number or a value&apos;s name</source>
        <translation>не целое число и не имя значения</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no value an action can change</source>
        <translation>«%1» — не значение, которое может менять действие</translation>
    </message>
    <message>
        <source>not [x, y, width, height] in whole numbers</source>
        <translation>не «[x, y, ширина, высота]» из целых чисел</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>не целое число</translation>
    </message>
    <message>
        <source>a time below 0</source>
        <translation>время меньше 0</translation>
    </message>
    <message>
        <source>events, row %1: %2</source>
        <translation>события, строка %1: %2</translation>
    </message>
    <message>
        <source>the events are no JSON: %1 at character %2</source>
        <translation>события — не JSON: %1 у символа %2</translation>
    </message>
    <message>
        <source>the events are no JSON array of rows</source>
        <translation>события — не JSON-массив строк</translation>
    </message>
    <message>
        <source>a row is {&quot;conditions&quot;: [...], &quot;actions&quot;: [...]}</source>
        <translation>строка — это {&quot;conditions&quot;: [...], &quot;actions&quot;: [...]}</translation>
    </message>
    <message>
        <source>a row has at least one condition</source>
        <translation>в строке нужно хотя бы одно условие</translation>
    </message>
</context>
<context>
    <name>FrameGeometry</name>
    <message>
        <source>Cannot copy a frame wider or higher than %1 pixels</source>
        <translation>Нельзя скопировать кадр шире или выше %1 пикс.</translation>
    </message>
    <message>
        <source>Cannot cut frame %1: a frame of %2 x %3 pixels holds no picture</source>
        <translation>Нельзя вырезать кадр %1: в кадре размером %2 × %3 пикс. нет изображения</translation>
    </message>
</context>
<context>
    <name>FrameNumberPrompt</name>
    <message>
        <source>Введите номер кадра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameWorld</name>
    <message>
        <source>изменение игры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A game has at most %1 stages</source>
        <translation>В игре не больше %1 этапов</translation>
    </message>
    <message>
        <source>The comment cannot be kept in &quot;%1&quot;: the file holds what a level does not keep (%2)</source>
        <translation>Комментарий нельзя сохранить в «%1»: в файле есть то, чего уровень не хранит (%2)</translation>
    </message>
    <message>
        <source>a world file is at most %1 bytes</source>
        <translation>файл мира не больше %1 байт</translation>
    </message>
    <message>
        <source>the world is no JSON: %1</source>
        <translation>мир — не JSON: %1</translation>
    </message>
    <message>
        <source>the file is no world: its JSON object has no &quot;type&quot;: &quot;world&quot;</source>
        <translation>файл — не мир: в его JSON-объекте нет «&quot;type&quot;: &quot;world&quot;»</translation>
    </message>
    <message>
        <source>the world has no list of maps</source>
        <translation>в мире нет списка карт</translation>
    </message>
    <message>
        <source>it is no JSON object</source>
        <translation>это не JSON-объект</translation>
    </message>
    <message>
        <source>it names no file</source>
        <translation>в ней не назван файл</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no level: a stage is a .tmx file</source>
        <translation>«%1» — не уровень: этап — это файл .tmx</translation>
    </message>
    <message>
        <source>the level &quot;%1&quot; does not exist</source>
        <translation>уровня «%1» нет</translation>
    </message>
    <message>
        <source>its width and height are not above 0</source>
        <translation>её ширина и высота не больше 0</translation>
    </message>
    <message>
        <source>map %1: %2</source>
        <translation>карта %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>«%1» — не целое число</translation>
    </message>
    <message>
        <source>the world holds %1 maps; a game has at most %2 stages</source>
        <translation>в мире %1 карт, а в игре не больше %2 этапов</translation>
    </message>
</context>
<context>
    <name>KeyChooser</name>
    <message>
        <source>вверх</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>влево</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вправо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вниз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбор кнопки</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyControlSettings</name>
    <message>
        <source>Настройки режима перемещения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>скорость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Движение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Влево</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вправо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вверх</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клавиша «%1» уже задана: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelCommands</name>
    <message>
        <source>размещение</source>
        <extracomment>Undo step name, shown after &quot;Отменить&quot; or &quot;Повторить&quot; in the Правка menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>перемещение</source>
        <extracomment>Undo step name, shown after &quot;Отменить&quot; or &quot;Повторить&quot; in the Правка menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удаление</source>
        <extracomment>Undo step name, shown after &quot;Отменить&quot; or &quot;Повторить&quot; in the Правка menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>настройка перемещения
настройку перемещения</source>
        <extracomment>Undo step name, then after the line break its form shown after &quot;Отменить&quot; or &quot;Повторить&quot; in the Правка menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на передний план</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на задний план</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>изменение событий</source>
        <extracomment>Undo step name, shown after &quot;Отменить&quot; or &quot;Повторить&quot; in the Правка menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelEditor</name>
    <message>
        <source>редактировать перемещение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удалить объект</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>новый уровень</source>
        <extracomment>Undo step name, shown after &quot;Отменить&quot; or &quot;Повторить&quot; in the Правка menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>открытие уровня</source>
        <extracomment>Undo step name, shown after &quot;Отменить&quot; or &quot;Повторить&quot; in the Правка menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на передний план</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на задний план</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The object palette holds at most %1 objects, so these objects of the level were not added to it: %2</source>
        <translation>В палитре объектов не больше %1 объектов, поэтому эти объекты уровня в неё не добавлены: %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A palette thumbnail&apos;s tooltip: the object&apos;s file and its kind.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>активный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фоновый</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelFile</name>
    <message>
        <source>the map&apos;s size (a level is %1 x %2 pixels)</source>
        <translation>размер карты (уровень имеет размер %1 × %2 пикс.)</translation>
    </message>
    <message>
        <source>the background colour</source>
        <translation>цвет фона</translation>
    </message>
    <message>
        <source>map properties</source>
        <translation>свойства карты</translation>
    </message>
    <message>
        <source>tile layer &quot;%1&quot;</source>
        <translation>слой тайлов «%1»</translation>
    </message>
    <message>
        <source>the level holds %1 objects, and at most %2 can be placed</source>
        <translation>объектов в уровне: %1, а разместить можно не больше %2</translation>
    </message>
    <message>
        <source>objects showing tiles of the tileset &quot;%1&quot;, which is one picture cut into tiles</source>
        <translation>объекты, показывающие тайлы набора «%1», который является одним изображением, разрезанным на тайлы</translation>
    </message>
    <message>
        <source>the picture of object %1 cannot be read: %2</source>
        <translation>изображение объекта %1 не читается: %2</translation>
    </message>
    <message>
        <source>object sizes other than their picture&apos;s</source>
        <translation>размеры объектов, отличные от размеров их изображений</translation>
    </message>
    <message>
        <source>object %1 lies at %2, %3, outside the range of 32-bit coordinates</source>
        <translation>объект %1 находится в точке %2, %3, вне диапазона 32-битных координат</translation>
    </message>
    <message>
        <source>tileset properties</source>
        <translation>свойства набора тайлов</translation>
    </message>
    <message>
        <source>tiles no object shows</source>
        <translation>тайлы, которые не показывает ни один объект</translation>
    </message>
    <message>
        <source>tile properties</source>
        <translation>свойства тайлов</translation>
    </message>
    <message>
        <source>tile animations</source>
        <translation>анимации тайлов</translation>
    </message>
    <message>
        <source>object properties</source>
        <translation>свойства объектов</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>«%1» задано дважды</translation>
    </message>
    <message>
        <source>the speed &quot;%1&quot; is not a whole number from 0 to %2</source>
        <translation>скорость «%1» — не целое число от 0 до %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no phone key code (%2)</source>
        <translation>«%1» — не код клавиши телефона (%2)</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; steers two directions (%2 and %3)</source>
        <translation>клавиша «%1» задана для двух направлений (%2 и %3)</translation>
    </message>
    <message>
        <source>a background (&quot;%1&quot;) cannot move</source>
        <translation>фон («%1») не может перемещаться</translation>
    </message>
    <message>
        <source>tile %1 of the tileset &quot;%2&quot; holds &quot;%3&quot;, which belongs to an object</source>
        <translation>тайл %1 набора тайлов «%2» содержит «%3», а это свойство объекта</translation>
    </message>
    <message>
        <source>object %1: %2</source>
        <translation>объект %1: %2</translation>
    </message>
    <message>
        <source>the movement &quot;%1&quot; has no &quot;%2&quot;</source>
        <translation>у перемещения «%1» нет «%2»</translation>
    </message>
    <message>
        <source>the movement &quot;%1&quot; is not known (it can be &quot;%2&quot; or &quot;%3&quot;)</source>
        <translation>перемещение «%1» неизвестно (бывает «%2» или «%3»)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to the movement &quot;%2&quot;</source>
        <translation>«%1» относится к перемещению «%2»</translation>
    </message>
    <message>
        <source>the path mode &quot;%1&quot; is not known (it can be &quot;%2&quot; or &quot;%3&quot;)</source>
        <translation>способ обхода пути «%1» неизвестен (бывает «%2» или «%3»)</translation>
    </message>
    <message>
        <source>the path &quot;%1&quot; is not from 1 to %2 points written &quot;dx,dy dx,dy ...&quot; in whole numbers</source>
        <translation>путь «%1» — не от 1 до %2 точек, записанных целыми числами «dx,dy dx,dy ...»</translation>
    </message>
    <message>
        <source>the events are text, not &quot;%1&quot;</source>
        <translation>события — текст, а не «%1»</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Brevanto - Редактор сценария</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevanto - Редактор уровня</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevanto - Редактор событий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новый уровень</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть уровень...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить уровень</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить уровень как...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровни (*.tmx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть фон для правки...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фоны (*.tmx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Правка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повторить %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>РСц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>РУ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>РСо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>объекты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>загрузить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>создать объект</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обзор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level &quot;%1&quot; was opened without what the level editor does not keep: %2. Saving it will ask for a file name, so that this file keeps them.</source>
        <translation>Уровень «%1» открыт без того, чего не хранит редактор уровня: %2. При сохранении будет запрошено новое имя файла, чтобы в этом файле всё это осталось.</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>папку не удаётся создать</translation>
    </message>
    <message>
        <source>Сохранить изменения в новом уровне?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить изменения в уровне «%1»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Играть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт для браузера...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Веб-страница (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>уровень</source>
        <extracomment>The name of a level without a file, for its web page and the page&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Играть игру</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт игры для браузера...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игры ещё нет: расставьте уровни по этапам в редакторе сценария (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapReader</name>
    <message>
        <source>the file is empty, so it is not a Tiled map</source>
        <translation>файл пуст, поэтому это не карта Tiled</translation>
    </message>
    <message>
        <source>the file holds no XML element, so it is not a Tiled map</source>
        <translation>в файле нет ни одного элемента XML, поэтому это не карта Tiled</translation>
    </message>
    <message>
        <source>the root element is &lt;%1&gt;, so the file is not a Tiled map</source>
        <translation>корневой элемент — &lt;%1&gt;, поэтому файл не является картой Tiled</translation>
    </message>
    <message>
        <source>the file is empty, so it is not a Tiled tileset</source>
        <translation>файл пуст, поэтому это не набор тайлов Tiled</translation>
    </message>
    <message>
        <source>the file holds no XML element, so it is not a Tiled tileset</source>
        <translation>в файле нет ни одного элемента XML, поэтому это не набор тайлов Tiled</translation>
    </message>
    <message>
        <source>the root element is &lt;%1&gt;, so the file is not a Tiled tileset</source>
        <translation>корневой элемент — &lt;%1&gt;, поэтому файл не является набором тайлов Tiled</translation>
    </message>
    <message>
        <source>the map&apos;s orientation is &quot;%1&quot;: only orthogonal maps can be opened</source>
        <translation>ориентация карты — «%1»: открыть можно только ортогональные карты</translation>
    </message>
    <message>
        <source>the map is infinite: only maps of a fixed size can be opened</source>
        <translation>карта бесконечна: открыть можно только карты постоянного размера</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>файл больше %1 МиБ</translation>
    </message>
    <message>
        <source>%1 (not well-formed XML)</source>
        <translation>%1 (XML составлен с ошибками)</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has no %2</source>
        <translation>у &lt;%1&gt; нет атрибута %2</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; of &lt;%3&gt; is not a whole number from %4 to %5</source>
        <translation>%1=&quot;%2&quot; у &lt;%3&gt; — не целое число от %4 до %5</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; of &lt;%3&gt; is not a number</source>
        <translation>%1=&quot;%2&quot; у &lt;%3&gt; — не число</translation>
    </message>
    <message>
        <source>&lt;image&gt; has no source</source>
        <translation>у &lt;image&gt; нет атрибута source</translation>
    </message>
    <message>
        <source>its tileset file cannot be read: %1</source>
        <translation>файл набора тайлов не читается: %1</translation>
    </message>
    <message>
        <source>the tileset lists more than %1 tiles</source>
        <translation>в наборе тайлов перечислено больше %1 тайлов</translation>
    </message>
    <message>
        <source>tile %1 is listed twice in tileset &quot;%2&quot;</source>
        <translation>тайл %1 перечислен дважды в наборе тайлов «%2»</translation>
    </message>
    <message>
        <source>tile offset of tileset &quot;%1&quot;</source>
        <translation>смещение тайлов набора «%1»</translation>
    </message>
    <message>
        <source>&lt;%1&gt; of tileset &quot;%2&quot;</source>
        <translation>&lt;%1&gt; набора тайлов «%2»</translation>
    </message>
    <message>
        <source>tile %1 of the image collection &quot;%2&quot; has no image</source>
        <translation>у тайла %1 коллекции изображений «%2» нет изображения</translation>
    </message>
    <message>
        <source>tile collision shapes</source>
        <translation>формы столкновений тайлов</translation>
    </message>
    <message>
        <source>&lt;%1&gt; of tiles</source>
        <translation>&lt;%1&gt; тайлов</translation>
    </message>
    <message>
        <source>an animation has more than %1 frames</source>
        <translation>в анимации больше %1 кадров</translation>
    </message>
    <message>
        <source>layer groups are nested more than %1 deep</source>
        <translation>группы слоёв вложены глубже %1 уровней</translation>
    </message>
    <message>
        <source>layer properties</source>
        <translation>свойства слоёв</translation>
    </message>
    <message>
        <source>tile layer &quot;%1&quot; in a layer group</source>
        <translation>слой тайлов «%1» в группе слоёв</translation>
    </message>
    <message>
        <source>image layer &quot;%1&quot;</source>
        <translation>слой изображения «%1»</translation>
    </message>
    <message>
        <source>the tile layer &quot;%1&quot; has %2 x %3 cells, more than %4</source>
        <translation>в слое тайлов «%1» %2 × %3 клеток — больше %4</translation>
    </message>
    <message>
        <source>the offset of tile layer &quot;%1&quot;</source>
        <translation>смещение слоя тайлов «%1»</translation>
    </message>
    <message>
        <source>&lt;%1&gt; of tile layers</source>
        <translation>&lt;%1&gt; слоёв тайлов</translation>
    </message>
    <message>
        <source>the tile layer &quot;%1&quot; has no &lt;data&gt;</source>
        <translation>у слоя тайлов «%1» нет &lt;data&gt;</translation>
    </message>
    <message>
        <source>the tile layer &quot;%1&quot; is compressed (%2): only CSV data can be read</source>
        <translation>слой тайлов «%1» сжат (%2): прочитать можно только данные в CSV</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the tile layer &quot;%2&quot; is not a tile number</source>
        <translation>«%1» в слое тайлов «%2» — не номер тайла</translation>
    </message>
    <message>
        <source>a cell of the tile layer &quot;%1&quot; shows its tile flipped or rotated (gid %2), which cannot be shown</source>
        <translation>клетка слоя тайлов «%1» показывает свой тайл отражённым или повёрнутым (gid %2), а так его показать нельзя</translation>
    </message>
    <message>
        <source>the tile layer &quot;%1&quot; holds more than its %2 cells</source>
        <translation>в слое тайлов «%1» больше клеток, чем %2</translation>
    </message>
    <message>
        <source>the tile layer &quot;%1&quot; is stored in chunks, as an infinite map&apos;s</source>
        <translation>слой тайлов «%1» хранится кусками, как у бесконечной карты</translation>
    </message>
    <message>
        <source>the tile layer &quot;%1&quot; is encoded as %2: only CSV data can be read</source>
        <translation>слой тайлов «%1» закодирован в %2: прочитать можно только данные в CSV</translation>
    </message>
    <message>
        <source>the tile layer &quot;%1&quot; holds %2 cells, not its %3</source>
        <translation>в слое тайлов «%1» клеток %2, а не %3</translation>
    </message>
    <message>
        <source>hidden layers</source>
        <translation>скрытые слои</translation>
    </message>
    <message>
        <source>&lt;%1&gt; of object layers</source>
        <translation>&lt;%1&gt; слоёв объектов</translation>
    </message>
    <message>
        <source>the map holds more than %1 objects</source>
        <translation>в карте больше %1 объектов</translation>
    </message>
    <message>
        <source>gid=&quot;%1&quot; of &lt;object&gt; is not a tile number</source>
        <translation>gid=&quot;%1&quot; у &lt;object&gt; — не номер тайла</translation>
    </message>
    <message>
        <source>object %1 shows its tile flipped or rotated (gid %2), which cannot be shown</source>
        <translation>объект %1 показывает свой тайл отражённым или повёрнутым (gid %2), а так его показать нельзя</translation>
    </message>
    <message>
        <source>objects made from templates</source>
        <translation>объекты из шаблонов</translation>
    </message>
    <message>
        <source>object rotation</source>
        <translation>поворот объектов</translation>
    </message>
    <message>
        <source>object names</source>
        <translation>имена объектов</translation>
    </message>
    <message>
        <source>hidden objects</source>
        <translation>скрытые объекты</translation>
    </message>
    <message>
        <source>objects that are not tiles</source>
        <translation>объекты, которые не являются тайлами</translation>
    </message>
    <message>
        <source>a cell of the tile layer &quot;%1&quot; shows gid %2, which is no tile of the map&apos;s tilesets</source>
        <translation>клетка слоя тайлов «%1» показывает gid %2, а такого тайла нет в наборах тайлов карты</translation>
    </message>
    <message>
        <source>object %1 shows gid %2, which is no tile of the map&apos;s tilesets</source>
        <translation>объект %1 показывает gid %2, а такого тайла нет в наборах тайлов карты</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <translation>
            <numerusform>%1 (%n раз)</numerusform>
            <numerusform>%1 (%n раза)</numerusform>
            <numerusform>%1 (%n раз)</numerusform>
        </translation>
    </message>
    <message>
        <source>the transparent colour &quot;%1&quot; is not six hexadecimal digits</source>
        <translation>прозрачный цвет «%1» — не шесть шестнадцатеричных цифр</translation>
    </message>
</context>
<context>
    <name>Movement</name>
    <message>
        <source>Влево</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вправо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вверх</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 направлений, скорость %1, клавиши: %2</source>
        <extracomment>A placed object&apos;s tooltip on the level canvas: its movement, speed and keys (left, right, up, down).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по кругу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>туда и обратно</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>path: %n point(s), %1, speed %2</source>
        <extracomment>A placed object&apos;s tooltip on the level canvas: its path&apos;s points besides its own place, the way round (%1) and the speed (%2).</extracomment>
        <translation>
            <numerusform>путь: %n точка, %1, скорость %2</numerusform>
            <numerusform>путь: %n точки, %1, скорость %2</numerusform>
            <numerusform>путь: %n точек, %1, скорость %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MovementTypeChooser</name>
    <message>
        <source>Выбор типа движения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контроль игроком</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Курсор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 направлений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автомобиль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Платформа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контроль телефоном</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прыгающий мяч</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запланированное</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статический</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewEventDialog</name>
    <message>
        <source>Новое событие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите тип и название условия</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumbersDialog</name>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectChooser</name>
    <message>
        <source>Выбор объекта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не размещён на уровне: события называют только объекты уровня</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an object in the list first</source>
        <translation>Сначала выберите объект в списке</translation>
    </message>
</context>
<context>
    <name>ObjectFiles</name>
    <message>
        <source>An active object needs %1 sequence entries, not %2</source>
        <translation>Активному объекту нужно элементов последовательности: %1, а не %2</translation>
    </message>
    <message>
        <source>Файл «%1» — не файл объекта: первая строка «%2»</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectKindChooser</name>
    <message>
        <source>Выберите тип создаваемого объекта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фоновый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>активный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>текстовый</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>The object palette is full: it holds at most %1 objects, so &quot;%2&quot; was not added</source>
        <translation>Палитра объектов заполнена: в ней помещается не больше %1 объектов, поэтому «%2» не добавлен</translation>
    </message>
</context>
<context>
    <name>ParameterPrompts</name>
    <message>
        <source>The level holds no object yet: place one on the level, then an event can name it</source>
        <translation>На уровне ещё нет объектов: разместите объект, тогда событие сможет его назвать</translation>
    </message>
    <message>
        <source>Положение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ширина</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>высота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PathSettings</name>
    <message>
        <source>Brevanto - Путь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>скорость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>задать путь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>путь не задан</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>points: %n</source>
        <translation>
            <numerusform>%n точка</numerusform>
            <numerusform>%n точки</numerusform>
            <numerusform>%n точек</numerusform>
        </translation>
    </message>
    <message>
        <source>сначала задайте путь</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhoneKeys</name>
    <message>
        <source>левая софт-клавиша</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>правая софт-клавиша</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>центральная клавиша</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot decode picture &quot;%1&quot;: %2</source>
        <translation>Не удаётся декодировать изображение «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: .%2 pictures are not decodable on this platform</source>
        <translation>Не удаётся загрузить изображение «%1»: изображения .%2 на этой платформе не декодируются</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: unknown picture file extension &quot;.%2&quot;</source>
        <translation>Не удаётся загрузить изображение «%1»: неизвестное расширение файла изображения «.%2»</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: &quot;%1&quot; (%2)</source>
        <translation>Недопустимый точечный рисунок: «%1» (%2)</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: %1</source>
        <translation>Недопустимый точечный рисунок: %1</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>изображение пусто</translation>
    </message>
    <message>
        <source>the picture is too large for a BMP file</source>
        <translation>изображение слишком велико для файла BMP</translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>The level is full: at most %1 objects can be placed, so &quot;%2&quot; was not dropped</source>
        <translation>Уровень заполнен: разместить можно не больше %1 объектов, поэтому «%2» не размещён</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not deleted: it is the level&apos;s last object &quot;%1&quot;, and event row %2 names it</source>
        <translation>«%1» не удалён: это последний объект «%1» на уровне, и его называет строка событий %2</translation>
    </message>
</context>
<context>
    <name>PlayWindow</name>
    <message>
        <source>Brevanto - Игра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экран</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Жизни: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровень пройден</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игра окончена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игра пройдена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayWorld</name>
    <message>
        <source>a picture of %1 x %2 pixels does not fit in memory</source>
        <translation>изображение %1 x %2 пикселей не помещается в памяти</translation>
    </message>
    <message>
        <source>The game has no stage to play</source>
        <translation>В игре нет этапов</translation>
    </message>
</context>
<context>
    <name>PngDecode</name>
    <message>
        <source>Cannot decode PNG file &quot;%1&quot;: %2</source>
        <translation>Не удаётся декодировать файл PNG «%1»: %2</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, more than a tileset may be (at most %3 pixels on a side and %4 MiB decoded)</source>
        <translation>изображение размером %1 × %2 пикс. больше допустимого для набора тайлов (не больше %3 пикс. по стороне и %4 МиБ в декодированном виде)</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <source>Объект «%1» уже есть. Заменить его?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SampleWorkspace</name>
    <message>
        <source>Cannot create the workspace folders in &quot;%1&quot;</source>
        <translation>Не удаётся создать папки рабочего каталога в «%1»</translation>
    </message>
</context>
<context>
    <name>ScriptEditor</name>
    <message>
        <source>№</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Комментарии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Редактор уровня</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Редактор событий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровни (*.tmx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выбрать уровень...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>новый этап</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удалить этап</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ниже</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpriteTileset</name>
    <message>
        <source>Frames of %1 x %2 pixels hold no picture</source>
        <translation>В кадрах размером %1 × %2 пикс. нет изображения</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is too large to make</source>
        <translation>Изображение размером %1 × %2 пикс. слишком велико, чтобы его создать</translation>
    </message>
</context>
<context>
    <name>StageRows</name>
    <message>
        <source>Двойной щелчок изменяет комментарий</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemErrors</name>
    <message>
        <source>No such file or directory</source>
        <translation>нет такого файла или папки</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>операция не разрешена</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>на устройстве не осталось места</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>превышена дисковая квота</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>файл слишком велик</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>открыто слишком много файлов</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>слишком длинное имя файла</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>файл уже существует</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>недопустимый аргумент</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>слишком много уровней символьных ссылок</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>устройство или ресурс занято</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>исполняемый файл занят</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>недопустимая ссылка между устройствами</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>не удаётся выделить память</translation>
    </message>
</context>
<context>
    <name>TimerDialog</name>
    <message>
        <source>Введите значение времени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>минут</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>секунд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сотых</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time was not taken: %1 must be a whole number from 0 to %2, not &quot;%3&quot;</source>
        <translation>Время не принято: %1 — целое число от 0 до %2, а не «%3»</translation>
    </message>
    <message>
        <source>The time was not taken: it must be at least %1</source>
        <translation>Время не принято: оно должно быть не меньше %1</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>The web page&apos;s part &quot;%1&quot; is missing from the program</source>
        <translation>В программе нет части веб-страницы «%1»</translation>
    </message>
    <message>
        <source>The web page&apos;s template names an unknown part &quot;%1&quot;</source>
        <translation>Шаблон веб-страницы называет неизвестную часть «%1»</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Is a directory</source>
        <translation>это папка</translation>
    </message>
</context>
<context>
    <name>WorkDirectoryDialog</name>
    <message>
        <source>Выбор директории</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите рабочуу директорию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::FolderList</name>
    <message>
        <source>Cannot open folder &quot;%1&quot;: No such folder</source>
        <translation>Не удаётся открыть папку «%1»: такой папки нет</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;: Access denied</source>
        <translation>Не удаётся открыть папку «%1»: доступ запрещён</translation>
    </message>
</context>
</TS>
