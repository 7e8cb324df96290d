<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Закончить игру</source>
        <translation>End the game</translation>
    </message>
    <message>
        <source>Закончить уровень</source>
        <translation>End the level</translation>
    </message>
    <message>
        <source>Начать уровень заново</source>
        <translation>Restart the level</translation>
    </message>
    <message>
        <source>Уничтожить объект...</source>
        <translation>Destroy an object...</translation>
    </message>
    <message>
        <source>Создать объект...</source>
        <translation>Create an object...</translation>
    </message>
    <message>
        <source>Переместить объект...</source>
        <translation>Move an object...</translation>
    </message>
    <message>
        <source>Установить число жизней...</source>
        <translation>Set the lives...</translation>
    </message>
    <message>
        <source>Прибавить к числу жизней...</source>
        <translation>Add to the lives...</translation>
    </message>
    <message>
        <source>Установить скорость игрока...</source>
        <translation>Set the player&apos;s speed...</translation>
    </message>
    <message>
        <source>Прибавить к скорости игрока...</source>
        <translation>Add to the player&apos;s speed...</translation>
    </message>
    <message>
        <source>Сбросить таймер</source>
        <translation>Reset the timer</translation>
    </message>
    <message>
        <source>Установить значение</source>
        <translation>Set a value</translation>
    </message>
    <message>
        <source>Прибавить к значению</source>
        <translation>Add to a value</translation>
    </message>
</context>
<context>
    <name>ActiveObjectCreator</name>
    <message>
        <source>Создание активного объекта</source>
        <translation>New Active Object</translation>
    </message>
    <message>
        <source>Направление</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>название объекта</source>
        <translation>object name</translation>
    </message>
    <message>
        <source>Главный кадр</source>
        <translation>Main frame</translation>
    </message>
    <message>
        <source>Создание объекта</source>
        <translation>Create object</translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Количество направлений</source>
        <translation>Number of directions</translation>
    </message>
    <message>
        <source>Скорость анимации</source>
        <translation>Animation speed</translation>
    </message>
    <message>
        <source>Анимационная последовательность</source>
        <translation>Animation sequence</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>загрузить изображение</source>
        <translation>load image</translation>
    </message>
    <message>
        <source>Количество кадров</source>
        <translation>Number of frames</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>No frame strip is loaded: load one with &quot;загрузить изображение&quot; before creating the object</source>
        <translation>No frame strip is loaded: load one with &quot;load image&quot; before creating the object</translation>
    </message>
    <message>
        <source>прозрачный цвет</source>
        <translation>transparent colour</translation>
    </message>
    <message>
        <source>Прозрачный цвет: левый верхний пиксель полосы кадров</source>
        <translation>Transparent colour: the top-left pixel of the frame strip</translation>
    </message>
</context>
<context>
    <name>ActiveObjectFile</name>
    <message>
        <source>line %1 of the active object file is not a whole number</source>
        <translation>line %1 of the active object file is not a whole number</translation>
    </message>
    <message>
        <source>an active object file is not larger than %1 bytes</source>
        <translation>an active object file is not larger than %1 bytes</translation>
    </message>
    <message>
        <source>it is not an active object file</source>
        <translation>it is not an active object file</translation>
    </message>
    <message>
        <source>an active object file holds %1 lines, this one %2</source>
        <translation>an active object file holds %1 lines, this one %2</translation>
    </message>
</context>
<context>
    <name>BackgroundEditor</name>
    <message>
        <source>вх</source>
        <translation>in</translation>
    </message>
    <message>
        <source>вых</source>
        <translation>out</translation>
    </message>
    <message>
        <source>загрузка</source>
        <translation>loading</translation>
    </message>
    <message>
        <source>фрагменты</source>
        <translation>tiles</translation>
    </message>
    <message>
        <source>кол-во в ширину</source>
        <translation>tiles across</translation>
    </message>
    <message>
        <source>кол-во в высоту</source>
        <translation>tiles down</translation>
    </message>
    <message>
        <source>разбить</source>
        <translation>slice</translation>
    </message>
    <message>
        <source>загрузить</source>
        <translation>load</translation>
    </message>
    <message>
        <source>составление</source>
        <translation>composing</translation>
    </message>
    <message>
        <source>макс.</source>
        <translation>max.</translation>
    </message>
    <message>
        <source>реал.</source>
        <translation>real</translation>
    </message>
    <message>
        <source>ширина поля</source>
        <translation>field width</translation>
    </message>
    <message>
        <source>высота поля</source>
        <translation>field height</translation>
    </message>
    <message>
        <source>определить</source>
        <translation>set size</translation>
    </message>
    <message>
        <source>очистить</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>генератор</source>
        <translation>generator</translation>
    </message>
    <message>
        <source>название объекта</source>
        <translation>object name</translation>
    </message>
    <message>
        <source>сгенерировать код</source>
        <translation>generate code</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Cannot generate the background: the field is %1 x %2 pixels. Size the field with &quot;определить&quot; first.</source>
        <translation>Cannot generate the background: the field is %1 x %2 pixels. Size the field with &quot;set size&quot; first.</translation>
    </message>
    <message>
        <source>Brevanto - Редактор карт</source>
        <translation>Brevanto - Map Editor</translation>
    </message>
</context>
<context>
    <name>BmpCheck</name>
    <message>
        <source>invalid picture size %1 x %2</source>
        <translation>invalid picture size %1 x %2</translation>
    </message>
    <message>
        <source>invalid plane count %1</source>
        <translation>invalid plane count %1</translation>
    </message>
    <message>
        <source>pixel density out of range</source>
        <translation>pixel density out of range</translation>
    </message>
    <message>
        <source>the pixel data lies outside the file</source>
        <translation>the pixel data lies outside the file</translation>
    </message>
    <message>
        <source>the pixel data overlaps the header</source>
        <translation>the pixel data overlaps the header</translation>
    </message>
    <message>
        <source>compressed pictures cannot be stored top-down</source>
        <translation>compressed pictures cannot be stored top-down</translation>
    </message>
    <message>
        <source>palette larger than the bit count allows</source>
        <translation>palette larger than the bit count allows</translation>
    </message>
    <message>
        <source>bit fields need 16 or 32 bits per pixel</source>
        <translation>bit fields need 16 or 32 bits per pixel</translation>
    </message>
    <message>
        <source>the file ends inside its colour masks</source>
        <translation>the file ends inside its colour masks</translation>
    </message>
    <message>
        <source>the pixel data overlaps the colour masks</source>
        <translation>the pixel data overlaps the colour masks</translation>
    </message>
    <message>
        <source>invalid colour masks</source>
        <translation>invalid colour masks</translation>
    </message>
    <message>
        <source>not a BMP file</source>
        <translation>not a BMP file</translation>
    </message>
    <message>
        <source>the file is shorter than its header says</source>
        <translation>the file is shorter than its header says</translation>
    </message>
    <message>
        <source>the file ends inside its header</source>
        <translation>the file ends inside its header</translation>
    </message>
    <message>
        <source>unknown header size %1</source>
        <translation>unknown header size %1</translation>
    </message>
    <message>
        <source>colour index beyond the palette</source>
        <translation>colour index beyond the palette</translation>
    </message>
    <message>
        <source>compressed pixel data runs outside the picture</source>
        <translation>compressed pixel data runs outside the picture</translation>
    </message>
    <message>
        <source>compressed pixel data is cut short</source>
        <translation>compressed pixel data is cut short</translation>
    </message>
    <message>
        <source>unsupported compression %1 for %2-bit pictures</source>
        <translation>unsupported compression %1 for %2-bit pictures</translation>
    </message>
    <message>
        <source>the picture has no palette</source>
        <translation>the picture has no palette</translation>
    </message>
    <message>
        <source>the picture is too large to decode</source>
        <translation>the picture is too large to decode</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>not enough memory for the picture</translation>
    </message>
