<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>Novi prozor</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Nova kartica</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Odjava</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prijava</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Dodaj uređaj</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>Postavke kamere</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Primijeni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspješno</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Neuspjelo</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Novi raspored</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>Spremi raspored</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>Spremi raspored kao…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zaključaj</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Otključaj</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>Zatvori sve osim ove</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>Unesite naziv.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>Nova sekvenca</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Resursi</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Korijen</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Uređaji</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Raspored</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekvence</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Web-stranice</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Korisnici</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>Medijske datoteke</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Dodaj grupu</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Dodaj web-stranicu</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>Postavljanje administratorske lozinke</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Spremi lozinku</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>Spremi ID i lozinku</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Automatska prijava</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>Neispravan ID ili lozinka.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>Korisnički račun je zaključan. Pokušajte ponovno za %1 s.</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Licencni ugovor</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>Pročitajte sljedeći licencni ugovor.
Prije nastavka rada s ovim programom morate prihvatiti uvjete ovog ugovora.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>Prihvaćam licencni ugovor</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>Ako lozinka ima 8–9 znakova, mora sadržavati najmanje 3 od sljedećih vrsta znakova: velika slova engleske abecede, mala slova engleske abecede, brojke i posebne znakove.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>Ako lozinka ima 10 ili više znakova, mora sadržavati najmanje 2 od sljedećih vrsta znakova: velika slova engleske abecede, mala slova engleske abecede, brojke i posebne znakove.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>Lozinka i ID ne smiju biti jednaki.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>Dopušteni su sljedeći posebni znakovi. ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>Ne upotrebljavajte 4 ili više uzastopnih znakova (npr. 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>Ne upotrebljavajte 4 ili više ponovljenih znakova (npr. !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>Lozinka ne smije biti jednaka ID-u.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>Unesite lozinku.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>Lozinka od 8–9 znakova mora sadržavati najmanje 3 vrste znakova.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>Lozinka od 10 ili više znakova mora sadržavati najmanje 2 vrste znakova.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>Lozinka ne smije sadržavati 4 ili više uzastopnih znakova.</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>Lozinka ne smije sadržavati 4 ili više ponovljenih znakova.</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>Ova se lozinka može upotrijebiti.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>Nova web-stranica</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Uredi web-stranicu</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>Digest autorizacija</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Uređaj</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Popis uređaja</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Održavanje</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Korisnik</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Popis korisnika</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>Korisnička grupa</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Događaj</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>Pravila događaja</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Zapisnik</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Zapisnik događaja</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Zapisnik sustava</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Zapisnik revizije</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Izbrisano</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sustav</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Lokalne postavke</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>Kvar dvostrukog napajanja</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Pogreška ventilatora</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>Pogreška ventilatora CPU-a</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>Pogreška ventilatora kućišta</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>Pogreška lijevog ventilatora</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>Pogreška desnog ventilatora</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>Disk je pun</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>SD kartica je puna</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>SD kartica kanala je puna</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NAS je pun</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>Nema diska</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>Kvar diska</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>Kvar SD kartice</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>Kvar NAS-a</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>Kvar SD kartice kanala</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>Pogreška diska</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>RAID je degradiran</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>Početak obnove RAID-a</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>Kvar RAID-a</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>iSCSI je odspojen</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>NAS je odspojen</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>Filtriranje snimanja</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Pogreška snimanja</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>Preopterećenje odlaznog mrežnog prometa</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>Preopterećenje mrežnog prometa kamera</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>Preopterećenje CPU-a</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>Pogreška VPU-a</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Pogreška memorije</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>Dostupan je novi firmver</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>Uređaj odspojen zbog ograničenja</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>Nadogradnja firmvera</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>Uređaj je povezan</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>Korisnik je odspojio uređaj</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>Uređaj odspojen zbog pogreške</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>Uređaj odspojen zbog neuspjele autorizacije</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>Otkazala je jedinica napajanja.</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>Ventilator se zaustavio ili ne radi ispravno.</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>Ventilator CPU-a se zaustavio ili ne radi ispravno.</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>Ventilator kućišta se zaustavio ili ne radi ispravno.</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>Lijevi ventilator se zaustavio ili ne radi ispravno.</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>Desni ventilator se zaustavio ili ne radi ispravno.</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>Tvrdi disk je pun.</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>SD kartica je puna.</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>SD kartica kanala je puna.</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>NAS pohrana je puna.</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>Nije instaliran nijedan tvrdi disk.</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>Tvrdi disk je otkazao.</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>SD kartica je otkazala.</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>NAS pohrana je otkazala.</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>SD kartica kanala je otkazala.</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>Tvrdi disk javlja pogrešku.</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>RAID polje je degradirano.</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>Započela je obnova RAID polja.</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>RAID polje je otkazalo.</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>iSCSI pohrana je odspojena.</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>NAS pohrana je odspojena.</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>Snimanje se filtrira jer je opterećenje snimanja previsoko.</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>Uređaj ne može snimati.</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>Odlazni mrežni promet premašuje ograničenje.</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>Dolazni promet kamera premašuje ograničenje.</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>CPU uređaja je preopterećen.</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>Jedinica za obradu videozapisa javlja pogrešku.</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>Uređaj javlja pogrešku memorije.</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>Za uređaj je dostupna nova verzija firmvera.</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>Videonadzor je zaustavljen zbog nestabilne mreže.</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>Firmver uređaja se nadograđuje.</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>Uređaj je povezan.</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>Korisnik je prekinuo vezu.</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>Došlo je do problema pri povezivanju s uređajem. Provjerite mrežu ili stanje uređaja.</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>Došlo je do problema s vjerodajnicama uređaja. Provjerite vjerodajnice uređaja.</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>Aktiviran je alarmni ulaz.</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>Ventilator br.</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>HDD br.</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>SD kartica br.</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>Kanal br.</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>NAS br.</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>Polje br.</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>Alarmni ulaz br.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>Kontinuirano snimanje</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Ručno snimanje</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Prepoznavanje lica</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>Detekcija vozila</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>Detekcija osoba</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>Detekcija registarskih pločica</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>Detekcija lica</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Detekcija pokreta</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>Detekcija sabotaže</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>Detekcija zvuka</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>Videoanalitika</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Automatsko praćenje</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>Detekcija gubitka fokusa</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>Detekcija magle</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>Audioanalitika</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Alarmni ulaz</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Gubitak videosignala</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>Početak gubitka videosignala</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>Kraj gubitka videosignala</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>Početak automatskog praćenja</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>Kraj automatskog praćenja</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>Videoanalitika: prelazak</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>Videoanalitika: upad</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>Videoanalitika: ulazak</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>Videoanalitika: izlazak</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>Videoanalitika: pojavljivanje</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>Videoanalitika: nestajanje</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>Videoanalitika: zadržavanje</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>Audioanalitika: vrisak</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>Audioanalitika: pucanj</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>Audioanalitika: eksplozija</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>Audioanalitika: lom stakla</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>Mrežni alarmni ulaz</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>Videosignal je ponovno uspostavljen</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>Videoanalitika (prelazak)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>Videoanalitika (upad)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>Videoanalitika (ulazak)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>Videoanalitika (izlazak)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>Videoanalitika (pojavljivanje)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>Videoanalitika (nestajanje)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>Videoanalitika (zadržavanje)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>Početak automatskog praćenja</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>Kraj automatskog praćenja</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>Audioanalitika (vrisak)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>Audioanalitika (pucanj)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>Audioanalitika (eksplozija)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>Audioanalitika (lom stakla)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>Alarmni ulaz (kamera)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>Prioritetni alarm</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>Kvar dvostrukog napajanja</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>Pogreška ventilatora CPU-a</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk je pun</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>SD kartica je puna</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS je pun</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>Nema diska</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>Pogreška snimanja na disk</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>Pogreška snimanja na SD karticu</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>Pogreška snimanja na NAS</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Pogreška diska</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID je degradiran</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>Obnova RAID-a</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>Pogreška RAID-a</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>iSCSI je odspojen</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>NAS je odspojen</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>Premašena je dopuštena brzina prijenosa</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>Preopterećenje CPU-a</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>Preopterećenje ponovnog slanja</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>Preopterećenje mrežnog prometa</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>Pogreška VPU-a</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>Dostupan je najnoviji firmver</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Povezano</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>Veza je završena</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Nadogradnja firmvera</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>Prijava korisnika</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>Sigurnosna kopija postavki</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>Vraćanje postavki</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>Inicijalizacija postavki</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>Postavke zapisnika</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>Postavke korisnika</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>Postavke korisničkih grupa</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>Postavke pravila događaja</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>Postavke vremenskog plana</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>Postavke uređaja</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>Postavke kanala</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>Stanje uređaja</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>PTZ upravljanje</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>Gledanje uživo</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>Gledanje reprodukcije</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>Izvoz videozapisa</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Usluga</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Svi korisnici</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Vrsta zapisa</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>Prijava</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>Neuspjela prijava</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>Sigurnosna kopija postavki</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>Neuspjela sigurnosna kopija postavki</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>Vraćanje postavki</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>Neuspjelo vraćanje postavki</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>Inicijalizacija postavki</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>Neuspjela inicijalizacija postavki</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>Ažuriranje razdoblja čuvanja zapisa</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>Dodavanje korisnika</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>Uklanjanje korisnika</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>Ažuriranje korisnika</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>Dodavanje korisničke grupe</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>Uklanjanje korisničke grupe</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>Ažuriranje korisničke grupe</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>Dodavanje pravila događaja</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>Uklanjanje pravila događaja</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>Ažuriranje pravila događaja</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>Dodavanje vremenskog plana</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>Uklanjanje vremenskog plana</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>Ažuriranje vremenskog plana</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>Dodavanje uređaja</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>Uklanjanje uređaja</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>Ažuriranje uređaja</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>Dodavanje kanala</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>Uklanjanje kanala</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>Ažuriranje kanala</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>Povezivanje uređaja</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>Odspajanje uređaja</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>PTZ upravljanje</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>Gledanje uživo</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>Gledanje reprodukcije</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>Izvoz videozapisa</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Danas</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Prikaži kalendar</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>Sakrij kalendar</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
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
        <translation>Opis</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>Preklapajući podaci</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Nema podataka</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>Preklapanje</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>Označi početak odabira</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>Označi kraj odabira</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klik</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Poništi odabir</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>Zumiraj na odabir</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>Dodaj oznaku</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>Izvoz videozapisa</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>Filtar vrste snimke</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Prethodni događaj</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Prethodni kadar</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Brzo unatrag</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Sljedeći događaj</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Sljedeći kadar</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Brzo naprijed</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>Prikaži vremensku crtu</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>Sakrij vremensku crtu</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>Zumiraj na oznaku</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Uredi oznaku</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>Izbriši oznaku</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Ova se radnja ne može poništiti.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>Jedan kanal</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>Više kanala</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Visoka razlučivost</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Omogući</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>Zaustavi izvoz</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>Samo odabrane vrste</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Šifriranje</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Lozinke se ne podudaraju.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>Prebaci na prikaz uživo</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>Prebaci na reprodukciju</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduciraj</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauziraj</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>Ako odustanete, spremit će se samo dosad izvezeni dio. Želite li odustati?</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>Naziv ne smije biti prazan.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>Lozinka mora imati najmanje 8 znakova i sadržavati kombinaciju slova i brojki.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>Spremanje nije moguće zbog nedovoljno prostora na disku. Oslobodite dovoljno prostora.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>Došlo je do pogreške pri spremanju na disk.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>Nema dovoljno prostora za pohranu. Želite li nastaviti?</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>Datoteku nije moguće zapisati u ovu mapu.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>Videozapis nije moguće zapisati u datoteku.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disk je pun.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>Snimač je odbio izvoz.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>Snimač je prestao slati podatke prije kraja.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>Naziv datoteke mora imati nastavak .mkv ili .vzm.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>Otvori u novoj kartici</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Otvori u novom prozoru</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otvori mapu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Premjesti u</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Razgrupiraj</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>Postavke NVR-a</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>Automatska registracija</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>Registracija putem DDNS-a i P2P-a</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Proširi sve</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Sažmi sve</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Sve kamere</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>Na rasporedu</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>Odabrana kamera</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Kanali</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Razdoblje</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Bilo kada</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Posljednji dan</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>Odabrano na vremenskoj crti</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Pretraživanje događaja</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum i vrijeme</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Vrsta događaja</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Resetiraj</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ništa</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Svi uređaji</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Svi događaji</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>Podaci o pravilu</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>Dodaj pravilo događaja</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>Uredi pravilo događaja</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Naziv pravila</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trajanje</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Dodaj radnju</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Dodaj okidač</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>Radnja događaja</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>Alarmni izlaz</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>Prioritetni alarm</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Uklj.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Isklj.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Konfiguracija</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>Odaberite uređaj.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Naziv uređaja</translation>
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
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Naziv kanala</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>Koristi kanal</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>Ispravljanje fisheye slike</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Montaža</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Strop</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Zid</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Pod</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>Primarni profil</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Razlučivost</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Broj sličica u sekundi</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Brzina prijenosa</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>Sekundarni profil</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzija</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC adresa</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>Certifikat uređaja</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>Vrsta veze</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Mreža</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>Protokol strujanja</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Veza</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizacija</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Promijeni</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Web-preglednik</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potvrdite lozinku</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručno</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Osvježi</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>Registriranje…</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Povezivanje nije uspjelo</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>Autentifikacija nije uspjela</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>Potrebna je početna lozinka</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>Postavljanje početne lozinke…</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>Početna lozinka je postavljena</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>Postavljanje početne lozinke nije uspjelo</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>Promjena IP adrese…</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>IP adresa je promijenjena</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>Promjena IP adrese nije uspjela</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>Sukob IP adresa</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>Unesite ID</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>Početna lozinka</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>Odaberite uređaj kojemu treba postaviti početnu lozinku.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registriraj</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>Konfiguracija IP-a</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrirano</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Maska podmreže</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Pristupnik</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>Provjerite ID proizvoda.</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>Provjerite port.</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>Provjerite IP adresu.</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>Provjerite adresu.</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>Vrsta IP-a</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Product id</source>
        <translation>ID proizvoda</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Već registrirano</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Broj kanala</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Neispravan zahtjev</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Nema odgovora</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Autentifikacija nije uspjela</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Mrežna pogreška</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>Nepodržani uređaj</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>Račun je blokiran</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>Pogreška upravljačke baze podataka</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>Potrebna je jaka lozinka</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>Dosegnut je najveći broj korisnika</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Pristup odbijen</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>Nekompatibilna datoteka</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>Ažuriranje nije uspjelo</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>Pogreška DDNS-a</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Povezivanje s uslugom Vantora Cloud nije uspjelo</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Dohvaćanje podataka o P2P poslužitelju iz usluge Vantora Cloud nije uspjelo.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Dodavanje korisnika u Vantora Cloud nije uspjelo</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Dodavanje uređaja u Vantora Cloud nije uspjelo</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>Povezivanje putem P2P-a nije uspjelo</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>Pogreška usluge sigurnosnog kopiranja</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>Pogreška usluge vraćanja</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>Pogreška usluge resetiranja</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>Pogreška: uređaj se ne podudara</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>Nepoznata pogreška</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>Izbornik sustava je u upotrebi</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>Pogreška međusobne autentifikacije</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>ID ne postoji.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Ažuriranje firmvera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sigurnosna kopija</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Promjena lozinke</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>ID uređaja</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Putanja</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Učitaj datoteke</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Sve datoteke</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>Primijeni na isti model</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Ažuriranje je dovršeno</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Trenutačna lozinka</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ažuriraj</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Učitaj</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>Sustav se ponovno pokreće.</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>Lokalne postavke su promijenjene.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>Najveća duljina međuspremnika za prikaz uživo</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>Mapa medijskih datoteka</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>Najdulje trajanje snimanja</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>Vrsta datoteke snimke</translation>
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
        <translation>Trenutačna verzija</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Izradi sigurnosnu kopiju</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Vrati iz sigurnosne kopije</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>Resetiranje konfiguracije</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>Licence otvorenog koda</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Prikaži</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>Lokalno snimanje</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>Taj se ID već koristi.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>Sve ovlasti</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Ovlasti</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Upravljanje uređajem</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodukcija</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ upravljanje</translation>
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
        <translation>Resursi</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Raspored</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>Zajednički rasporedi</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>Dodaj korisničku grupu</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>Uredi korisničku grupu</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Dodaj korisnika</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Uredi korisnika</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Unesite ime korisnika.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>Lozinka nije ispravna.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>Odaberite korisničku grupu.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>ID grupe</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Naziv grupe</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>Provjerite ID i lozinku.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>Ne pitaj ponovno</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>Želite li sigurno izbrisati odabrani uređaj?</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>Provjerite mrežu uređaja.</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>Ažuriranje firmvera je u tijeku.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>Spremljeni ID i lozinka upotrebljavaju se za automatsku registraciju uređaja.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>Broj uređaja kojima treba postaviti početnu lozinku: %1.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>Broj uređaja sa sukobom IP adresa: %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>Želite li sigurno izbrisati odabranog korisnika?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>Želite li sigurno izbrisati odabranu korisničku grupu?</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>Želite li sigurno resetirati konfiguraciju?</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>Želite li sigurno vratiti konfiguraciju iz sigurnosne kopije?</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>Želite li promijeniti jezik? Program će se ponovno pokrenuti.</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>Neke uređaje nije bilo moguće registrirati.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Automatsko prilagođavanje</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Svjetlina/kontrast</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>Rotacija slike</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>Način popunjavanja slike</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Rastegni</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>Zadrži omjer stranica</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>Postavke fisheye prikaza</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>Videoprofil</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>PTZ predefinirana pozicija</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>Stanje</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Postavi pozadinsku sliku</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Cijeli zaslon</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>Otvori medijske datoteke</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Otvori medijsku datoteku</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>Raspored nije moguće spremiti.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>Omjer stranica ćelije</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Naprijed</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ponovno učitaj</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Odspojeno</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>Medijska sesija je prekinuta</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>Premašen je broj korisnika s ovlašću za reprodukciju</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Nema ovlasti</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>Izgubljena je slika uživo</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>Nema snimljenog videozapisa</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinirana pozicija</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>Videodatoteka je spremljena</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>Slikovna datoteka je spremljena</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>Slikovnu datoteku nije moguće spremiti.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Blenda</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Svjetlina</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>Uklanjanje magle</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Način prikaza</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Snimi sliku</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Blizu</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Daleko</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>Jednostavni fokus</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Automatski fokus</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>Resetiraj fokus</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>Dodaj predefiniranu poziciju</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>Postavke fokusa kamere</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Br.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>Unesite naziv predefinirane pozicije.</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>Raspored je zaključan.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>Najveći broj videozapisa u rasporedu: %1.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>Najveći broj web-stranica u rasporedu: %1.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>Zajednički raspored nije moguće uređivati.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>Videodatoteku nije moguće otvoriti.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>Za izlaz iz prikaza preko cijelog zaslona pritisnite tipku: </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>Želite li zatvoriti ovaj prozor ili izaći iz programa?</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>Izlaskom iz programa zatvaraju se svi prozori.</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zatvori prozor</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Izađi iz programa</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Vantora Viewer već je pokrenut.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Glasnoća</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Ukloni sve videozapise</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>Samopotpisani certifikat</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>Nepoznati certifikat</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>Certifikat uređaja je istekao</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>Neispravan XQV korijenski CA</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>Istekao je XQV korijenski CA</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>Neispravna MAC adresa u certifikatu uređaja</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>Uređaj je certificiran</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korejski</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engleski</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kineski (pojednostavljeni)</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Hrvatski</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Češki</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danski</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nizozemski</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finski</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Njemački</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grčki</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Mađarski</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Talijanski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanski</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norveški</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Poljski</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumunjski</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruski</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Srpski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Španjolski</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Kineski (tradicionalni)</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turski</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>Želite li otkazati ažuriranje firmvera?</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>Ažuriranje firmvera je otkazano</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>Odaberite vrstu događaja</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>Stanje napajanja uređaja</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>Stanje ventilatora uređaja</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>Stanje pohrane uređaja</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>Stanje snimanja uređaja</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>Stanje sustava uređaja</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>Kontinuirano</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>Detekcija pokreta</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>Detekcija lica</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>Gubitak videosignala</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>Videosignal je ponovno uspostavljen</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Detekcija sabotaže</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>Detekcija zvuka</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>Videoanalitika (prelazak)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>Videoanalitika (upad)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>Videoanalitika (ulazak)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>Videoanalitika (izlazak)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>Videoanalitika (pojavljivanje)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>Videoanalitika (nestajanje)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>Videoanalitika (zadržavanje)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>Početak automatskog praćenja</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>Kraj automatskog praćenja</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>Detekcija gubitka fokusa</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>Detekcija magle</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>Audioanalitika (vrisak)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>Audioanalitika (pucanj)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>Audioanalitika (eksplozija)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>Audioanalitika (lom stakla)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>Alarmni ulaz (kamera)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Alarmni ulaz</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>Prioritetni alarm</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>Videoanalitika</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>Audioanalitika</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Automatsko praćenje</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>Gubitak videosignala</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>Kvar dvostrukog napajanja</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>Pogreška ventilatora</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>Pogreška ventilatora CPU-a</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>Pogreška ventilatora kućišta</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>Pogreška lijevog ventilatora</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>Pogreška desnog ventilatora</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>Disk je pun</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>SD kartica je puna</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>SD kartica je puna</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS je pun</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>Nema diska</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>Pogreška snimanja na disk</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>Pogreška snimanja na SD karticu</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>Pogreška snimanja na NAS</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>Pogreška snimanja na SD karticu</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>Pogreška diska</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>RAID je degradiran</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>Obnova RAID-a</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>Pogreška RAID-a</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>iSCSI je odspojen</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>NAS je odspojen</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>Premašena je dopuštena brzina prijenosa</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>Pogreška snimanja</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>Preopterećenje CPU-a</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>Preopterećenje ponovnog slanja</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>Preopterećenje mrežnog prometa</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>Pogreška VPU-a</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>Pogreška memorije</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>Dostupan je najnoviji firmver</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>Povezano</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>Odspojeno</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>Odspojeno</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>Veza je završena</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>Odspojeno</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>Nadogradnja firmvera</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Prijava korisnika</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Izvoz postavki</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Uvoz postavki</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>Inicijalizacija postavki</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Postavke zapisnika</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Postavke korisnika</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>Postavke korisničkih grupa</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>Postavke pravila događaja</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>Postavke vremenskog plana</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Postavke uređaja</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Postavke kanala</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Stanje uređaja</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>Prikaz uživo</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>Prikaz reprodukcije</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>Izvoz videozapisa</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Ventilator (%1)</translation>
    </message>
    <message>
        <source>HDD %1</source>
        <translation>HDD (%1)</translation>
    </message>
    <message>
        <source>SD card %1</source>
        <translation>SD kartica (%1)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal (%1)</translation>
    </message>
    <message>
        <source>NAS %1</source>
        <translation>NAS (%1)</translation>
    </message>
    <message>
        <source>RAID Array %1</source>
        <translation>RAID polje (%1)</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>Alarmni ulaz (%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>Korisnik je prekinuo vezu.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>Došlo je do problema pri povezivanju s uređajem. Provjerite mrežu ili stanje uređaja.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>Došlo je do problema s vjerodajnicama uređaja. Provjerite vjerodajnice uređaja.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>Videonadzor je zaustavljen zbog nestabilne mreže.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>Prijava korisnika. Vrijeme prijave: (%1), vrijeme odjave: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>Prijava korisnika nije uspjela.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>Izrađena je sigurnosna kopija konfiguracije sustava.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>Izrada sigurnosne kopije konfiguracije sustava nije uspjela.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>Konfiguracija sustava je vraćena.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>Vraćanje konfiguracije sustava nije uspjelo.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>Konfiguracija sustava je resetirana.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>Resetiranje konfiguracije sustava nije uspjelo.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>Korisnik (%1) je izbrisan.</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>Korisnik (%1) je dodan.</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>Korisnik (%1) je ažuriran.</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>Korisnička grupa (%1) je izbrisana.</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>Korisnička grupa (%1) je dodana.</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>Korisnička grupa (%1) je ažurirana.</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>Pravilo događaja (%1) je izbrisano.</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>Pravilo događaja (%1) je dodano.</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>Pravilo događaja (%1) je ažurirano.</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>Vremenski plan (%1) je izbrisan.</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>Vremenski plan (%1) je dodan.</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>Vremenski plan (%1) je ažuriran.</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>Uređaj je izbrisan.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>Uređaj je dodan.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>Uređaj je ažuriran.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>Kanal je izbrisan.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>Kanal je dodan.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>Kanal je ažuriran.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>Povezano s uređajem.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>Odspojeno od uređaja.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>PTZ upravljanje od %1 do %2.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>Korisnik je gledao videozapis uživo od %1 do %2.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>Korisnik je reproducirao videozapis od %1 do %2.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>Izvezeno od %1 do %2.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Rasporedi</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>Želite li promijeniti jezik? Nakon promjene jezika program će se ponovno pokrenuti.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>Želite li resetirati? Nakon resetiranja program će se ponovno pokrenuti.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Odaberite datoteku</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>Otkazala je jedinica napajanja.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>Ventilator se zaustavio ili ne radi ispravno.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>Ventilator CPU-a se zaustavio ili ne radi ispravno.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>Ventilator kućišta se zaustavio ili ne radi ispravno.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>Lijevi ventilator se zaustavio ili ne radi ispravno.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>Desni ventilator se zaustavio ili ne radi ispravno.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>Tvrdi disk je pun.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>SD kartica je puna.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>NAS pohrana je puna.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>Nije instaliran nijedan tvrdi disk.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>Tvrdi disk je otkazao.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>SD kartica je otkazala.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>NAS pohrana je otkazala.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>Tvrdi disk javlja pogrešku.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>RAID polje je degradirano.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>Započela je obnova RAID polja.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>RAID polje je otkazalo.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>iSCSI pohrana je odspojena.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>NAS pohrana je odspojena.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>Snimanje se filtrira jer je opterećenje snimanja previsoko.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>Uređaj ne može snimati.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>CPU uređaja je preopterećen.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>Odlazni mrežni promet premašuje ograničenje.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>Dolazni promet kamera premašuje ograničenje.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>Jedinica za obradu videozapisa javlja pogrešku.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>Uređaj javlja pogrešku memorije.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>Za uređaj je dostupna nova verzija firmvera.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>Uređaj je povezan.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>Firmver uređaja se nadograđuje.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>SD kartica je puna.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>SD kartica je otkazala.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>Aktiviran je alarmni ulaz.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>Provjerite ID i lozinku.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>Provjerite ID proizvoda.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>Provjerite port.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>Provjerite IP adresu.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>Provjerite adresu.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>Potrebna je početna lozinka</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>Sukob IP adresa</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>Postavljanje početne lozinke</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>Registracija putem DDNS-a/P2P-a</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID proizvoda</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC adresa</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>Želite li zaustaviti ažuriranje firmvera?</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>Pretraživanje nije uspjelo.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>Datoteku nije moguće izvesti.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Uživo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>Odaberite raspored za svaki korak.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>Unesite http ili https adresu.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>Stanje videozapisa</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>Uređaj nije povezan</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Poredaj uzlazno</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Poredaj silazno</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>Mapa %1 ne postoji i ne može se stvoriti.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>Snimka nije sadržavala nijednu potpunu sliku: nijedna datoteka nije zapisana.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Spremljeno u %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>Nijedna videodatoteka nije spremljena: snimanje je zaustavljeno prije prvog ključnog kadra.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>Videodatoteka se ne može zapisati.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>Prelazak linije</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Zadržavanje</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>Izvoz od %1 do %2 nije uspio.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>Unesite naziv pravila.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>Dodajte okidač događaja.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>Okidač događaja</translation>
    </message>
    <message>
        <source>use</source>
        <translation>Aktivno</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>Unesite naziv korisničke grupe.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>Želite li sigurno izbrisati odabrano pravilo događaja?</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>Snimač je prestao slati podatke prije kraja: datoteka sadrži samo dio raspona.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>Isključeni kanal gubi svoje oznake, svoja polja u rasporedima i prava korisničkih grupa na njega. Ponovnim uključivanjem ona se ne vraćaju. Želite li nastaviti?</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>Vantora Viewer ne može se pokrenuti: datoteka zaključavanja %1 u njegovoj mapi podataka ne može se stvoriti ni zaključati.</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 raspored</numerusform>
            <numerusform>%1 rasporeda</numerusform>
            <numerusform>%1 rasporeda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>Korisnički račun je zaključan. Pokušajte ponovno za %1 sekundu.</numerusform>
            <numerusform>Korisnički račun je zaključan. Pokušajte ponovno za %1 sekunde.</numerusform>
            <numerusform>Korisnički račun je zaključan. Pokušajte ponovno za %1 sekundi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>Grupiraj</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 kanal</numerusform>
            <numerusform>%1 kanala</numerusform>
            <numerusform>%1 kanala</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Posljednjih 7 dana</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Posljednjih 30 dana</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 rezultat</numerusform>
            <numerusform>%1 rezultata</numerusform>
            <numerusform>%1 rezultata</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Zujalica</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Alarmni izlaz</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>Broj uređaja kojima treba postaviti početnu lozinku: %1.</numerusform>
            <numerusform>Broj uređaja kojima treba postaviti početnu lozinku: %1.</numerusform>
            <numerusform>Broj uređaja kojima treba postaviti početnu lozinku: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>Broj uređaja sa sukobom IP adresa: %1.</numerusform>
            <numerusform>Broj uređaja sa sukobom IP adresa: %1.</numerusform>
            <numerusform>Broj uređaja sa sukobom IP adresa: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Odaberite radnju</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>Ostali događaji</translation>
    </message>
</context>
</TS>
