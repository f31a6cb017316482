<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>Nové okno</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Nová karta</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Odhlásit</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Přidat zařízení</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>Nastavení kamery</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Nové rozvržení</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>Uložit rozvržení</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>Uložit rozvržení jako…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknout</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odemknout</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>Zavřít vše kromě této</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>Zadejte název.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>Nová sekvence</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Zdroje</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Kořen</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Rozvržení</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekvence</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Webové stránky</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Uživatelé</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>Mediální soubory</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Přidat skupinu</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Přidat webovou stránku</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>Nastavit heslo správce</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Uložit heslo</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>Uložit ID a heslo</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Automatické přihlášení</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>Neplatné ID nebo heslo.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>Uživatelský účet byl uzamčen. Zkuste to znovu za %1 s.</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Licenční smlouva</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>Přečtěte si následující licenční smlouvu.
Než budete pokračovat v práci s tímto programem, musíte přijmout podmínky této smlouvy.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>Přijímám podmínky licenční smlouvy</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>Pokud má heslo 8–9 znaků, musí obsahovat alespoň 3 z následujících typů znaků: velká písmena anglické abecedy, malá písmena anglické abecedy, číslice a speciální znaky.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>Pokud má heslo 10 nebo více znaků, musí obsahovat alespoň 2 z následujících typů znaků: velká písmena anglické abecedy, malá písmena anglické abecedy, číslice a speciální znaky.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>Heslo a ID nesmí být shodné.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>Lze použít následující speciální znaky: ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>Nepoužívejte 4 nebo více po sobě jdoucích znaků (např. 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>Nepoužívejte 4 nebo více opakujících se znaků (např. !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>Heslo nesmí být shodné s ID.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>Zadejte heslo.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>Heslo o délce 8–9 znaků musí obsahovat alespoň 3 typy znaků: velká písmena, malá písmena, číslice, speciální znaky.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>Heslo o délce 10 a více znaků musí obsahovat alespoň 2 typy znaků: velká písmena, malá písmena, číslice, speciální znaky.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>Heslo nesmí obsahovat 4 nebo více po sobě jdoucích znaků.</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>Heslo nesmí obsahovat 4 nebo více opakujících se znaků.</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>Toto heslo lze použít.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>Nová webová stránka</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Upravit webovou stránku</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>Ověřování Digest</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Seznam zařízení</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Údržba</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Seznam uživatelů</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>Skupina uživatelů</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Událost</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>Pravidla událostí</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Protokol událostí</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Systémový protokol</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Protokol auditu</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Odstraněno</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Místní nastavení</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>Selhání duálního napájecího zdroje</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Chyba ventilátoru</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>Chyba ventilátoru CPU</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>Chyba ventilátoru skříně</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>Chyba levého ventilátoru</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>Chyba pravého ventilátoru</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>HDD je plný</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>Karta SD je plná</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>Karta SD kanálu je plná</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NAS je plné</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>Žádný HDD</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>Selhání HDD</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>Selhání karty SD</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>Selhání NAS</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>Selhání karty SD kanálu</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>Chyba HDD</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>Degradace pole RAID</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>Zahájena obnova pole RAID</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>Selhání pole RAID</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>iSCSI odpojeno</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>NAS odpojeno</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>Filtrování záznamu</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Chyba záznamu</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>Překročení odchozího síťového provozu</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>Překročení síťového provozu kamer</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>Přetížení CPU</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>Chyba VPU</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Chyba paměti</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>K dispozici je nový firmware</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>Zařízení odpojeno z důvodu omezení</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>Zařízení připojeno</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>Zařízení odpojeno službou</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>Zařízení odpojeno z důvodu chyby</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>Zařízení odpojeno: chyba autorizace</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>Došlo k selhání napájecího zdroje.</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>Ventilátor se zastavil nebo selhává.</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>Ventilátor CPU se zastavil nebo selhává.</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>Ventilátor skříně se zastavil nebo selhává.</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>Levý ventilátor se zastavil nebo selhává.</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>Pravý ventilátor se zastavil nebo selhává.</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>Pevný disk je plný.</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>Karta SD je plná.</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>Karta SD kanálu je plná.</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>Úložiště NAS je plné.</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>Není nainstalován žádný pevný disk.</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>Pevný disk selhal.</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>Karta SD selhala.</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>Úložiště NAS selhalo.</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>Karta SD kanálu selhala.</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>Pevný disk hlásí chybu.</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>Pole RAID je v degradovaném stavu.</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>Byla zahájena obnova pole RAID.</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>Pole RAID selhalo.</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>Úložiště iSCSI je odpojeno.</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>Úložiště NAS je odpojeno.</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>Záznam je filtrován, protože zatížení záznamu je příliš vysoké.</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>Zařízení nemůže nahrávat.</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>Odchozí síťový provoz překračuje limit.</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>Příchozí provoz z kamer překračuje limit.</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>Procesor (CPU) zařízení je přetížen.</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>Videoprocesor (VPU) hlásí chybu.</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>Zařízení hlásí chybu paměti.</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>Pro zařízení je k dispozici nová verze firmwaru.</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>Sledování videa bylo zastaveno kvůli nestabilitě sítě.</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>Probíhá aktualizace firmwaru zařízení.</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>Zařízení je připojeno.</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>Odpojeno uživatelem.</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>Při připojování k zařízení došlo k problému. Zkontrolujte síť nebo stav zařízení.</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>Došlo k problému s přihlašovacími údaji zařízení. Zkontrolujte přihlašovací údaje zařízení.</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>Byl aktivován alarmový vstup.</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>Č. ventilátoru</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>Č. HDD</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>Č. karty SD</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>Č. kanálu</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>Č. NAS</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>Č. pole</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>Č. alarmového vstupu</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>Nepřetržitý záznam</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Ruční záznam</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Rozpoznávání obličejů</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>Detekce vozidel</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>Detekce osob</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>Detekce registračních značek</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>Detekce obličejů</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Detekce pohybu</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>Detekce sabotáže</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>Detekce zvuku</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>Videoanalytika</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Automatické sledování</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>Detekce rozostření</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>Detekce mlhy</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>Audioanalytika</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Alarmový vstup</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Ztráta videa</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>Začátek ztráty videa</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>Konec ztráty videa</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>Začátek automatického sledování</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>Konec automatického sledování</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>Videoanalytika: překročení čáry</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>Videoanalytika: narušení oblasti</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>Videoanalytika: vstup do oblasti</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>Videoanalytika: opuštění oblasti</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>Videoanalytika: objevení</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>Videoanalytika: zmizení</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>Videoanalytika: postávání</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>Audioanalytika: křik</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>Audioanalytika: výstřel</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>Audioanalytika: exploze</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>Audioanalytika: rozbití skla</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>Síťový alarmový vstup</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>Obnovení videa</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>Videoanalytika (překročení čáry)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>Videoanalytika (narušení oblasti)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>Videoanalytika (vstup do oblasti)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>Videoanalytika (opuštění oblasti)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>Videoanalytika (objevení)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>Videoanalytika (zmizení)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>Videoanalytika (postávání)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>Zahájení automatického sledování</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>Ukončení automatického sledování</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>Audioanalytika (křik)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>Audioanalytika (výstřel)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>Audioanalytika (exploze)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>Audioanalytika (rozbití skla)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>Alarmový vstup (kamera)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>Prioritní alarm</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>Selhání duálního napájení</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>Chyba ventilátoru CPU</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk je plný</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>Karta SD je plná</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS je plné</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>Žádný disk</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>Chyba záznamu na disk</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>Chyba záznamu na kartu SD</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>Chyba záznamu na NAS</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Chyba disku</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>Degradace pole RAID</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>Obnova pole RAID</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>Chyba pole RAID</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>iSCSI odpojeno</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>NAS odpojeno</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>Překročen povolený datový tok</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>Přetížení CPU</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>Přetížení opakovaného přenosu</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>Přetížení síťového provozu</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>Chyba VPU</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>K dispozici je nejnovější firmware</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>Připojení ukončeno</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>Přihlášení uživatele</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>Zálohování nastavení</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>Obnovení nastavení</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>Reset nastavení</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>Nastavení protokolu</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>Nastavení uživatelů</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>Nastavení skupin uživatelů</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>Nastavení pravidel událostí</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>Nastavení plánů</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>Nastavení zařízení</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>Nastavení kanálů</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>Stav zařízení</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>Ovládání PTZ</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>Sledování živého obrazu</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>Sledování záznamů</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>Export videa</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Služba</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Všichni uživatelé</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Typ položky</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>Přihlášení</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>Neúspěšné přihlášení</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>Vytvořena záloha nastavení</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>Zálohování nastavení se nezdařilo</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>Nastavení obnoveno</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>Obnovení nastavení se nezdařilo</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>Nastavení resetováno</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>Reset nastavení se nezdařil</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>Změněna doba uchovávání protokolu</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>Uživatel přidán</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>Uživatel odstraněn</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>Uživatel aktualizován</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>Skupina uživatelů přidána</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>Skupina uživatelů odstraněna</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>Skupina uživatelů aktualizována</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>Pravidlo události přidáno</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>Pravidlo události odstraněno</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>Pravidlo události aktualizováno</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>Plán přidán</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>Plán odstraněn</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>Plán aktualizován</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>Zařízení přidáno</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>Zařízení odstraněno</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>Zařízení aktualizováno</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>Kanál přidán</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>Kanál odstraněn</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>Kanál aktualizován</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>Připojení k zařízení</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>Odpojení od zařízení</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>Ovládání PTZ</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>Sledování živého obrazu</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>Sledování záznamů</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>Export videa</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Zobrazit kalendář</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>Skrýt kalendář</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Záložka</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>Překrývající se data</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Žádná data</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>Překrytí</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>Označit začátek výběru</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>Označit konec výběru</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>kliknutí</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>Přiblížit na výběr</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>Přidat záložku</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>Export videa</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>Filtr typu záznamu</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Předchozí událost</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Předchozí snímek</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Rychle zpět</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Další událost</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Další snímek</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Rychle vpřed</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>Zobrazit časovou osu</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>Skrýt časovou osu</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>Přiblížit na záložku</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Upravit záložku</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>Odstranit záložku</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Tuto akci nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>Jeden kanál</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>Více kanálů</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Vysoké rozlišení</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povolit</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>Zastavit export</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>Přehrávat filtrované úseky</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Šifrování</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Hesla se neshodují.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>Přepnout na živý obraz</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>Přepnout na přehrávání</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>Při zrušení bude uložena pouze dosud exportovaná část. Chcete export zrušit?</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>Heslo musí mít alespoň 8 znaků a obsahovat kombinaci písmen a číslic.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>Nelze uložit kvůli nedostatku místa na disku. Uvolněte dostatek místa.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>Při ukládání na disk došlo k chybě.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>Nedostatek místa v úložišti. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>Soubor nelze zapsat do této složky.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>Video se nepodařilo zapsat do souboru.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disk je plný.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>Rekordér odmítl export.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>Rekordér přestal odesílat data před koncem.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>Název souboru musí mít příponu .mkv nebo .vzm.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>Otevřít na nové kartě</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Otevřít v novém okně</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Přesunout do</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Zrušit seskupení</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>Nastavení NVR</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>Automatická registrace</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>Registrace DDNS a P2P</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Všechny kamery</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>V rozvržení</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>Vybraná kamera</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Kanály</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Období</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Kdykoli</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Poslední den</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>Vybráno na časové ose</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Vyhledávání událostí</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Typ události</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Všechna zařízení</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Všechny události</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>Informace o pravidle</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>Přidat pravidlo události</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>Upravit pravidlo události</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Název pravidla</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvání</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Přidat akci</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Přidat spouštěč</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>Akce události</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>Alarmový výstup</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>Prioritní alarm</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zap.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>Vyberte zařízení.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Název zařízení</translation>
    </message>
    <message>
        <source>Guid</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Název kanálu</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>Používat kanál</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>Korekce zkreslení rybího oka</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Montáž</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Strop</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Stěna</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Podlaha</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>Primární profil</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Snímková frekvence</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Datový tok</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>Sekundární profil</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>Adresa MAC</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>Certifikát zařízení</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>Typ připojení</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>Protokol streamování</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizace</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Webové rozhraní</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potvrzení hesla</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>Registrace…</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Připojení se nezdařilo</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>Ověření se nezdařilo</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>Počáteční heslo zařízení</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>Nastavování počátečního hesla zařízení…</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>Počáteční heslo zařízení bylo nastaveno</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>Nastavení počátečního hesla zařízení se nezdařilo</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>Změna adresy IP…</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>Adresa IP byla změněna</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>Změna adresy IP se nezdařila</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>Konflikt adres IP</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>Zadejte ID</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>Počáteční heslo</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>Vyberte zařízení pro nastavení počátečního hesla.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrovat</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>Konfigurace IP</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrováno</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Maska podsítě</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brána</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>Zkontrolujte ID produktu</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>Zkontrolujte port</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>Zkontrolujte adresu IP</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>Zkontrolujte adresu</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>Typ IP</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Product id</source>
        <translation>ID produktu</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Již registrováno</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Číslo kanálu</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Neplatný požadavek</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Žádná odpověď</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Ověření se nezdařilo</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Chyba sítě</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>Nepodporované zařízení</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>Účet je zablokován</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>Chyba databáze správy</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>Je vyžadováno silné heslo</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>Byl dosažen maximální počet uživatelů</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>Nekompatibilní soubor</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>Aktualizace se nezdařila</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>Chyba DDNS</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Nepodařilo se připojit k Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Nepodařilo se získat informace o serveru P2P z Vantora Cloud.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Nepodařilo se přidat uživatele do Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Nepodařilo se přidat zařízení do Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>Nepodařilo se připojit přes P2P</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>Chyba služby zálohování</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>Chyba služby obnovení</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>Chyba služby resetování</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>Neshoda zařízení</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>Nerozpoznaná chyba</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>Systémová nabídka zařízení se právě používá</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>Chyba vzájemného ověření</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>ID neexistuje.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Záloha</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Změna hesla</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>ID zařízení</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Nahrát soubory</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>Použít na zařízení stejného modelu</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Aktualizace dokončena</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuální heslo</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>Systém se restartuje.</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>Místní nastavení byla změněna.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>Maximální délka vyrovnávací paměti živého obrazu</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>Složka mediálních souborů</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>Maximální doba záznamu</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>Typ souboru záznamu</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Aktuální verze</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Vytvořit zálohu</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Obnovit ze zálohy</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>Reset konfigurace</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>Licence open source</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>Místní záznam</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>Toto ID se již používá.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>Všechna oprávnění</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Oprávnění</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Ovládání zařízení</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Přehrávání</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Ovládání PTZ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Zdroje</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Rozvržení</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>Sdílená rozvržení</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>Přidat skupinu uživatelů</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>Upravit skupinu uživatelů</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Přidat uživatele</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Upravit uživatele</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Zadejte jméno uživatele.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>Heslo je nesprávné.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>Vyberte skupinu uživatelů.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>ID skupiny</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Název skupiny</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>Zkontrolujte ID a heslo</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>Příště se neptat</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>Opravdu chcete odstranit vybrané zařízení?</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>Zkontrolujte síťové připojení zařízení.</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>Probíhá aktualizace firmwaru.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>Uložené ID a heslo se používají k automatické registraci zařízení.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>Počet zařízení, která vyžadují nastavení počátečního hesla: %1.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>Počet zařízení s konfliktem adres IP: %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>Opravdu chcete odstranit vybraného uživatele?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>Opravdu chcete odstranit vybranou skupinu uživatelů?</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>Všechna nastavení budou obnovena na výchozí hodnoty. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>Nastavení budou obnovena ze zálohy. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>Pro změnu jazyka bude program restartován. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>Některá zařízení se nepodařilo zaregistrovat.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Automatické přizpůsobení</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Jas/kontrast</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>Otočení obrazu</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>Režim vyplnění videa</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Roztáhnout</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>Zachovat poměr stran</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>Nastavení rybího oka</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>Profil videa</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>Předvolba PTZ</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Nastavit obrázek pozadí</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>Otevřít mediální soubory</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Otevřít mediální soubor</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>Rozvržení se nepodařilo uložit.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>Poměr stran buňky</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Načíst znovu</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>Mediální relace byla odpojena</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>Byl překročen počet uživatelů s oprávněním k přehrávání</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Bez oprávnění</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>Živý obraz byl ztracen</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>Žádné zaznamenané video</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Předvolba</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>Soubor videa byl uložen</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>Soubor obrázku byl uložen</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>Soubor obrázku se nepodařilo uložit.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Zaostření</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Clona</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>Odmlžení</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Režim zobrazení</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Snímek obrazovky</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Blízko</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Daleko</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>Jednoduché zaostření</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Automatické zaostření</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>Resetovat zaostření</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>Přidat předvolbu</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>Nastavení zaostření kamery</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Oříznout</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>Zadejte název předvolby.</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>Rozvržení je zamčeno.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>Maximální počet videí v rozvržení: %1.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>Maximální počet webových stránek v rozvržení: %1.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>Sdílené rozvržení nelze upravovat.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>Soubor videa nelze otevřít.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>Pro ukončení režimu celé obrazovky stiskněte klávesu: </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>Chcete zavřít pouze toto okno, nebo ukončit program?</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>Ukončením programu se zavřou všechna okna.</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zavřít okno</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Ukončit program</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Vantora Viewer je již spuštěn.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitost</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Odebrat všechna videa</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>Certifikát podepsaný svým držitelem</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>Neznámý certifikát</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>Platnost certifikátu zařízení vypršela</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>Neplatný kořenový certifikát CA Xqv</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>Platnost kořenového certifikátu CA Xqv vypršela</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>Neplatná adresa MAC v certifikátu zařízení</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>Zařízení je certifikováno</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korejština</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angličtina</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Čínština (zjednodušená)</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Chorvatština</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dánština</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nizozemština</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finština</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francouzština</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Němčina</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Řečtina</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Maďarština</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italština</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonština</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norština</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polština</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalština</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumunština</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruština</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Srbština</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Španělština</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Čínština (tradiční, Tchaj-wan)</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turečtina</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>Chcete zrušit aktualizaci firmwaru?</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>Aktualizace firmwaru byla zrušena</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>Vyberte typ události</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>Stav napájení zařízení</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>Stav ventilátorů zařízení</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>Stav úložiště zařízení</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>Stav záznamu zařízení</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>Stav systému zařízení</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>Nepřetržitě</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>Detekce pohybu</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>Detekce obličejů</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>Ztráta videa</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>Obnovení videa</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Detekce sabotáže</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>Detekce zvuku</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>Videoanalytika (překročení čáry)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>Videoanalytika (narušení oblasti)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>Videoanalytika (vstup do oblasti)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>Videoanalytika (opuštění oblasti)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>Videoanalytika (objevení)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>Videoanalytika (zmizení)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>Videoanalytika (postávání)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>Zahájení automatického sledování</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>Ukončení automatického sledování</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>Detekce rozostření</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>Detekce mlhy</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>Audioanalytika (křik)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>Audioanalytika (výstřel)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>Audioanalytika (exploze)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>Audioanalytika (rozbití skla)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>Alarmový vstup (kamera)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Alarmový vstup</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>Prioritní alarm</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>Videoanalytika</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>Audioanalytika</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Automatické sledování</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>Ztráta videa</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>Selhání duálního napájení</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>Chyba ventilátoru</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>Chyba ventilátoru CPU</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>Chyba ventilátoru skříně</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>Chyba levého ventilátoru</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>Chyba pravého ventilátoru</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>Disk je plný</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>Karta SD je plná</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>Karta SD je plná</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS je plné</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>Žádný disk</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>Chyba záznamu na disk</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>Chyba záznamu na kartu SD</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>Chyba záznamu na NAS</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>Chyba záznamu na kartu SD</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>Chyba disku</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>Degradace pole RAID</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>Obnova pole RAID</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>Chyba pole RAID</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>iSCSI odpojeno</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>NAS odpojeno</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>Překročen povolený datový tok</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>Chyba záznamu</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>Přetížení CPU</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>Přetížení opakovaného přenosu</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>Přetížení síťového provozu</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>Chyba VPU</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>Chyba paměti</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>K dispozici je nejnovější firmware</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>Připojení ukončeno</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Přihlášení uživatele</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Export nastavení</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Import nastavení</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>Reset nastavení</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Nastavení protokolu</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Nastavení uživatelů</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>Nastavení skupin uživatelů</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>Nastavení pravidel událostí</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>Nastavení plánů</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Nastavení zařízení</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Nastavení kanálů</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Stav zařízení</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>Sledování živého obrazu</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>Sledování záznamů</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>Export videa</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Ventilátor (%1)</translation>
    </message>
    <message>
        <source>HDD %1</source>
        <translation>HDD (%1)</translation>
    </message>
    <message>
        <source>SD card %1</source>
        <translation>Karta SD (%1)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanál (%1)</translation>
    </message>
    <message>
        <source>NAS %1</source>
        <translation>NAS (%1)</translation>
    </message>
    <message>
        <source>RAID Array %1</source>
        <translation>Pole RAID (%1)</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>Alarmový vstup (%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>Odpojeno uživatelem.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>Při připojování k zařízení došlo k problému. Zkontrolujte síť nebo stav zařízení.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>Došlo k problému s přihlašovacími údaji zařízení. Zkontrolujte přihlašovací údaje zařízení.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>Sledování videa bylo zastaveno kvůli nestabilitě sítě.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>Přihlášení uživatele. Čas přihlášení: (%1), čas odhlášení: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>Přihlášení uživatele se nezdařilo.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>Konfigurace systému byla zálohována.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>Zálohování konfigurace systému se nezdařilo.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>Konfigurace systému byla obnovena.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>Obnovení konfigurace systému se nezdařilo.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>Konfigurace systému byla resetována.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>Reset konfigurace systému se nezdařil.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>Uživatel (%1) byl odstraněn.</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>Uživatel (%1) byl přidán.</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>Uživatel (%1) byl aktualizován.</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>Skupina uživatelů (%1) byla odstraněna.</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>Skupina uživatelů (%1) byla přidána.</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>Skupina uživatelů (%1) byla aktualizována.</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>Pravidlo události (%1) bylo odstraněno.</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>Pravidlo události (%1) bylo přidáno.</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>Pravidlo události (%1) bylo aktualizováno.</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>Plán (%1) byl odstraněn.</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>Plán (%1) byl přidán.</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>Plán (%1) byl aktualizován.</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>Zařízení bylo odstraněno.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>Zařízení bylo přidáno.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>Zařízení bylo aktualizováno.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>Kanál byl odstraněn.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>Kanál byl přidán.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>Kanál byl aktualizován.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>Připojeno k zařízení.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>Odpojeno od zařízení.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>Ovládání PTZ od %1 do %2.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>Uživatel sledoval živý obraz od %1 do %2.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>Uživatel přehrával video od %1 do %2.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>Exportován záznam od %1 do %2.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Rozvržení</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>Chcete změnit jazyk? Po změně jazyka se program restartuje.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>Chcete provést reset? Po resetu se program restartuje.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Vyberte soubor</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>Došlo k selhání napájecího zdroje.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>Ventilátor se zastavil nebo selhává.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>Ventilátor CPU se zastavil nebo selhává.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>Ventilátor skříně se zastavil nebo selhává.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>Levý ventilátor se zastavil nebo selhává.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>Pravý ventilátor se zastavil nebo selhává.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>Pevný disk je plný.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>Karta SD je plná.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>Úložiště NAS je plné.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>Není nainstalován žádný pevný disk.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>Pevný disk selhal.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>Karta SD selhala.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>Úložiště NAS selhalo.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>Pevný disk hlásí chybu.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>Pole RAID je v degradovaném stavu.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>Byla zahájena obnova pole RAID.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>Pole RAID selhalo.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>Úložiště iSCSI je odpojeno.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>Úložiště NAS je odpojeno.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>Záznam je filtrován, protože zatížení záznamu je příliš vysoké.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>Zařízení nemůže nahrávat.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>Procesor (CPU) zařízení je přetížen.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>Odchozí síťový provoz překračuje limit.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>Příchozí provoz z kamer překračuje limit.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>Videoprocesor hlásí chybu.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>Zařízení hlásí chybu paměti.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>Pro zařízení je k dispozici nová verze firmwaru.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>Zařízení je připojeno.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>Probíhá aktualizace firmwaru zařízení.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>Karta SD je plná.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>Karta SD selhala.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>Byl aktivován alarmový vstup.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>Zkontrolujte ID a heslo.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>Zkontrolujte ID produktu.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>Zkontrolujte port.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>Zkontrolujte adresu IP.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>Zkontrolujte adresu.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>Je vyžadováno počáteční heslo</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>Konflikt adres IP</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>Nastavování počátečního hesla</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>Registrace DDNS/P2P</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID produktu</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adresa MAC</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>Chcete zastavit aktualizaci firmwaru?</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>Vyhledávání se nezdařilo.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>Soubor se nepodařilo exportovat.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Živý obraz</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>Vyberte rozvržení pro každý krok.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>Zadejte adresu http nebo https.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>Stav videa</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>Zařízení je odpojeno</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Seřadit vzestupně</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Seřadit sestupně</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>Složka %1 neexistuje a nelze ji vytvořit.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>Záznam neobsahoval žádný úplný obraz: nebyl zapsán žádný soubor.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Uloženo do %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>Žádný videosoubor nebyl uložen: nahrávání skončilo před prvním klíčovým snímkem.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>Videosoubor nelze zapsat.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>Překročení čáry</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Postávání</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>Export od %1 do %2 se nezdařil.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>Zadejte název pravidla.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>Přidejte spouštěč události.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>Spouštěč události</translation>
    </message>
    <message>
        <source>use</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>Zadejte název skupiny uživatelů.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>Opravdu chcete odstranit vybrané pravidlo události?</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>Rekordér přestal odesílat data před koncem: soubor obsahuje jen část rozsahu.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>Vypnutý kanál přijde o své záložky, o své dlaždice v rozvrženích a o práva skupin uživatelů k němu. Opětovné zapnutí je nevrátí. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>Vantora Viewer nelze spustit: zamykací soubor %1 v jeho datové složce nelze vytvořit ani uzamknout.</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 rozvržení</numerusform>
            <numerusform>%1 rozvržení</numerusform>
            <numerusform>%1 rozvržení</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>Uživatelský účet byl uzamčen. Zkuste to znovu za %1 sekundu.</numerusform>
            <numerusform>Uživatelský účet byl uzamčen. Zkuste to znovu za %1 sekundy.</numerusform>
            <numerusform>Uživatelský účet byl uzamčen. Zkuste to znovu za %1 sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>Seskupit</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 kanál</numerusform>
            <numerusform>%1 kanály</numerusform>
            <numerusform>%1 kanálů</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Posledních 7 dní</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Posledních 30 dní</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 výsledek</numerusform>
            <numerusform>%1 výsledky</numerusform>
            <numerusform>%1 výsledků</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Bzučák</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Alarmový výstup</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>Počet zařízení, která vyžadují nastavení počátečního hesla: %1.</numerusform>
            <numerusform>Počet zařízení, která vyžadují nastavení počátečního hesla: %1.</numerusform>
            <numerusform>Počet zařízení, která vyžadují nastavení počátečního hesla: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>Počet zařízení s konfliktem adres IP: %1.</numerusform>
            <numerusform>Počet zařízení s konfliktem adres IP: %1.</numerusform>
            <numerusform>Počet zařízení s konfliktem adres IP: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Vyberte akci</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>Další události</translation>
    </message>
</context>
</TS>