</context>
<context>
    <name>ComparisonDialog</name>
    <message>
        <source>Сравнение с глобальным значением</source>
        <translation>Compare with a Global Value</translation>
    </message>
    <message>
        <source>Введите первое значение</source>
        <translation>Enter the first value</translation>
    </message>
    <message>
        <source>Редакт.</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Выберите способ отношения</source>
        <translation>Choose the relation</translation>
    </message>
    <message>
        <source>равно</source>
        <translation>equal</translation>
    </message>
    <message>
        <source>не равно</source>
        <translation>not equal</translation>
    </message>
    <message>
        <source>больше</source>
        <translation>greater</translation>
    </message>
    <message>
        <source>больше или равно</source>
        <translation>greater or equal</translation>
    </message>
    <message>
        <source>меньше</source>
        <translation>less</translation>
    </message>
    <message>
        <source>меньше или равно</source>
        <translation>less or equal</translation>
    </message>
    <message>
        <source>Введите второе значение</source>
        <translation>Enter the second value</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CompositionFile</name>
    <message>
        <source>no tileset has been sliced, so there are no fragments to keep as tiles</source>
        <translation>no tileset has been sliced, so there are no fragments to keep as tiles</translation>
    </message>
    <message>
        <source>the last slicing gave fragments of %1 x %2 pixels, which a tile map cannot hold</source>
        <translation>the last slicing gave fragments of %1 x %2 pixels, which a tile map cannot hold</translation>
    </message>
    <message>
        <source>cell (%1, %2) holds fragment %3, but the last slicing made %4 fragments, and a tile map can show only those</source>
        <translation>cell (%1, %2) holds fragment %3, but the last slicing made %4 fragments, and a tile map can show only those</translation>
    </message>
    <message>
        <source>the map has no property &quot;%1&quot;, so it is no background&apos;s composition</source>
        <translation>the map has no property &quot;%1&quot;, so it is no background&apos;s composition</translation>
    </message>
    <message>
        <source>its property &quot;%1&quot; is &quot;%2&quot;, not a whole number from %3 to %4</source>
        <translation>its property &quot;%1&quot; is &quot;%2&quot;, not a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>map properties of its own</source>
        <translation>map properties of its own</translation>
    </message>
    <message>
        <source>more than one tileset</source>
        <translation>more than one tileset</translation>
    </message>
    <message>
        <source>more than one tile layer</source>
        <translation>more than one tile layer</translation>
    </message>
    <message>
        <source>object layers</source>
        <translation>object layers</translation>
    </message>
    <message>
        <source>tileset properties</source>
        <translation>tileset properties</translation>
    </message>
    <message>
        <source>tiles with types, properties, pictures or animations of their own</source>
        <translation>tiles with types, properties, pictures or animations of their own</translation>
    </message>
    <message>
        <source>its property &quot;%1&quot; names no tileset</source>
        <translation>its property &quot;%1&quot; names no tileset</translation>
    </message>
    <message>
        <source>the map holds what a background&apos;s composition does not keep: %1</source>
        <translation>the map holds what a background&apos;s composition does not keep: %1</translation>
    </message>
    <message>
        <source>the map has no tileset</source>
        <translation>the map has no tileset</translation>
    </message>
    <message>
        <source>its tileset has %1 columns and %2 tiles, not the %3 x %4 fragments its properties name</source>
        <translation>its tileset has %1 columns and %2 tiles, not the %3 x %4 fragments its properties name</translation>
    </message>
    <message>
        <source>its tileset&apos;s tiles are %1 x %2 pixels, its cells %3 x %4</source>
        <translation>its tileset&apos;s tiles are %1 x %2 pixels, its cells %3 x %4</translation>
    </message>
    <message>
        <source>its tileset picture is %1 x %2 pixels, not %3 x %4 fragments of %5 x %6</source>
        <translation>its tileset picture is %1 x %2 pixels, not %3 x %4 fragments of %5 x %6</translation>
    </message>
    <message>
        <source>its field of %1 x %2 cells is larger than the editor&apos;s %3 x %3</source>
        <translation>its field of %1 x %2 cells is larger than the editor&apos;s %3 x %3</translation>
    </message>
    <message>
        <source>the map has no tile layer</source>
        <translation>the map has no tile layer</translation>
    </message>
    <message>
        <source>its tile layer has %1 x %2 cells, the map %3 x %4</source>
        <translation>its tile layer has %1 x %2 cells, the map %3 x %4</translation>
    </message>
    <message>
        <source>its tileset cannot be loaded: %1</source>
        <translation>its tileset cannot be loaded: %1</translation>
    </message>
    <message>
        <source>its tileset &quot;%1&quot; is %2 x %3 pixels, which sliced %4 x %5 gives fragments of %6 x %7, not the map&apos;s %8 x %9</source>
        <translation>its tileset &quot;%1&quot; is %2 x %3 pixels, which sliced %4 x %5 gives fragments of %6 x %7, not the map&apos;s %8 x %9</translation>
    </message>
    <message>
        <source>its field cannot be sized: %1</source>
        <translation>its field cannot be sized: %1</translation>
    </message>
