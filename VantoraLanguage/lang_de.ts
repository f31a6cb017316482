<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Neuer Tab</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>Kameraeinstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Neues Layout</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>Layout speichern</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>Layout speichern unter…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>Alle anderen schließen</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>Geben Sie einen Namen ein.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>Neue Sequenz</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Stammebene</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenz</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>Mediendatei</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Webseite hinzufügen</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>Administratorpasswort festlegen</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Passwort speichern</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>ID/Passwort speichern</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Automatisch anmelden</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>ID oder Passwort ungültig.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>Das Benutzerkonto wurde gesperrt. Bitte versuchen Sie es in %1 Sekunde(n) erneut.</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>Bitte lesen Sie die folgende Lizenzvereinbarung.
Sie müssen den Bedingungen dieser Vereinbarung zustimmen, bevor Sie mit diesem Programm fortfahren.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>Ich akzeptiere die Lizenzvereinbarung.</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>Ein Passwort mit 8–9 Zeichen muss mindestens 3 der folgenden Zeichentypen enthalten: englische Großbuchstaben, englische Kleinbuchstaben, Ziffern und Sonderzeichen.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>Ein Passwort mit 10 oder mehr Zeichen muss mindestens 2 der folgenden Zeichentypen enthalten: englische Großbuchstaben, englische Kleinbuchstaben, Ziffern und Sonderzeichen.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>Passwort und ID dürfen nicht identisch sein.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>Folgende Sonderzeichen können verwendet werden: ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>Verwenden Sie nicht 4 oder mehr aufeinanderfolgende Zeichen (z. B. 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>Verwenden Sie nicht 4 oder mehr gleiche Zeichen hintereinander (z. B. !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>Das Passwort ist mit der ID identisch.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>Bitte geben Sie ein Passwort ein.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>Bei 8 bis 9 Zeichen muss das Passwort mindestens drei der folgenden Zeichentypen kombinieren: Großbuchstaben, Kleinbuchstaben, Ziffern oder Sonderzeichen.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>Bei 10 oder mehr Zeichen muss das Passwort mindestens zwei der folgenden Zeichentypen kombinieren: Großbuchstaben, Kleinbuchstaben, Ziffern oder Sonderzeichen.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>Das Passwort enthält 4 oder mehr aufeinanderfolgende Zeichen (z. B. 1234, abcd).</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>Das Passwort enthält 4 oder mehr gleiche Zeichen hintereinander (z. B. 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>Dieses Passwort kann verwendet werden.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>Neue Webseite</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Webseite bearbeiten</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>Digest-Authentifizierung</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Geräteliste</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Benutzerliste</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>Benutzergruppe</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>Ereignisregeln</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Systemprotokoll</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Audit-Protokoll</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Lokale Einstellungen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>Ausfall der redundanten Stromversorgung</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Lüfterfehler</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>CPU-Lüfterfehler</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>Gehäuselüfterfehler</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>Fehler linker Lüfter</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>Fehler rechter Lüfter</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>Festplatte voll</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>SD-Karte voll</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>SD-Karte des Kanals voll</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NAS voll</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>Keine Festplatte</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>Festplatten-Aufzeichnungsfehler</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>SD-Karten-Aufzeichnungsfehler</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>NAS-Aufzeichnungsfehler</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>SD-Karten-Aufzeichnungsfehler des Kanals</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>Festplattenfehler</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>RAID degradiert</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>RAID-Neuaufbau gestartet</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>RAID-Fehler</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>iSCSI getrennt</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>NAS getrennt</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>Zulässige Bitrate überschritten</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Aufzeichnungsfehler</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>Übertragungsüberlastung</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>Überlastung des Netzwerkverkehrs</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>CPU-Überlastung</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>VPU-Fehler</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Speicherfehler</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>Neue Firmware verfügbar</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>Verbindung wegen Einschränkung beendet</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>Firmware-Upgrade</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>Gerät verbunden</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>Gerät vom Dienst getrennt</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>Gerät wegen Fehler getrennt</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>Gerät wegen fehlender Autorisierung getrennt</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>Ein Netzteil ist ausgefallen.</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>Ein Lüfter steht still oder arbeitet fehlerhaft.</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>Der CPU-Lüfter steht still oder arbeitet fehlerhaft.</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>Der Gehäuselüfter steht still oder arbeitet fehlerhaft.</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>Der linke Lüfter steht still oder arbeitet fehlerhaft.</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>Der rechte Lüfter steht still oder arbeitet fehlerhaft.</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>Eine Festplatte ist voll.</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>Die SD-Karte ist voll.</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>Die SD-Karte des Kanals ist voll.</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>Der NAS-Speicher ist voll.</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>Es ist keine Festplatte eingebaut.</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>Eine Festplatte ist ausgefallen.</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>Die SD-Karte ist ausgefallen.</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>Der NAS-Speicher ist ausgefallen.</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>Die SD-Karte des Kanals ist ausgefallen.</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>Eine Festplatte meldet einen Fehler.</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>Das RAID-Array ist degradiert.</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>Der Neuaufbau des RAID-Arrays hat begonnen.</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>Das RAID-Array ist ausgefallen.</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>Der iSCSI-Speicher ist getrennt.</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>Der NAS-Speicher ist getrennt.</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>Die Aufzeichnung wird gefiltert, da die Aufzeichnungslast zu hoch ist.</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>Das Gerät kann nicht aufzeichnen.</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>Der ausgehende Netzwerkverkehr überschreitet den Grenzwert.</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>Der eingehende Kameraverkehr überschreitet den Grenzwert.</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>Die CPU des Geräts ist überlastet.</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>Die Videoverarbeitungseinheit meldet einen Fehler.</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>Das Gerät meldet einen Speicherfehler.</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>Für das Gerät ist eine neue Firmware-Version verfügbar.</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>Die Videoüberwachung wurde wegen einer instabilen Netzwerkverbindung beendet.</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>Die Firmware des Geräts wird aktualisiert.</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>Das Gerät ist verbunden.</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>Vom Benutzer getrennt.</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>Beim Verbinden mit dem Gerät ist ein Problem aufgetreten. Bitte überprüfen Sie das Netzwerk oder den Gerätestatus.</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>Es gibt ein Problem mit den Anmeldedaten des Geräts. Bitte überprüfen Sie die Anmeldedaten des Geräts.</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>Ein Alarmeingang wurde ausgelöst.</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>Lüfter-Nr.</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>HDD-Nr.</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>SD-Karten-Nr.</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>Kanal-Nr.</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>NAS-Nr.</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>Array-Nr.</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>Alarmeingang-Nr.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>Daueraufzeichnung</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Manuelle Aufzeichnung</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Gesichtserkennung</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>Fahrzeugerkennung</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>Personenerkennung</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>Kennzeichenerkennung</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>Gesichtserfassung</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Bewegungserkennung</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>Sabotageerkennung</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>Audioerkennung</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>Videoanalyse</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Automatische Verfolgung</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>Unschärfeerkennung</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>Nebelerkennung</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>Audioanalyse</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Alarmeingang</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Videoverlust</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>Beginn des Videoverlusts</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>Ende des Videoverlusts</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>Beginn der automatischen Verfolgung</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>Ende der automatischen Verfolgung</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>Videoanalyse (Passieren)</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>Videoanalyse (Eindringen)</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>Videoanalyse (Betreten)</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>Videoanalyse (Verlassen)</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>Videoanalyse (Erscheinen)</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>Videoanalyse (Verschwinden)</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>Videoanalyse (Herumlungern)</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>Audioanalyse (Schrei)</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>Audioanalyse (Schuss)</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>Audioanalyse (Explosion)</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>Audioanalyse (Glasbruch)</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>Netzwerk-Alarmeingang</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>Video wiederhergestellt</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>Videoanalyse (Passieren)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>Videoanalyse (Eindringen)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>Videoanalyse (Betreten)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>Videoanalyse (Verlassen)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>Videoanalyse (Erscheinen)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>Videoanalyse (Verschwinden)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>Videoanalyse (Herumlungern)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>Beginn der automatischen Verfolgung</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>Ende der automatischen Verfolgung</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>Audioanalyse (Schrei)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>Audioanalyse (Schuss)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>Audioanalyse (Explosion)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>Audioanalyse (Glasbruch)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>Alarmeingang (Kamera)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>Prioritätsalarm</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>Ausfall der redundanten Stromversorgung</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>CPU-Lüfterfehler</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Festplatte voll</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>SD-Karte voll</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS voll</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>Keine Festplatte</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>Festplatten-Aufzeichnungsfehler</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>SD-Karten-Aufzeichnungsfehler</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>NAS-Aufzeichnungsfehler</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Festplattenfehler</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID degradiert</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>RAID-Neuaufbau läuft</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>RAID-Fehler</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>iSCSI getrennt</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>NAS getrennt</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>Zulässige Bitrate überschritten</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>CPU-Überlastung</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>Übertragungsüberlastung</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>Überlastung des Netzwerkverkehrs</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>VPU-Fehler</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>Neueste Firmware verfügbar</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>Verbindung beendet</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Firmware-Upgrade</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>Benutzeranmeldung</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>Sicherung der Einstellungen</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>Wiederherstellung der Einstellungen</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>Initialisierung der Einstellungen</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>Protokolleinstellungen</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>Benutzereinstellungen</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>Benutzergruppeneinstellungen</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>Ereignisregeleinstellungen</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>Zeitplaneinstellungen</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>Kanaleinstellungen</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>Gerätestatus</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>PTZ-Steuerung</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>Live-Ansicht</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>Videoexport</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alle Benutzer</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Protokolltyp</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>Einstellungen gesichert</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>Sicherung der Einstellungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>Einstellungen wiederhergestellt</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>Wiederherstellung der Einstellungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>Einstellungen initialisiert</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>Initialisierung der Einstellungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>Protokollaufbewahrung aktualisiert</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>Benutzer hinzugefügt</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>Benutzer entfernt</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>Benutzer aktualisiert</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>Benutzergruppe hinzugefügt</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>Benutzergruppe entfernt</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>Benutzergruppe aktualisiert</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>Ereignisregel hinzugefügt</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>Ereignisregel entfernt</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>Ereignisregel aktualisiert</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>Zeitplan hinzugefügt</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>Zeitplan entfernt</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>Zeitplan aktualisiert</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>Gerät hinzugefügt</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>Gerät entfernt</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>Gerät aktualisiert</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>Kanal hinzugefügt</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>Kanal entfernt</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>Kanal aktualisiert</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>Gerät verbunden</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>Gerät getrennt</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>PTZ-Steuerung</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>Live-Ansicht</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>Videoexport</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Kalender anzeigen</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>Kalender ausblenden</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>Überlappende Daten</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>Überlappend</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>Auswahlbeginn markieren</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>Auswahlende markieren</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>Auf Auswahl zoomen</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>Lesezeichen hinzufügen</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>Video exportieren</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>Aufzeichnungstyp-Filter</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Vorheriges Ereignis</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Schneller Rücklauf</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Nächstes Ereignis</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Schneller Vorlauf</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>Zeitleiste anzeigen</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>Zeitleiste ausblenden</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>Auf Lesezeichen zoomen</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Lesezeichen bearbeiten</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>Lesezeichen löschen</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Diese Aktion kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>Einzelner Kanal</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>Mehrere Kanäle</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Hohe Auflösung</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>Export stoppen</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>Gefilterten Abschnitt wiedergeben</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>Zur Live-Ansicht wechseln</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>Zur Wiedergabe wechseln</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>Wenn Sie abbrechen, wird nur der bis jetzt exportierte Abschnitt gespeichert. Möchten Sie abbrechen?</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>Der Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>Das Passwort muss mindestens 8 Zeichen lang sein und aus einer Kombination von Buchstaben und Ziffern bestehen.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>Speichern wegen zu wenig Speicherplatz nicht möglich. Bitte schaffen Sie ausreichend Speicherplatz.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>Beim Speichern auf den Datenträger ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>Nicht genügend Speicherplatz. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>Die Datei kann nicht in diesen Ordner geschrieben werden.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>Das Video konnte nicht in die Datei geschrieben werden.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>Der NVR hat den Export abgelehnt.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>Der NVR hat die Übertragung vor dem Ende abgebrochen.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>Der Dateiname muss die Endung .mkv oder .vzm haben.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>In neuem Tab öffnen</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>In neuem Fenster öffnen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Verschieben nach</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>NVR-Einstellungen</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>Automatische Registrierung</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>DDNS- und P2P-Registrierung</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Alle erweitern</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Alle reduzieren</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Alle Kameras</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>Im Layout</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>Ausgewählte Kamera</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Beliebige Zeit</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>Auf der Zeitleiste ausgewählt</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Ereignissuche</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Ereignistyp</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alle Geräte</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Alle Ereignisse</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>Regelinformationen</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>Ereignisregel hinzufügen</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>Ereignisregel bearbeiten</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Regelname</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Aktion hinzufügen</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Auslöser hinzufügen</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>Ereignisaktion</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>Alarmausgang</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>Prioritätsalarm</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>Bitte wählen Sie ein Gerät aus.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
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
        <translation>Typ</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Kanalname</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>Kanal verwenden</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>Fisheye-Entzerrung</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Montage</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>Primäres Profil</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>Sekundäres Profil</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>Gerätezertifikat</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>Verbindungstyp</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>Streaming-Protokoll</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Authentifizierung</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Weboberfläche</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>Wird registriert…</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>Authentifizierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>Initialpasswort festlegen</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>Initialpasswort wird festgelegt…</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>Initialpasswort festgelegt</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>Festlegen des Initialpassworts fehlgeschlagen</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>IP-Adresse wird geändert…</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>IP-Adresse geändert</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>Ändern der IP-Adresse fehlgeschlagen</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>IP-Konflikt</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>ID eingeben</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>Initialpasswort</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>Bitte wählen Sie das Gerät aus, für das ein Initialpasswort festgelegt werden soll.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>IP-Konfiguration</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registriert</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>Bitte überprüfen Sie die Produkt-ID.</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>Bitte überprüfen Sie den Port.</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>Bitte überprüfen Sie die IP-Adresse.</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>Bitte überprüfen Sie die Adresse.</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>IP-Typ</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Product id</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Bereits registriert</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Kanalnummer</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Ungültige Anfrage</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Authentifizierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>Gerät wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>Konto gesperrt</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>Fehler in der Verwaltungsdatenbank</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>Ein sicheres Passwort ist erforderlich</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>Maximale Benutzeranzahl erreicht</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>Inkompatible Datei</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>DDNS-Fehler</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Verbindung zu Vantora Cloud fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Die P2P-Serverinformationen konnten nicht von Vantora Cloud abgerufen werden.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Benutzer konnte nicht zu Vantora Cloud hinzugefügt werden</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Gerät konnte nicht zu Vantora Cloud hinzugefügt werden</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>P2P-Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>Fehler des Sicherungsdienstes</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>Fehler des Wiederherstellungsdienstes</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>Fehler des Zurücksetzungsdienstes</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>Gerät stimmt nicht überein</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>Systemmenü des Geräts wird verwendet</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>Fehler bei der gegenseitigen Authentifizierung</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>Die ID existiert nicht.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Dateien hochladen</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>Auf Geräte desselben Modells anwenden</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>Das Programm wird neu gestartet.</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>Lokale Einstellungen geändert</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>Maximale Live-Pufferlänge</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>Ordner für Mediendateien</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>Maximale Aufzeichnungsdauer</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>Dateityp der Aufzeichnung</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Aktuelle Version</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Sicherung erstellen</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>Konfiguration zurücksetzen</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>Open-Source-Lizenz</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>Lokale Aufzeichnung</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>Diese ID wird bereits verwendet.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>Alle Berechtigungen</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Berechtigung</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Gerätesteuerung</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ-Steuerung</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>Freigegebenes Layout</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>Benutzergruppe hinzufügen</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>Benutzergruppe bearbeiten</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Benutzer bearbeiten</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Geben Sie den Namen des Benutzers ein.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>Das Passwort ist falsch.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>Bitte wählen Sie eine Benutzergruppe aus.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>Gruppen-ID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>Bitte überprüfen Sie ID und Passwort.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>Möchten Sie das ausgewählte Gerät wirklich löschen?</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>Überprüfen Sie die Netzwerkverbindung des Geräts.</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>Firmware-Update wird durchgeführt.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>Die gespeicherte ID und das gespeicherte Passwort werden für die automatische Registrierung von Geräten verwendet.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>Für %1 Geräte muss ein Initialpasswort festgelegt werden.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>Bei %1 Geräten liegt ein IP-Konflikt vor.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>Möchten Sie den ausgewählten Benutzer wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>Möchten Sie die ausgewählte Benutzergruppe wirklich löschen?</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>Möchten Sie die Konfiguration wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>Möchten Sie die Konfiguration wirklich aus der Sicherung wiederherstellen?</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>Möchten Sie die Sprache ändern? Das Programm wird dabei neu gestartet.</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>Einige Geräte konnten nicht registriert werden.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Automatisch anpassen</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Helligkeit/Kontrast</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>Bilddrehung</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>Video-Füllmodus</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>Fisheye-Einrichtung</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>Videoprofil</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>PTZ-Preset</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Hintergrundbild festlegen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>Mediendateien öffnen</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Mediendatei öffnen</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>Das Layout konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>Seitenverhältnis der Zelle</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>Mediensitzung getrennt</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>Die Anzahl der Benutzer mit Wiedergabeberechtigung wurde überschritten.</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>Live-Videosignal verloren</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>Kein aufgezeichnetes Video</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>Videodatei gespeichert</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>Bilddatei gespeichert</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>Die Bilddatei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>Entnebelung</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Ansichtsmodus</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Nah</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Fern</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>Einfacher Fokus</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>Fokus zurücksetzen</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>Preset hinzufügen</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>Fokuseinstellungen der Kamera</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ausschnitt</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>Bitte geben Sie einen Preset-Namen ein.</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>Das Layout ist gesperrt.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>Einem Layout können maximal %1 Videos hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>Einem Layout können maximal %1 Webseiten hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>Ein freigegebenes Layout kann nicht bearbeitet werden.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>Die Videodatei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>Taste zum Beenden des Vollbildmodus: </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>Aktuelles Fenster schließen?</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>Programm beenden?</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Vantora Viewer wird bereits ausgeführt.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Alle Videos entfernen</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>Selbstsigniertes Zertifikat</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>Unbekanntes Zertifikat</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>Gerätezertifikat abgelaufen</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>Ungültiges XQV-Root-CA-Zertifikat</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>Abgelaufenes XQV-Root-CA-Zertifikat</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>Ungültige MAC-Adresse im Gerätezertifikat</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>Gerät zertifiziert</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>Möchten Sie das Firmware-Update abbrechen?</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>Firmware-Update abgebrochen</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>Ereignistyp auswählen</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>Stromversorgungsstatus des Geräts</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>Lüfterstatus des Geräts</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>Speicherstatus des Geräts</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>Aufzeichnungsstatus des Geräts</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>Systemstatus des Geräts</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>Kontinuierlich</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>Bewegungserkennung</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>Gesichtserfassung</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>Videoverlust</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>Video wiederhergestellt</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Sabotageerkennung</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>Audioerkennung</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>Videoanalyse (Passieren)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>Videoanalyse (Eindringen)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>Videoanalyse (Betreten)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>Videoanalyse (Verlassen)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>Videoanalyse (Erscheinen)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>Videoanalyse (Verschwinden)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>Videoanalyse (Herumlungern)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>Beginn der automatischen Verfolgung</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>Ende der automatischen Verfolgung</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>Unschärfeerkennung</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>Nebelerkennung</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>Audioanalyse (Schrei)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>Audioanalyse (Schuss)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>Audioanalyse (Explosion)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>Audioanalyse (Glasbruch)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>Alarmeingang (Kamera)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Alarmeingang</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>Prioritätsalarm</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>Videoanalyse</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>Audioanalyse</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Automatische Verfolgung</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>Videoverlust</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>Ausfall der redundanten Stromversorgung</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>Lüfterfehler</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>CPU-Lüfterfehler</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>Gehäuselüfterfehler</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>Fehler linker Lüfter</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>Fehler rechter Lüfter</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>Festplatte voll</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>SD-Karte voll</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>SD-Karte voll</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS voll</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>Keine Festplatte</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>Festplatten-Aufzeichnungsfehler</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>SD-Karten-Aufzeichnungsfehler</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>NAS-Aufzeichnungsfehler</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>SD-Karten-Aufzeichnungsfehler</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>Festplattenfehler</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>RAID degradiert</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>RAID-Neuaufbau läuft</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>RAID-Fehler</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>iSCSI getrennt</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>NAS getrennt</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>Zulässige Bitrate überschritten</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>Aufzeichnungsfehler</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>CPU-Überlastung</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>Übertragungsüberlastung</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>Überlastung des Netzwerkverkehrs</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>VPU-Fehler</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>Speicherfehler</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>Neueste Firmware verfügbar</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>Verbindung beendet</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>Firmware-Upgrade</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Benutzeranmeldung</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Export der Einstellungen</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Import der Einstellungen</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>Initialisierung der Einstellungen</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Protokolleinstellungen</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Benutzereinstellungen</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>Benutzergruppeneinstellungen</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>Ereignisregeleinstellungen</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>Zeitplaneinstellungen</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Kanaleinstellungen</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Gerätestatus</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>Live-Ansicht</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>Videoexport</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Lüfter (%1)</translation>
    </message>
    <message>
        <source>HDD %1</source>
        <translation>HDD (%1)</translation>
    </message>
    <message>
        <source>SD card %1</source>
        <translation>SD-Karte (%1)</translation>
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
        <translation>RAID-Array (%1)</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>Alarmeingang (%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>Vom Benutzer getrennt.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>Beim Verbinden mit dem Gerät ist ein Problem aufgetreten. Bitte überprüfen Sie das Netzwerk oder den Gerätestatus.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>Es gibt ein Problem mit den Anmeldedaten des Geräts. Bitte überprüfen Sie die Anmeldedaten des Geräts.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>Die Videoüberwachung wurde wegen einer instabilen Netzwerkverbindung beendet.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>Benutzeranmeldung. Anmeldezeit: (%1), Abmeldezeit: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>Benutzeranmeldung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>Die Systemkonfiguration wurde gesichert.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>Die Sicherung der Systemkonfiguration ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>Die Systemkonfiguration wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>Die Wiederherstellung der Systemkonfiguration ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>Die Systemkonfiguration wurde zurückgesetzt.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>Das Zurücksetzen der Systemkonfiguration ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>Benutzer (%1) wurde gelöscht.</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>Benutzer (%1) wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>Benutzer (%1) wurde aktualisiert.</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>Benutzergruppe (%1) wurde gelöscht.</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>Benutzergruppe (%1) wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>Benutzergruppe (%1) wurde aktualisiert.</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>Ereignisregel (%1) wurde gelöscht.</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>Ereignisregel (%1) wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>Ereignisregel (%1) wurde aktualisiert.</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>Zeitplan (%1) wurde gelöscht.</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>Zeitplan (%1) wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>Zeitplan (%1) wurde aktualisiert.</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>Gerät wurde gelöscht.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>Gerät wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>Gerät wurde aktualisiert.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>Kanal wurde gelöscht.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>Kanal wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>Kanal wurde aktualisiert.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>Mit dem Gerät verbunden.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>Verbindung zum Gerät getrennt.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>PTZ-Steuerung von %1 bis %2.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>Der Benutzer hat Live-Video von %1 bis %2 angesehen.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>Der Benutzer hat Video von %1 bis %2 wiedergegeben.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>Von %1 bis %2 exportiert.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>Möchten Sie die Sprache ändern? Nach dem Ändern der Sprache wird das Programm neu gestartet.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>Möchten Sie zurücksetzen? Nach dem Zurücksetzen wird das Programm neu gestartet.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Bitte wählen Sie eine Datei aus.</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>Ein Netzteil ist ausgefallen.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>Ein Lüfter steht still oder arbeitet fehlerhaft.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>Der CPU-Lüfter steht still oder arbeitet fehlerhaft.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>Der Gehäuselüfter steht still oder arbeitet fehlerhaft.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>Der linke Lüfter steht still oder arbeitet fehlerhaft.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>Der rechte Lüfter steht still oder arbeitet fehlerhaft.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>Eine Festplatte ist voll.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>Die SD-Karte ist voll.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>Der NAS-Speicher ist voll.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>Es ist keine Festplatte eingebaut.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>Eine Festplatte ist ausgefallen.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>Die SD-Karte ist ausgefallen.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>Der NAS-Speicher ist ausgefallen.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>Eine Festplatte meldet einen Fehler.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>Das RAID-Array ist degradiert.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>Der Neuaufbau des RAID-Arrays hat begonnen.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>Das RAID-Array ist ausgefallen.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>Der iSCSI-Speicher ist getrennt.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>Der NAS-Speicher ist getrennt.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>Die Aufzeichnung wird gefiltert, da die Aufzeichnungslast zu hoch ist.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>Das Gerät kann nicht aufzeichnen.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>Die CPU des Geräts ist überlastet.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>Der ausgehende Netzwerkverkehr überschreitet den Grenzwert.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>Der eingehende Kameraverkehr überschreitet den Grenzwert.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>Die Videoverarbeitungseinheit meldet einen Fehler.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>Das Gerät meldet einen Speicherfehler.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>Für das Gerät ist eine neue Firmware-Version verfügbar.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>Das Gerät ist verbunden.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>Die Firmware des Geräts wird aktualisiert.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>Die SD-Karte ist voll.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>Die SD-Karte ist ausgefallen.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>Alarmeingang ausgelöst.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>Bitte überprüfen Sie ID und Passwort.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>Bitte überprüfen Sie die Produkt-ID.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>Bitte überprüfen Sie den Port.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>Bitte überprüfen Sie die IP-Adresse.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>Bitte überprüfen Sie die Adresse.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>Initialpasswort erforderlich</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>IP-Konflikt</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>Initialpasswort wird festgelegt</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>DDNS/P2P-Registrierung</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>Möchten Sie das Firmware-Update stoppen?</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>Die Suche ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>Die Datei konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>Wählen Sie für jeden Schritt ein Layout aus.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>Geben Sie eine HTTP- oder HTTPS-Adresse ein.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>Videostatus</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>Gerät getrennt</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Absteigend sortieren</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>Der Ordner %1 existiert nicht und kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>Die Aufzeichnung enthielt kein vollständiges Bild: Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>Es wurde keine Videodatei gespeichert: Die Aufnahme endete vor ihrem ersten Schlüsselbild.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>Die Videodatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>Linienüberschreitung</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Herumlungern</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>Export von %1 bis %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>Geben Sie den Regelnamen ein.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>Fügen Sie einen Ereignisauslöser hinzu.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>Ereignisauslöser</translation>
    </message>
    <message>
        <source>use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>Bitte geben Sie den Namen der Benutzergruppe ein.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>Möchten Sie die ausgewählte Ereignisregel wirklich löschen?</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>Der NVR hat die Übertragung vor dem Ende abgebrochen: Die Datei enthält nur einen Teil des Zeitraums.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>Ein ausgeschalteter Kanal verliert seine Lesezeichen, seine Kacheln in den Layouts und die Rechte der Benutzergruppen für diesen Kanal. Beim Wiedereinschalten kehren sie nicht zurück. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>Vantora Viewer kann nicht starten: Die Sperrdatei %1 im Datenordner kann nicht erstellt oder gesperrt werden.</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 Layout</numerusform>
            <numerusform>%1 Layouts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>Das Benutzerkonto wurde gesperrt. Bitte versuchen Sie es in %1 Sekunde erneut.</numerusform>
            <numerusform>Das Benutzerkonto wurde gesperrt. Bitte versuchen Sie es in %1 Sekunden erneut.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>Gruppieren</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 Kanal</numerusform>
            <numerusform>%1 Kanäle</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 Ergebnis</numerusform>
            <numerusform>%1 Ergebnisse</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Alarmausgang</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>Für %1 Gerät muss ein Initialpasswort festgelegt werden.</numerusform>
            <numerusform>Für %1 Geräte muss ein Initialpasswort festgelegt werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>Bei %1 Gerät liegt ein IP-Konflikt vor.</numerusform>
            <numerusform>Bei %1 Geräten liegt ein IP-Konflikt vor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Aktion auswählen</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>Weitere Ereignisse</translation>
    </message>
</context>
</TS>
