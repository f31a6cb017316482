<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>Нови прозор</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Нова картица</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Одјава</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Пријава</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Додај уређај</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>Подешавања камере</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Примени</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Неуспешно</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Нови распоред</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>Сачувај распоред</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>Сачувај распоред као…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Закључај</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Откључај</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>Затвори све осим ове</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>Унесите назив.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>Нова секвенца</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ресурси</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Корен</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Уређаји</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Распоред</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Секвенце</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Веб-странице</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Корисници</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>Медијске датотеке</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Додај групу</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Додај веб-страницу</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>Подешавање администраторске лозинке</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Сачувај лозинку</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>Сачувај ID и лозинку</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Аутоматска пријава</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>Неважећи ID или лозинка.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>Кориснички налог је закључан. Покушајте поново за %1 с.</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Уговор о лиценци</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>Прочитајте следећи уговор о лиценци.
Пре наставка рада са овим програмом морате прихватити услове овог уговора.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>Прихватам уговор о лиценци</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>Ако лозинка има 8–9 знакова, мора да садржи најмање 3 од следећих врста знакова: велика слова енглеске абецеде, мала слова енглеске абецеде, бројеве и специјалне знакове.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>Ако лозинка има 10 или више знакова, мора да садржи најмање 2 од следећих врста знакова: велика слова енглеске абецеде, мала слова енглеске абецеде, бројеве и специјалне знакове.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>Лозинка и ID не смеју бити исти.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>Дозвољени су следећи специјални знакови. ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>Не користите 4 или више узастопних знакова (нпр. 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>Не користите 4 или више поновљених знакова (нпр. !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>Лозинка не сме бити иста као ID.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>Унесите лозинку.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>Лозинка од 8–9 знакова мора да садржи најмање 3 врсте знакова.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>Лозинка од 10 или више знакова мора да садржи најмање 2 врсте знакова.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>Лозинка не сме да садржи 4 или више узастопних знакова.</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>Лозинка не сме да садржи 4 или више поновљених знакова.</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>Ова лозинка може да се користи.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>Нова веб-страница</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Измени веб-страницу</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>Digest ауторизација</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Уређај</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Листа уређаја</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Одржавање</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Корисник</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Листа корисника</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>Корисничка група</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Догађаји</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>Правила догађаја</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Дневник догађаја</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Системски дневник</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Дневник ревизије</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Избрисано</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Систем</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Локална подешавања</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>Квар двоструког напајања</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Грешка вентилатора</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>Грешка вентилатора CPU-а</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>Грешка вентилатора кућишта</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>Грешка левог вентилатора</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>Грешка десног вентилатора</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>Диск је пун</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>SD картица је пуна</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>SD картица канала је пуна</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NAS је пун</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>Нема диска</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>Квар диска</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>Квар SD картице</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>Квар NAS-а</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>Квар SD картице канала</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>Грешка диска</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>RAID је деградиран</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>Почетак обнове RAID-а</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>Квар RAID-а</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>iSCSI веза је прекинута</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>NAS веза је прекинута</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>Филтрирање снимања</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Грешка снимања</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>Преоптерећење одлазног мрежног саобраћаја</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>Преоптерећење мрежног саобраћаја камера</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>Преоптерећење CPU-а</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>Грешка VPU-а</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Грешка меморије</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>Доступан је нови фирмвер</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>Веза са уређајем прекинута због ограничења</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>Надоградња фирмвера</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>Уређај је повезан</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>Корисник је прекинуо везу са уређајем</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>Веза са уређајем прекинута због грешке</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>Веза са уређајем прекинута због неуспешне ауторизације</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>Дошло је до квара јединице за напајање.</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>Вентилатор је стао или не ради исправно.</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>Вентилатор CPU-а је стао или не ради исправно.</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>Вентилатор кућишта је стао или не ради исправно.</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>Леви вентилатор је стао или не ради исправно.</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>Десни вентилатор је стао или не ради исправно.</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>Хард диск је пун.</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>SD картица је пуна.</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>SD картица канала је пуна.</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>NAS складиште је пуно.</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>Није инсталиран ниједан хард диск.</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>Дошло је до квара хард диска.</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>Дошло је до квара SD картице.</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>Дошло је до квара NAS складишта.</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>Дошло је до квара SD картице канала.</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>Хард диск пријављује грешку.</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>RAID низ је деградиран.</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>Започета је обнова RAID низа.</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>Дошло је до квара RAID низа.</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>Веза са iSCSI складиштем је прекинута.</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>Веза са NAS складиштем је прекинута.</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>Снимање се филтрира јер је оптерећење снимања превелико.</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>Уређај не може да снима.</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>Одлазни мрежни саобраћај премашује ограничење.</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>Долазни саобраћај камера премашује ограничење.</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>CPU уређаја је преоптерећен.</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>Јединица за обраду видеа пријављује грешку.</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>Уређај пријављује грешку меморије.</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>За уређај је доступна нова верзија фирмвера.</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>Видео-надзор је заустављен због нестабилне мреже.</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>Фирмвер уређаја се надограђује.</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>Уређај је повезан.</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>Корисник је прекинуо везу.</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>Дошло је до проблема при повезивању са уређајем. Проверите мрежу или статус уређаја.</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>Дошло је до проблема са акредитивима уређаја. Проверите акредитиве уређаја.</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>Активиран је алармни улаз.</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>Вентилатор бр.</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>HDD бр.</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>SD картица бр.</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>Канал бр.</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>NAS бр.</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>Низ бр.</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>Алармни улаз бр.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Филтер</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Све</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>Континуирано снимање</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Ручно снимање</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Препознавање лица</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>Детекција возила</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>Детекција особа</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>Детекција регистарских таблица</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>Детекција лица</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Детекција покрета</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>Детекција саботаже</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>Детекција звука</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>Видео-аналитика</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Аутоматско праћење</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>Детекција губитка фокуса</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>Детекција магле</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>Аудио-аналитика</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Алармни улаз</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Губитак видео-сигнала</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>Почетак губитка видео-сигнала</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>Крај губитка видео-сигнала</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>Почетак аутоматског праћења</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>Крај аутоматског праћења</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>Видео-аналитика: прелазак</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>Видео-аналитика: упад</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>Видео-аналитика: улазак</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>Видео-аналитика: излазак</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>Видео-аналитика: појављивање</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>Видео-аналитика: нестајање</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>Видео-аналитика: задржавање</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>Аудио-аналитика: врисак</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>Аудио-аналитика: пуцањ</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>Аудио-аналитика: експлозија</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>Аудио-аналитика: ломљење стакла</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>Мрежни алармни улаз</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>Видео-сигнал је поново успостављен</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>Видео-аналитика (прелазак)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>Видео-аналитика (упад)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>Видео-аналитика (улазак)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>Видео-аналитика (излазак)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>Видео-аналитика (појављивање)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>Видео-аналитика (нестајање)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>Видео-аналитика (задржавање)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>Почетак аутоматског праћења</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>Крај аутоматског праћења</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>Аудио-аналитика (врисак)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>Аудио-аналитика (пуцањ)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>Аудио-аналитика (експлозија)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>Аудио-аналитика (ломљење стакла)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>Алармни улаз (камера)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>Приоритетни аларм</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>Квар двоструког напајања</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>Грешка вентилатора CPU-а</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск је пун</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>SD картица је пуна</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS је пун</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>Нема диска</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>Грешка снимања на диск</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>Грешка снимања на SD картицу</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>Грешка снимања на NAS</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Грешка диска</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID је деградиран</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>Обнова RAID-а</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>Грешка RAID-а</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>iSCSI веза је прекинута</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>NAS веза је прекинута</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>Премашена је дозвољена битска брзина</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>Преоптерећење CPU-а</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>Преоптерећење поновног слања</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>Преоптерећење мрежног саобраћаја</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>Грешка VPU-а</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>Доступан је најновији фирмвер</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Повезано</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>Веза је завршена</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Надоградња фирмвера</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>Пријава корисника</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>Резервна копија подешавања</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>Враћање подешавања</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>Иницијализација подешавања</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>Подешавања дневника</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>Подешавања корисника</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>Подешавања корисничких група</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>Подешавања правила догађаја</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>Подешавања временског плана</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>Подешавања уређаја</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>Подешавања канала</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>Статус уређаја</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>PTZ управљање</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>Гледање уживо</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>Гледање репродукције</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>Извоз видеа</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Сви корисници</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Врста записа</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>Пријава</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>Неуспешна пријава</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>Резервна копија подешавања</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>Неуспешна резервна копија подешавања</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>Враћање подешавања</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>Неуспешно враћање подешавања</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>Иницијализација подешавања</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>Неуспешна иницијализација подешавања</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>Ажурирање периода чувања записа</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>Додавање корисника</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>Уклањање корисника</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>Ажурирање корисника</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>Додавање корисничке групе</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>Уклањање корисничке групе</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>Ажурирање корисничке групе</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>Додавање правила догађаја</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>Уклањање правила догађаја</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>Ажурирање правила догађаја</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>Додавање временског плана</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>Уклањање временског плана</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>Ажурирање временског плана</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>Додавање уређаја</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>Уклањање уређаја</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>Ажурирање уређаја</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>Додавање канала</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>Уклањање канала</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>Ажурирање канала</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>Повезивање уређаја</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>Прекид везе са уређајем</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>PTZ управљање</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>Гледање уживо</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>Гледање репродукције</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>Извоз видеа</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Данас</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Прикажи календар</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>Сакриј календар</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Обележивач</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Од</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>Преклопљени подаци</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Нема података</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>Преклапање</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>Означи почетак избора</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>Означи крај избора</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Клик</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Поништи избор</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>Зумирај на избор</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>Додај обележивач</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>Извоз видеа</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>Филтер врсте снимка</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Претходни догађај</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Претходни кадар</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Брзо уназад</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Следећи догађај</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Следећи кадар</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Брзо унапред</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>Прикажи временску линију</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>Сакриј временску линију</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>Зумирај на обележивач</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Измени обележивач</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>Избриши обележивач</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Ова радња се не може опозвати.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>Један канал</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>Више канала</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Висока резолуција</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Омогући</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>Заустави извоз</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>Репродукуј филтрирани одсечак</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Шифровање</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Лозинке се не подударају.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>Пређи на приказ уживо</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>Пређи на репродукцију</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Репродукуј</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>Ако откажете, биће сачуван само до сада извезени део. Да ли желите да откажете?</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>Назив не сме бити празан.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>Лозинка мора имати најмање 8 знакова и садржати комбинацију слова и бројева.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>Чување није могуће због недовољно простора на диску. Ослободите довољно простора.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>Дошло је до грешке при чувању на диск.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>Нема довољно простора за складиштење. Да ли желите да наставите?</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>Датотеку није могуће уписати у ову фасциклу.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>Видео није могуће уписати у датотеку.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск је пун.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>NVR је одбио извоз.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>NVR је престао да шаље податке пре краја.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>Назив датотеке мора имати екстензију .mkv или .vzm.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>Отвори у новој картици</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Отвори у новом прозору</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Отвори фасциклу</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Измени</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Уклони</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Премести у</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Разгрупиши</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Група</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>Подешавања NVR-а</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>Аутоматска регистрација</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>Регистрација преко DDNS-а и P2P-а</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Прошири све</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Скупи све</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Све камере</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>На распореду</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>Изабрана камера</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Канали</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Било када</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Последњи дан</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>Изабрано на временској линији</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Претрага догађаја</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Датум и време</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Врста догађаја</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Претражи</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Ресетуј</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ниједан</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Сви уређаји</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Сви догађаји</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Резултати</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>Подаци о правилу</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>Додај правило догађаја</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>Измени правило догађаја</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Назив правила</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Трајање</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Додај радњу</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Додај окидач</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>Радња догађаја</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>Алармни излаз</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>Приоритетни аларм</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Укљ.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Искљ.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Конфигурација</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>Изаберите уређај.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Назив уређаја</translation>
    </message>
    <message>
        <source>Guid</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модел</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Врста</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Назив канала</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>Користи канал</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>Исправљање слике рибљег ока</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Монтажа</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Плафон</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Зид</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Под</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>Примарни профил</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Резолуција</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Брзина кадрова</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Битска брзина</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>Секундарни профил</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Верзија</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC адреса</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>Сертификат уређаја</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>Врста везе</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мрежа</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>Протокол за стриминг</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Веза</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Ауторизација</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Промени</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Веб-интерфејс</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Потврдите лозинку</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручно</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Освежи</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>Регистровање…</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Повезивање није успело</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>Аутентификација није успела</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>Потребна је почетна лозинка</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>Подешавање почетне лозинке…</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>Почетна лозинка је подешена</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>Подешавање почетне лозинке није успело</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>Промена IP адресе…</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>IP адреса је промењена</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>Промена IP адресе није успела</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>Конфликт IP адреса</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>Унесите ID</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>Почетна лозинка</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>Изаберите уређај коме треба подесити почетну лозинку.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Региструј</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>IP конфигурација</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Регистровано</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Маска подмреже</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Мрежни пролаз</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>Проверите ID производа.</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>Проверите порт.</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>Проверите IP адресу.</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>Проверите адресу.</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>Врста IP адресе</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Product id</source>
        <translation>ID производа</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Већ регистровано</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Број канала</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Неважећи захтев</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Нема одговора</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Аутентификација није успела</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Мрежна грешка</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>Уређај није подржан</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>Налог је блокиран</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>Грешка базе података за управљање</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>Потребна је јака лозинка</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>Достигнут је максималан број корисника</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Приступ одбијен</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>Некомпатибилна датотека</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>Ажурирање није успело</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>Грешка DDNS-а</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Повезивање са услугом Vantora Cloud није успело</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Преузимање информација о P2P серверу са услуге Vantora Cloud није успело.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Додавање корисника у Vantora Cloud није успело</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Додавање уређаја у Vantora Cloud није успело</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>Повезивање преко P2P-а није успело</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>Грешка услуге резервног копирања</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>Грешка услуге враћања</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>Грешка услуге ресетовања</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>Грешка: уређај се не подудара</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>Непозната грешка</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>Системски мени је у употреби</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>Грешка узајамне аутентификације</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>ID не постоји.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Ажурирање фирмвера</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Врати</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервна копија</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Промена лозинке</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>ID уређаја</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путања</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Отпреми датотеке</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Све датотеке</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>Примени на исти модел</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Ажурирање је завршено</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Тренутна лозинка</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ажурирај</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отпреми</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>Систем се поново покреће.</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>Локална подешавања су промењена.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Језик</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>Максимална дужина бафера за приказ уживо</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>Фасцикла медијских датотека</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>Максимално трајање снимања</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>Врста датотеке снимка</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минут</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Тренутна верзија</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Направи резервну копију</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Врати из резервне копије</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>Ресетовање конфигурације</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>Лиценце отвореног кода</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Прикажи</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>Локално снимање</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>Овај ID се већ користи.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>Све дозволе</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Дозволе</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Управљање уређајем</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Репродукција</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ управљање</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурси</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Распоред</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>Дељени распоред</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>Додај корисничку групу</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>Измени корисничку групу</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Додај корисника</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Измени корисника</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Унесите име корисника.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>Лозинка није исправна.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>Изаберите корисничку групу.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>ID групе</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Назив групе</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>Проверите ID и лозинку.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>Не питај поново</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>Да ли сигурно желите да избришете изабрани уређај?</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>Проверите мрежу уређаја.</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>Ажурирање фирмвера је у току.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>Сачувани ID и лозинка користе се за аутоматску регистрацију уређаја.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>Број уређаја којима треба подесити почетну лозинку: %1.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>Број уређаја са конфликтом IP адреса: %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>Да ли сигурно желите да избришете изабраног корисника?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>Да ли сигурно желите да избришете изабрану корисничку групу?</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>Да ли сигурно желите да ресетујете конфигурацију?</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>Да ли сигурно желите да вратите конфигурацију из резервне копије?</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>Да ли желите да промените језик? Програм ће се поново покренути.</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>Неке уређаје није било могуће регистровати.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Аутоматско уклапање</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Осветљеност/контраст</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>Ротација слике</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>Режим попуњавања слике</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Развуци</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>Задржи однос страница</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>Подешавања рибљег ока</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>Видео-профил</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Аутоматски</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>PTZ унапред задата позиција</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Постави слику позадине</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Цео екран</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>Отвори медијске датотеке</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Отвори медијску датотеку</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>Распоред није могуће сачувати.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>Однос страница ћелије</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Напред</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Поново учитај</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Веза је прекинута</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>Медијска сесија је прекинута</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>Премашен је број корисника са дозволом за репродукцију</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Нема дозволе</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>Изгубљена је слика уживо</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>Нема снимљеног видеа</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Унапред задата позиција</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>Видео-датотека је сачувана</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>Датотека слике је сачувана</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>Датотеку слике није могуће сачувати.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Бленда</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Осветљеност</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>Уклањање магле</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Режим приказа</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Сними слику</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Близу</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Далеко</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>Једноставни фокус</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Аутоматски фокус</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>Ресетуј фокус</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>Додај унапред задату позицију</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>Подешавања фокуса камере</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Бр.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Број</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>Унесите назив унапред задате позиције.</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>Распоред је закључан.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>Највећи број видео-снимака на распореду је %1.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>Највећи број веб-страница на распореду је %1.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>Дељени распоред није могуће мењати.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>Видео-датотеку није могуће отворити.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>За излаз из приказа преко целог екрана притисните тастер: </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>Да ли желите да затворите овај прозор или да изађете из програма?</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>Изласком из програма затварају се сви прозори.</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Затвори прозор</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Изађи из програма</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Vantora Viewer је већ покренут.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Јачина звука</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Уклони све видео-записе</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>Самопотписани сертификат</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>Непознат сертификат</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>Сертификат уређаја је истекао</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>Неважећи XQV основни CA</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>Истекао је XQV основни CA</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>Неважећа MAC адреса у сертификату уређаја</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>Уређај је сертификован</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корејски</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Енглески</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Кинески (поједностављени)</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Хрватски</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чешки</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Дански</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Холандски</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Фински</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Француски</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немачки</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Грчки</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Мађарски</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Италијански</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Јапански</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Норвешки</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Пољски</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португалски</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румунски</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Руски</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Српски</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Шпански</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Кинески (традиционални)</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турски</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>Да ли желите да откажете ажурирање фирмвера?</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>Ажурирање фирмвера је отказано</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>Изаберите врсту догађаја</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>Статус напајања уређаја</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>Статус вентилатора уређаја</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>Статус складишта уређаја</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>Статус снимања уређаја</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>Статус система уређаја</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>Континуирано</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>Детекција покрета</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>Детекција лица</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>Губитак видео-сигнала</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>Видео-сигнал је поново успостављен</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Детекција саботаже</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>Детекција звука</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>Видео-аналитика (прелазак)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>Видео-аналитика (упад)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>Видео-аналитика (улазак)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>Видео-аналитика (излазак)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>Видео-аналитика (појављивање)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>Видео-аналитика (нестајање)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>Видео-аналитика (задржавање)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>Почетак аутоматског праћења</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>Крај аутоматског праћења</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>Детекција губитка фокуса</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>Детекција магле</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>Аудио-аналитика (врисак)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>Аудио-аналитика (пуцањ)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>Аудио-аналитика (експлозија)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>Аудио-аналитика (ломљење стакла)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>Алармни улаз (камера)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Алармни улаз</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>Приоритетни аларм</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>Видео-аналитика</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>Аудио-аналитика</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Аутоматско праћење</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>Губитак видео-сигнала</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>Квар двоструког напајања</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>Грешка вентилатора</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>Грешка вентилатора CPU-а</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>Грешка вентилатора кућишта</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>Грешка левог вентилатора</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>Грешка десног вентилатора</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>Диск је пун</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>SD картица је пуна</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>SD картица је пуна</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS је пун</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>Нема диска</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>Грешка снимања на диск</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>Грешка снимања на SD картицу</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>Грешка снимања на NAS</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>Грешка снимања на SD картицу</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>Грешка диска</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>RAID је деградиран</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>Обнова RAID-а</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>Грешка RAID-а</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>iSCSI веза је прекинута</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>NAS веза је прекинута</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>Премашена је дозвољена битска брзина</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>Грешка снимања</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>Преоптерећење CPU-а</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>Преоптерећење поновног слања</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>Преоптерећење мрежног саобраћаја</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>Грешка VPU-а</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>Грешка меморије</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>Доступан је најновији фирмвер</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>Повезано</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>Веза је прекинута</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>Веза је прекинута</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>Веза је завршена</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>Веза је прекинута</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>Надоградња фирмвера</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Пријава корисника</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Извоз подешавања</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Увоз подешавања</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>Иницијализација подешавања</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Подешавања дневника</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Подешавања корисника</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>Подешавања корисничких група</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>Подешавања правила догађаја</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>Подешавања временског плана</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Подешавања уређаја</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Подешавања канала</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Статус уређаја</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>Приказ уживо</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>Приказ репродукције</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>Извоз видеа</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Вентилатор (%1)</translation>
    </message>
    <message>
        <source>HDD %1</source>
        <translation>HDD (%1)</translation>
    </message>
    <message>
        <source>SD card %1</source>
        <translation>SD картица (%1)</translation>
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
        <translation>RAID низ (%1)</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>Алармни улаз (%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>Корисник је прекинуо везу.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>Дошло је до проблема при повезивању са уређајем. Проверите мрежу или статус уређаја.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>Дошло је до проблема са акредитивима уређаја. Проверите акредитиве уређаја.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>Видео-надзор је заустављен због нестабилне мреже.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>Пријава корисника. Време пријаве: (%1), време одјаве: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>Пријава корисника није успела.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>Направљена је резервна копија конфигурације система.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>Прављење резервне копије конфигурације система није успело.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>Конфигурација система је враћена.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>Враћање конфигурације система није успело.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>Конфигурација система је ресетована.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>Ресетовање конфигурације система није успело.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>Корисник (%1) је избрисан.</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>Корисник (%1) је додат.</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>Корисник (%1) је ажуриран.</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>Корисничка група (%1) је избрисана.</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>Корисничка група (%1) је додата.</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>Корисничка група (%1) је ажурирана.</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>Правило догађаја (%1) је избрисано.</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>Правило догађаја (%1) је додато.</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>Правило догађаја (%1) је ажурирано.</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>Временски план (%1) је избрисан.</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>Временски план (%1) је додат.</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>Временски план (%1) је ажуриран.</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>Уређај је избрисан.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>Уређај је додат.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>Уређај је ажуриран.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>Канал је избрисан.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>Канал је додат.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>Канал је ажуриран.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>Повезано са уређајем.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>Веза са уређајем је прекинута.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>PTZ управљање од %1 до %2.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>Корисник је гледао видео уживо од %1 до %2.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>Корисник је репродуковао видео од %1 до %2.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>Извезено од %1 до %2.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Распореди</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>Да ли желите да промените језик? Након промене језика програм ће се поново покренути.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>Да ли желите да ресетујете? Након ресетовања програм ће се поново покренути.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Изаберите датотеку</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>Дошло је до квара јединице за напајање.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>Вентилатор је стао или не ради исправно.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>Вентилатор CPU-а је стао или не ради исправно.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>Вентилатор кућишта је стао или не ради исправно.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>Леви вентилатор је стао или не ради исправно.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>Десни вентилатор је стао или не ради исправно.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>Хард диск је пун.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>SD картица је пуна.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>NAS складиште је пуно.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>Није инсталиран ниједан хард диск.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>Дошло је до квара хард диска.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>Дошло је до квара SD картице.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>Дошло је до квара NAS складишта.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>Хард диск пријављује грешку.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>RAID низ је деградиран.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>Започета је обнова RAID низа.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>Дошло је до квара RAID низа.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>Веза са iSCSI складиштем је прекинута.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>Веза са NAS складиштем је прекинута.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>Снимање се филтрира јер је оптерећење снимања превелико.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>Уређај не може да снима.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>CPU уређаја је преоптерећен.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>Одлазни мрежни саобраћај премашује ограничење.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>Долазни саобраћај камера премашује ограничење.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>Јединица за обраду видеа пријављује грешку.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>Уређај пријављује грешку меморије.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>За уређај је доступна нова верзија фирмвера.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>Уређај је повезан.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>Фирмвер уређаја се надограђује.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>SD картица је пуна.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>Дошло је до квара SD картице.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>Активиран је алармни улаз.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>Проверите ID и лозинку.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>Проверите ID производа.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>Проверите порт.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>Проверите IP адресу.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>Проверите адресу.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>Потребна је почетна лозинка</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>Конфликт IP адреса</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>Подешавање почетне лозинке</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>Регистрација преко DDNS-а/P2P-а</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID производа</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC адреса</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>Да ли желите да зауставите ажурирање фирмвера?</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>Претрага није успела.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>Датотеку није могуће извести.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Уживо</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Непознато</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>Изаберите распоред за сваки корак.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>Унесите http или https адресу.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>Статус видеа</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>Уређај није повезан</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Сортирај растуће</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Сортирај опадајуће</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>Фасцикла %1 не постоји и не може да се направи.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>Снимак није садржао ниједну потпуну слику: ниједна датотека није записана.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сачувано у %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>Ниједна видео-датотека није сачувана: снимање је заустављено пре првог кључног кадра.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>Видео-датотека не може да се запише.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>Прелазак линије</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Задржавање</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>Извоз од %1 до %2 није успео.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>Унесите назив правила.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>Додајте окидач догађаја.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>Окидач догађаја</translation>
    </message>
    <message>
        <source>use</source>
        <translation>Употреба</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>Унесите назив корисничке групе.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>Да ли сигурно желите да избришете изабрано правило догађаја?</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>сек</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>NVR је престао да шаље податке пре краја: датотека садржи само део опсега.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>Искључени канал губи своје обележиваче, своја поља у распоредима и права корисничких група на њега. Поновним укључивањем они се не враћају. Да ли желите да наставите?</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>Vantora Viewer не може да се покрене: датотека за закључавање %1 у његовој фасцикли података не може да се направи ни закључа.</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 распоред</numerusform>
            <numerusform>%1 распореда</numerusform>
            <numerusform>%1 распореда</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>Кориснички налог је закључан. Покушајте поново за %1 секунду.</numerusform>
            <numerusform>Кориснички налог је закључан. Покушајте поново за %1 секунде.</numerusform>
            <numerusform>Кориснички налог је закључан. Покушајте поново за %1 секунди.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>Групиши</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 канал</numerusform>
            <numerusform>%1 канала</numerusform>
            <numerusform>%1 канала</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Последњих 7 дана</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Последњих 30 дана</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 резултат</numerusform>
            <numerusform>%1 резултата</numerusform>
            <numerusform>%1 резултата</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Зујалица</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Алармни излаз</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>Број уређаја којима треба подесити почетну лозинку: %1.</numerusform>
            <numerusform>Број уређаја којима треба подесити почетну лозинку: %1.</numerusform>
            <numerusform>Број уређаја којима треба подесити почетну лозинку: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>Број уређаја са конфликтом IP адреса: %1.</numerusform>
            <numerusform>Број уређаја са конфликтом IP адреса: %1.</numerusform>
            <numerusform>Број уређаја са конфликтом IP адреса: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Изаберите радњу</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>Остали догађаји</translation>
    </message>
</context>
</TS>