</context>
<context>
    <name>ConditionCatalogue</name>
    <message>
        <source>Всегда</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Сравнение двух значений</source>
        <translation>Compare two values</translation>
    </message>
    <message>
        <source>Начало уровня</source>
        <translation>Start of level</translation>
    </message>
    <message>
        <source>Конец уровня</source>
        <translation>End of level</translation>
    </message>
    <message>
        <source>Сравнение общего число объектов со значением...</source>
        <translation>Compare the total number of objects with a value...</translation>
    </message>
    <message>
        <source>Сравнение числа объектов в зоне со значением...</source>
        <translation>Compare the number of objects in a zone with a value...</translation>
    </message>
    <message>
        <source>Нажатие на клавишу...</source>
        <translation>Key pressed...</translation>
    </message>
    <message>
        <source>Двойное нажатие на клавишу...</source>
        <translation>Key double-pressed...</translation>
    </message>
    <message>
        <source>Нажатие на любую клавишу</source>
        <translation>Any key pressed</translation>
    </message>
    <message>
        <source>Сравнение скорости игрока со значением...</source>
        <translation>Compare the player&apos;s speed with a value...</translation>
    </message>
    <message>
        <source>Сравнение числа жизней игрока со значением..</source>
        <translation>Compare the player&apos;s lives with a value...</translation>
    </message>
    <message>
        <source>Когда число жизней игрока равно нулю</source>
        <translation>When the player has no lives left</translation>
    </message>
    <message>
        <source>Каждую...</source>
        <translation>Every...</translation>
    </message>
    <message>
        <source>Таймер равен значению...</source>
        <translation>Timer equals a value...</translation>
    </message>
    <message>
        <source>Таймер больше значения...</source>
        <translation>Timer greater than a value...</translation>
    </message>
    <message>
        <source>Таймер меньше значения...</source>
        <translation>Timer less than a value...</translation>
    </message>
    <message>
        <source>Игрок касается объекта...</source>
        <translation>The player touches an object...</translation>
    </message>
</context>
<context>
    <name>CreatorState</name>
    <message>
        <source>Спокойствие</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Перемещение</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>Атака</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>Уничтожение</source>
        <translation>Destruction</translation>
    </message>
    <message>
        <source>No sequence entry for slot %1, direction %2, animation kind %3</source>
        <translation>No sequence entry for slot %1, direction %2, animation kind %3</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Not enough memory</translation>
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
        <translation>Cannot open file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Cannot read file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2</source>
        <translation>Cannot write file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;: %2</source>
        <translation>Cannot create file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>line %1, column %2: %3</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>жизни</source>
        <translation>lives</translation>
    </message>
    <message>
        <source>скорость игрока</source>
        <translation>player&apos;s speed</translation>
    </message>
    <message>
        <source>таймер</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>значение %1</source>
        <translation>value %1</translation>
    </message>
    <message>
        <source>Всегда</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Никогда</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Сравнение: %1 %2 %3</source>
        <translation>Comparison: %1 %2 %3</translation>
    </message>
    <message>
        <source>Начало уровня</source>
        <translation>Level start</translation>
    </message>
    <message>
        <source>Конец уровня</source>
        <translation>Level end</translation>
    </message>
    <message>
        <source>Число объектов %1 %2 %3</source>
        <translation>Number of objects %1 %2 %3</translation>
    </message>
    <message>
        <source>Число объектов %1 в зоне %2, %3, %4 x %5 %6 %7</source>
        <translation>Number of objects %1 in the zone %2, %3, %4 x %5 %6 %7</translation>
    </message>
    <message>
        <source>Игрок касается объекта %1</source>
        <translation>The player touches the object %1</translation>
    </message>
    <message>
        <source>Нажатие на клавишу %1</source>
        <translation>Key %1 pressed</translation>
    </message>
    <message>
        <source>Двойное нажатие на клавишу %1</source>
        <translation>Key %1 pressed twice</translation>
    </message>
    <message>
        <source>Нажатие на любую клавишу</source>
        <translation>Any key pressed</translation>
    </message>
    <message>
        <source>Скорость игрока %1 %2</source>
        <translation>Player&apos;s speed %1 %2</translation>
    </message>
    <message>
        <source>Число жизней игрока %1 %2</source>
        <translation>Player&apos;s lives %1 %2</translation>
    </message>
    <message>
        <source>Когда число жизней игрока равно нулю</source>
        <translation>When the player&apos;s lives reach zero</translation>
    </message>
    <message>
        <source>Каждые %1</source>
        <translation>Every %1</translation>
    </message>
    <message>
        <source>Таймер равен %1</source>
        <translation>Timer equals %1</translation>
    </message>
    <message>
        <source>Таймер больше %1</source>
        <translation>Timer greater than %1</translation>
    </message>
    <message>
        <source>Таймер меньше %1</source>
        <translation>Timer less than %1</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Уничтожить %1</source>
        <translation>Destroy %1</translation>
    </message>
    <message>
        <source>Создать %1 в %2, %3</source>
        <translation>Create %1 at %2, %3</translation>
    </message>
    <message>
        <source>Переместить %1 в %2, %3</source>
        <translation>Move %1 to %2, %3</translation>
    </message>
    <message>
        <source>Сбросить таймер</source>
        <translation>Reset the timer</translation>
    </message>
    <message>
        <source>Закончить уровень</source>
        <translation>End the level</translation>
    </message>
    <message>
        <source>Начать уровень заново</source>
        <translation>Restart the level</translation>
    </message>
    <message>
        <source>Закончить игру</source>
        <translation>End the game</translation>
    </message>
</context>
<context>
    <name>EventsEditor</name>
    <message>
        <source>Все события</source>
        <translation>All events</translation>
    </message>
    <message>
        <source>новая строка</source>
        <translation>new row</translation>
    </message>
    <message>
        <source>Группа событий</source>
        <translation>Event group</translation>
    </message>
    <message>
        <source>комментарий</source>
        <translation>comment</translation>
    </message>
    <message>
        <source>Новое условие</source>
        <translation>New condition</translation>
    </message>
    <message>
        <source>удалить строку</source>
        <translation>delete row</translation>
    </message>
    <message>
        <source>удалить действия</source>
        <translation>delete actions</translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
