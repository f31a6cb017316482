<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>Nieuw venster</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Nieuw tabblad</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>Camera-instellingen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gelukt</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Nieuwe lay-out</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>Lay-out opslaan</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>Lay-out opslaan als…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>Alle andere sluiten</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>Voer een naam in.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>Nieuwe sequentie</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Bronnen</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Hoofdniveau</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Lay-out</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequentie</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Webpagina</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>Mediabestand</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Groep toevoegen</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Webpagina toevoegen</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>Beheerderswachtwoord instellen</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Wachtwoord opslaan</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>ID/wachtwoord opslaan</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Automatisch aanmelden</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>Ongeldige ID of ongeldig wachtwoord.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>Het gebruikersaccount is vergrendeld. Probeer het over %1 seconde(n) opnieuw.</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Licentieovereenkomst</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>Lees de volgende licentieovereenkomst.
U moet de voorwaarden van deze overeenkomst accepteren voordat u verdergaat met dit programma.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>Ik accepteer de licentieovereenkomst.</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>Een wachtwoord van 8-9 tekens moet ten minste 3 van de volgende tekentypen bevatten: Engelse hoofdletters, Engelse kleine letters, cijfers en speciale tekens.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>Een wachtwoord van 10 tekens of langer moet ten minste 2 van de volgende tekentypen bevatten: Engelse hoofdletters, Engelse kleine letters, cijfers en speciale tekens.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>Het wachtwoord en de ID mogen niet gelijk zijn.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>De volgende speciale tekens kunnen worden gebruikt: ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>Gebruik niet 4 of meer opeenvolgende tekens (bijv. 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>Gebruik niet 4 of meer herhaalde tekens (bijv. !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>Het wachtwoord is gelijk aan de ID.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>Voer een wachtwoord in.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>Bij 8 tot 9 tekens moet het wachtwoord ten minste drie van de volgende tekentypen combineren: hoofdletters, kleine letters, cijfers of speciale tekens.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>Bij 10 of meer tekens moet het wachtwoord ten minste twee van de volgende tekentypen combineren: hoofdletters, kleine letters, cijfers of speciale tekens.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>Het wachtwoord bevat 4 of meer opeenvolgende tekens (bijv. 1234, abcd).</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>Het wachtwoord bevat 4 of meer keer hetzelfde teken achter elkaar (bijv. 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>Dit wachtwoord kan worden gebruikt.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>Nieuwe webpagina</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Webpagina bewerken</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>Digest-verificatie</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Apparatenlijst</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Onderhoud</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Gebruikerslijst</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>Gebruikersgroep</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>Gebeurtenisregels</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Gebeurtenislogboek</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Systeemlogboek</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Auditlogboek</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Lokale instellingen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>Storing redundante voeding</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Ventilatorfout</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>CPU-ventilatorfout</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>Fout behuizingsventilator</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>Fout linkerventilator</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>Fout rechterventilator</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>Harde schijf vol</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>SD-kaart vol</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>SD-kaart van kanaal vol</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NAS vol</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>Geen harde schijf</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>Opnamefout harde schijf</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>Opnamefout SD-kaart</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>Opnamefout NAS</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>Opnamefout SD-kaart van kanaal</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>Fout harde schijf</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>RAID gedegradeerd</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>Herbouw RAID gestart</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>RAID-fout</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>iSCSI verbroken</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>NAS verbroken</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>Toegestane bitrate overschreden</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Opnamefout</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>Overbelasting verzending</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>Overbelasting netwerkverkeer</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>CPU-overbelasting</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>VPU-fout</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Geheugenfout</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>Nieuwe firmware beschikbaar</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>Verbinding beëindigd door beperking</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>Firmware-upgrade</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>Apparaat verbonden</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>Apparaat verbroken door de service</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>Apparaat verbroken door een fout</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>Apparaat verbroken wegens ontbrekende autorisatie</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>Een voedingseenheid is uitgevallen.</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>Een ventilator staat stil of werkt niet goed.</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>De CPU-ventilator staat stil of werkt niet goed.</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>De behuizingsventilator staat stil of werkt niet goed.</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>De linkerventilator staat stil of werkt niet goed.</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>De rechterventilator staat stil of werkt niet goed.</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>Een harde schijf is vol.</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>De SD-kaart is vol.</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>De SD-kaart van het kanaal is vol.</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>De NAS-opslag is vol.</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>Er is geen harde schijf geïnstalleerd.</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>Een harde schijf is defect.</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>De SD-kaart is defect.</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>De NAS-opslag is defect.</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>De SD-kaart van het kanaal is defect.</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>Een harde schijf meldt een fout.</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>De RAID-array is gedegradeerd.</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>De herbouw van de RAID-array is gestart.</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>De RAID-array is defect.</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>De verbinding met de iSCSI-opslag is verbroken.</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>De verbinding met de NAS-opslag is verbroken.</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>De opname wordt gefilterd omdat de opnamebelasting te hoog is.</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>Het apparaat kan niet opnemen.</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>Het uitgaande netwerkverkeer overschrijdt de limiet.</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>Het inkomende cameraverkeer overschrijdt de limiet.</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>De CPU van het apparaat is overbelast.</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>De videoverwerkingseenheid meldt een fout.</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>Het apparaat meldt een geheugenfout.</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>Er is een nieuwe firmwareversie beschikbaar voor het apparaat.</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>De videobewaking is gestopt vanwege een instabiel netwerk.</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>De firmware van het apparaat wordt bijgewerkt.</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>Het apparaat is verbonden.</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>Verbroken door de gebruiker.</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>Er is een probleem opgetreden bij het verbinden met het apparaat. Controleer het netwerk of de status van het apparaat.</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>Er is een probleem met de aanmeldgegevens van het apparaat. Controleer de aanmeldgegevens van het apparaat.</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>Er is een alarmingang geactiveerd.</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>Ventilatornr.</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>HDD-nr.</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>SD-kaartnr.</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>Kanaalnr.</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>NAS-nr.</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>Arraynr.</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>Alarmingangnr.</translation>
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
        <translation>Continue opname</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Handmatige opname</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Gezichtsherkenning</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>Voertuigdetectie</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>Persoonsdetectie</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>Kentekendetectie</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>Gezichtsdetectie</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Bewegingsdetectie</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>Sabotagedetectie</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>Audiodetectie</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>Videoanalyse</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Automatisch volgen</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>Onscherptedetectie</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>Mistdetectie</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>Audioanalyse</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Alarmingang</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Videoverlies</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>Begin videoverlies</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>Einde videoverlies</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>Begin automatisch volgen</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>Einde automatisch volgen</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>Videoanalyse (passeren)</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>Videoanalyse (indringing)</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>Videoanalyse (binnengaan)</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>Videoanalyse (verlaten)</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>Videoanalyse (verschijnen)</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>Videoanalyse (verdwijnen)</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>Videoanalyse (rondhangen)</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>Audioanalyse (geschreeuw)</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>Audioanalyse (geweerschot)</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>Audioanalyse (explosie)</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>Audioanalyse (glasbreuk)</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>Netwerkalarmingang</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>Video hersteld</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>Videoanalyse (passeren)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>Videoanalyse (indringing)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>Videoanalyse (binnengaan)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>Videoanalyse (verlaten)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>Videoanalyse (verschijnen)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>Videoanalyse (verdwijnen)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>Videoanalyse (rondhangen)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>Begin automatisch volgen</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>Einde automatisch volgen</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>Audioanalyse (geschreeuw)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>Audioanalyse (geweerschot)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>Audioanalyse (explosie)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>Audioanalyse (glasbreuk)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>Alarmingang (camera)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>Prioriteitsalarm</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>Storing redundante voeding</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>CPU-ventilatorfout</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Harde schijf vol</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>SD-kaart vol</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS vol</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>Geen harde schijf</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>Opnamefout harde schijf</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>Opnamefout SD-kaart</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>Opnamefout NAS</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Fout harde schijf</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID gedegradeerd</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>RAID wordt herbouwd</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>RAID-fout</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>iSCSI verbroken</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>NAS verbroken</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>Toegestane bitrate overschreden</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>CPU-overbelasting</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>Overbelasting verzending</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>Overbelasting netwerkverkeer</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>VPU-fout</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>Nieuwste firmware beschikbaar</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>Verbinding beëindigd</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Firmware-upgrade</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>Gebruikersaanmelding</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>Back-up van instellingen</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>Herstel van instellingen</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>Initialisatie van instellingen</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>Logboekinstellingen</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>Gebruikersinstellingen</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>Gebruikersgroepinstellingen</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>Gebeurtenisregelinstellingen</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>Schema-instellingen</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>Apparaatinstellingen</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>Kanaalinstellingen</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>Apparaatstatus</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>PTZ-besturing</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>Liveweergave</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>Video-export</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alle gebruikers</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Logboektype</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>Aanmelding</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>Aanmelding mislukt</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>Back-up van instellingen gemaakt</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>Back-up van instellingen mislukt</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>Instellingen hersteld</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>Herstel van instellingen mislukt</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>Instellingen geïnitialiseerd</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>Initialisatie van instellingen mislukt</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>Bewaartermijn logboek bijgewerkt</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>Gebruiker toegevoegd</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>Gebruiker verwijderd</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>Gebruiker bijgewerkt</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>Gebruikersgroep toegevoegd</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>Gebruikersgroep verwijderd</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>Gebruikersgroep bijgewerkt</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>Gebeurtenisregel toegevoegd</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>Gebeurtenisregel verwijderd</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>Gebeurtenisregel bijgewerkt</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>Schema toegevoegd</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>Schema verwijderd</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>Schema bijgewerkt</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>Apparaat toegevoegd</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>Apparaat verwijderd</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>Apparaat bijgewerkt</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>Kanaal toegevoegd</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>Kanaal verwijderd</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>Kanaal bijgewerkt</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>Apparaat verbonden</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>Apparaat verbroken</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>PTZ-besturing</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>Liveweergave</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>Video-export</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Kalender weergeven</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>Kalender verbergen</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Bladwijzer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>Overlappende gegevens</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Geen gegevens</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>Overlappend</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>Begin selectie markeren</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>Einde selectie markeren</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klik</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Selectie opheffen</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>Inzoomen op selectie</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>Bladwijzer toevoegen</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>Video exporteren</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>Filter opnametype</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Vorige gebeurtenis</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Vorig beeld</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Snel terugspoelen</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Volgende gebeurtenis</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Volgend beeld</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Snel vooruitspoelen</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>Tijdlijn weergeven</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>Tijdlijn verbergen</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>Inzoomen op bladwijzer</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Bladwijzer bewerken</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>Bladwijzer verwijderen</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Deze actie kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>Eén kanaal</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>Meerdere kanalen</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Hoge resolutie</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>Export stoppen</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>Gefilterd gedeelte afspelen</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Versleuteling</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>De wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>Naar liveweergave</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>Naar afspelen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>Als u annuleert, wordt alleen het tot nu toe geëxporteerde gedeelte opgeslagen. Wilt u annuleren?</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>De naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>Het wachtwoord moet ten minste 8 tekens lang zijn en bestaan uit een combinatie van letters en cijfers.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>Kan niet opslaan wegens onvoldoende schijfruimte. Zorg voor voldoende vrije ruimte.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>Er is een fout opgetreden bij het opslaan op de schijf.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>Onvoldoende opslagruimte. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>Het bestand kan niet naar deze map worden geschreven.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>De video kan niet naar het bestand worden geschreven.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>De NVR heeft de export geweigerd.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>De NVR is vóór het einde gestopt met het verzenden van gegevens.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>De bestandsnaam moet de extensie .mkv of .vzm hebben.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>Openen in nieuw tabblad</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Openen in nieuw venster</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Verplaatsen naar</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Groep opheffen</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>NVR-instellingen</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>Automatisch registreren</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>Registreren via DDNS en P2P</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Alle camera&apos;s</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>In lay-out</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>Geselecteerde camera</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Kanalen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Willekeurig tijdstip</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Afgelopen dag</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>Geselecteerd op tijdlijn</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Gebeurtenissen zoeken</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Gebeurtenistype</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alle apparaten</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Alle gebeurtenissen</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>Regelinformatie</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>Gebeurtenisregel toevoegen</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>Gebeurtenisregel bewerken</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Regelnaam</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Actie toevoegen</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Trigger toevoegen</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>Gebeurtenisactie</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>Alarmuitgang</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>Prioriteitsalarm</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>Selecteer een apparaat.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Apparaatnaam</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Kanaalnaam</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>Kanaal gebruiken</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>Fisheye-correctie</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Montage</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muur</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Vloer</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>Primair profiel</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Framesnelheid</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>Secundair profiel</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC-adres</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>Apparaatcertificaat</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>Verbindingstype</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>Streamingprotocol</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Verificatie</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Webinterface</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>Bezig met registreren…</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Verbinding mislukt</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>Verificatie mislukt</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>Beginwachtwoord instellen</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>Beginwachtwoord wordt ingesteld…</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>Beginwachtwoord ingesteld</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>Instellen van beginwachtwoord mislukt</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>IP-adres wordt gewijzigd…</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>IP-adres gewijzigd</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>Wijzigen van IP-adres mislukt</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>IP-conflict</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>Voer ID in</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>Beginwachtwoord</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>Selecteer het apparaat waarvoor een beginwachtwoord moet worden ingesteld.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>IP-configuratie</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Geregistreerd</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetmasker</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>Controleer de product-ID.</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>Controleer de poort.</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>Controleer het IP-adres.</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>Controleer het adres.</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>IP-type</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Product id</source>
        <translation>Product-ID</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Al geregistreerd</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Kanaalnummer</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Ongeldige aanvraag</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Geen reactie</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Verificatie mislukt</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Netwerkfout</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>Apparaat wordt niet ondersteund</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>Account geblokkeerd</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>Fout in beheerdatabase</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>Een sterk wachtwoord is vereist</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>Maximumaantal gebruikers bereikt</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>Incompatibel bestand</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>Update mislukt</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>DDNS-fout</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Kan geen verbinding maken met Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Kan de P2P-servergegevens niet ophalen van Vantora Cloud.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Kan gebruiker niet toevoegen aan Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Kan apparaat niet toevoegen aan Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>Kan geen verbinding maken via P2P</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>Fout in back-upservice</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>Fout in herstelservice</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>Fout in resetservice</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>Apparaat komt niet overeen</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>Systeemmenu van het apparaat is in gebruik</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>Fout bij wederzijdse verificatie</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>De ID bestaat niet.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-update</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>Apparaat-ID</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Bestanden uploaden</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>Toepassen op apparaten van hetzelfde model</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Update voltooid</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Huidig wachtwoord</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>Het programma wordt opnieuw gestart.</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>Lokale instellingen gewijzigd</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>Maximale livebufferlengte</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>Map voor mediabestanden</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>Maximale opnameduur</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>Bestandstype opname</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minuut</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Huidige versie</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Back-up maken</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Herstellen van back-up</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>Configuratie resetten</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>Opensourcelicentie</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Weergeven</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>Lokale opname</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>Deze ID wordt al gebruikt.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>Alle machtigingen</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Machtiging</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Apparaatbesturing</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ-besturing</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Bronnen</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Lay-out</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>Gedeelde lay-out</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>Gebruikersgroep toevoegen</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>Gebruikersgroep bewerken</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Gebruiker toevoegen</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Gebruiker bewerken</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Voer de naam van de gebruiker in.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>Het wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>Selecteer een gebruikersgroep.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>Groeps-ID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Groepsnaam</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>Controleer de ID en het wachtwoord.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>Niet meer vragen</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>Weet u zeker dat u het geselecteerde apparaat wilt verwijderen?</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>Controleer de netwerkverbinding van het apparaat.</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>Firmware-update wordt uitgevoerd.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>De opgeslagen ID en het opgeslagen wachtwoord worden gebruikt om apparaten automatisch te registreren.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>Voor %1 apparaten moet een beginwachtwoord worden ingesteld.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>Er zijn %1 apparaten met een IP-conflict.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>Weet u zeker dat u de geselecteerde gebruiker wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>Weet u zeker dat u de geselecteerde gebruikersgroep wilt verwijderen?</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>Weet u zeker dat u de configuratie wilt resetten?</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>Weet u zeker dat u de configuratie wilt herstellen vanaf de back-up?</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>Wilt u de taal wijzigen? Het programma wordt dan opnieuw opgestart.</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>Sommige apparaten konden niet worden geregistreerd.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Automatisch passend maken</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Helderheid/contrast</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>Beeldrotatie</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>Vulmodus video</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Uitrekken</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>Beeldverhouding behouden</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>Fisheye instellen</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>Videoprofiel</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>PTZ-preset</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Achtergrondafbeelding instellen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>Mediabestanden openen</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Mediabestand openen</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>De lay-out kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>Beeldverhouding van cel</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>Mediasessie verbroken</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>Het maximumaantal gebruikers met afspeelrechten is overschreden.</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Geen machtiging</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>Livevideo verloren</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>Geen opgenomen video</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>Videobestand opgeslagen</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>Afbeeldingsbestand opgeslagen</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>Het afbeeldingsbestand kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Diafragma</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>Ontwaseming</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Weergavemodus</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Dichtbij</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Veraf</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>Eenvoudige focus</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>Focus resetten</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>Preset toevoegen</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>Focusinstellingen camera</translation>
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
        <translation>Uitsnede</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>Voer een naam voor de preset in.</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>De lay-out is vergrendeld.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>Aan een lay-out kunnen maximaal %1 video&apos;s worden toegevoegd.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>Aan een lay-out kunnen maximaal %1 webpagina&apos;s worden toegevoegd.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>Een gedeelde lay-out kan niet worden bewerkt.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>Kan het videobestand niet openen.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>Druk op de toets om volledig scherm te sluiten: </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>Huidige venster sluiten?</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>Programma afsluiten?</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Venster sluiten</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Programma afsluiten</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Vantora Viewer is al actief.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Alle video&apos;s verwijderen</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>Zelfondertekend certificaat</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>Onbekend certificaat</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>Apparaatcertificaat verlopen</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>Ongeldig XQV-basis-CA-certificaat</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>Verlopen XQV-basis-CA-certificaat</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>Ongeldig MAC-adres in apparaatcertificaat</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>Apparaat gecertificeerd</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinees (vereenvoudigd)</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Deens</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fins</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grieks</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongaars</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noors</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roemeens</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Servisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Chinees (traditioneel)</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turks</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>Wilt u de firmware-update annuleren?</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>Firmware-update geannuleerd</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>Gebeurtenistype selecteren</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>Voedingsstatus apparaat</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>Ventilatorstatus apparaat</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>Opslagstatus apparaat</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>Opnamestatus apparaat</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>Systeemstatus apparaat</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>Bewegingsdetectie</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>Gezichtsdetectie</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>Videoverlies</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>Video hersteld</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Sabotagedetectie</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>Audiodetectie</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>Videoanalyse (passeren)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>Videoanalyse (indringing)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>Videoanalyse (binnengaan)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>Videoanalyse (verlaten)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>Videoanalyse (verschijnen)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>Videoanalyse (verdwijnen)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>Videoanalyse (rondhangen)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>Begin automatisch volgen</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>Einde automatisch volgen</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>Onscherptedetectie</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>Mistdetectie</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>Audioanalyse (geschreeuw)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>Audioanalyse (geweerschot)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>Audioanalyse (explosie)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>Audioanalyse (glasbreuk)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>Alarmingang (camera)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Alarmingang</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>Prioriteitsalarm</translation>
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
        <translation>Automatisch volgen</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>Videoverlies</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>Storing redundante voeding</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>Ventilatorfout</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>CPU-ventilatorfout</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>Fout behuizingsventilator</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>Fout linkerventilator</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>Fout rechterventilator</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>Harde schijf vol</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>SD-kaart vol</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>SD-kaart vol</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS vol</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>Geen harde schijf</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>Opnamefout harde schijf</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>Opnamefout SD-kaart</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>Opnamefout NAS</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>Opnamefout SD-kaart</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>Fout harde schijf</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>RAID gedegradeerd</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>RAID wordt herbouwd</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>RAID-fout</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>iSCSI verbroken</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>NAS verbroken</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>Toegestane bitrate overschreden</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>Opnamefout</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>CPU-overbelasting</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>Overbelasting verzending</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>Overbelasting netwerkverkeer</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>VPU-fout</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>Geheugenfout</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>Nieuwste firmware beschikbaar</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>Verbinding beëindigd</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>Firmware-upgrade</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Gebruikersaanmelding</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Instellingen exporteren</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Instellingen importeren</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>Instellingen initialiseren</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Logboekinstellingen</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Gebruikersinstellingen</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>Gebruikersgroepinstellingen</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>Gebeurtenisregelinstellingen</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>Schema-instellingen</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Apparaatinstellingen</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Kanaalinstellingen</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Apparaatstatus</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>Liveweergave</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>Video-export</translation>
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
        <translation>SD-kaart (%1)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanaal (%1)</translation>
    </message>
    <message>
        <source>NAS %1</source>
        <translation>NAS (%1)</translation>
    </message>
    <message>
        <source>RAID Array %1</source>
        <translation>RAID-array (%1)</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>Alarmingang (%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>Verbroken door de gebruiker.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>Er is een probleem opgetreden bij het verbinden met het apparaat. Controleer het netwerk of de status van het apparaat.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>Er is een probleem met de aanmeldgegevens van het apparaat. Controleer de aanmeldgegevens van het apparaat.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>De videobewaking is gestopt vanwege een instabiel netwerk.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>Gebruikersaanmelding. Aanmeldtijd: (%1), afmeldtijd: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>Gebruikersaanmelding mislukt.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>Er is een back-up van de systeemconfiguratie gemaakt.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>Het maken van een back-up van de systeemconfiguratie is mislukt.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>De systeemconfiguratie is hersteld.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>Het herstellen van de systeemconfiguratie is mislukt.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>De systeemconfiguratie is gereset.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>Het resetten van de systeemconfiguratie is mislukt.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>Gebruiker (%1) is verwijderd.</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>Gebruiker (%1) is toegevoegd.</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>Gebruiker (%1) is bijgewerkt.</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>Gebruikersgroep (%1) is verwijderd.</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>Gebruikersgroep (%1) is toegevoegd.</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>Gebruikersgroep (%1) is bijgewerkt.</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>Gebeurtenisregel (%1) is verwijderd.</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>Gebeurtenisregel (%1) is toegevoegd.</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>Gebeurtenisregel (%1) is bijgewerkt.</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>Schema (%1) is verwijderd.</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>Schema (%1) is toegevoegd.</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>Schema (%1) is bijgewerkt.</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>Apparaat is verwijderd.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>Apparaat is toegevoegd.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>Apparaat is bijgewerkt.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>Kanaal is verwijderd.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>Kanaal is toegevoegd.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>Kanaal is bijgewerkt.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>Verbonden met apparaat.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>Verbinding met apparaat verbroken.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>PTZ-besturing van %1 tot %2.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>Gebruiker heeft livevideo bekeken van %1 tot %2.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>Gebruiker heeft video afgespeeld van %1 tot %2.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>Geëxporteerd van %1 tot %2.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Lay-out</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>Wilt u de taal wijzigen? Na het wijzigen van de taal wordt het programma opnieuw opgestart.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>Wilt u resetten? Na het resetten wordt het programma opnieuw opgestart.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Kies een bestand.</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>Een voedingseenheid is uitgevallen.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>Een ventilator staat stil of werkt niet goed.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>De CPU-ventilator staat stil of werkt niet goed.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>De behuizingsventilator staat stil of werkt niet goed.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>De linkerventilator staat stil of werkt niet goed.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>De rechterventilator staat stil of werkt niet goed.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>Een harde schijf is vol.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>De SD-kaart is vol.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>De NAS-opslag is vol.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>Er is geen harde schijf geïnstalleerd.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>Een harde schijf is defect.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>De SD-kaart is defect.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>De NAS-opslag is defect.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>Een harde schijf meldt een fout.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>De RAID-array is gedegradeerd.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>De herbouw van de RAID-array is gestart.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>De RAID-array is defect.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>De verbinding met de iSCSI-opslag is verbroken.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>De verbinding met de NAS-opslag is verbroken.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>De opname wordt gefilterd omdat de opnamebelasting te hoog is.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>Het apparaat kan niet opnemen.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>De CPU van het apparaat is overbelast.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>Het uitgaande netwerkverkeer overschrijdt de limiet.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>Het inkomende cameraverkeer overschrijdt de limiet.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>De videoverwerkingseenheid meldt een fout.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>Het apparaat meldt een geheugenfout.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>Er is een nieuwe firmwareversie beschikbaar voor het apparaat.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>Het apparaat is verbonden.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>De firmware van het apparaat wordt bijgewerkt.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>De SD-kaart is vol.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>De SD-kaart is defect.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>Alarmingang geactiveerd.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>Controleer de ID en het wachtwoord.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>Controleer de product-ID.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>Controleer de poort.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>Controleer het IP-adres.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>Controleer het adres.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>Beginwachtwoord vereist</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>IP-conflict</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>Beginwachtwoord wordt ingesteld</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>Registreren via DDNS/P2P</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Product-ID</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-adres</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>Wilt u de firmware-update stoppen?</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>Het zoeken is mislukt.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>Het bestand kan niet worden geëxporteerd.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>Selecteer voor elke stap een lay-out.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>Voer een HTTP- of HTTPS-adres in.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>Videostatus</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>Apparaat niet verbonden</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Oplopend sorteren</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Aflopend sorteren</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>De map %1 bestaat niet en kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>De opname bevatte geen volledig beeld: er is geen bestand geschreven.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Opgeslagen in %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>Er is geen videobestand opgeslagen: de opname stopte vóór het eerste sleutelbeeld.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>Het videobestand kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>Lijnoverschrijding</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Rondhangen</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>Export van %1 tot %2 is mislukt.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>Voer de naam van de regel in.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>Voeg een gebeurtenistrigger toe.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>Gebeurtenistrigger</translation>
    </message>
    <message>
        <source>use</source>
        <translation>Gebruiken</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>Voer de naam van de gebruikersgroep in.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>Weet u zeker dat u de geselecteerde gebeurtenisregel wilt verwijderen?</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>De NVR is vóór het einde gestopt met het verzenden van gegevens: het bestand bevat slechts een deel van het bereik.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>Een uitgeschakeld kanaal verliest zijn bladwijzers, zijn tegels in lay-outs en de rechten van gebruikersgroepen erop. Opnieuw inschakelen brengt ze niet terug. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>Vantora Viewer kan niet starten: het vergrendelingsbestand %1 in de gegevensmap kan niet worden gemaakt of vergrendeld.</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 lay-out</numerusform>
            <numerusform>%1 lay-outs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>Het gebruikersaccount is vergrendeld. Probeer het over %1 seconde opnieuw.</numerusform>
            <numerusform>Het gebruikersaccount is vergrendeld. Probeer het over %1 seconden opnieuw.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>Groeperen</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 kanaal</numerusform>
            <numerusform>%1 kanalen</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Afgelopen 7 dagen</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Afgelopen 30 dagen</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 resultaat</numerusform>
            <numerusform>%1 resultaten</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Zoemer</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Alarmuitgang</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>Voor %1 apparaat moet een beginwachtwoord worden ingesteld.</numerusform>
            <numerusform>Voor %1 apparaten moet een beginwachtwoord worden ingesteld.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>Er is %1 apparaat met een IP-conflict.</numerusform>
            <numerusform>Er zijn %1 apparaten met een IP-conflict.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Actie selecteren</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>Overige gebeurtenissen</translation>
    </message>
</context>
</TS>
