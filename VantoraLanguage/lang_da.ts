<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>Nyt vindue</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Ny fane</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Log af</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Log på</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Tilføj enhed</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>Kameraindstillinger</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Fuldført</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fejlet</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Nyt layout</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>Gem layout</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>Gem layout som…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås op</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>Luk alle andre</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>Indtast et navn.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>Ny sekvens</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressourcer</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Rod</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheder</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekvenser</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Websider</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brugere</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>Mediefiler</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Tilføj gruppe</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Tilføj webside</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>Angiv administratoradgangskode</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Gem adgangskode</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>Gem id/adgangskode</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Log automatisk på</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>Ugyldigt id eller ugyldig adgangskode.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>Brugerkontoen er blevet låst. Prøv igen om %1 sekund(er).</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Licensaftale</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>Læs følgende licensaftale.
Du skal acceptere betingelserne i denne aftale, før du fortsætter med dette program.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>Jeg accepterer licensaftalen.</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>Hvis adgangskoden er 8-9 tegn lang, skal den indeholde mindst 3 af følgende tegntyper: engelske store bogstaver, engelske små bogstaver, tal og specialtegn.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>Hvis adgangskoden er 10 tegn eller længere, skal den indeholde mindst 2 af følgende tegntyper: engelske store bogstaver, engelske små bogstaver, tal og specialtegn.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>Adgangskoden og id&apos;et må ikke være ens.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>Følgende specialtegn kan bruges: ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>Brug ikke 4 eller flere fortløbende tegn (f.eks. 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>Brug ikke 4 eller flere gentagne tegn (f.eks. !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>Adgangskoden er den samme som id&apos;et.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>Indtast en adgangskode.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>Ved 8-9 tegn skal adgangskoden kombinere mindst tre af følgende tegntyper: store bogstaver, små bogstaver, tal eller specialtegn.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>Ved 10 tegn eller flere skal adgangskoden kombinere mindst to af følgende tegntyper: store bogstaver, små bogstaver, tal eller specialtegn.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>Adgangskoden indeholder 4 eller flere fortløbende tegn (f.eks. 1234, abcd).</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>Adgangskoden indeholder det samme tegn 4 eller flere gange i træk (f.eks. 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>Denne adgangskode kan bruges.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>Ny webside</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Rediger webside</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>Digest-godkendelse</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Enhedsliste</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Vedligeholdelse</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Brugerliste</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>Brugergruppe</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Hændelse</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>Hændelsesregler</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Hændelseslog</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Systemlog</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Revisionslog</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Slettet</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Lokale indstillinger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>Fejl i redundant strømforsyning</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Blæserfejl</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>CPU-blæserfejl</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>Fejl i kabinetblæser</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>Fejl i venstre blæser</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>Fejl i højre blæser</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>Harddisk fuld</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>SD-kort fuldt</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>Kanalens SD-kort er fuldt</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NAS fuld</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>Ingen harddisk</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>Optagelsesfejl på harddisk</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>Optagelsesfejl på SD-kort</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>Optagelsesfejl på NAS</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>Optagelsesfejl på kanalens SD-kort</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>Harddiskfejl</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>RAID forringet</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>RAID-genopbygning startet</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>RAID-fejl</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>iSCSI afbrudt</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>NAS afbrudt</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>Tilladt bithastighed overskredet</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Optagelsesfejl</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>Overbelastning af transmission</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>Overbelastning af netværkstrafik</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>CPU-overbelastning</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>VPU-fejl</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Hukommelsesfejl</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>Ny firmware tilgængelig</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>Forbindelse afsluttet på grund af begrænsning</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>Firmwareopgradering</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>Enhed tilsluttet</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>Enhed afbrudt af tjenesten</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>Enhed afbrudt på grund af fejl</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>Enhed afbrudt på grund af manglende godkendelse</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>En strømforsyningsenhed har svigtet.</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>En blæser er stoppet eller fungerer ikke korrekt.</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>CPU-blæseren er stoppet eller fungerer ikke korrekt.</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>Kabinetblæseren er stoppet eller fungerer ikke korrekt.</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>Den venstre blæser er stoppet eller fungerer ikke korrekt.</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>Den højre blæser er stoppet eller fungerer ikke korrekt.</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>En harddisk er fuld.</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>SD-kortet er fuldt.</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>Kanalens SD-kort er fuldt.</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>NAS-lageret er fuldt.</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>Der er ikke installeret nogen harddisk.</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>En harddisk har svigtet.</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>SD-kortet har svigtet.</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>NAS-lageret har svigtet.</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>Kanalens SD-kort har svigtet.</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>En harddisk rapporterer en fejl.</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>RAID-arrayet er forringet.</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>Genopbygningen af RAID-arrayet er startet.</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>RAID-arrayet har svigtet.</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>Forbindelsen til iSCSI-lageret er afbrudt.</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>Forbindelsen til NAS-lageret er afbrudt.</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>Optagelsen filtreres, fordi optagelsesbelastningen er for høj.</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>Enheden kan ikke optage.</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>Den udgående netværkstrafik overskrider grænsen.</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>Den indgående kameratrafik overskrider grænsen.</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>Enhedens CPU er overbelastet.</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>Videobehandlingsenheden rapporterer en fejl.</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>Enheden rapporterer en hukommelsesfejl.</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>Der er en ny firmwareversion tilgængelig til enheden.</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>Videoovervågningen er stoppet på grund af et ustabilt netværk.</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>Enhedens firmware opgraderes.</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>Enheden er tilsluttet.</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>Afbrudt af brugeren.</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>Der opstod et problem med forbindelsen til enheden. Kontrollér netværket eller enhedens status.</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>Der er et problem med enhedens loginoplysninger. Kontrollér enhedens loginoplysninger.</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>En alarmindgang er blevet udløst.</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>Blæsernr.</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>HDD-nr.</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>SD-kortnr.</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>Kanalnr.</translation>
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
        <translation>Alarmindgangsnr.</translation>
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
        <translation>Kontinuerlig optagelse</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Manuel optagelse</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Ansigtsgenkendelse</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>Køretøjsregistrering</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>Personregistrering</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>Nummerpladeregistrering</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>Ansigtsregistrering</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Bevægelsesregistrering</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>Sabotageregistrering</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>Lydregistrering</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>Videoanalyse</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Automatisk sporing</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>Registrering af uskarphed</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>Tågeregistrering</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>Lydanalyse</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Alarmindgang</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Videotab</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>Start på videotab</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>Slut på videotab</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>Start på automatisk sporing</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>Slut på automatisk sporing</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>Videoanalyse (passage)</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>Videoanalyse (indtrængen)</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>Videoanalyse (indgang)</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>Videoanalyse (udgang)</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>Videoanalyse (fremkomst)</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>Videoanalyse (forsvinden)</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>Videoanalyse (dvælen)</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>Lydanalyse (skrig)</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>Lydanalyse (skud)</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>Lydanalyse (eksplosion)</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>Lydanalyse (glasbrud)</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>Netværksalarmindgang</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>Video genoprettet</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>Videoanalyse (passage)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>Videoanalyse (indtrængen)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>Videoanalyse (indgang)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>Videoanalyse (udgang)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>Videoanalyse (fremkomst)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>Videoanalyse (forsvinden)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>Videoanalyse (dvælen)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>Start på automatisk sporing</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>Slut på automatisk sporing</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>Lydanalyse (skrig)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>Lydanalyse (skud)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>Lydanalyse (eksplosion)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>Lydanalyse (glasbrud)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>Alarmindgang (kamera)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>Prioritetsalarm</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>Fejl i redundant strømforsyning</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>CPU-blæserfejl</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Harddisk fuld</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>SD-kort fuldt</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS fuld</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>Ingen harddisk</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>Optagelsesfejl på harddisk</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>Optagelsesfejl på SD-kort</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>Optagelsesfejl på NAS</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Harddiskfejl</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID forringet</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>RAID genopbygges</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>RAID-fejl</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>iSCSI afbrudt</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>NAS afbrudt</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>Tilladt bithastighed overskredet</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>CPU-overbelastning</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>Overbelastning af transmission</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>Overbelastning af netværkstrafik</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>VPU-fejl</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>Nyeste firmware tilgængelig</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Tilsluttet</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>Forbindelse afsluttet</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Firmwareopgradering</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>Brugerlogin</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>Sikkerhedskopiering af indstillinger</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>Gendannelse af indstillinger</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>Initialisering af indstillinger</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>Logindstillinger</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>Brugerindstillinger</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>Brugergruppeindstillinger</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>Hændelsesregelindstillinger</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>Tidsplanindstillinger</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>Enhedsindstillinger</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>Kanalindstillinger</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>Enhedsstatus</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>PTZ-styring</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>Livevisning</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>Afspilning</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>Videoeksport</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Tjeneste</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alle brugere</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Logtype</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>Login mislykkedes</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>Indstillinger sikkerhedskopieret</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>Sikkerhedskopiering af indstillinger mislykkedes</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>Indstillinger gendannet</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>Gendannelse af indstillinger mislykkedes</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>Indstillinger initialiseret</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>Initialisering af indstillinger mislykkedes</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>Logopbevaring opdateret</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>Bruger tilføjet</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>Bruger fjernet</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>Bruger opdateret</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>Brugergruppe tilføjet</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>Brugergruppe fjernet</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>Brugergruppe opdateret</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>Hændelsesregel tilføjet</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>Hændelsesregel fjernet</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>Hændelsesregel opdateret</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>Tidsplan tilføjet</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>Tidsplan fjernet</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>Tidsplan opdateret</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>Enhed tilføjet</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>Enhed fjernet</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>Enhed opdateret</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>Kanal tilføjet</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>Kanal fjernet</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>Kanal opdateret</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>Enhed tilsluttet</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>Enhed afbrudt</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>PTZ-styring</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>Livevisning</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>Afspilning</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>Videoeksport</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Vis kalender</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>Skjul kalender</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Bogmærke</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>Overlappende data</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Ingen data</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>Overlappende</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>Angiv start på markering</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>Angiv slut på markering</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klik</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Ryd markering</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>Zoom til markering</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>Tilføj bogmærke</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>Videoeksport</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>Filter for optagelsestype</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Forrige hændelse</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Forrige billede</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Hurtigt tilbage</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Næste hændelse</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Næste billede</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Hurtigt frem</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>Vis tidslinje</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>Skjul tidslinje</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>Zoom til bogmærke</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Rediger bogmærke</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>Slet bogmærke</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Denne handling kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>Enkelt kanal</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>Flere kanaler</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Høj opløsning</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivér</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>Stop eksport</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>Afspil filtreret afsnit</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Kryptering</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Adgangskoderne stemmer ikke overens.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>Skift til livevisning</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>Skift til afspilning</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspil</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>Hvis du annullerer, gemmes kun det afsnit, der er eksporteret indtil nu. Vil du annullere?</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>Navnet må ikke være tomt.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>Adgangskoden skal være mindst 8 tegn lang og bestå af en kombination af bogstaver og tal.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>Der kan ikke gemmes på grund af for lidt diskplads. Frigør tilstrækkelig plads.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>Der opstod en fejl ved lagring på disken.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>Utilstrækkelig lagerplads. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>Filen kan ikke skrives til denne mappe.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>Videoen kunne ikke skrives til filen.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disken er fuld.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>Optageren afviste eksporten.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>Optageren holdt op med at sende data før slutningen.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>Filnavnet skal have filtypenavnet .mkv eller .vzm.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>Åbn i ny fane</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Åbn i nyt vindue</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Flyt til</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Ophæv gruppering</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>NVR-indstillinger</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>Automatisk registrering</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>DDNS- og P2P-registrering</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Udvid alle</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Skjul alle</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Alle kameraer</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>På layout</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>Valgt kamera</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Kanaler</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Når som helst</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Seneste døgn</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>Valgt på tidslinjen</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Hændelsessøgning</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dato og klokkeslæt</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Hændelsestype</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alle enheder</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Alle hændelser</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Resultater</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>Regeloplysninger</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>Tilføj hændelsesregel</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>Rediger hændelsesregel</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Regelnavn</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varighed</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Tilføj handling</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Tilføj udløser</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>Hændelseshandling</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>Alarmudgang</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>Prioritetsalarm</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Opsætning</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>Vælg en enhed.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhedsnavn</translation>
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
        <translation>Kanalnavn</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>Brug kanal</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>Fiskeøjekorrektion</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Montering</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Loft</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Væg</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Gulv</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>Primær profil</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Opløsning</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Billedhastighed</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bithastighed</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>Sekundær profil</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>Enhedscertifikat</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>Forbindelsestype</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netværk</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>Streamingprotokol</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Forbindelse</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Godkendelse</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Skift</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Webviewer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Bekræft adgangskode</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>Registrerer…</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Forbindelsen mislykkedes</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>Godkendelse mislykkedes</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>Angiv startadgangskode</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>Startadgangskode angives…</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>Startadgangskode angivet</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>Angivelse af startadgangskode mislykkedes</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>IP-adresse ændres…</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>IP-adresse ændret</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>Ændring af IP-adresse mislykkedes</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>IP-konflikt</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>Indtast id</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>Startadgangskode</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>Vælg den enhed, der skal have en startadgangskode.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrer</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>IP-konfiguration</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registreret</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Undernetmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>Kontrollér produkt-id&apos;et.</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>Kontrollér porten.</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>Kontrollér IP-adressen.</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>Kontrollér adressen.</translation>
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
        <translation>Produkt-id</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Allerede registreret</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Kanalnummer</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Ugyldig anmodning</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Intet svar</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Godkendelse mislykkedes</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Netværksfejl</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>Enheden understøttes ikke</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>Konto blokeret</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>Fejl i administrationsdatabasen</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>Der kræves en stærk adgangskode</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>Maksimalt antal brugere nået</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Adgang nægtet</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>Inkompatibel fil</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>Opdatering mislykkedes</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>DDNS-fejl</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Kunne ikke oprette forbindelse til Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Kunne ikke hente P2P-serveroplysninger fra Vantora Cloud.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Kunne ikke tilføje bruger til Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Kunne ikke tilføje enhed til Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>Kunne ikke oprette forbindelse via P2P</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>Fejl i sikkerhedskopieringstjenesten</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>Fejl i gendannelsestjenesten</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>Fejl i nulstillingstjenesten</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>Enheden stemmer ikke overens</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>Ukendt fejl</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>Enhedens systemmenu er i brug</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>Fejl i gensidig godkendelse</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>Id&apos;et findes ikke.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmwareopdatering</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sikkerhedskopi</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Skift adgangskode</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>Enheds-id</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sti</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Upload filer</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle filer</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>Anvend på samme model</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Opdatering fuldført</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Nuværende adgangskode</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>Systemet genstarter.</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>Lokale indstillinger ændret</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>Maksimal længde på livebuffer</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>Mappe til mediefiler</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>Maksimal optagelsestid</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>Filtype for optagelse</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minut</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minutter</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Nuværende version</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Opret sikkerhedskopi</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Gendan fra sikkerhedskopi</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>Nulstil konfiguration</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>Open source-licenser</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>Lokal optagelse</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>Dette id er allerede i brug.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>Alle tilladelser</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Tilladelser</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Enhedsstyring</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspilning</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ-styring</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ressourcer</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>Delte layouts</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>Tilføj brugergruppe</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>Rediger brugergruppe</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Tilføj bruger</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Rediger bruger</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Indtast brugerens navn.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>Adgangskoden er forkert.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>Vælg en brugergruppe.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>Gruppe-id</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenavn</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>Kontrollér id og adgangskode.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>Spørg ikke igen</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>Er du sikker på, at du vil slette den valgte enhed?</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>Kontrollér enhedens netværksforbindelse.</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>Firmwareopdatering er i gang.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>Det gemte id og den gemte adgangskode bruges til automatisk registrering af enheder.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>Der er %1 enheder, der skal have angivet en startadgangskode.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>Der er %1 enheder med IP-konflikt.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>Er du sikker på, at du vil slette den valgte bruger?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>Er du sikker på, at du vil slette den valgte brugergruppe?</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>Er du sikker på, at du vil nulstille konfigurationen?</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>Er du sikker på, at du vil gendanne konfigurationen fra sikkerhedskopien?</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>Vil du skifte sprog? Programmet genstarter derefter.</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>Nogle enheder kunne ikke registreres.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Tilpas automatisk</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Lysstyrke/kontrast</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>Billedrotation</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>Udfyldningstilstand for video</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Stræk</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>Bevar billedformat</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>Opsætning af fiskeøje</translation>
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
        <translation>PTZ-forudindstilling</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Angiv baggrundsbillede</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>Åbn mediefiler</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Åbn mediefil</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>Layoutet kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>Cellens billedformat</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Frem</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Genindlæs</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Afbrudt</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>Mediesession afbrudt</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>Antallet af brugere med afspilningstilladelse er overskredet.</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Ingen tilladelse</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>Livevideo mistet</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>Ingen optaget video</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Forudindstilling</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>Videofil gemt</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>Billedfil gemt</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>Billedfilen kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Blænde</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Lysstyrke</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>Afdugning</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Visningstilstand</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Øjebliksbillede</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Nær</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>Enkel fokus</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>Nulstil fokus</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>Tilføj forudindstilling</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>Kameraets fokusindstillinger</translation>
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
        <translation>Beskær</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>Indtast et navn til forudindstillingen.</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>Layoutet er låst.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>Der kan højst tilføjes %1 videoer til et layout.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>Der kan højst tilføjes %1 websider til et layout.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>Et delt layout kan ikke redigeres.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>Videofilen kan ikke åbnes.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>Tryk på tasten for at afslutte fuld skærm: </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>Luk det aktuelle vindue?</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>Afslut programmet?</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Luk vindue</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Afslut program</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Vantora Viewer kører allerede.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lydstyrke</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Fjern al video</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>Selvsigneret certifikat</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>Ukendt certifikat</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>Enhedscertifikatet er udløbet</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>Ugyldigt XQV-rodcertifikat</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>Udløbet XQV-rodcertifikat</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>Ugyldig MAC-adresse i enhedscertifikatet</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>Enhed certificeret</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreansk</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelsk</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kinesisk (forenklet)</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisk</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tjekkisk</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlandsk</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finsk</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransk</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tysk</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Græsk</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarsk</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiensk</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japansk</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norsk</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polsk</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisisk</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumænsk</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisk</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbisk</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spansk</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Kinesisk (traditionelt)</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Tyrkisk</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>Vil du annullere firmwareopdateringen?</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>Firmwareopdatering annulleret</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>Vælg hændelsestype</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>Enhedens strømstatus</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>Enhedens blæserstatus</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>Enhedens lagerstatus</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>Enhedens optagelsesstatus</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>Enhedens systemstatus</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>Kontinuerlig</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>Bevægelsesregistrering</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>Ansigtsregistrering</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>Videotab</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>Video genoprettet</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Sabotageregistrering</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>Lydregistrering</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>Videoanalyse (passage)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>Videoanalyse (indtrængen)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>Videoanalyse (indgang)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>Videoanalyse (udgang)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>Videoanalyse (fremkomst)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>Videoanalyse (forsvinden)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>Videoanalyse (dvælen)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>Start på automatisk sporing</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>Slut på automatisk sporing</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>Registrering af uskarphed</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>Tågeregistrering</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>Lydanalyse (skrig)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>Lydanalyse (skud)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>Lydanalyse (eksplosion)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>Lydanalyse (glasbrud)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>Alarmindgang (kamera)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Alarmindgang</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>Prioritetsalarm</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>Videoanalyse</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>Lydanalyse</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Automatisk sporing</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>Videotab</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>Fejl i redundant strømforsyning</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>Blæserfejl</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>CPU-blæserfejl</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>Fejl i kabinetblæser</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>Fejl i venstre blæser</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>Fejl i højre blæser</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>Harddisk fuld</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>SD-kort fuldt</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>SD-kort fuldt</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS fuld</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>Ingen harddisk</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>Optagelsesfejl på harddisk</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>Optagelsesfejl på SD-kort</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>Optagelsesfejl på NAS</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>Optagelsesfejl på SD-kort</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>Harddiskfejl</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>RAID forringet</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>RAID genopbygges</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>RAID-fejl</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>iSCSI afbrudt</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>NAS afbrudt</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>Tilladt bithastighed overskredet</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>Optagelsesfejl</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>CPU-overbelastning</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>Overbelastning af transmission</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>Overbelastning af netværkstrafik</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>VPU-fejl</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>Hukommelsesfejl</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>Nyeste firmware tilgængelig</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>Tilsluttet</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>Afbrudt</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>Afbrudt</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>Forbindelse afsluttet</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>Afbrudt</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>Firmwareopgradering</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Brugerlogin</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Eksport af indstillinger</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Import af indstillinger</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>Initialisering af indstillinger</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Logindstillinger</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Brugerindstillinger</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>Brugergruppeindstillinger</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>Hændelsesregelindstillinger</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>Tidsplanindstillinger</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Enhedsindstillinger</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Kanalindstillinger</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Enhedsstatus</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>Livevisning</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>Afspilning</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>Videoeksport</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Blæser (%1)</translation>
    </message>
    <message>
        <source>HDD %1</source>
        <translation>HDD (%1)</translation>
    </message>
    <message>
        <source>SD card %1</source>
        <translation>SD-kort (%1)</translation>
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
        <translation>RAID-array (%1)</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>Alarmindgang (%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>Afbrudt af brugeren.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>Der opstod et problem med forbindelsen til enheden. Kontrollér netværket eller enhedens status.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>Der er et problem med enhedens loginoplysninger. Kontrollér enhedens loginoplysninger.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>Videoovervågningen er stoppet på grund af et ustabilt netværk.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>Brugerlogin. Logintid: (%1), logouttid: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>Brugerlogin mislykkedes.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>Systemkonfigurationen er sikkerhedskopieret.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>Sikkerhedskopiering af systemkonfigurationen mislykkedes.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>Systemkonfigurationen er gendannet.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>Gendannelse af systemkonfigurationen mislykkedes.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>Systemkonfigurationen er nulstillet.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>Nulstilling af systemkonfigurationen mislykkedes.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>Brugeren (%1) er slettet.</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>Brugeren (%1) er tilføjet.</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>Brugeren (%1) er opdateret.</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>Brugergruppen (%1) er slettet.</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>Brugergruppen (%1) er tilføjet.</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>Brugergruppen (%1) er opdateret.</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>Hændelsesreglen (%1) er slettet.</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>Hændelsesreglen (%1) er tilføjet.</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>Hændelsesreglen (%1) er opdateret.</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>Tidsplanen (%1) er slettet.</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>Tidsplanen (%1) er tilføjet.</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>Tidsplanen (%1) er opdateret.</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>Enheden er slettet.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>Enheden er tilføjet.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>Enheden er opdateret.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>Kanalen er slettet.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>Kanalen er tilføjet.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>Kanalen er opdateret.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>Forbundet til enheden.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>Forbindelsen til enheden er afbrudt.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>PTZ-styring fra %1 til %2.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>Brugeren så livevideo fra %1 til %2.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>Brugeren afspillede video fra %1 til %2.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>Eksporteret fra %1 til %2.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Layouts</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>Vil du skifte sprog? Når sproget er skiftet, genstarter programmet.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>Vil du nulstille? Efter nulstillingen genstarter programmet.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Vælg en fil.</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>En strømforsyningsenhed har svigtet.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>En blæser er stoppet eller fungerer ikke korrekt.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>CPU-blæseren er stoppet eller fungerer ikke korrekt.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>Kabinetblæseren er stoppet eller fungerer ikke korrekt.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>Den venstre blæser er stoppet eller fungerer ikke korrekt.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>Den højre blæser er stoppet eller fungerer ikke korrekt.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>En harddisk er fuld.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>SD-kortet er fuldt.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>NAS-lageret er fuldt.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>Der er ikke installeret nogen harddisk.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>En harddisk har svigtet.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>SD-kortet har svigtet.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>NAS-lageret har svigtet.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>En harddisk rapporterer en fejl.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>RAID-arrayet er forringet.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>Genopbygningen af RAID-arrayet er startet.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>RAID-arrayet har svigtet.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>Forbindelsen til iSCSI-lageret er afbrudt.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>Forbindelsen til NAS-lageret er afbrudt.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>Optagelsen filtreres, fordi optagelsesbelastningen er for høj.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>Enheden kan ikke optage.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>Enhedens CPU er overbelastet.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>Den udgående netværkstrafik overskrider grænsen.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>Den indgående kameratrafik overskrider grænsen.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>Videobehandlingsenheden rapporterer en fejl.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>Enheden rapporterer en hukommelsesfejl.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>Der er en ny firmwareversion tilgængelig til enheden.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>Enheden er tilsluttet.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>Enhedens firmware opgraderes.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>SD-kortet er fuldt.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>SD-kortet har svigtet.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>Alarmindgang udløst.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>Kontrollér id og adgangskode.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>Kontrollér produkt-id&apos;et.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>Kontrollér porten.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>Kontrollér IP-adressen.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>Kontrollér adressen.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>Startadgangskode påkrævet</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>IP-konflikt</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>Startadgangskode angives</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>DDNS/P2P-registrering</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-id</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>Vil du stoppe firmwareopdateringen?</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>Søgningen mislykkedes.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>Filen kunne ikke eksporteres.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>Vælg et layout for hvert trin.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>Indtast en HTTP- eller HTTPS-adresse.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>Videostatus</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>Enheden er afbrudt</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Sortér stigende</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Sortér faldende</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>Mappen %1 findes ikke og kan ikke oprettes.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>Optagelsen indeholdt intet komplet billede: der blev ikke skrevet nogen fil.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gemt i %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>Der blev ikke gemt nogen videofil: optagelsen stoppede før dens første nøglebillede.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>Videofilen kunne ikke skrives.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>Linjekrydsning</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Dvælen</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>Eksport fra %1 til %2 mislykkedes.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>Indtast regelnavnet.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>Tilføj en hændelsesudløser.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>Hændelsesudløser</translation>
    </message>
    <message>
        <source>use</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>Indtast navnet på brugergruppen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>Er du sikker på, at du vil slette den valgte hændelsesregel?</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sek.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>Optageren holdt op med at sende data før slutningen: filen indeholder kun en del af perioden.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>En kanal, der slås fra, mister sine bogmærker, sine felter i layouts og brugergruppernes rettigheder til den. De kommer ikke tilbage, når den slås til igen. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>Vantora Viewer kan ikke starte: låsefilen %1 i programmets datamappe kan ikke oprettes eller låses.</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 layout</numerusform>
            <numerusform>%1 layouts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>Brugerkontoen er blevet låst. Prøv igen om %1 sekund.</numerusform>
            <numerusform>Brugerkontoen er blevet låst. Prøv igen om %1 sekunder.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>Gruppér</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 kanal</numerusform>
            <numerusform>%1 kanaler</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Seneste 7 dage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Seneste 30 dage</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 resultat</numerusform>
            <numerusform>%1 resultater</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Alarmudgang</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>Der er %1 enhed, der skal have angivet en startadgangskode.</numerusform>
            <numerusform>Der er %1 enheder, der skal have angivet en startadgangskode.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>Der er %1 enhed med IP-konflikt.</numerusform>
            <numerusform>Der er %1 enheder med IP-konflikt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Vælg handling</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>Andre hændelser</translation>
    </message>
</context>
</TS>