</context>
<context>
    <name>EventsFile</name>
    <message>
        <source>an item is not an object {&quot;type&quot;: ...}</source>
        <translation>an item is not an object {&quot;type&quot;: ...}</translation>
    </message>
    <message>
        <source>the condition &quot;%1&quot; is not known</source>
        <translation>the condition &quot;%1&quot; is not known</translation>
    </message>
    <message>
        <source>the action &quot;%1&quot; is not known</source>
        <translation>the action &quot;%1&quot; is not known</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes no &quot;%2&quot;</source>
        <translation>&quot;%1&quot; takes no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no &quot;%2&quot;</source>
        <translation>&quot;%1&quot; has no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot; of &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>&quot;every&quot; needs a time above 0</source>
        <translation>&quot;every&quot; needs a time above 0</translation>
    </message>
    <message>
        <source>the level has no object &quot;%1&quot;</source>
        <translation>the level has no object &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no phone key code</source>
        <translation>&quot;%1&quot; is no phone key code</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no relation</source>
        <translation>&quot;%1&quot; is no relation</translation>
    </message>
    <message>
        <source>not a whole number or a value&apos;s name</source>
        <translation>not a whole number or a value&apos;s name</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no value an action can change</source>
        <translation>&quot;%1&quot; is no value an action can change</translation>
    </message>
    <message>
        <source>not [x, y, width, height] in whole numbers</source>
        <translation>not [x, y, width, height] in whole numbers</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>not a whole number</translation>
    </message>
    <message>
        <source>a time below 0</source>
        <translation>a time below 0</translation>
    </message>
    <message>
        <source>events, row %1: %2</source>
        <translation>events, row %1: %2</translation>
    </message>
    <message>
        <source>the events are no JSON: %1 at character %2</source>
        <translation>the events are no JSON: %1 at character %2</translation>
    </message>
    <message>
        <source>the events are no JSON array of rows</source>
        <translation>the events are no JSON array of rows</translation>
    </message>
    <message>
        <source>a row is {&quot;conditions&quot;: [...], &quot;actions&quot;: [...]}</source>
        <translation>a row is {&quot;conditions&quot;: [...], &quot;actions&quot;: [...]}</translation>
    </message>
    <message>
        <source>a row has at least one condition</source>
        <translation>a row has at least one condition</translation>
    </message>
</context>
<context>
    <name>FrameGeometry</name>
    <message>
        <source>Cannot copy a frame wider or higher than %1 pixels</source>
        <translation>Cannot copy a frame wider or higher than %1 pixels</translation>
    </message>
    <message>
        <source>Cannot cut frame %1: a frame of %2 x %3 pixels holds no picture</source>
        <translation>Cannot cut frame %1: a frame of %2 x %3 pixels holds no picture</translation>
    </message>
</context>
<context>
    <name>FrameNumberPrompt</name>
    <message>
        <source>Введите номер кадра</source>
        <translation>Enter Frame Number</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GameWorld</name>
    <message>
        <source>изменение игры</source>
        <translation>change of the game</translation>
    </message>
    <message>
        <source>A game has at most %1 stages</source>
        <translation>A game has at most %1 stages</translation>
    </message>
    <message>
        <source>The comment cannot be kept in &quot;%1&quot;: the file holds what a level does not keep (%2)</source>
        <translation>The comment cannot be kept in &quot;%1&quot;: the file holds what a level does not keep (%2)</translation>
    </message>
    <message>
        <source>a world file is at most %1 bytes</source>
        <translation>a world file is at most %1 bytes</translation>
    </message>
    <message>
        <source>the world is no JSON: %1</source>
        <translation>the world is no JSON: %1</translation>
    </message>
    <message>
        <source>the file is no world: its JSON object has no &quot;type&quot;: &quot;world&quot;</source>
        <translation>the file is no world: its JSON object has no &quot;type&quot;: &quot;world&quot;</translation>
    </message>
    <message>
        <source>the world has no list of maps</source>
        <translation>the world has no list of maps</translation>
    </message>
    <message>
        <source>it is no JSON object</source>
        <translation>it is no JSON object</translation>
    </message>
    <message>
        <source>it names no file</source>
        <translation>it names no file</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no level: a stage is a .tmx file</source>
        <translation>&quot;%1&quot; is no level: a stage is a .tmx file</translation>
    </message>
    <message>
        <source>the level &quot;%1&quot; does not exist</source>
        <translation>the level &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>its width and height are not above 0</source>
        <translation>its width and height are not above 0</translation>
    </message>
    <message>
        <source>map %1: %2</source>
        <translation>map %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; is not a whole number</translation>
    </message>
    <message>
        <source>the world holds %1 maps; a game has at most %2 stages</source>
        <translation>the world holds %1 maps; a game has at most %2 stages</translation>
    </message>
</context>
<context>
    <name>KeyChooser</name>
    <message>
        <source>вверх</source>
        <translation>up</translation>
    </message>
    <message>
        <source>влево</source>
        <translation>left</translation>
    </message>
    <message>
        <source>вправо</source>
        <translation>right</translation>
    </message>
    <message>
        <source>вниз</source>
        <translation>down</translation>
    </message>
    <message>
        <source>Выбор кнопки</source>
        <translation>Choose Key</translation>
    </message>
</context>
<context>
    <name>KeyControlSettings</name>
    <message>
        <source>Настройки режима перемещения</source>
        <translation>Movement Settings</translation>
    </message>
    <message>
        <source>скорость</source>
        <translation>speed</translation>
    </message>
    <message>
        <source>Движение</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>Влево</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Вправо</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Вверх</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation>Dn</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Клавиша «%1» уже задана: %2</source>
        <translation>Key &quot;%1&quot; is already in use: %2</translation>
    </message>
</context>
<context>
    <name>LevelCommands</name>
    <message>
        <source>размещение</source>
        <extracomment>Undo step name, shown after &quot;Отменить&quot; or &quot;Повторить&quot; in the Правка menu.</extracomment>
        <translation>place object</translation>
    </message>
    <message>
        <source>перемещение</source>
        <extracomment>Undo step name, shown after &quot;Отменить&quot; or &quot;Повторить&quot; in the Правка menu.</extracomment>
        <translation>move object</translation>
    </message>
    <message>
        <source>удаление</source>
        <extracomment>Undo step name, shown after &quot;Отменить&quot; or &quot;Повторить&quot; in the Правка menu.</extracomment>
        <translation>delete object</translation>
    </message>
    <message>
        <source>настройка перемещения
настройку перемещения</source>
        <extracomment>Undo step name, then after the line break its form shown after &quot;Отменить&quot; or &quot;Повторить&quot; in the Правка menu.</extracomment>
        <translation>movement settings
movement settings</translation>
    </message>
    <message>
        <source>на передний план</source>
        <translation>bring to front</translation>
    </message>
    <message>
        <source>на задний план</source>
        <translation>send to back</translation>
    </message>
    <message>
        <source>изменение событий</source>
        <extracomment>Undo step name, shown after &quot;Отменить&quot; or &quot;Повторить&quot; in the Правка menu.</extracomment>
        <translation>change of events</translation>
    </message>
