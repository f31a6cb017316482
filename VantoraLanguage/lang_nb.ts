<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>Nytt vindu</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Ny fane</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logg ut</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logg inn</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Legg til enhet</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>Kamerainnstillinger</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Vellykket</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislyktes</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Nytt oppsett</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>Lagre oppsett</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>Lagre oppsett som…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås opp</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>Lukk alle unntatt denne</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>Skriv inn et navn.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>Ny sekvens</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressurser</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Oppsett</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekvenser</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Nettsider</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brukere</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>Mediefiler</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Legg til gruppe</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Legg til nettside</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>Angi administratorpassord</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Lagre passord</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>Lagre ID/passord</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Automatisk pålogging</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>Ugyldig ID eller passord.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>Brukerkontoen er låst. Prøv igjen om %1 sekund(er).</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Lisensavtale</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>Les følgende lisensavtale.
Du må godta vilkårene i denne avtalen før du fortsetter med dette programmet.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>Jeg godtar lisensavtalen</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>Hvis passordet er 8–9 tegn langt, må det inneholde minst 3 av følgende tegntyper: engelske store bokstaver, engelske små bokstaver, tall og spesialtegn.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>Hvis passordet er 10 tegn eller lengre, må det inneholde minst 2 av følgende tegntyper: engelske store bokstaver, engelske små bokstaver, tall og spesialtegn.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>Passordet og ID-en kan ikke være like.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>Følgende spesialtegn kan brukes. ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>Ikke bruk 4 eller flere påfølgende tegn i rekkefølge (f.eks. 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>Ikke bruk samme tegn 4 eller flere ganger på rad (f.eks. !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>Passordet kan ikke være det samme som ID-en.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>Skriv inn et passord.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>Et passord på 8–9 tegn må inneholde minst 3 ulike tegntyper.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>Et passord på 10 tegn eller mer må inneholde minst 2 ulike tegntyper.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>Passordet kan ikke inneholde 4 eller flere påfølgende tegn i rekkefølge.</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>Passordet kan ikke inneholde samme tegn 4 eller flere ganger på rad.</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>Dette passordet kan brukes.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>Ny nettside</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Rediger nettside</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>Digest-autentisering</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Enhetsliste</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Vedlikehold</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Brukerliste</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>Brukergruppe</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Hendelse</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>Hendelsesregler</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Hendelseslogg</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Systemlogg</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Revisjonslogg</translation>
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
        <translation>Lokale innstillinger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>Feil på dobbel strømforsyning</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Viftefeil</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>CPU-viftefeil</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>Feil på kabinettvifte</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>Feil på venstre vifte</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>Feil på høyre vifte</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>HDD er full</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>SD-kortet er fullt</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>Kanalens SD-kort er fullt</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NAS er full</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>Ingen HDD</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>HDD-svikt</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>SD-kortsvikt</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>NAS-svikt</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>Svikt på kanalens SD-kort</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>HDD-feil</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>RAID degradert</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>RAID-gjenoppbygging startet</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>RAID-svikt</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>iSCSI frakoblet</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>NAS frakoblet</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>Opptaksfiltrering</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Opptaksfeil</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>Overbelastning av utgående nettverkstrafikk</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>Overbelastning av kameratrafikk</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>CPU-overbelastning</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>VPU-feil</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Minnefeil</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>Ny fastvare tilgjengelig</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>Enhet frakoblet på grunn av begrensning</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>Fastvareoppgradering</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>Enhet tilkoblet</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>Enhet frakoblet av tjenesten</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>Enhet frakoblet på grunn av feil</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>Enhet frakoblet: ikke autorisert</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>En strømforsyningsenhet har sviktet.</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>En vifte har stoppet eller svikter.</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>CPU-viften har stoppet eller svikter.</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>Kabinettviften har stoppet eller svikter.</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>Venstre vifte har stoppet eller svikter.</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>Høyre vifte har stoppet eller svikter.</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>En harddisk er full.</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>SD-kortet er fullt.</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>Kanalens SD-kort er fullt.</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>NAS-lagringen er full.</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>Ingen harddisk er installert.</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>En harddisk har sviktet.</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>SD-kortet har sviktet.</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>NAS-lagringen har sviktet.</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>Kanalens SD-kort har sviktet.</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>En harddisk rapporterer en feil.</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>RAID-arrayen er degradert.</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>RAID-arrayen har startet gjenoppbygging.</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>RAID-arrayen har sviktet.</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>iSCSI-lagringen er frakoblet.</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>NAS-lagringen er frakoblet.</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>Opptaket filtreres fordi opptaksbelastningen er for høy.</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>Enheten kan ikke ta opp.</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>Den utgående nettverkstrafikken overskrider grensen.</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>Den innkommende kameratrafikken overskrider grensen.</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>Enhetens CPU er overbelastet.</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>Videoprosesseringsenheten rapporterer en feil.</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>Enheten rapporterer en minnefeil.</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>En ny fastvareversjon er tilgjengelig for enheten.</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>Videoovervåkingen har stoppet på grunn av ustabilt nettverk.</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>Enhetens fastvare oppgraderes.</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>Enheten er tilkoblet.</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>Frakoblet av brukeren.</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>Det oppstod et problem med tilkoblingen til enheten. Kontroller nettverket eller enhetens status.</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>Det oppstod et problem med enhetens påloggingsinformasjon. Kontroller påloggingsinformasjonen for enheten.</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>En alarminngang er utløst.</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>Vifte nr.</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>HDD nr.</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>SD-kort nr.</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>Kanal nr.</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>NAS nr.</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>Array nr.</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>Alarminngang nr.</translation>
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
        <translation>Kontinuerlig opptak</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Manuelt opptak</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Ansiktsgjenkjenning</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>Kjøretøydeteksjon</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>Persondeteksjon</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>Nummerskiltdeteksjon</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>Ansiktsdeteksjon</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Bevegelsesdeteksjon</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>Sabotasjedeteksjon</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>Lyddeteksjon</translation>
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
        <translation>Uskarphetsdeteksjon</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>Tåkedeteksjon</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>Lydanalyse</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Alarminngang</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Videotap</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>Videotap startet</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>Videotap avsluttet</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>Automatisk sporing startet</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>Automatisk sporing avsluttet</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>Videoanalyse (passering)</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>Videoanalyse (inntrenging)</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>Videoanalyse (inn i område)</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>Videoanalyse (ut av område)</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>Videoanalyse (dukker opp)</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>Videoanalyse (forsvinner)</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>Videoanalyse (slentring)</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>Lydanalyse (skrik)</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>Lydanalyse (skudd)</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>Lydanalyse (eksplosjon)</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>Lydanalyse (glassknusing)</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>Nettverksalarminngang</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>Video gjenopprettet</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>Videoanalyse (passering)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>Videoanalyse (inntrenging)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>Videoanalyse (inn i område)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>Videoanalyse (ut av område)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>Videoanalyse (dukker opp)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>Videoanalyse (forsvinner)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>Videoanalyse (slentring)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>Automatisk sporing startet</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>Automatisk sporing avsluttet</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>Lydanalyse (skrik)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>Lydanalyse (skudd)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>Lydanalyse (eksplosjon)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>Lydanalyse (glassknusing)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>Alarminngang (kamera)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>Prioritert alarm</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>Feil på dobbel strømforsyning</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>CPU-viftefeil</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disken er full</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>SD-kortet er fullt</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS er full</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>Ingen disk</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>Feil ved opptak til disk</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>Feil ved opptak til SD-kort</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>Feil ved opptak til NAS</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Diskfeil</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID degradert</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>RAID gjenoppbygges</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>RAID-feil</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>iSCSI frakoblet</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>NAS frakoblet</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>Tillatt bithastighet overskredet</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>CPU-overbelastning</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>Overbelastning av retransmisjon</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>Overbelastning av nettverkstrafikk</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>VPU-feil</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>Nyeste fastvare er tilgjengelig</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>Tilkoblingen er avsluttet</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Fastvareoppgradering</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>Brukerpålogging</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>Sikkerhetskopiering av innstillinger</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>Gjenoppretting av innstillinger</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>Initialisering av innstillinger</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>Logginnstillinger</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>Brukerinnstillinger</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>Brukergruppeinnstillinger</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>Innstillinger for hendelsesregler</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>Tidsplaninnstillinger</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>Enhetsinnstillinger</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>Kanalinnstillinger</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>Enhetsstatus</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>PTZ-styring</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>Visning av direktevideo</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>Visning av opptak</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>Eksport av video</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Tjeneste</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alle brukere</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Loggtype</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>Pålogging</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>Pålogging mislyktes</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>Sikkerhetskopiering av innstillinger</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>Sikkerhetskopiering av innstillinger mislyktes</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>Gjenoppretting av innstillinger</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>Gjenoppretting av innstillinger mislyktes</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>Initialisering av innstillinger</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>Initialisering av innstillinger mislyktes</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>Lagringstid for logger oppdatert</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>Bruker lagt til</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>Bruker fjernet</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>Bruker oppdatert</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>Brukergruppe lagt til</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>Brukergruppe fjernet</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>Brukergruppe oppdatert</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>Hendelsesregel lagt til</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>Hendelsesregel fjernet</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>Hendelsesregel oppdatert</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>Tidsplan lagt til</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>Tidsplan fjernet</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>Tidsplan oppdatert</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>Enhet lagt til</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>Enhet fjernet</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>Enhet oppdatert</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>Kanal lagt til</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>Kanal fjernet</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>Kanal oppdatert</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>Enhet tilkoblet</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>Enhet frakoblet</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>PTZ-styring</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>Visning av direktevideo</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>Visning av opptak</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>Eksport av video</translation>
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
        <translation>Bokmerke</translation>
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
        <translation>Merk start på utvalg</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>Merk slutt på utvalg</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klikk</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Fjern utvalg</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>Zoom til utvalg</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>Legg til bokmerke</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>Videoeksport</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>Filter for opptakstype</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Forrige hendelse</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Forrige bilde</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Spol tilbake</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Neste hendelse</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Neste bilde</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Spol fremover</translation>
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
        <translation>Zoom til bokmerke</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Rediger bokmerke</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>Slett bokmerke</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Denne handlingen kan ikke angres.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>Én kanal</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>Flere kanaler</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Høy oppløsning</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiver</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>Stopp eksport</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>Spill av filtrert del</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Kryptering</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Passordene stemmer ikke overens.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>Bytt til direkte</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>Bytt til avspilling</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spill av</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>Hvis du avbryter, lagres bare delen som er eksportert så langt. Vil du avbryte?</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>Navnet kan ikke være tomt.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>Passordet må være minst 8 tegn langt og bestå av en kombinasjon av bokstaver og tall.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>Kan ikke lagre fordi det er lite diskplass. Frigjør nok plass.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>Det oppstod en feil ved lagring til disken.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>Ikke nok lagringsplass. Vil du fortsette?</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>Filen kan ikke skrives til denne mappen.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>Videoen kunne ikke skrives til filen.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disken er full.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>Opptakeren avviste eksporten.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>Opptakeren sluttet å sende data før slutten.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>Filnavnet må ha filtypen .mkv eller .vzm.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>Åpne i ny fane</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Åpne i nytt vindu</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Åpne mappe</translation>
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
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Flytt til</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Del opp gruppe</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>NVR-innstillinger</translation>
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
        <translation>Utvid alle</translation>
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
        <translation>I oppsettet</translation>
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
        <translation>Siste døgn</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>Valgt på tidslinjen</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Hendelsessøk</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dato og klokkeslett</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Hendelsestype</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alle enheter</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Alle hendelser</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Resultater</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>Regelinformasjon</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>Legg til hendelsesregel</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>Rediger hendelsesregel</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Regelnavn</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varighet</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Legg til handling</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Legg til utløser</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>Hendelseshandling</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>Alarmutgang</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>Prioritert alarm</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Konfigurasjon</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>Velg en enhet.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhetsnavn</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Kanalnavn</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>Bruk kanal</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>Fiskeøyekorrigering</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Montering</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Vegg</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Gulv</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>Primærprofil</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Oppløsning</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Bildefrekvens</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bithastighet</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>Sekundærprofil</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>Enhetssertifikat</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>Tilkoblingstype</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nettverk</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>Strømmeprotokoll</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Tilkobling</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisasjon</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Endre</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Nettviser</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Bekreft passord</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>Registrerer</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Tilkoblingen mislyktes</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>Autentiseringen mislyktes</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>Angi startpassord for enhet</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>Angir startpassord</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>Startpassordet er angitt</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>Kunne ikke angi startpassord</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>Endrer IP</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>IP er endret</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>Kunne ikke endre IP</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>IP-konflikt</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>Skriv inn ID</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>Startpassord</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>Velg enheten som skal få startpassord.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrer</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>IP-konfigurasjon</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrert</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Nettverksmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>Kontroller produkt-ID-en</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>Kontroller porten</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>Kontroller IP-adressen</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>Kontroller adressen</translation>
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
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Allerede registrert</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Kanalnummer</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Ugyldig forespørsel</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Ingen respons</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Autentiseringen mislyktes</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Nettverksfeil</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>Enheten støttes ikke</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>Kontoen er blokkert</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>Feil i administrasjonsdatabasen</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>Sterkt passord kreves</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>Maksimalt antall brukere er nådd</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Tilgang nektet</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>Inkompatibel fil</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>Oppdateringen mislyktes</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>DDNS-feil</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Kunne ikke koble til Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Kunne ikke hente P2P-serverinformasjon fra Vantora Cloud.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Kunne ikke legge til bruker i Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Kunne ikke legge til enhet i Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>Kunne ikke koble til via P2P</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>Feil i sikkerhetskopieringstjenesten</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>Feil i gjenopprettingstjenesten</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>Feil i tilbakestillingstjenesten</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>Enheten samsvarer ikke</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>Ukjent feil</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>Systemmenyen er i bruk</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>Feil ved gjensidig autentisering</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>ID-en finnes ikke.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Fastvareoppdatering</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sikkerhetskopi</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Endre passord</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>Enhets-ID</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Bane</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Last opp filer</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle filer</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>Bruk på samme modell</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Oppdateringen er fullført</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Nåværende passord</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Last opp</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>Systemet starter på nytt</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>Lokale innstillinger er endret</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>Maksimal lengde på direktebuffer</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>Mappe for mediefiler</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>Maksimal opptakstid</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>Filtype for opptak</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minutt</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minutter</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Gjeldende versjon</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Opprett sikkerhetskopi</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Gjenopprett fra sikkerhetskopi</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>Tilbakestill konfigurasjonen</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>Lisenser for åpen kildekode</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>Lokalt opptak</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>ID-en er allerede i bruk.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>Alle rettigheter</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Rettigheter</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Enhetsstyring</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Avspilling</translation>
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
        <translation>Ressurser</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Oppsett</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>Delte oppsett</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>Legg til brukergruppe</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>Rediger brukergruppe</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Legg til bruker</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Rediger bruker</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Skriv inn brukerens navn.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>Passordet er feil.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>Velg en brukergruppe.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>Gruppe-ID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenavn</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>Kontroller ID og passord</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>Ikke spør igjen</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>Vil du slette den valgte enheten?</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>Kontroller enhetens nettverk</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>Fastvareoppdatering pågår.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>Lagret ID og passord brukes til automatisk registrering av enheter.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>Det er %1 enheter som må få angitt startpassord.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>Det er %1 enheter med IP-konflikt.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>Er du sikker på at du vil slette den valgte brukeren?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>Er du sikker på at du vil slette den valgte brukergruppen?</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>Vil du tilbakestille konfigurasjonen?</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>Vil du gjenopprette konfigurasjonen fra sikkerhetskopien?</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>Vil du endre språk? Programmet starter på nytt.</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>Noen enheter kunne ikke registreres.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Tilpass automatisk</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Lysstyrke/kontrast</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>Bilderotasjon</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>Fyllmodus for video</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strekk</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>Bevar sideforhold</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>Fiskeøyeinnstillinger</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>Videoprofil</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>PTZ-forhåndsinnstilling</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Angi bakgrunnsbilde</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Fullskjerm</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>Åpne mediefiler</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Åpne mediefil</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>Oppsettet kunne ikke lagres.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>Sideforhold for celle</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Fremover</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Last inn på nytt</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>Medieøkten ble frakoblet</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>Antall brukere med avspillingsrettighet er overskredet</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Ingen rettighet</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>Direktevideoen er tapt</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>Ingen innspilt video</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Forhåndsinnstilling</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>Videofilen er lagret</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>Bildefilen er lagret</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>Bildefilen kunne ikke lagres.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Blender</translation>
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
        <translation>Tåkefjerning</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Visningsmodus</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Stillbilde</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Nært</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Langt</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>Enkel fokusering</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>Tilbakestill fokus</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>Legg til forhåndsinnstilling</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>Fokusinnstillinger for kamera</translation>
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
        <translation>Beskjær</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>Skriv inn et navn på forhåndsinnstillingen.</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>Oppsettet er låst.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>Maksimalt %1 videoer kan legges til i et oppsett.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>Maksimalt %1 nettsider kan legges til i et oppsett.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>Et delt oppsett kan ikke redigeres.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>Kan ikke åpne videofilen.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>Trykk på tasten for å avslutte fullskjerm: </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>Vil du lukke vinduet eller avslutte programmet?</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>Hvis du avslutter programmet, lukkes alle vinduer.</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Lukk vindu</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Avslutt programmet</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Vantora Viewer kjører allerede.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Fjern alle videoer</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>Selvsignert sertifikat</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>Ukjent sertifikat</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>Enhetssertifikatet er utløpt</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>Ugyldig XQV-rotsertifikat</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>XQV-rotsertifikatet er utløpt</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>MAC-adressen i enhetssertifikatet er ugyldig</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>Enheten er sertifisert</translation>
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
        <translation>Tsjekkisk</translation>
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
        <translation>Gresk</translation>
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
        <translation>Rumensk</translation>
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
        <translation>Kinesisk (tradisjonell)</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Tyrkisk</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>Vil du avbryte fastvareoppdateringen?</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>Fastvareoppdateringen ble avbrutt</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>Velg hendelsestype</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>Enhetens strømstatus</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>Enhetens viftestatus</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>Enhetens lagringsstatus</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>Enhetens opptaksstatus</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>Enhetens systemstatus</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>Kontinuerlig</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>Bevegelsesdeteksjon</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>Ansiktsdeteksjon</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>Videotap</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>Video gjenopprettet</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Sabotasjedeteksjon</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>Lyddeteksjon</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>Videoanalyse (passering)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>Videoanalyse (inntrenging)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>Videoanalyse (inn i område)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>Videoanalyse (ut av område)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>Videoanalyse (dukker opp)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>Videoanalyse (forsvinner)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>Videoanalyse (slentring)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>Automatisk sporing startet</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>Automatisk sporing avsluttet</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>Uskarphetsdeteksjon</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>Tåkedeteksjon</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>Lydanalyse (skrik)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>Lydanalyse (skudd)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>Lydanalyse (eksplosjon)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>Lydanalyse (glassknusing)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>Alarminngang (kamera)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Alarminngang</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>Prioritert alarm</translation>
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
        <translation>Videotap</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>Feil på dobbel strømforsyning</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>Viftefeil</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>CPU-viftefeil</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>Feil på kabinettvifte</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>Feil på venstre vifte</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>Feil på høyre vifte</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>Disken er full</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>SD-kortet er fullt</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>SD-kortet er fullt</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS er full</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>Ingen disk</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>Feil ved opptak til disk</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>Feil ved opptak til SD-kort</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>Feil ved opptak til NAS</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>Feil ved opptak til SD-kort</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>Diskfeil</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>RAID degradert</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>RAID gjenoppbygges</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>RAID-feil</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>iSCSI frakoblet</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>NAS frakoblet</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>Tillatt bithastighet overskredet</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>Opptaksfeil</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>CPU-overbelastning</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>Overbelastning av retransmisjon</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>Overbelastning av nettverkstrafikk</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>VPU-feil</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>Minnefeil</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>Nyeste fastvare er tilgjengelig</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>Tilkoblingen er avsluttet</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>Fastvareoppgradering</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Brukerpålogging</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Eksport av innstillinger</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Import av innstillinger</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>Initialisering av innstillinger</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Logginnstillinger</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Brukerinnstillinger</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>Brukergruppeinnstillinger</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>Innstillinger for hendelsesregler</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>Tidsplaninnstillinger</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Enhetsinnstillinger</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Kanalinnstillinger</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Enhetsstatus</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>Se direkte</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>Se avspilling</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>Eksport av video</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Vifte (%1)</translation>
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
        <translation>Alarminngang (%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>Frakoblet av brukeren.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>Det oppstod et problem med tilkoblingen til enheten. Kontroller nettverket eller enhetens status.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>Det oppstod et problem med enhetens påloggingsinformasjon. Kontroller påloggingsinformasjonen for enheten.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>Videoovervåkingen har stoppet på grunn av ustabilt nettverk.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>Brukerpålogging. Påloggingstid: (%1), utloggingstid: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>Brukerpåloggingen mislyktes.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>Systemkonfigurasjonen er sikkerhetskopiert.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>Sikkerhetskopiering av systemkonfigurasjonen mislyktes.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>Systemkonfigurasjonen er gjenopprettet.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>Gjenoppretting av systemkonfigurasjonen mislyktes.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>Systemkonfigurasjonen er tilbakestilt.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>Tilbakestilling av systemkonfigurasjonen mislyktes.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>Brukeren (%1) er slettet.</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>Brukeren (%1) er lagt til.</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>Brukeren (%1) er oppdatert.</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>Brukergruppen (%1) er slettet.</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>Brukergruppen (%1) er lagt til.</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>Brukergruppen (%1) er oppdatert.</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>Hendelsesregelen (%1) er slettet.</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>Hendelsesregelen (%1) er lagt til.</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>Hendelsesregelen (%1) er oppdatert.</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>Tidsplanen (%1) er slettet.</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>Tidsplanen (%1) er lagt til.</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>Tidsplanen (%1) er oppdatert.</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>Enheten er slettet.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>Enheten er lagt til.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>Enheten er oppdatert.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>Kanalen er slettet.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>Kanalen er lagt til.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>Kanalen er oppdatert.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>Koblet til enheten.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>Koblet fra enheten.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>PTZ-styring fra %1 til %2.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>Brukeren så direktevideo fra %1 til %2.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>Brukeren spilte av video fra %1 til %2.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>Eksportert fra %1 til %2.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Oppsett</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>Vil du endre språk? Programmet starter på nytt etter endringen.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>Vil du tilbakestille? Programmet starter på nytt etter tilbakestillingen.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Velg en fil</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>En strømforsyningsenhet har sviktet.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>En vifte har stoppet eller svikter.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>CPU-viften har stoppet eller svikter.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>Kabinettviften har stoppet eller svikter.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>Venstre vifte har stoppet eller svikter.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>Høyre vifte har stoppet eller svikter.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>En harddisk er full.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>SD-kortet er fullt.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>NAS-lagringen er full.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>Ingen harddisk er installert.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>En harddisk har sviktet.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>SD-kortet har sviktet.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>NAS-lagringen har sviktet.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>En harddisk rapporterer en feil.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>RAID-arrayen er degradert.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>RAID-arrayen har startet gjenoppbygging.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>RAID-arrayen har sviktet.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>iSCSI-lagringen er frakoblet.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>NAS-lagringen er frakoblet.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>Opptaket filtreres fordi opptaksbelastningen er for høy.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>Enheten kan ikke ta opp.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>Enhetens CPU er overbelastet.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>Den utgående nettverkstrafikken overskrider grensen.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>Den innkommende kameratrafikken overskrider grensen.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>Videoprosesseringsenheten rapporterer en feil.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>Enheten rapporterer en minnefeil.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>En ny fastvareversjon er tilgjengelig for enheten.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>Enheten er tilkoblet.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>Enhetens fastvare oppgraderes.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>SD-kortet er fullt.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>SD-kortet har sviktet.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>Alarminngangen er utløst.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>Kontroller ID og passord.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>Kontroller produkt-ID-en.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>Kontroller porten.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>Kontroller IP-adressen.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>Kontroller adressen.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>Startpassord kreves</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>IP-konflikt</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>Angir startpassord</translation>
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
        <translation>Produkt-ID</translation>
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
        <translation>Vil du stoppe fastvareoppdateringen?</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>Søket mislyktes.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>Filen kunne ikke eksporteres.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direkte</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>Velg et oppsett for hvert trinn.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>Skriv inn en http- eller https-adresse.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>Videostatus</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>Enheten er frakoblet</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Sorter stigende</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Sorter synkende</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>Mappen %1 finnes ikke og kan ikke opprettes.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>Opptaket inneholdt ikke noe fullstendig bilde: ingen fil ble skrevet.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Lagret i %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>Ingen videofil ble lagret: opptaket stoppet før det første nøkkelbildet.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>Videofilen kunne ikke skrives.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>Linjekryssing</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Slentring</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>Eksport fra %1 til %2 mislyktes.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>Skriv inn regelnavnet.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>Legg til en hendelsesutløser.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>Hendelsesutløser</translation>
    </message>
    <message>
        <source>use</source>
        <translation>I bruk</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>Skriv inn navnet på brukergruppen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>Er du sikker på at du vil slette den valgte hendelsesregelen?</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sek.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>Opptakeren sluttet å sende data før slutten: filen inneholder bare en del av perioden.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>En kanal som slås av, mister bokmerkene sine, flisene sine i oppsettene og brukergruppenes rettigheter til den. De kommer ikke tilbake når den slås på igjen. Vil du fortsette?</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>Vantora Viewer kan ikke starte: låsefilen %1 i datamappen kan ikke opprettes eller låses.</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 oppsett</numerusform>
            <numerusform>%1 oppsett</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>Brukerkontoen er låst. Prøv igjen om %1 sekund.</numerusform>
            <numerusform>Brukerkontoen er låst. Prøv igjen om %1 sekunder.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>Grupper</translation>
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
        <translation>Siste 7 dager</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Siste 30 dager</translation>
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
        <translation>Alarmutgang</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>Det er %1 enhet som må få angitt startpassord.</numerusform>
            <numerusform>Det er %1 enheter som må få angitt startpassord.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>Det er %1 enhet med IP-konflikt.</numerusform>
            <numerusform>Det er %1 enheter med IP-konflikt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Velg handling</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>Andre hendelser</translation>
    </message>
</context>
</TS>
