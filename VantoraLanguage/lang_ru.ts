<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>Новое окно</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Новая вкладка</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Новая раскладка</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>Сохранить раскладку</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>Сохранить раскладку как…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>Закрыть все, кроме этой</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>Введите имя.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>Новая последовательность</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ресурсы</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Корень</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Раскладка</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Последовательности</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Веб-страницы</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>Медиафайлы</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Добавить веб-страницу</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>Задать пароль администратора</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Сохранить пароль</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>Сохранить ID и пароль</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Автоматический вход</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>Неверный ID или пароль.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>Учётная запись пользователя заблокирована. Повторите попытку через %1 с.</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>Прочитайте следующее лицензионное соглашение.
Прежде чем продолжить работу с программой, необходимо принять условия этого соглашения.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>Я принимаю условия лицензионного соглашения</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>Если пароль содержит 8–9 символов, он должен включать не менее 3 из следующих типов символов: заглавные латинские буквы, строчные латинские буквы, цифры и специальные символы.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>Если пароль содержит 10 и более символов, он должен включать не менее 2 из следующих типов символов: заглавные латинские буквы, строчные латинские буквы, цифры и специальные символы.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>Пароль не должен совпадать с ID.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>Допускается использование следующих специальных символов: ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>Не используйте 4 и более последовательных символов подряд (например, 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>Не используйте 4 и более повторяющихся символов (например, !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>Пароль не должен совпадать с ID.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>Введите пароль.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>Пароль длиной 8–9 символов должен содержать не менее 3 типов символов: заглавные буквы, строчные буквы, цифры, специальные символы.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>Пароль длиной 10 и более символов должен содержать не менее 2 типов символов: заглавные буквы, строчные буквы, цифры, специальные символы.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>Пароль не должен содержать 4 и более последовательных символов подряд.</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>Пароль не должен содержать 4 и более повторяющихся символов.</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>Этот пароль можно использовать.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>Новая веб-страница</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Изменить веб-страницу</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>Digest-аутентификация</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Список устройств</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Список пользователей</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>Группа пользователей</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>События</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>Правила событий</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Журнал событий</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Системный журнал</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Журнал аудита</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Локальные настройки</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>Сбой двойного блока питания</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Ошибка вентилятора</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>Ошибка вентилятора CPU</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>Ошибка вентилятора корпуса</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>Ошибка левого вентилятора</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>Ошибка правого вентилятора</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>HDD заполнен</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>SD-карта заполнена</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>SD-карта канала заполнена</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NAS заполнен</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>Нет HDD</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>Сбой HDD</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>Сбой SD-карты</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>Сбой NAS</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>Сбой SD-карты канала</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>Ошибка HDD</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>Деградация RAID</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>Начато восстановление RAID</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>Сбой RAID</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>iSCSI отключён</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>NAS отключён</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>Фильтрация записи</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>Превышение исходящего сетевого трафика</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>Превышение сетевого трафика камер</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>Перегрузка CPU</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>Ошибка VPU</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Ошибка памяти</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>Доступна новая прошивка</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>Устройство отключено из-за ограничения</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>Устройство подключено</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>Устройство отключено сервисом</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>Устройство отключено из-за ошибки</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>Устройство отключено: ошибка авторизации</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>Произошёл сбой блока питания.</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>Вентилятор остановился или неисправен.</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>Вентилятор CPU остановился или неисправен.</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>Вентилятор корпуса остановился или неисправен.</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>Левый вентилятор остановился или неисправен.</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>Правый вентилятор остановился или неисправен.</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>Жёсткий диск заполнен.</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>SD-карта заполнена.</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>SD-карта канала заполнена.</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>Хранилище NAS заполнено.</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>Жёсткий диск не установлен.</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>Сбой жёсткого диска.</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>Сбой SD-карты.</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>Сбой хранилища NAS.</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>Сбой SD-карты канала.</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>Жёсткий диск сообщает об ошибке.</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>RAID-массив работает в деградированном режиме.</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>Начато восстановление RAID-массива.</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>Сбой RAID-массива.</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>Хранилище iSCSI отключено.</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>Хранилище NAS отключено.</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>Запись фильтруется из-за слишком высокой нагрузки на запись.</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>Устройство не может вести запись.</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>Исходящий сетевой трафик превышает допустимый предел.</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>Входящий трафик камер превышает допустимый предел.</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>CPU устройства перегружен.</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>Видеопроцессор (VPU) сообщает об ошибке.</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>Устройство сообщает об ошибке памяти.</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>Для устройства доступна новая версия прошивки.</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>Видеонаблюдение остановлено из-за нестабильной работы сети.</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>Выполняется обновление прошивки устройства.</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>Устройство подключено.</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>Отключено пользователем.</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>Возникла проблема при подключении к устройству. Проверьте сеть или состояние устройства.</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>Возникла проблема с учётными данными устройства. Проверьте учётные данные устройства.</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>Сработал тревожный вход.</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>№ вентилятора</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>№ HDD</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>№ SD-карты</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>№ канала</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>№ NAS</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>№ массива</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>№ тревожного входа</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>Непрерывная запись</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Ручная запись</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Распознавание лиц</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>Обнаружение транспортных средств</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>Обнаружение людей</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>Обнаружение номерных знаков</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>Обнаружение лиц</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Обнаружение движения</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>Обнаружение саботажа</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>Обнаружение звука</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>Видеоаналитика</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Автосопровождение</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>Обнаружение расфокусировки</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>Обнаружение тумана</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>Аудиоаналитика</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Тревожный вход</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Потеря видеосигнала</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>Начало потери видеосигнала</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>Окончание потери видеосигнала</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>Начало автосопровождения</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>Окончание автосопровождения</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>Видеоаналитика: пересечение линии</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>Видеоаналитика: вторжение</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>Видеоаналитика: вход в зону</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>Видеоаналитика: выход из зоны</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>Видеоаналитика: появление</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>Видеоаналитика: исчезновение</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>Видеоаналитика: праздношатание</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>Аудиоаналитика: крик</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>Аудиоаналитика: выстрел</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>Аудиоаналитика: взрыв</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>Аудиоаналитика: разбитие стекла</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>Сетевой тревожный вход</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>Восстановление видеосигнала</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>Видеоаналитика (пересечение линии)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>Видеоаналитика (вторжение)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>Видеоаналитика (вход в зону)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>Видеоаналитика (выход из зоны)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>Видеоаналитика (появление)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>Видеоаналитика (исчезновение)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>Видеоаналитика (праздношатание)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>Начало автосопровождения</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>Окончание автосопровождения</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>Аудиоаналитика (крик)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>Аудиоаналитика (выстрел)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>Аудиоаналитика (взрыв)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>Аудиоаналитика (разбитие стекла)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>Тревожный вход (камера)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>Приоритетная тревога</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>Сбой двойного блока питания</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>Ошибка вентилятора CPU</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>SD-карта заполнена</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS заполнен</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>Нет диска</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>Ошибка записи на диск</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>Ошибка записи на SD-карту</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>Ошибка записи на NAS</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Ошибка диска</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>Деградация RAID</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>Восстановление RAID</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>Ошибка RAID</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>iSCSI отключён</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>NAS отключён</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>Превышен допустимый битрейт</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>Перегрузка CPU</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>Перегрузка повторной передачи</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>Перегрузка сетевого трафика</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>Ошибка VPU</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>Доступна новая прошивка</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>Подключение завершено</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>Вход пользователя</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>Резервное копирование настроек</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>Восстановление настроек</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>Сброс настроек</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>Настройки журнала</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>Настройки пользователей</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>Настройки групп пользователей</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>Настройки правил событий</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>Настройки расписаний</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>Настройки устройств</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>Настройки каналов</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>Состояние устройства</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>Управление PTZ</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>Просмотр живого видео</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>Просмотр записей</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>Экспорт видео</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Все пользователи</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Тип записи</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>Вход в систему</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>Ошибка входа в систему</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>Создана резервная копия настроек</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>Ошибка резервного копирования настроек</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>Настройки восстановлены</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>Ошибка восстановления настроек</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>Настройки сброшены</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>Ошибка сброса настроек</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>Изменён срок хранения журнала</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>Пользователь добавлен</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>Пользователь удалён</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>Пользователь изменён</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>Группа пользователей добавлена</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>Группа пользователей удалена</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>Группа пользователей изменена</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>Правило событий добавлено</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>Правило событий удалено</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>Правило событий изменено</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>Расписание добавлено</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>Расписание удалено</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>Расписание изменено</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>Устройство добавлено</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>Устройство удалено</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>Устройство изменено</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>Канал добавлен</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>Канал удалён</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>Канал изменён</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>Подключение к устройству</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>Отключение от устройства</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>Управление PTZ</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>Просмотр живого видео</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>Просмотр записей</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>Экспорт видео</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Показать календарь</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>Скрыть календарь</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Закладка</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>Перекрывающиеся данные</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>Перекрытие</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>Отметить начало выделения</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>Отметить конец выделения</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Щелчок</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>Масштабировать по выделению</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>Добавить закладку</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>Экспорт видео</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>Фильтр типов записи</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Предыдущее событие</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Быстрая перемотка назад</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Следующее событие</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Быстрая перемотка вперёд</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>Показать шкалу времени</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>Скрыть шкалу времени</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>Масштабировать по закладке</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Изменить закладку</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>Удалить закладку</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>Один канал</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>Несколько каналов</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Высокое разрешение</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>Остановить экспорт</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>Воспроизводить отфильтрованные фрагменты</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Шифрование</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>Перейти в режим реального времени</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>Перейти в режим воспроизведения</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>При отмене будет сохранена только уже экспортированная часть. Отменить экспорт?</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>Имя не может быть пустым.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>Пароль должен содержать не менее 8 символов и состоять из букв и цифр.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>Невозможно сохранить: недостаточно места на диске. Освободите место.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>Ошибка при сохранении на диск.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>Недостаточно места для хранения. Продолжить?</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>Невозможно записать файл в эту папку.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>Не удалось записать видео в файл.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>NVR отклонил экспорт.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>NVR прекратил передачу данных до окончания.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>Имя файла должно иметь расширение .mkv или .vzm.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>Открыть в новой вкладке</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Открыть в новом окне</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Переместить в</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Разгруппировать</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>Настройки NVR</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>Автоматическая регистрация</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>Регистрация DDNS и P2P</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Все камеры</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>На раскладке</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>Выбранная камера</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>За всё время</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Последние сутки</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>Выделенное на шкале времени</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Поиск событий</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Тип события</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Не выбрано</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Все устройства</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Все события</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>Сведения о правиле</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>Добавить правило событий</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>Изменить правило событий</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Название правила</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Добавить действие</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Добавить триггер</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>Действие по событию</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>Тревожный выход</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>Приоритетная тревога</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>Выберите устройство.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>Guid</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Имя канала</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>Использовать канал</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>Коррекция искажений «рыбьего глаза»</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Тип монтажа</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Стена</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>Основной профиль</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Битрейт</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>Дополнительный профиль</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>Сертификат устройства</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>Тип подключения</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>Протокол потока</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Авторизация</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Веб-интерфейс</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Подтверждение пароля</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>Регистрация…</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>Ошибка аутентификации</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>Начальный пароль устройства</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>Установка начального пароля устройства…</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>Начальный пароль устройства установлен</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>Не удалось установить начальный пароль устройства</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>Изменение IP-адреса…</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>IP-адрес изменён</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>Не удалось изменить IP-адрес</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>Конфликт IP-адресов</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>Введите ID</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>Начальный пароль</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>Выберите устройство для установки начального пароля.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Зарегистрировать</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>Настройка IP</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Зарегистрировано</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>Проверьте ID продукта</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>Проверьте порт</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>Проверьте IP-адрес</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>Проверьте адрес</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>Тип IP</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Product id</source>
        <translation>ID продукта</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Уже зарегистрировано</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Номер канала</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Недопустимый запрос</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Нет ответа</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Ошибка аутентификации</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Ошибка сети</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>Неподдерживаемое устройство</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>Учётная запись заблокирована</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>Ошибка базы данных управления</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>Требуется надёжный пароль</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>Достигнуто максимальное число пользователей</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>Несовместимый файл</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>Ошибка DDNS</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Не удалось подключиться к Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Не удалось получить сведения о сервере P2P из Vantora Cloud.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Не удалось добавить пользователя в Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Не удалось добавить устройство в Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>Не удалось подключиться через P2P</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>Ошибка службы резервного копирования</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>Ошибка службы восстановления</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>Ошибка службы сброса</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>Несоответствие устройства</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>Системное меню устройства уже используется</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>Ошибка взаимной аутентификации</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>ID не существует.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервное копирование</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Смена пароля</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>ID устройства</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Загрузить файлы</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>Применить к устройствам той же модели</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Обновление завершено</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Текущий пароль</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>Система перезапускается.</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>Локальные настройки изменены.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>Максимальный размер буфера видео в реальном времени</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>Папка медиафайлов</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>Максимальная длительность записи</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>Тип файла записи</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Текущая версия</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Создать резервную копию</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Восстановить из резервной копии</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>Сброс конфигурации</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>Лицензии открытого ПО</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Просмотреть</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>Локальная запись</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>Этот ID уже используется.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>Все права</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Управление устройствами</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Управление PTZ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурсы</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Раскладка</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>Общая раскладка</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>Добавить группу пользователей</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>Изменить группу пользователей</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Добавить пользователя</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Изменить пользователя</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Введите имя пользователя.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>Выберите группу пользователей.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>ID группы</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Название группы</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>Проверьте ID и пароль</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>Больше не спрашивать</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>Удалить выбранное устройство?</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>Проверьте сетевое подключение устройства.</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>Выполняется обновление прошивки.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>Сохранённые ID и пароль используются для автоматической регистрации устройств.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>Устройств, для которых требуется установить начальный пароль: %1.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>Устройств с конфликтом IP-адресов: %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>Удалить выбранного пользователя?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>Удалить выбранную группу пользователей?</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>Все настройки будут сброшены до значений по умолчанию. Продолжить?</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>Настройки будут восстановлены из резервной копии. Продолжить?</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>Для смены языка программа будет перезапущена. Продолжить?</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>Некоторые устройства не удалось зарегистрировать.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Автоподбор размера</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Яркость/контрастность</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>Поворот изображения</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>Режим заполнения видео</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Растянуть</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>Настройка «рыбьего глаза»</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>Видеопрофиль</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>Предустановка PTZ</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Задать фоновое изображение</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>Открыть медиафайлы</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Открыть медиафайл</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>Не удалось сохранить раскладку.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>Соотношение сторон ячейки</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>Медиасеанс отключён</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>Превышено допустимое число пользователей, воспроизводящих записи</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Нет прав</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>Видеосигнал потерян</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>Нет записанного видео</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>Видеофайл сохранён</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>Файл изображения сохранён</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>Не удалось сохранить файл изображения.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>Устранение тумана</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Режим просмотра</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Ближе</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Дальше</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>Простая фокусировка</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Автофокусировка</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>Сбросить фокус</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>Добавить предустановку</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>Настройки фокуса камеры</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Кадрировать</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>Введите имя предустановки.</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>Раскладка заблокирована.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>Максимальное число видео на раскладке: %1.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>Максимальное число веб-страниц на раскладке: %1.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>Общую раскладку нельзя изменить.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>Не удалось открыть видеофайл.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>Для выхода из полноэкранного режима нажмите клавишу: </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>Закрыть только это окно или выйти из программы?</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>При выходе из программы будут закрыты все окна.</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Выйти из программы</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Vantora Viewer уже запущен.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Убрать все видео</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>Самозаверенный сертификат</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>Неизвестный сертификат</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>Срок действия сертификата устройства истёк</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>Недействительный корневой сертификат Xqv</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>Срок действия корневого сертификата Xqv истёк</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>Недопустимый MAC-адрес в сертификате устройства</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>Устройство сертифицировано</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Хорватский</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Норвежский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Сербский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Китайский (традиционный, Тайвань)</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>Отменить обновление прошивки?</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>Обновление прошивки отменено</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>Выберите тип события</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>Состояние питания устройства</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>Состояние вентиляторов устройства</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>Состояние хранилища устройства</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>Состояние записи устройства</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>Состояние системы устройства</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>Непрерывно</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>Обнаружение движения</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>Обнаружение лиц</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>Потеря видеосигнала</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>Восстановление видеосигнала</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Обнаружение саботажа</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>Обнаружение звука</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>Видеоаналитика (пересечение линии)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>Видеоаналитика (вторжение)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>Видеоаналитика (вход в зону)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>Видеоаналитика (выход из зоны)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>Видеоаналитика (появление)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>Видеоаналитика (исчезновение)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>Видеоаналитика (праздношатание)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>Начало автосопровождения</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>Окончание автосопровождения</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>Обнаружение расфокусировки</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>Обнаружение тумана</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>Аудиоаналитика (крик)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>Аудиоаналитика (выстрел)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>Аудиоаналитика (взрыв)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>Аудиоаналитика (разбитие стекла)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>Тревожный вход (камера)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Тревожный вход</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>Приоритетная тревога</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>Видеоаналитика</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>Аудиоаналитика</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Автосопровождение</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>Потеря видеосигнала</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>Сбой двойного блока питания</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>Ошибка вентилятора</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>Ошибка вентилятора CPU</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>Ошибка вентилятора корпуса</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>Ошибка левого вентилятора</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>Ошибка правого вентилятора</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>SD-карта заполнена</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>SD-карта заполнена</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS заполнен</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>Нет диска</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>Ошибка записи на диск</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>Ошибка записи на SD-карту</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>Ошибка записи на NAS</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>Ошибка записи на SD-карту</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>Ошибка диска</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>Деградация RAID</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>Восстановление RAID</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>Ошибка RAID</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>iSCSI отключён</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>NAS отключён</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>Превышен допустимый битрейт</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>Перегрузка CPU</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>Перегрузка повторной передачи</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>Перегрузка сетевого трафика</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>Ошибка VPU</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>Ошибка памяти</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>Доступна новая прошивка</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>Подключение завершено</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Вход пользователя</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Экспорт настроек</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Импорт настроек</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>Сброс настроек</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Настройки журнала</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Настройки пользователей</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>Настройки групп пользователей</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>Настройки правил событий</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>Настройки расписаний</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Настройки устройств</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Настройки каналов</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Состояние устройства</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>Просмотр живого видео</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>Просмотр записей</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>Экспорт видео</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Вентилятор (%1)</translation>
    </message>
    <message>
        <source>HDD %1</source>
        <translation>HDD (%1)</translation>
    </message>
    <message>
        <source>SD card %1</source>
        <translation>SD-карта (%1)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Канал (%1)</translation>
    </message>
    <message>
        <source>NAS %1</source>
        <translation>NAS (%1)</translation>
    </message>
    <message>
        <source>RAID Array %1</source>
        <translation>RAID-массив (%1)</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>Тревожный вход (%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>Отключено пользователем.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>Возникла проблема при подключении к устройству. Проверьте сеть или состояние устройства.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>Возникла проблема с учётными данными устройства. Проверьте учётные данные устройства.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>Видеонаблюдение остановлено из-за нестабильной работы сети.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>Вход пользователя. Время входа: (%1), время выхода: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>Ошибка входа пользователя.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>Создана резервная копия конфигурации системы.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>Не удалось создать резервную копию конфигурации системы.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>Конфигурация системы восстановлена.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>Не удалось восстановить конфигурацию системы.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>Конфигурация системы сброшена.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>Не удалось сбросить конфигурацию системы.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>Пользователь (%1) удалён.</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>Пользователь (%1) добавлен.</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>Пользователь (%1) изменён.</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>Группа пользователей (%1) удалена.</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>Группа пользователей (%1) добавлена.</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>Группа пользователей (%1) изменена.</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>Правило событий (%1) удалено.</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>Правило событий (%1) добавлено.</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>Правило событий (%1) изменено.</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>Расписание (%1) удалено.</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>Расписание (%1) добавлено.</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>Расписание (%1) изменено.</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>Устройство удалено.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>Устройство добавлено.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>Устройство изменено.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>Канал удалён.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>Канал добавлен.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>Канал изменён.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>Подключено к устройству.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>Отключено от устройства.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>Управление PTZ с %1 по %2.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>Пользователь смотрел живое видео с %1 по %2.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>Пользователь воспроизводил видео с %1 по %2.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>Экспортирован фрагмент с %1 по %2.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Раскладки</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>Изменить язык? После смены языка программа будет перезапущена.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>Выполнить сброс? После сброса программа будет перезапущена.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>Произошёл сбой блока питания.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>Вентилятор остановился или неисправен.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>Вентилятор CPU остановился или неисправен.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>Вентилятор корпуса остановился или неисправен.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>Левый вентилятор остановился или неисправен.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>Правый вентилятор остановился или неисправен.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>Жёсткий диск заполнен.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>SD-карта заполнена.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>Хранилище NAS заполнено.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>Жёсткий диск не установлен.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>Сбой жёсткого диска.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>Сбой SD-карты.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>Сбой хранилища NAS.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>Жёсткий диск сообщает об ошибке.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>RAID-массив работает в деградированном режиме.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>Начато восстановление RAID-массива.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>Сбой RAID-массива.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>Хранилище iSCSI отключено.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>Хранилище NAS отключено.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>Запись фильтруется из-за слишком высокой нагрузки на запись.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>Устройство не может вести запись.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>CPU устройства перегружен.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>Исходящий сетевой трафик превышает допустимый предел.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>Входящий трафик камер превышает допустимый предел.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>Видеопроцессор сообщает об ошибке.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>Устройство сообщает об ошибке памяти.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>Для устройства доступна новая версия прошивки.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>Устройство подключено.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>Выполняется обновление прошивки устройства.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>SD-карта заполнена.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>Сбой SD-карты.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>Сработал тревожный вход.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>Проверьте ID и пароль.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>Проверьте ID продукта.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>Проверьте порт.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>Проверьте IP-адрес.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>Проверьте адрес.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>Требуется начальный пароль</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>Конфликт IP-адресов</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>Установка начального пароля</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>Регистрация DDNS/P2P</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID продукта</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>Остановить обновление прошивки?</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>Не удалось выполнить поиск.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>Не удалось экспортировать файл.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Реальное время</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>Выберите раскладку для каждого шага.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>Введите адрес http или https.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>Состояние видео</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>Устройство отключено</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Сортировать по возрастанию</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Сортировать по убыванию</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>Папка %1 не существует, и её нельзя создать.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>Запись не содержала ни одного полного кадра: файл не записан.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено в %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>Видеофайл не сохранён: запись остановилась до первого ключевого кадра.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>Не удалось записать видеофайл.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>Пересечение линии</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Праздношатание</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>Экспорт с %1 по %2 не выполнен.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>Введите название правила.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>Добавьте триггер события.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>Триггер события</translation>
    </message>
    <message>
        <source>use</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>Введите название группы пользователей.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>Удалить выбранное правило событий?</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>с</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>NVR прекратил передачу данных до окончания: файл содержит только часть диапазона.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>Отключённый канал теряет свои закладки, свои ячейки в раскладках и права групп пользователей на него. Повторное включение их не вернёт. Продолжить?</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>Не удаётся запустить Vantora Viewer: файл блокировки %1 в папке данных программы невозможно создать или заблокировать.</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 раскладка</numerusform>
            <numerusform>%1 раскладки</numerusform>
            <numerusform>%1 раскладок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>Учётная запись пользователя заблокирована. Повторите попытку через %1 секунду.</numerusform>
            <numerusform>Учётная запись пользователя заблокирована. Повторите попытку через %1 секунды.</numerusform>
            <numerusform>Учётная запись пользователя заблокирована. Повторите попытку через %1 секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>Сгруппировать</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 канал</numerusform>
            <numerusform>%1 канала</numerusform>
            <numerusform>%1 каналов</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Последние 30 дней</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 результат</numerusform>
            <numerusform>%1 результата</numerusform>
            <numerusform>%1 результатов</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Зуммер</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Тревожный выход</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>Устройств, для которых требуется установить начальный пароль: %1.</numerusform>
            <numerusform>Устройств, для которых требуется установить начальный пароль: %1.</numerusform>
            <numerusform>Устройств, для которых требуется установить начальный пароль: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>Устройств с конфликтом IP-адресов: %1.</numerusform>
            <numerusform>Устройств с конфликтом IP-адресов: %1.</numerusform>
            <numerusform>Устройств с конфликтом IP-адресов: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Выберите действие</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>Другие события</translation>
    </message>
</context>
</TS>