</context>
<context>
    <name>LevelEditor</name>
    <message>
        <source>редактировать перемещение</source>
        <translation>edit movement</translation>
    </message>
    <message>
        <source>новый уровень</source>
        <extracomment>Undo step name, shown after &quot;Отменить&quot; or &quot;Повторить&quot; in the Правка menu.</extracomment>
        <translation>new level</translation>
    </message>
    <message>
        <source>открытие уровня</source>
        <extracomment>Undo step name, shown after &quot;Отменить&quot; or &quot;Повторить&quot; in the Правка menu.</extracomment>
        <translation>open level</translation>
    </message>
    <message>
        <source>удалить объект</source>
        <translation>delete object</translation>
    </message>
    <message>
        <source>на передний план</source>
        <translation>bring to front</translation>
    </message>
    <message>
        <source>на задний план</source>
        <translation>send to back</translation>
    </message>
    <message>
        <source>The object palette holds at most %1 objects, so these objects of the level were not added to it: %2</source>
        <translation>The object palette holds at most %1 objects, so these objects of the level were not added to it: %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A palette thumbnail&apos;s tooltip: the object&apos;s file and its kind.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>активный</source>
        <translation>active</translation>
    </message>
    <message>
        <source>фоновый</source>
        <translation>background</translation>
    </message>
