<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>Új ablak</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Új lap</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Eszköz hozzáadása</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>Kamerabeállítások</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sikeres</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Sikertelen</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Új elrendezés</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>Elrendezés mentése</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>Elrendezés mentése másként…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zárolás</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Feloldás</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>A többi bezárása</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>Adja meg a nevet.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Kiürítés</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>Új szekvencia</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Erőforrások</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Gyökér</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Elrendezés</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Szekvenciák</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Weboldalak</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Felhasználók</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>Médiafájlok</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Csoport hozzáadása</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Weboldal hozzáadása</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>Rendszergazdai jelszó beállítása</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Jelszó mentése</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>ID és jelszó mentése</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Automatikus bejelentkezés</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>Érvénytelen ID vagy jelszó.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>A felhasználói fiók zárolva lett. Próbálja újra %1 másodperc múlva.</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Licencszerződés</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>Olvassa el az alábbi licencszerződést.
A program használatának folytatása előtt el kell fogadnia a szerződés feltételeit.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>Elfogadom a licencszerződést</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>Ha a jelszó 8–9 karakter hosszú, a következő karaktertípusok közül legalább 3-at tartalmaznia kell: angol nagybetűk, angol kisbetűk, számjegyek és speciális karakterek.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>Ha a jelszó legalább 10 karakter hosszú, a következő karaktertípusok közül legalább 2-t tartalmaznia kell: angol nagybetűk, angol kisbetűk, számjegyek és speciális karakterek.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>A jelszó és az ID nem lehet azonos.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>A következő speciális karakterek használhatók. ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>Ne használjon 4 vagy több egymást követő karaktert (pl. 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>Ne használjon 4 vagy több ismétlődő karaktert (pl. !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>A jelszó nem lehet azonos az ID-val.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>Adja meg a jelszót.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>A 8–9 karakteres jelszónak legalább 3 karaktertípust kell tartalmaznia.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>A legalább 10 karakteres jelszónak legalább 2 karaktertípust kell tartalmaznia.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>A jelszó nem tartalmazhat 4 vagy több egymást követő karaktert.</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>A jelszó nem tartalmazhat 4 vagy több ismétlődő karaktert.</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>Ez a jelszó használható.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>Új weboldal</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Weboldal szerkesztése</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>Digest hitelesítés</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Eszköz</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Eszközlista</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Karbantartás</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Felhasználó</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Felhasználólista</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>Felhasználói csoport</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Esemény</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>Eseményszabályok</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Napló</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Eseménynapló</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Rendszernapló</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Auditnapló</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Törölve</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Helyi beállítások</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>Kettős tápegység hibája</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Ventilátorhiba</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>CPU-ventilátor hibája</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>Házventilátor hibája</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>Bal oldali ventilátor hibája</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>Jobb oldali ventilátor hibája</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>A lemez megtelt</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>Az SD-kártya megtelt</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>A csatorna SD-kártyája megtelt</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>A NAS megtelt</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>Nincs lemez</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>Lemez meghibásodása</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>SD-kártya meghibásodása</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>NAS meghibásodása</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>A csatorna SD-kártyájának meghibásodása</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>Lemezhiba</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>RAID leromlott állapotban</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>RAID-újraépítés kezdete</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>RAID meghibásodása</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>Az iSCSI-kapcsolat megszakadt</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>A NAS-kapcsolat megszakadt</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>Felvételszűrés</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Felvételi hiba</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>Kimenő hálózati forgalom túlterhelése</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>Kamerák hálózati forgalmának túlterhelése</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>CPU-túlterhelés</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>VPU-hiba</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Memóriahiba</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>Új firmware érhető el</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>Az eszközkapcsolat korlátozás miatt megszakadt</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>Firmware-frissítés</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>Eszköz csatlakoztatva</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>A felhasználó bontotta az eszközkapcsolatot</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>Az eszközkapcsolat hiba miatt megszakadt</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>Az eszközkapcsolat sikertelen hitelesítés miatt megszakadt</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>Egy tápegység meghibásodott.</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>Egy ventilátor leállt vagy hibásan működik.</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>A CPU-ventilátor leállt vagy hibásan működik.</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>A házventilátor leállt vagy hibásan működik.</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>A bal oldali ventilátor leállt vagy hibásan működik.</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>A jobb oldali ventilátor leállt vagy hibásan működik.</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>A merevlemez megtelt.</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>Az SD-kártya megtelt.</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>A csatorna SD-kártyája megtelt.</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>A NAS-tároló megtelt.</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>Nincs telepítve merevlemez.</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>A merevlemez meghibásodott.</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>Az SD-kártya meghibásodott.</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>A NAS-tároló meghibásodott.</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>A csatorna SD-kártyája meghibásodott.</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>A merevlemez hibát jelez.</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>A RAID-tömb leromlott állapotban van.</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>Megkezdődött a RAID-tömb újraépítése.</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>A RAID-tömb meghibásodott.</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>Az iSCSI-tároló kapcsolata megszakadt.</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>A NAS-tároló kapcsolata megszakadt.</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>A felvétel szűrése folyamatban van, mert a felvételi terhelés túl nagy.</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>Az eszköz nem tud felvételt készíteni.</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>A kimenő hálózati forgalom meghaladja a korlátot.</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>A kamerák bejövő forgalma meghaladja a korlátot.</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>Az eszköz CPU-ja túlterhelt.</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>A videofeldolgozó egység hibát jelez.</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>Az eszköz memóriahibát jelez.</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>Új firmware-verzió érhető el az eszközhöz.</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>A videomegfigyelés a hálózat instabilitása miatt leállt.</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>Az eszköz firmware-jének frissítése folyamatban van.</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>Az eszköz csatlakozott.</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>A felhasználó bontotta a kapcsolatot.</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>Hiba történt az eszközhöz való csatlakozáskor. Ellenőrizze a hálózatot vagy az eszköz állapotát.</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>Probléma van az eszköz hitelesítő adataival. Ellenőrizze az eszköz hitelesítő adatait.</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>Riasztási bemenet aktiválódott.</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>Ventilátor száma</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>HDD száma</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>SD-kártya száma</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>Csatorna száma</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>NAS száma</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>Tömb száma</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>Riasztási bemenet száma</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Összes</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>Folyamatos felvétel</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Kézi felvétel</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Arcfelismerés</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>Járműészlelés</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>Személyészlelés</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>Rendszámtábla-észlelés</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>Arcészlelés</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Mozgásérzékelés</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>Szabotázsérzékelés</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>Hangérzékelés</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>Videoanalitika</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Automatikus követés</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>Életlenségérzékelés</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>Ködérzékelés</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>Hanganalitika</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Riasztási bemenet</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Videojel-vesztés</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>Videojel-vesztés kezdete</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>Videojel-vesztés vége</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>Automatikus követés kezdete</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>Automatikus követés vége</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>Videoanalitika: áthaladás</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>Videoanalitika: behatolás</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>Videoanalitika: belépés</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>Videoanalitika: kilépés</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>Videoanalitika: megjelenés</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>Videoanalitika: eltűnés</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>Videoanalitika: ácsorgás</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>Hanganalitika: sikoly</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>Hanganalitika: lövés</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>Hanganalitika: robbanás</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>Hanganalitika: üvegtörés</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>Hálózati riasztási bemenet</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>Videojel helyreállt</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>Videoanalitika (áthaladás)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>Videoanalitika (behatolás)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>Videoanalitika (belépés)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>Videoanalitika (kilépés)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>Videoanalitika (megjelenés)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>Videoanalitika (eltűnés)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>Videoanalitika (ácsorgás)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>Automatikus követés kezdete</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>Automatikus követés vége</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>Hanganalitika (sikoly)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>Hanganalitika (lövés)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>Hanganalitika (robbanás)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>Hanganalitika (üvegtörés)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>Riasztási bemenet (kamera)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>Prioritásos riasztás</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>Kettős tápegység hibája</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>CPU-ventilátor hibája</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>A lemez megtelt</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>Az SD-kártya megtelt</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>A NAS megtelt</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>Nincs lemez</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>Felvételi hiba (lemez)</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>Felvételi hiba (SD-kártya)</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>Felvételi hiba (NAS)</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Lemezhiba</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID leromlott állapotban</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>RAID újraépítése</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>RAID-hiba</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>Az iSCSI-kapcsolat megszakadt</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>A NAS-kapcsolat megszakadt</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>Az engedélyezett bitsebesség túllépve</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>CPU-túlterhelés</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>Újraküldési túlterhelés</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>Hálózati forgalom túlterhelése</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>VPU-hiba</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>Elérhető a legújabb firmware</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Csatlakoztatva</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>Kapcsolat befejeződött</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Firmware-frissítés</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>Felhasználói bejelentkezés</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>Beállítások biztonsági mentése</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>Beállítások visszaállítása</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>Beállítások inicializálása</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>Naplóbeállítások</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>Felhasználói beállítások</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>Felhasználói csoportok beállításai</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>Eseményszabály-beállítások</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>Ütemezési beállítások</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>Eszközbeállítások</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>Csatornabeállítások</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>Eszközállapot</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>PTZ-vezérlés</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>Élő kép megtekintése</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>Visszajátszás megtekintése</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>Videó exportálása</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Szolgáltatás</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Minden felhasználó</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Bejegyzés típusa</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>Sikertelen bejelentkezés</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>Beállítások biztonsági mentése</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>A beállítások biztonsági mentése sikertelen</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>Beállítások visszaállítása</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>A beállítások visszaállítása sikertelen</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>Beállítások inicializálása</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>A beállítások inicializálása sikertelen</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>Naplómegőrzési idő frissítése</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>Felhasználó hozzáadása</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>Felhasználó eltávolítása</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>Felhasználó frissítése</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>Felhasználói csoport hozzáadása</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>Felhasználói csoport eltávolítása</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>Felhasználói csoport frissítése</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>Eseményszabály hozzáadása</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>Eseményszabály eltávolítása</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>Eseményszabály frissítése</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>Ütemezés hozzáadása</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>Ütemezés eltávolítása</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>Ütemezés frissítése</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>Eszköz hozzáadása</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>Eszköz eltávolítása</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>Eszköz frissítése</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>Csatorna hozzáadása</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>Csatorna eltávolítása</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>Csatorna frissítése</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>Eszköz csatlakoztatása</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>Eszköz leválasztása</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>PTZ-vezérlés</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>Élő kép megtekintése</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>Visszajátszás megtekintése</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>Videó exportálása</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Naptár megjelenítése</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>Naptár elrejtése</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Könyvjelző</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Kezdete</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vége</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>Átfedő adatok</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Nincs adat</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>Átfedés</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>Kijelölés kezdete</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>Kijelölés vége</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>kattintás</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Kijelölés megszüntetése</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>Nagyítás a kijelölésre</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>Könyvjelző hozzáadása</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>Videó exportálása</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>Felvételtípus-szűrő</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Előző esemény</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Előző képkocka</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Gyors visszatekerés</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Következő esemény</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Következő képkocka</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Gyors előretekerés</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>Idővonal megjelenítése</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>Idővonal elrejtése</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>Nagyítás a könyvjelzőre</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Könyvjelző szerkesztése</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>Könyvjelző törlése</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Ez a művelet nem vonható vissza.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>Egy csatorna</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>Több csatorna</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Nagy felbontás</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Engedélyezve</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>Exportálás leállítása</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>Szűrt szakasz lejátszása</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Titkosítás</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>A jelszavak nem egyeznek.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>Váltás élő képre</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>Váltás visszajátszásra</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>Ha megszakítja, csak az eddig exportált szakasz lesz mentve. Biztosan megszakítja?</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>A név nem lehet üres.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>A jelszónak legalább 8 karakter hosszúnak kell lennie, és betűket és számokat is tartalmaznia kell.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>A mentés nem lehetséges, mert kevés a szabad lemezterület. Szabadítson fel elegendő helyet.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>Hiba történt a lemezre mentés közben.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>Nincs elegendő tárhely. Folytatja?</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>A fájl nem írható ebbe a mappába.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>A videót nem sikerült a fájlba írni.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>A lemez megtelt.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>A rögzítő elutasította az exportálást.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>A rögzítő a vége előtt leállította az adatküldést.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>A fájlnév kiterjesztésének .mkv vagy .vzm kell lennie.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>Megnyitás új lapon</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Megnyitás új ablakban</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Mappa megnyitása</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Áthelyezés csoportba</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Csoportbontás</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Csoport</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>NVR-beállítások</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>Automatikus regisztráció</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>Regisztráció DDNS-en és P2P-n keresztül</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Összes kibontása</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Összes összecsukása</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Összes kamera</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>Az elrendezésen</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>Kiválasztott kamera</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Csatornák</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Időszak</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Bármikor</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Utolsó nap</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>Kijelölve az idővonalon</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Eseménykeresés</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dátum és idő</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Eseménytípus</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Alaphelyzet</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Összes eszköz</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Összes esemény</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Eredmények</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>Szabály adatai</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>Eseményszabály hozzáadása</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>Eseményszabály szerkesztése</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Szabály neve</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Időtartam</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Művelet hozzáadása</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Eseményindító hozzáadása</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>Eseményművelet</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>Riasztási kimenet</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>Prioritásos riasztás</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Konfiguráció</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>Válasszon eszközt.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Eszköz neve</translation>
    </message>
    <message>
        <source>Guid</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Csatorna neve</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>Csatorna használata</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>Fisheye-kép torzításmentesítése</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Felszerelés</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Mennyezet</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Fal</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Padló</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>Elsődleges profil</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Képkockasebesség</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitsebesség</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>Másodlagos profil</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC-cím</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>Eszköztanúsítvány</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>Kapcsolat típusa</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>Streamelési protokoll</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Kapcsolat</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Hitelesítés</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Webes megjelenítő</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Jelszó megerősítése</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>Regisztrálás…</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Sikertelen csatlakozás</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>Sikertelen hitelesítés</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>Kezdeti jelszó szükséges</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>Kezdeti jelszó beállítása…</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>Kezdeti jelszó beállítva</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>A kezdeti jelszó beállítása sikertelen</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>IP-cím módosítása…</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>IP-cím módosítva</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>Az IP-cím módosítása sikertelen</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>IP-címütközés</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>Adja meg az ID-t</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>Kezdeti jelszó</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>Válassza ki azt az eszközt, amelynek kezdeti jelszót szeretne beállítani.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Regisztrálás</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>IP-konfiguráció</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Regisztrálva</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Alhálózati maszk</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Átjáró</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>Ellenőrizze a termék-ID-t.</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>Ellenőrizze a portot.</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>Ellenőrizze az IP-címet.</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>Ellenőrizze a címet.</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>IP-típus</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Product id</source>
        <translation>Termék-ID</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Már regisztrálva</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Csatornaszám</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Érvénytelen kérés</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Nincs válasz</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Sikertelen hitelesítés</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Hálózati hiba</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>Nem támogatott eszköz</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>A fiók zárolva</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>Felügyeleti adatbázis hibája</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>Erős jelszó szükséges</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>Elérte a felhasználók maximális számát</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Hozzáférés megtagadva</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>Nem kompatibilis fájl</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>Sikertelen frissítés</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>DDNS-hiba</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Nem sikerült csatlakozni a Vantora Cloud szolgáltatáshoz</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Nem sikerült lekérni a P2P-kiszolgáló adatait a Vantora Cloud szolgáltatásból.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Nem sikerült felhasználót hozzáadni a Vantora Cloud szolgáltatáshoz</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Nem sikerült eszközt hozzáadni a Vantora Cloud szolgáltatáshoz</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>Nem sikerült P2P-n keresztül csatlakozni</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>Biztonsági mentési szolgáltatás hibája</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>Visszaállítási szolgáltatás hibája</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>Alaphelyzetbe állítási szolgáltatás hibája</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>Hiba: az eszköz nem egyezik</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>Ismeretlen hiba</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>A rendszermenü használatban van</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>Kölcsönös hitelesítési hiba</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>Az ID nem létezik.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-frissítés</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Biztonsági mentés</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Jelszómódosítás</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>Eszköz-ID</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Elérési út</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Fájlok feltöltése</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Összes fájl</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>Alkalmazás az azonos modellekre</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>A frissítés befejeződött</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Jelenlegi jelszó</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>A rendszer újraindul.</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>A helyi beállítások megváltoztak.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>Élőkép-puffer maximális hossza</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>Médiafájlok mappája</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>Maximális felvételi idő</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>Felvételi fájltípus</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Perc</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Jelenlegi verzió</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Biztonsági mentés készítése</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Visszaállítás biztonsági mentésből</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>Konfiguráció alaphelyzetbe állítása</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>Nyílt forráskódú licencek</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Megtekintés</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>Helyi felvétel</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>Ez az ID már használatban van.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>Minden jogosultság</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Jogosultságok</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Eszközvezérlés</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Visszajátszás</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ-vezérlés</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Erőforrások</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Elrendezés</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>Megosztott elrendezések</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>Felhasználói csoport hozzáadása</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>Felhasználói csoport szerkesztése</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Felhasználó hozzáadása</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Felhasználó szerkesztése</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Adja meg a felhasználó nevét.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>A jelszó helytelen.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>Válasszon felhasználói csoportot.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>Csoport-ID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Csoport neve</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>Ellenőrizze az ID-t és a jelszót.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>Ne kérdezze újra</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>Biztosan törli a kiválasztott eszközt?</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>Ellenőrizze az eszköz hálózatát.</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>Firmware-frissítés folyamatban.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>A mentett ID-t és jelszót a program az eszközök automatikus regisztrálásához használja.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>%1 eszköznél kezdeti jelszót kell beállítani.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>%1 eszköz IP-címe ütközik.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>Biztosan törli a kiválasztott felhasználót?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>Biztosan törli a kiválasztott felhasználói csoportot?</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>Biztosan alaphelyzetbe állítja a konfigurációt?</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>Biztosan visszaállítja a konfigurációt a biztonsági mentésből?</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>Módosítja a nyelvet? A program újraindul.</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>Néhány eszközt nem sikerült regisztrálni.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Automatikus igazítás</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Fényerő/kontraszt</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>Képforgatás</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>Kitöltési mód</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Nyújtás</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>Képarány megtartása</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>Fisheye-beállítások</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>Videoprofil</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>PTZ-előbeállítás</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Háttérkép beállítása</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>Médiafájlok megnyitása</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Médiafájl megnyitása</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>Az elrendezést nem sikerült menteni.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>Cella képaránya</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Előre</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Újratöltés</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Kapcsolat megszakadt</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>A médiamunkamenet megszakadt</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>Túllépve a visszajátszási jogosultságú felhasználók maximális száma</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Nincs jogosultság</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>Az élő kép elveszett</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>Nincs rögzített videó</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Előbeállítás</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>Videofájl mentve</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>Képfájl mentve</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>A képfájlt nem sikerült menteni.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fókusz</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Írisz</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Fényerő</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontraszt</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>Ködszűrés</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Megjelenítési mód</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Pillanatkép</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Közel</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Távol</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>Egyszerű fókusz</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Automatikus fókusz</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>Fókusz alaphelyzetbe állítása</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>Előbeállítás hozzáadása</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>Kamera fókuszbeállításai</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Sz.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Szám</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>Adja meg az előbeállítás nevét.</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>Az elrendezés zárolva van.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>Egy elrendezéshez legfeljebb %1 videó adható hozzá.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>Egy elrendezéshez legfeljebb %1 weboldal adható hozzá.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>A megosztott elrendezés nem szerkeszthető.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>A videofájlt nem lehet megnyitni.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>A teljes képernyős módból való kilépéshez nyomja meg a billentyűt: </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>Bezárja ezt az ablakot, vagy kilép a programból?</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>A programból való kilépéskor minden ablak bezárul.</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Ablak bezárása</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Kilépés a programból</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>A Vantora Viewer már fut.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hangerő</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Összes videó eltávolítása</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>Önaláírt tanúsítvány</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>Ismeretlen tanúsítvány</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>Az eszköztanúsítvány lejárt</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>Érvénytelen XQV gyökér-CA</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>Lejárt XQV gyökér-CA</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>Érvénytelen MAC-cím az eszköztanúsítványban</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>Tanúsított eszköz</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreai</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angol</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kínai (egyszerűsített)</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Horvát</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Cseh</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holland</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finn</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Német</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Görög</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Olasz</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japán</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvég</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Lengyel</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugál</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Román</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Orosz</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Szerb</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanyol</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Kínai (hagyományos)</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Török</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>Megszakítja a firmware-frissítést?</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>A firmware-frissítés megszakítva</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>Válasszon eseménytípust</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>Eszköz tápellátási állapota</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>Eszköz ventilátorállapota</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>Eszköz tárolóállapota</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>Eszköz felvételi állapota</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>Eszköz rendszerállapota</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>Folyamatos</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>Mozgásérzékelés</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>Arcészlelés</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>Videojel-vesztés</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>Videojel helyreállt</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Szabotázsérzékelés</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>Hangérzékelés</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>Videoanalitika (áthaladás)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>Videoanalitika (behatolás)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>Videoanalitika (belépés)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>Videoanalitika (kilépés)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>Videoanalitika (megjelenés)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>Videoanalitika (eltűnés)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>Videoanalitika (ácsorgás)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>Automatikus követés kezdete</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>Automatikus követés vége</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>Életlenségérzékelés</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>Ködérzékelés</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>Hanganalitika (sikoly)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>Hanganalitika (lövés)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>Hanganalitika (robbanás)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>Hanganalitika (üvegtörés)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>Riasztási bemenet (kamera)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Riasztási bemenet</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>Prioritásos riasztás</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>Videoanalitika</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>Hanganalitika</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Automatikus követés</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>Videojel-vesztés</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>Kettős tápegység hibája</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>Ventilátorhiba</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>CPU-ventilátor hibája</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>Házventilátor hibája</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>Bal oldali ventilátor hibája</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>Jobb oldali ventilátor hibája</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>A lemez megtelt</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>Az SD-kártya megtelt</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>Az SD-kártya megtelt</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>A NAS megtelt</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>Nincs lemez</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>Felvételi hiba (lemez)</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>Felvételi hiba (SD-kártya)</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>Felvételi hiba (NAS)</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>Felvételi hiba (SD-kártya)</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>Lemezhiba</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>RAID leromlott állapotban</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>RAID újraépítése</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>RAID-hiba</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>Az iSCSI-kapcsolat megszakadt</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>A NAS-kapcsolat megszakadt</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>Az engedélyezett bitsebesség túllépve</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>Felvételi hiba</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>CPU-túlterhelés</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>Újraküldési túlterhelés</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>Hálózati forgalom túlterhelése</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>VPU-hiba</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>Memóriahiba</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>Elérhető a legújabb firmware</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>Csatlakoztatva</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>Kapcsolat megszakadt</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>Kapcsolat megszakadt</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>Kapcsolat befejeződött</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>Kapcsolat megszakadt</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>Firmware-frissítés</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Felhasználói bejelentkezés</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Beállítások exportálása</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Beállítások importálása</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>Beállítások inicializálása</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Naplóbeállítások</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Felhasználói beállítások</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>Felhasználói csoportok beállításai</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>Eseményszabály-beállítások</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>Ütemezési beállítások</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Eszközbeállítások</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Csatornabeállítások</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Eszközállapot</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>Élő kép megtekintése</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>Visszajátszás megtekintése</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>Videó exportálása</translation>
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
        <translation>SD-kártya (%1)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Csatorna (%1)</translation>
    </message>
    <message>
        <source>NAS %1</source>
        <translation>NAS (%1)</translation>
    </message>
    <message>
        <source>RAID Array %1</source>
        <translation>RAID-tömb (%1)</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>Riasztási bemenet (%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>A felhasználó bontotta a kapcsolatot.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>Hiba történt az eszközhöz való csatlakozáskor. Ellenőrizze a hálózatot vagy az eszköz állapotát.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>Probléma van az eszköz hitelesítő adataival. Ellenőrizze az eszköz hitelesítő adatait.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>A videomegfigyelés a hálózat instabilitása miatt leállt.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>Felhasználói bejelentkezés. Bejelentkezés ideje: (%1), kijelentkezés ideje: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>A felhasználó bejelentkezése sikertelen.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>A rendszerkonfiguráció biztonsági mentése elkészült.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>A rendszerkonfiguráció biztonsági mentése sikertelen.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>A rendszerkonfiguráció visszaállítva.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>A rendszerkonfiguráció visszaállítása sikertelen.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>A rendszerkonfiguráció alaphelyzetbe állítva.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>A rendszerkonfiguráció alaphelyzetbe állítása sikertelen.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>Felhasználó (%1) törölve.</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>Felhasználó (%1) hozzáadva.</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>Felhasználó (%1) frissítve.</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>Felhasználói csoport (%1) törölve.</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>Felhasználói csoport (%1) hozzáadva.</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>Felhasználói csoport (%1) frissítve.</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>Eseményszabály (%1) törölve.</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>Eseményszabály (%1) hozzáadva.</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>Eseményszabály (%1) frissítve.</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>Ütemezés (%1) törölve.</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>Ütemezés (%1) hozzáadva.</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>Ütemezés (%1) frissítve.</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>Eszköz törölve.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>Eszköz hozzáadva.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>Eszköz frissítve.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>Csatorna törölve.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>Csatorna hozzáadva.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>Csatorna frissítve.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>Csatlakozva az eszközhöz.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>Kapcsolat bontva az eszközzel.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>PTZ-vezérlés %1 és %2 között.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>A felhasználó élő videót nézett %1 és %2 között.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>A felhasználó videót játszott le %1 és %2 között.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>Exportálva %1 és %2 között.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Elrendezések</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>Módosítja a nyelvet? A nyelv módosítása után a program újraindul.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>Alaphelyzetbe állítja? Az alaphelyzetbe állítás után a program újraindul.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Válasszon fájlt</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>Egy tápegység meghibásodott.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>Egy ventilátor leállt vagy hibásan működik.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>A CPU-ventilátor leállt vagy hibásan működik.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>A házventilátor leállt vagy hibásan működik.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>A bal oldali ventilátor leállt vagy hibásan működik.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>A jobb oldali ventilátor leállt vagy hibásan működik.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>Egy merevlemez megtelt.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>Az SD-kártya megtelt.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>A NAS-tároló megtelt.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>Nincs telepítve merevlemez.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>Egy merevlemez meghibásodott.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>Az SD-kártya meghibásodott.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>A NAS-tároló meghibásodott.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>Egy merevlemez hibát jelez.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>A RAID-tömb leromlott állapotban van.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>Megkezdődött a RAID-tömb újraépítése.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>A RAID-tömb meghibásodott.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>Az iSCSI-tároló kapcsolata megszakadt.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>A NAS-tároló kapcsolata megszakadt.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>A felvétel szűrése folyamatban van, mert a felvételi terhelés túl nagy.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>Az eszköz nem tud felvételt készíteni.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>Az eszköz CPU-ja túlterhelt.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>A kimenő hálózati forgalom meghaladja a korlátot.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>A kamerák bejövő forgalma meghaladja a korlátot.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>A videofeldolgozó egység hibát jelez.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>Az eszköz memóriahibát jelez.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>Új firmware-verzió érhető el az eszközhöz.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>Az eszköz csatlakozott.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>Az eszköz firmware-jének frissítése folyamatban van.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>Az SD-kártya megtelt.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>Az SD-kártya meghibásodott.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>Riasztási bemenet aktiválódott.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>Ellenőrizze az ID-t és a jelszót.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>Ellenőrizze a termék-ID-t.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>Ellenőrizze a portot.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>Ellenőrizze az IP-címet.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>Ellenőrizze a címet.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>Kezdeti jelszó szükséges</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>IP-címütközés</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>Kezdeti jelszó beállítása</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>DDNS/P2P-regisztráció</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Termék-ID</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-cím</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>Leállítja a firmware-frissítést?</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>A keresés sikertelen.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>A fájlt nem sikerült exportálni.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Élő</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>Minden lépéshez válasszon elrendezést.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>Adjon meg egy http vagy https kezdetű címet.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>Videó állapota</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>Az eszköz nincs csatlakoztatva</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Rendezés növekvő sorrendben</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Rendezés csökkenő sorrendben</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>A(z) %1 mappa nem létezik, és nem hozható létre.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>A felvétel nem tartalmazott teljes képet: nem készült fájl.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Mentve ide: %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>Nem lett videofájl mentve: a felvétel az első kulcskockája előtt leállt.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>A videofájl nem írható.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>Vonalátlépés</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Ácsorgás</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>A(z) %1 és %2 közötti exportálás sikertelen.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>Adja meg a szabály nevét.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>Adjon hozzá eseményindítót.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>Eseményindító</translation>
    </message>
    <message>
        <source>use</source>
        <translation>Használat</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>Adja meg a felhasználói csoport nevét.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>Biztosan törli a kiválasztott eseményszabályt?</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>mp</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>A rögzítő a vége előtt leállította az adatküldést: a fájl csak a tartomány egy részét tartalmazza.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>A kikapcsolt csatorna elveszíti a könyvjelzőit, az elrendezésekben lévő csempéit és a felhasználói csoportok rá vonatkozó jogait. Az újbóli bekapcsolás nem hozza vissza ezeket. Folytatja?</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>A Vantora Viewer nem indítható: az adatmappájában lévő %1 zárolófájl nem hozható létre vagy nem zárolható.</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 elrendezés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>A felhasználói fiók zárolva lett. Próbálja újra %1 másodperc múlva.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>Csoportosítás</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 csatorna</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Utolsó 7 nap</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Utolsó 30 nap</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 találat</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Hangjelző</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Riasztási kimenet</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>%1 eszköznél kezdeti jelszót kell beállítani.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>%1 eszköz IP-címe ütközik.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Válasszon műveletet</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>Egyéb események</translation>
    </message>
</context>
</TS>