</context>
<context>
    <name>LevelFile</name>
    <message>
        <source>the map&apos;s size (a level is %1 x %2 pixels)</source>
        <translation>the map&apos;s size (a level is %1 x %2 pixels)</translation>
    </message>
    <message>
        <source>the background colour</source>
        <translation>the background colour</translation>
    </message>
    <message>
        <source>map properties</source>
        <translation>map properties</translation>
    </message>
    <message>
        <source>tile layer &quot;%1&quot;</source>
        <translation>tile layer &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the level holds %1 objects, and at most %2 can be placed</source>
        <translation>the level holds %1 objects, and at most %2 can be placed</translation>
    </message>
    <message>
        <source>objects showing tiles of the tileset &quot;%1&quot;, which is one picture cut into tiles</source>
        <translation>objects showing tiles of the tileset &quot;%1&quot;, which is one picture cut into tiles</translation>
    </message>
    <message>
        <source>the picture of object %1 cannot be read: %2</source>
        <translation>the picture of object %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>object sizes other than their picture&apos;s</source>
        <translation>object sizes other than their picture&apos;s</translation>
    </message>
    <message>
        <source>object %1 lies at %2, %3, outside the range of 32-bit coordinates</source>
        <translation>object %1 lies at %2, %3, outside the range of 32-bit coordinates</translation>
    </message>
    <message>
        <source>tileset properties</source>
        <translation>tileset properties</translation>
    </message>
    <message>
        <source>tiles no object shows</source>
        <translation>tiles no object shows</translation>
    </message>
    <message>
        <source>tile properties</source>
        <translation>tile properties</translation>
    </message>
    <message>
        <source>tile animations</source>
        <translation>tile animations</translation>
    </message>
    <message>
        <source>object properties</source>
        <translation>object properties</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>&quot;%1&quot; is given twice</translation>
    </message>
    <message>
        <source>the speed &quot;%1&quot; is not a whole number from 0 to %2</source>
        <translation>the speed &quot;%1&quot; is not a whole number from 0 to %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no phone key code (%2)</source>
        <translation>&quot;%1&quot; is no phone key code (%2)</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; steers two directions (%2 and %3)</source>
        <translation>the key &quot;%1&quot; steers two directions (%2 and %3)</translation>
    </message>
    <message>
        <source>a background (&quot;%1&quot;) cannot move</source>
        <translation>a background (&quot;%1&quot;) cannot move</translation>
    </message>
    <message>
        <source>tile %1 of the tileset &quot;%2&quot; holds &quot;%3&quot;, which belongs to an object</source>
        <translation>tile %1 of the tileset &quot;%2&quot; holds &quot;%3&quot;, which belongs to an object</translation>
    </message>
    <message>
        <source>object %1: %2</source>
        <translation>object %1: %2</translation>
    </message>
    <message>
        <source>the movement &quot;%1&quot; has no &quot;%2&quot;</source>
        <translation>the movement &quot;%1&quot; has no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the movement &quot;%1&quot; is not known (it can be &quot;%2&quot; or &quot;%3&quot;)</source>
        <translation>the movement &quot;%1&quot; is not known (it can be &quot;%2&quot; or &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to the movement &quot;%2&quot;</source>
        <translation>&quot;%1&quot; belongs to the movement &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the path mode &quot;%1&quot; is not known (it can be &quot;%2&quot; or &quot;%3&quot;)</source>
        <translation>the path mode &quot;%1&quot; is not known (it can be &quot;%2&quot; or &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>the path &quot;%1&quot; is not from 1 to %2 points written &quot;dx,dy dx,dy ...&quot; in whole numbers</source>
        <translation>the path &quot;%1&quot; is not from 1 to %2 points written &quot;dx,dy dx,dy ...&quot; in whole numbers</translation>
    </message>
    <message>
        <source>the events are text, not &quot;%1&quot;</source>
        <translation>the events are text, not &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Brevanto - Редактор сценария</source>
        <translation>Brevanto - Script Editor</translation>
    </message>
    <message>
        <source>Brevanto - Редактор уровня</source>
        <translation>Brevanto - Level Editor</translation>
    </message>
    <message>
        <source>Brevanto - Редактор событий</source>
        <translation>Brevanto - Event Editor</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Новый уровень</source>
        <translation>New Level</translation>
    </message>
    <message>
        <source>Открыть уровень...</source>
        <translation>Open Level...</translation>
    </message>
    <message>
        <source>Сохранить уровень</source>
        <translation>Save Level</translation>
    </message>
    <message>
        <source>Сохранить уровень как...</source>
        <translation>Save Level As...</translation>
    </message>
    <message>
        <source>Уровни (*.tmx)</source>
        <translation>Levels (*.tmx)</translation>
    </message>
    <message>
        <source>Открыть фон для правки...</source>
        <translation>Edit Background...</translation>
    </message>
    <message>
        <source>Фоны (*.tmx)</source>
        <translation>Backgrounds (*.tmx)</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Отменить %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Повторить %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>РСц</source>
        <translation>Scr</translation>
    </message>
    <message>
        <source>РУ</source>
        <translation>Lvl</translation>
    </message>
    <message>
        <source>РСо</source>
        <translation>Evt</translation>
    </message>
    <message>
        <source>объекты</source>
        <translation>objects</translation>
    </message>
    <message>
        <source>загрузить</source>
        <translation>load</translation>
    </message>
    <message>
        <source>создать объект</source>
        <translation>create object</translation>
    </message>
    <message>
        <source>Обзор</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>The level &quot;%1&quot; was opened without what the level editor does not keep: %2. Saving it will ask for a file name, so that this file keeps them.</source>
        <translation>The level &quot;%1&quot; was opened without what the level editor does not keep: %2. Saving it will ask for a file name, so that this file keeps them.</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>the folder cannot be made</translation>
    </message>
    <message>
        <source>Сохранить изменения в уровне «%1»?</source>
        <translation>Save changes to the level &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сохранить изменения в новом уровне?</source>
        <translation>Save changes to the new level?</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Играть</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Экспорт для браузера...</source>
        <translation>Export for Browser...</translation>
    </message>
    <message>
        <source>Веб-страница (*.html)</source>
        <translation>Web page (*.html)</translation>
    </message>
    <message>
        <source>уровень</source>
        <extracomment>The name of a level without a file, for its web page and the page&apos;s title.</extracomment>
        <translation>level</translation>
    </message>
    <message>
        <source>Играть игру</source>
        <translation>Play the game</translation>
    </message>
    <message>
        <source>Экспорт игры для браузера...</source>
        <translation>Export the game for the browser...</translation>
    </message>
    <message>
        <source>Игры ещё нет: расставьте уровни по этапам в редакторе сценария (%1)</source>
        <translation>There is no game yet: put levels in order as stages in the script editor (%1)</translation>
    </message>
</context>
<context>
    <name>MapReader</name>
    <message>
        <source>the file is empty, so it is not a Tiled map</source>
        <translation>the file is empty, so it is not a Tiled map</translation>
    </message>
    <message>
        <source>the file holds no XML element, so it is not a Tiled map</source>
        <translation>the file holds no XML element, so it is not a Tiled map</translation>
    </message>
    <message>
        <source>the root element is &lt;%1&gt;, so the file is not a Tiled map</source>
        <translation>the root element is &lt;%1&gt;, so the file is not a Tiled map</translation>
    </message>
    <message>
        <source>the file is empty, so it is not a Tiled tileset</source>
        <translation>the file is empty, so it is not a Tiled tileset</translation>
    </message>
    <message>
        <source>the file holds no XML element, so it is not a Tiled tileset</source>
        <translation>the file holds no XML element, so it is not a Tiled tileset</translation>
    </message>
    <message>
        <source>the root element is &lt;%1&gt;, so the file is not a Tiled tileset</source>
        <translation>the root element is &lt;%1&gt;, so the file is not a Tiled tileset</translation>
    </message>
    <message>
        <source>the map&apos;s orientation is &quot;%1&quot;: only orthogonal maps can be opened</source>
        <translation>the map&apos;s orientation is &quot;%1&quot;: only orthogonal maps can be opened</translation>
    </message>
    <message>
        <source>the map is infinite: only maps of a fixed size can be opened</source>
        <translation>the map is infinite: only maps of a fixed size can be opened</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>the file is larger than %1 MiB</translation>
    </message>
    <message>
        <source>%1 (not well-formed XML)</source>
        <translation>%1 (not well-formed XML)</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has no %2</source>
        <translation>&lt;%1&gt; has no %2</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; of &lt;%3&gt; is not a whole number from %4 to %5</source>
        <translation>%1=&quot;%2&quot; of &lt;%3&gt; is not a whole number from %4 to %5</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; of &lt;%3&gt; is not a number</source>
        <translation>%1=&quot;%2&quot; of &lt;%3&gt; is not a number</translation>
    </message>
    <message>
        <source>&lt;image&gt; has no source</source>
        <translation>&lt;image&gt; has no source</translation>
    </message>
    <message>
        <source>its tileset file cannot be read: %1</source>
        <translation>its tileset file cannot be read: %1</translation>
    </message>
    <message>
        <source>the tileset lists more than %1 tiles</source>
        <translation>the tileset lists more than %1 tiles</translation>
    </message>
    <message>
        <source>tile %1 is listed twice in tileset &quot;%2&quot;</source>
        <translation>tile %1 is listed twice in tileset &quot;%2&quot;</translation>
    </message>
    <message>
        <source>tile offset of tileset &quot;%1&quot;</source>
        <translation>tile offset of tileset &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; of tileset &quot;%2&quot;</source>
        <translation>&lt;%1&gt; of tileset &quot;%2&quot;</translation>
    </message>
    <message>
        <source>tile %1 of the image collection &quot;%2&quot; has no image</source>
        <translation>tile %1 of the image collection &quot;%2&quot; has no image</translation>
    </message>
    <message>
        <source>tile collision shapes</source>
        <translation>tile collision shapes</translation>
    </message>
    <message>
        <source>&lt;%1&gt; of tiles</source>
        <translation>&lt;%1&gt; of tiles</translation>
    </message>
    <message>
        <source>an animation has more than %1 frames</source>
        <translation>an animation has more than %1 frames</translation>
    </message>
    <message>
        <source>layer groups are nested more than %1 deep</source>
        <translation>layer groups are nested more than %1 deep</translation>
    </message>
    <message>
        <source>layer properties</source>
        <translation>layer properties</translation>
    </message>
    <message>
        <source>tile layer &quot;%1&quot; in a layer group</source>
        <translation>tile layer &quot;%1&quot; in a layer group</translation>
    </message>
    <message>
        <source>image layer &quot;%1&quot;</source>
        <translation>image layer &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the tile layer &quot;%1&quot; has %2 x %3 cells, more than %4</source>
        <translation>the tile layer &quot;%1&quot; has %2 x %3 cells, more than %4</translation>
    </message>
    <message>
        <source>the offset of tile layer &quot;%1&quot;</source>
        <translation>the offset of tile layer &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; of tile layers</source>
        <translation>&lt;%1&gt; of tile layers</translation>
    </message>
    <message>
        <source>the tile layer &quot;%1&quot; has no &lt;data&gt;</source>
        <translation>the tile layer &quot;%1&quot; has no &lt;data&gt;</translation>
    </message>
    <message>
        <source>the tile layer &quot;%1&quot; is compressed (%2): only CSV data can be read</source>
        <translation>the tile layer &quot;%1&quot; is compressed (%2): only CSV data can be read</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the tile layer &quot;%2&quot; is not a tile number</source>
        <translation>&quot;%1&quot; in the tile layer &quot;%2&quot; is not a tile number</translation>
    </message>
    <message>
        <source>a cell of the tile layer &quot;%1&quot; shows its tile flipped or rotated (gid %2), which cannot be shown</source>
        <translation>a cell of the tile layer &quot;%1&quot; shows its tile flipped or rotated (gid %2), which cannot be shown</translation>
    </message>
    <message>
        <source>the tile layer &quot;%1&quot; holds more than its %2 cells</source>
        <translation>the tile layer &quot;%1&quot; holds more than its %2 cells</translation>
    </message>
    <message>
        <source>the tile layer &quot;%1&quot; is stored in chunks, as an infinite map&apos;s</source>
        <translation>the tile layer &quot;%1&quot; is stored in chunks, as an infinite map&apos;s</translation>
    </message>
    <message>
        <source>the tile layer &quot;%1&quot; is encoded as %2: only CSV data can be read</source>
        <translation>the tile layer &quot;%1&quot; is encoded as %2: only CSV data can be read</translation>
    </message>
    <message>
        <source>the tile layer &quot;%1&quot; holds %2 cells, not its %3</source>
        <translation>the tile layer &quot;%1&quot; holds %2 cells, not its %3</translation>
    </message>
    <message>
        <source>hidden layers</source>
        <translation>hidden layers</translation>
    </message>
    <message>
        <source>&lt;%1&gt; of object layers</source>
        <translation>&lt;%1&gt; of object layers</translation>
    </message>
    <message>
        <source>the map holds more than %1 objects</source>
        <translation>the map holds more than %1 objects</translation>
    </message>
    <message>
        <source>gid=&quot;%1&quot; of &lt;object&gt; is not a tile number</source>
        <translation>gid=&quot;%1&quot; of &lt;object&gt; is not a tile number</translation>
    </message>
    <message>
        <source>object %1 shows its tile flipped or rotated (gid %2), which cannot be shown</source>
        <translation>object %1 shows its tile flipped or rotated (gid %2), which cannot be shown</translation>
    </message>
    <message>
        <source>objects made from templates</source>
        <translation>objects made from templates</translation>
    </message>
    <message>
        <source>object rotation</source>
        <translation>object rotation</translation>
    </message>
    <message>
        <source>object names</source>
        <translation>object names</translation>
    </message>
    <message>
        <source>hidden objects</source>
        <translation>hidden objects</translation>
    </message>
    <message>
        <source>objects that are not tiles</source>
        <translation>objects that are not tiles</translation>
    </message>
    <message>
        <source>a cell of the tile layer &quot;%1&quot; shows gid %2, which is no tile of the map&apos;s tilesets</source>
        <translation>a cell of the tile layer &quot;%1&quot; shows gid %2, which is no tile of the map&apos;s tilesets</translation>
    </message>
    <message>
        <source>object %1 shows gid %2, which is no tile of the map&apos;s tilesets</source>
        <translation>object %1 shows gid %2, which is no tile of the map&apos;s tilesets</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <translation>
            <numerusform>%1 (%n time)</numerusform>
            <numerusform>%1 (%n times)</numerusform>
        </translation>
    </message>
    <message>
        <source>the transparent colour &quot;%1&quot; is not six hexadecimal digits</source>
        <translation>the transparent colour &quot;%1&quot; is not six hexadecimal digits</translation>
    </message>
</context>
<context>
    <name>Movement</name>
    <message>
        <source>Влево</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Вправо</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Вверх</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>8 направлений, скорость %1, клавиши: %2</source>
        <extracomment>A placed object&apos;s tooltip on the level canvas: its movement, speed and keys (left, right, up, down).</extracomment>
        <translation>8 directions, speed %1, keys: %2</translation>
    </message>
    <message>
        <source>по кругу</source>
        <translation>round</translation>
    </message>
    <message>
        <source>туда и обратно</source>
        <translation>back and forth</translation>
    </message>
    <message numerus="yes">
        <source>path: %n point(s), %1, speed %2</source>
        <extracomment>A placed object&apos;s tooltip on the level canvas: its path&apos;s points besides its own place, the way round (%1) and the speed (%2).</extracomment>
        <translation>
            <numerusform>path: %n point, %1, speed %2</numerusform>
            <numerusform>path: %n points, %1, speed %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MovementTypeChooser</name>
    <message>
        <source>Выбор типа движения</source>
        <translation>Movement Type</translation>
    </message>
    <message>
        <source>Контроль игроком</source>
        <translation>Player control</translation>
    </message>
    <message>
        <source>Курсор</source>
        <translation>Pointer</translation>
    </message>
    <message>
        <source>8 направлений</source>
        <translation>8 directions</translation>
    </message>
    <message>
        <source>Автомобиль</source>
        <translation>Car</translation>
    </message>
    <message>
        <source>Платформа</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Контроль телефоном</source>
        <translation>Phone control</translation>
    </message>
    <message>
        <source>Прыгающий мяч</source>
        <translation>Bouncing ball</translation>
    </message>
    <message>
        <source>Запланированное</source>
        <translation>Planned path</translation>
    </message>
    <message>
        <source>Статический</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>NewEventDialog</name>
    <message>
        <source>Новое событие</source>
        <translation>New Event</translation>
    </message>
    <message>
        <source>Выберите тип и название условия</source>
        <translation>Choose a condition type and name</translation>
    </message>
</context>
<context>
    <name>NumbersDialog</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ObjectChooser</name>
    <message>
        <source>Выбор объекта</source>
        <translation>Choose an object</translation>
    </message>
    <message>
        <source>Не размещён на уровне: события называют только объекты уровня</source>
        <translation>Not placed on the level: events name only the level&apos;s objects</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Choose an object in the list first</source>
        <translation>Choose an object in the list first</translation>
    </message>
</context>
<context>
    <name>ObjectFiles</name>
    <message>
        <source>An active object needs %1 sequence entries, not %2</source>
        <translation>An active object needs %1 sequence entries, not %2</translation>
    </message>
    <message>
        <source>Файл «%1» — не файл объекта: первая строка «%2»</source>
        <translation>File «%1» is not an object file: its first line is «%2»</translation>
    </message>
</context>
<context>
    <name>ObjectKindChooser</name>
    <message>
        <source>Выберите тип создаваемого объекта</source>
        <translation>Choose the kind of object to create</translation>
    </message>
    <message>
        <source>фоновый</source>
        <translation>background</translation>
    </message>
    <message>
        <source>активный</source>
        <translation>active</translation>
    </message>
    <message>
        <source>текстовый</source>
        <translation>text</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>The object palette is full: it holds at most %1 objects, so &quot;%2&quot; was not added</source>
        <translation>The object palette is full: it holds at most %1 objects, so &quot;%2&quot; was not added</translation>
    </message>
</context>
<context>
    <name>ParameterPrompts</name>
    <message>
        <source>The level holds no object yet: place one on the level, then an event can name it</source>
        <translation>The level holds no object yet: place one on the level, then an event can name it</translation>
    </message>
    <message>
        <source>Положение</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Зона</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>ширина</source>
        <translation>width</translation>
    </message>
    <message>
        <source>высота</source>
        <translation>height</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>PathSettings</name>
    <message>
        <source>Brevanto - Путь</source>
        <translation>Brevanto - Path</translation>
    </message>
    <message>
        <source>скорость</source>
        <translation>speed</translation>
    </message>
    <message>
        <source>задать путь</source>
        <translation>set the path</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>путь не задан</source>
        <translation>no path yet</translation>
    </message>
    <message numerus="yes">
        <source>points: %n</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>сначала задайте путь</source>
        <translation>set the path first</translation>
    </message>
</context>
<context>
    <name>PhoneKeys</name>
    <message>
        <source>левая софт-клавиша</source>
        <translation>left soft key</translation>
    </message>
    <message>
        <source>правая софт-клавиша</source>
        <translation>right soft key</translation>
    </message>
    <message>
        <source>центральная клавиша</source>
        <translation>centre key</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot decode picture &quot;%1&quot;: %2</source>
        <translation>Cannot decode picture &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: .%2 pictures are not decodable on this platform</source>
        <translation>Cannot load picture &quot;%1&quot;: .%2 pictures are not decodable on this platform</translation>
    </message>
    <message>
        <source>Cannot load picture &quot;%1&quot;: unknown picture file extension &quot;.%2&quot;</source>
        <translation>Cannot load picture &quot;%1&quot;: unknown picture file extension &quot;.%2&quot;</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: &quot;%1&quot; (%2)</source>
        <translation>Bitmap image is not valid: &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>Bitmap image is not valid: %1</source>
        <translation>Bitmap image is not valid: %1</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>the picture is empty</translation>
    </message>
    <message>
        <source>the picture is too large for a BMP file</source>
        <translation>the picture is too large for a BMP file</translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>The level is full: at most %1 objects can be placed, so &quot;%2&quot; was not dropped</source>
        <translation>The level is full: at most %1 objects can be placed, so &quot;%2&quot; was not dropped</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not deleted: it is the level&apos;s last object &quot;%1&quot;, and event row %2 names it</source>
        <translation>&quot;%1&quot; was not deleted: it is the level&apos;s last object &quot;%1&quot;, and event row %2 names it</translation>
    </message>
</context>
<context>
    <name>PlayWindow</name>
    <message>
        <source>Brevanto - Игра</source>
        <translation>Brevanto - Game</translation>
    </message>
    <message>
        <source>Экран</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Жизни: %1</source>
        <translation>Lives: %1</translation>
    </message>
    <message>
        <source>Значение %1: %2</source>
        <translation>Value %1: %2</translation>
    </message>
    <message>
        <source>Уровень пройден</source>
        <translation>Level complete</translation>
    </message>
    <message>
        <source>Игра окончена</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Игра пройдена</source>
        <translation>Game complete</translation>
    </message>
</context>
<context>
    <name>PlayWorld</name>
    <message>
        <source>a picture of %1 x %2 pixels does not fit in memory</source>
        <translation>a picture of %1 x %2 pixels does not fit in memory</translation>
    </message>
    <message>
        <source>The game has no stage to play</source>
        <translation>The game has no stage to play</translation>
    </message>
</context>
<context>
    <name>PngDecode</name>
    <message>
        <source>Cannot decode PNG file &quot;%1&quot;: %2</source>
        <translation>Cannot decode PNG file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels, more than a tileset may be (at most %3 pixels on a side and %4 MiB decoded)</source>
        <translation>the picture is %1 x %2 pixels, more than a tileset may be (at most %3 pixels on a side and %4 MiB decoded)</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <source>Объект «%1» уже есть. Заменить его?</source>
        <translation>The object &quot;%1&quot; already exists. Replace it?</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>SampleWorkspace</name>
    <message>
        <source>Cannot create the workspace folders in &quot;%1&quot;</source>
        <translation>Cannot create the workspace folders in &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>ScriptEditor</name>
    <message>
        <source>№</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Комментарии</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Редактор уровня</source>
        <translation>Level editor</translation>
    </message>
    <message>
        <source>Редактор событий</source>
        <translation>Event editor</translation>
    </message>
    <message>
        <source>Уровни (*.tmx)</source>
        <translation>Levels (*.tmx)</translation>
    </message>
    <message>
        <source>выбрать уровень...</source>
        <translation>choose level...</translation>
    </message>
    <message>
        <source>новый этап</source>
        <translation>new stage</translation>
    </message>
    <message>
        <source>удалить этап</source>
        <translation>delete stage</translation>
    </message>
    <message>
        <source>выше</source>
        <translation>up</translation>
    </message>
    <message>
        <source>ниже</source>
        <translation>down</translation>
    </message>
</context>
<context>
    <name>SpriteTileset</name>
    <message>
        <source>Frames of %1 x %2 pixels hold no picture</source>
        <translation>Frames of %1 x %2 pixels hold no picture</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is too large to make</source>
        <translation>A picture of %1 x %2 pixels is too large to make</translation>
    </message>
</context>
<context>
    <name>StageRows</name>
    <message>
        <source>Двойной щелчок изменяет комментарий</source>
        <translation>A double click edits the comment</translation>
    </message>
</context>
<context>
    <name>SystemErrors</name>
    <message>
        <source>No such file or directory</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Text file busy</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Invalid cross-device link</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Cannot allocate memory</translation>
    </message>
</context>
<context>
    <name>TimerDialog</name>
    <message>
        <source>Введите значение времени</source>
        <translation>Enter the time</translation>
    </message>
    <message>
        <source>минут</source>
        <translation>min</translation>
    </message>
    <message>
        <source>секунд</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>сотых</source>
        <translation>1/100</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The time was not taken: %1 must be a whole number from 0 to %2, not &quot;%3&quot;</source>
        <translation>The time was not taken: %1 must be a whole number from 0 to %2, not &quot;%3&quot;</translation>
    </message>
    <message>
        <source>The time was not taken: it must be at least %1</source>
        <translation>The time was not taken: it must be at least %1</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>The web page&apos;s part &quot;%1&quot; is missing from the program</source>
        <translation>The web page&apos;s part &quot;%1&quot; is missing from the program</translation>
    </message>
    <message>
        <source>The web page&apos;s template names an unknown part &quot;%1&quot;</source>
        <translation>The web page&apos;s template names an unknown part &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Is a directory</source>
        <translation>Is a directory</translation>
    </message>
</context>
<context>
    <name>WorkDirectoryDialog</name>
    <message>
        <source>Выбор директории</source>
        <translation>Working Directory</translation>
    </message>
    <message>
        <source>Введите рабочуу директорию</source>
        <translation>Choose the working directory</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ui::FolderList</name>
    <message>
        <source>Cannot open folder &quot;%1&quot;: No such folder</source>
        <translation>Cannot open folder &quot;%1&quot;: No such folder</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;: Access denied</source>
        <translation>Cannot open folder &quot;%1&quot;: Access denied</translation>
    </message>
</context>
</TS>
