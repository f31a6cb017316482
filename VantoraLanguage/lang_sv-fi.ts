<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_FI">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>Nytt fönster</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Ny flik</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Lägg till enhet</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>Kamerainställningar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Lyckades</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Ny layout</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>Spara layout</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>Spara layout som…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås upp</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>Stäng alla utom denna</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>Ange ett namn.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>Ny sekvens</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Resurser</translation>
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
        <translation>Layout</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekvenser</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Webbsidor</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>Mediefiler</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Lägg till grupp</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Lägg till webbsida</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>Ange administratörslösenord</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Spara lösenord</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>Spara ID/lösenord</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Automatisk inloggning</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>Ogiltigt ID eller lösenord.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>Användarkontot har låsts. Försök igen om %1 s.</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Licensavtal</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>Läs följande licensavtal.
Du måste godkänna villkoren i detta avtal innan du fortsätter med programmet.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>Jag godkänner licensavtalet</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>Om lösenordet är 8–9 tecken långt måste det innehålla minst 3 av följande teckentyper: engelska versaler, engelska gemener, siffror och specialtecken.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>Om lösenordet är 10 tecken eller längre måste det innehålla minst 2 av följande teckentyper: engelska versaler, engelska gemener, siffror och specialtecken.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>Lösenordet och ID:t får inte vara identiska.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>Följande specialtecken kan användas. ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>Använd inte 4 eller fler tecken i följd (t.ex. 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>Använd inte samma tecken 4 eller fler gånger i rad (t.ex. !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>Lösenordet får inte vara samma som ID:t.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>Ange ett lösenord.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>Ett lösenord på 8–9 tecken måste innehålla minst 3 olika teckentyper.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>Ett lösenord på 10 tecken eller fler måste innehålla minst 2 olika teckentyper.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>Lösenordet får inte innehålla 4 eller fler tecken i följd.</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>Lösenordet får inte innehålla samma tecken 4 eller fler gånger i rad.</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>Det här lösenordet kan användas.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>Ny webbsida</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Redigera webbsida</translation>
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
        <translation>Enhetslista</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Underhåll</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Användarlista</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>Användargrupp</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Händelser</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>Händelseregler</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Händelselogg</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Systemlogg</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Granskningslogg</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Raderad</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Lokala inställningar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>Fel på dubbel strömförsörjning</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Fläktfel</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>CPU-fläktfel</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>Fel på chassifläkt</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>Fel på vänster fläkt</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>Fel på höger fläkt</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>HDD är full</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>SD-kortet är fullt</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>Kanalens SD-kort är fullt</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NAS är full</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>Ingen HDD</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>HDD-haveri</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>SD-korthaveri</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>NAS-haveri</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>Haveri på kanalens SD-kort</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>HDD-fel</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>RAID degraderad</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>RAID-återuppbyggnad startad</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>RAID-haveri</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>iSCSI frånkopplad</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>NAS frånkopplad</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>Inspelningsfiltrering</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Inspelningsfel</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>Överbelastning av utgående nätverkstrafik</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>Överbelastning av kameratrafik</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>CPU-överbelastning</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>VPU-fel</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Minnesfel</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>Ny firmware tillgänglig</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>Enhet frånkopplad på grund av begränsning</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>Firmwareuppgradering</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>Enhet ansluten</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>Enhet frånkopplad av tjänsten</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>Enhet frånkopplad på grund av fel</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>Enhet frånkopplad: ej behörig</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>Ett nätaggregat har slutat fungera.</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>En fläkt har stannat eller håller på att gå sönder.</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>CPU-fläkten har stannat eller håller på att gå sönder.</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>Chassifläkten har stannat eller håller på att gå sönder.</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>Vänster fläkt har stannat eller håller på att gå sönder.</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>Höger fläkt har stannat eller håller på att gå sönder.</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>En hårddisk är full.</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>SD-kortet är fullt.</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>Kanalens SD-kort är fullt.</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>NAS-lagringen är full.</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>Ingen hårddisk är installerad.</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>En hårddisk har slutat fungera.</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>SD-kortet har slutat fungera.</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>NAS-lagringen har slutat fungera.</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>Kanalens SD-kort har slutat fungera.</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>En hårddisk rapporterar ett fel.</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>RAID-arrayen är degraderad.</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>RAID-arrayen har börjat återuppbyggas.</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>RAID-arrayen har slutat fungera.</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>iSCSI-lagringen är frånkopplad.</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>NAS-lagringen är frånkopplad.</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>Inspelningen filtreras eftersom inspelningsbelastningen är för hög.</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>Enheten kan inte spela in.</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>Den utgående nätverkstrafiken överskrider gränsen.</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>Den inkommande kameratrafiken överskrider gränsen.</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>Enhetens CPU är överbelastad.</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>Videobehandlingsenheten rapporterar ett fel.</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>Enheten rapporterar ett minnesfel.</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>En ny firmwareversion finns tillgänglig för enheten.</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>Videoövervakningen har stoppats på grund av instabilt nätverk.</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>Enhetens firmware uppgraderas.</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>Enheten är ansluten.</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>Frånkopplad av användaren.</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>Det uppstod ett problem vid anslutningen till enheten. Kontrollera nätverket eller enhetens status.</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>Det uppstod ett problem med enhetens inloggningsuppgifter. Kontrollera enhetens inloggningsuppgifter.</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>En larmingång har aktiverats.</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>Fläkt nr</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>HDD nr</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>SD-kort nr</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>Kanal nr</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>NAS nr</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>Array nr</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>Larmingång nr</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>Kontinuerlig inspelning</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Manuell inspelning</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Ansiktsigenkänning</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>Fordonsdetektering</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>Persondetektering</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>Registreringsskyltsdetektering</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>Ansiktsdetektering</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Rörelsedetektering</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>Sabotagedetektering</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>Ljuddetektering</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>Videoanalys</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Automatisk spårning</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>Oskärpedetektering</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>Dimdetektering</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>Ljudanalys</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Larmingång</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Videobortfall</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>Videobortfall började</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>Videobortfall slutade</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>Automatisk spårning startad</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>Automatisk spårning avslutad</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>Videoanalys (passering)</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>Videoanalys (intrång)</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>Videoanalys (in i område)</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>Videoanalys (ut ur område)</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>Videoanalys (dyker upp)</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>Videoanalys (försvinner)</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>Videoanalys (kvardröjande)</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>Ljudanalys (skrik)</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>Ljudanalys (skott)</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>Ljudanalys (explosion)</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>Ljudanalys (glaskross)</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>Nätverkslarmingång</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>Video återställd</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>Videoanalys (passering)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>Videoanalys (intrång)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>Videoanalys (in i område)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>Videoanalys (ut ur område)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>Videoanalys (dyker upp)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>Videoanalys (försvinner)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>Videoanalys (kvardröjande)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>Automatisk spårning startad</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>Automatisk spårning avslutad</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>Ljudanalys (skrik)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>Ljudanalys (skott)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>Ljudanalys (explosion)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>Ljudanalys (glaskross)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>Larmingång (kamera)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>Prioriterat larm</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>Fel på dubbel strömförsörjning</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>CPU-fläktfel</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disken är full</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>SD-kortet är fullt</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS är full</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>Ingen disk</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>Fel vid inspelning till disk</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>Fel vid inspelning till SD-kort</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>Fel vid inspelning till NAS</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Diskfel</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID degraderad</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>RAID återuppbyggs</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>RAID-fel</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>iSCSI frånkopplad</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>NAS frånkopplad</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>Tillåten bithastighet överskriden</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>CPU-överbelastning</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>Överbelastning av omsändningar</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>Överbelastning av nätverkstrafik</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>VPU-fel</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>Senaste firmware finns tillgänglig</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>Anslutningen har avslutats</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Firmwareuppgradering</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>Användarinloggning</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>Säkerhetskopiering av inställningar</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>Återställning av inställningar</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>Initiering av inställningar</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>Logginställningar</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>Användarinställningar</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>Användargruppsinställningar</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>Inställningar för händelseregler</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>Schemainställningar</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>Enhetsinställningar</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>Kanalinställningar</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>Enhetsstatus</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>PTZ-styrning</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>Visning av livevideo</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>Visning av inspelning</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>Export av video</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Tjänst</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alla användare</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Loggtyp</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>Inloggning</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>Inloggningen misslyckades</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>Säkerhetskopiering av inställningar</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>Säkerhetskopieringen av inställningarna misslyckades</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>Återställning av inställningar</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>Återställningen av inställningarna misslyckades</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>Initiering av inställningar</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>Initieringen av inställningarna misslyckades</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>Lagringstiden för loggar har uppdaterats</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>Användare tillagd</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>Användare borttagen</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>Användare uppdaterad</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>Användargrupp tillagd</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>Användargrupp borttagen</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>Användargrupp uppdaterad</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>Händelseregel tillagd</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>Händelseregel borttagen</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>Händelseregel uppdaterad</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>Schema tillagt</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>Schema borttaget</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>Schema uppdaterat</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>Enhet tillagd</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>Enhet borttagen</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>Enhet uppdaterad</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>Kanal tillagd</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>Kanal borttagen</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>Kanal uppdaterad</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>Enhet ansluten</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>Enhet frånkopplad</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>PTZ-styrning</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>Visning av livevideo</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>Visning av inspelning</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>Export av video</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Visa kalender</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>Dölj kalender</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Bokmärke</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>Överlappande data</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Inga data</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>Överlappande</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>Markera början av urval</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>Markera slutet av urval</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>klick</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Rensa urval</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>Zooma till urval</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>Lägg till bokmärke</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>Exportera video</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>Filter för inspelningstyp</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Föregående händelse</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Föregående bildruta</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Snabbspola bakåt</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Nästa händelse</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Nästa bildruta</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Snabbspola framåt</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>Visa tidslinje</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>Dölj tidslinje</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>Zooma till bokmärke</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Redigera bokmärke</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>Radera bokmärke</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Åtgärden kan inte ångras.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>En kanal</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>Flera kanaler</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Hög upplösning</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>Stoppa export</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>Spela upp filtrerat avsnitt</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Kryptering</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Lösenorden matchar inte.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>Växla till live</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>Växla till uppspelning</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>Om du avbryter sparas endast det avsnitt som har exporterats hittills. Vill du avbryta?</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>Namnet får inte vara tomt.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>Lösenordet måste vara minst 8 tecken långt och bestå av en kombination av bokstäver och siffror.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>Det går inte att spara eftersom diskutrymmet är för litet. Frigör tillräckligt med utrymme.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>Ett fel uppstod när data skulle sparas på disken.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>Otillräckligt lagringsutrymme. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>Filen kan inte skrivas till den här mappen.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>Videon kunde inte skrivas till filen.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disken är full.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>NVR:en avvisade exporten.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>NVR:en slutade skicka data före slutet.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>Filnamnet måste ha filnamnstillägget .mkv eller .vzm.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>Öppna i ny flik</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Öppna i nytt fönster</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Flytta till</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Dela upp grupp</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>NVR-inställningar</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>Automatisk registrering</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>DDNS- och P2P-registrering</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Expandera alla</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Komprimera alla</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Alla kameror</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>I layouten</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>Vald kamera</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Kanaler</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Alla tider</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Senaste dygnet</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>Urval på tidslinjen</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Händelsesökning</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum och tid</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Händelsetyp</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Inga</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alla enheter</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Alla händelser</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>Regelinformation</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>Lägg till händelseregel</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>Redigera händelseregel</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Regelnamn</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Lägg till åtgärd</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Lägg till utlösare</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>Händelseåtgärd</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>Larmutgång</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>Prioriterat larm</translation>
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
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>Välj en enhet.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhetsnamn</translation>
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
        <translation>Kanalnamn</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>Använd kanal</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>Fisheyekorrigering</translation>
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
        <translation>Vägg</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Golv</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>Primär profil</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Bildfrekvens</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bithastighet</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>Sekundär profil</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC-adress</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>Enhetscertifikat</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>Anslutningstyp</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>Strömningsprotokoll</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Anslutning</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Auktorisering</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Webbgränssnitt</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Bekräfta lösenord</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>Registrerar</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Anslutningen misslyckades</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>Autentiseringen misslyckades</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>Ange initialt lösenord för enhet</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>Anger initialt lösenord</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>Initialt lösenord har angetts</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>Det gick inte att ange initialt lösenord</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>Ändrar IP</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>IP har ändrats</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>Det gick inte att ändra IP</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>IP-konflikt</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>Ange ID</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>Initialt lösenord</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>Välj den enhet som ska få ett initialt lösenord.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrera</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>IP-konfiguration</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrerad</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Nätmask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>Kontrollera produkt-ID</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>Kontrollera porten</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>Kontrollera IP-adressen</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>Kontrollera adressen</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>IP-typ</translation>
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
        <translation>Redan registrerad</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Kanalnummer</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Ogiltig begäran</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Inget svar</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Autentiseringen misslyckades</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Nätverksfel</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>Enheten stöds inte</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>Kontot är spärrat</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>Fel i hanteringsdatabasen</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>Starkt lösenord krävs</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>Maximalt antal användare har uppnåtts</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Åtkomst nekad</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>Inkompatibel fil</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>Uppdateringen misslyckades</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>DDNS-fel</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Det gick inte att ansluta till Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Det gick inte att hämta P2P-serverinformation från Vantora Cloud.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Det gick inte att lägga till användaren i Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Det gick inte att lägga till enheten i Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>Det gick inte att ansluta via P2P</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>Fel vid säkerhetskopiering</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>Fel vid återställning</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>Fel vid återställning till standard</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>Enheten matchar inte</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>Okänt fel</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>Systemmenyn används</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>Fel vid ömsesidig autentisering</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>ID:t finns inte.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmwareuppdatering</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Säkerhetskopiera</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Ändra lösenord</translation>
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
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Ladda upp filer</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alla filer</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>Tillämpa på samma modell</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Uppdateringen är klar</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Nuvarande lösenord</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Ladda upp</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>Systemet startas om.</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>Lokala inställningar har ändrats.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>Maximal längd på livebuffert</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>Mapp för mediefiler</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>Maximal inspelningstid</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>Filtyp för inspelning</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minut</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minuter</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Aktuell version</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Skapa säkerhetskopia</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Återställ från säkerhetskopia</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>Återställ konfigurationen till standard</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>Licenser för öppen källkod</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>Lokal inspelning</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>ID:t används redan.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>Alla behörigheter</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Behörigheter</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Enhetsstyrning</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Uppspelning</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ-styrning</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resurser</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>Delad layout</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>Lägg till användargrupp</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>Redigera användargrupp</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Lägg till användare</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Redigera användare</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Ange användarens namn.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>Lösenordet är felaktigt.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>Välj en användargrupp.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>Grupp-ID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppnamn</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>Kontrollera ID och lösenord</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>Fråga inte igen</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>Vill du verkligen radera den valda enheten?</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>Kontrollera enhetens nätverk</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>Firmwareuppdatering pågår.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>Det sparade ID:t och lösenordet används för att registrera enheter automatiskt.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>Det finns %1 enheter som kräver att ett initialt lösenord anges.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>Det finns %1 enheter med IP-konflikt.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>Vill du verkligen radera den valda användaren?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>Vill du verkligen radera den valda användargruppen?</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>Vill du återställa konfigurationen till standard?</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>Vill du återställa konfigurationen från säkerhetskopian?</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>Vill du byta språk? Programmet startas om.</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>Vissa enheter kunde inte registreras.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Anpassa automatiskt</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Ljusstyrka/kontrast</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>Bildrotation</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>Fyllningsläge för video</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Sträck ut</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>Behåll bildförhållande</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>Fisheyeinställningar</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>Videoprofil</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>PTZ-förinställning</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Ange bakgrundsbild</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>Öppna mediefiler</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Öppna mediefil</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>Layouten kunde inte sparas.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>Bildförhållande för cell</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Läs in igen</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Frånkopplad</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>Mediesessionen kopplades från</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>Antalet användare med uppspelningsbehörighet har överskridits</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Behörighet saknas</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>Livevideon har förlorats</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>Ingen inspelad video</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Förinställning</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>Videofilen har sparats</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>Bildfilen har sparats</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>Bildfilen kunde inte sparas.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Bländare</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>Dimreducering</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Visningsläge</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Ögonblicksbild</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Nära</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Långt</translation>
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
        <translation>Återställ fokus</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>Lägg till förinställning</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>Kamerans fokusinställningar</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beskär</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>Ange ett namn på förinställningen.</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>Layouten är låst.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>Högst %1 videor kan läggas till i en layout.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>Högst %1 webbsidor kan läggas till i en layout.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>En delad layout kan inte redigeras.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>Det går inte att öppna videofilen.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>Tryck på tangenten för att avsluta helskärm: </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>Vill du stänga fönstret eller avsluta programmet?</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>Om du avslutar programmet stängs alla fönster.</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Stäng fönster</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Avsluta programmet</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Vantora Viewer körs redan.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Ta bort alla videor</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>Självsignerat certifikat</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>Okänt certifikat</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>Enhetscertifikatet har gått ut</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>Ogiltigt XQV-rotcertifikat</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>XQV-rotcertifikatet har gått ut</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>MAC-adressen i enhetscertifikatet är ogiltig</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>Enheten är certifierad</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanska</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kinesiska (förenklad)</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatiska</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tjeckiska</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danska</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederländska</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grekiska</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungerska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienska</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanska</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norska</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisiska</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänska</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ryska</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbiska</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Kinesiska (traditionell)</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkiska</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>Vill du avbryta firmwareuppdateringen?</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>Firmwareuppdateringen avbröts</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>Välj händelsetyp</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>Enhetens strömstatus</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>Enhetens fläktstatus</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>Enhetens lagringsstatus</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>Enhetens inspelningsstatus</translation>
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
        <translation>Rörelsedetektering</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>Ansiktsdetektering</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>Videobortfall</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>Video återställd</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Sabotagedetektering</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>Ljuddetektering</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>Videoanalys (passering)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>Videoanalys (intrång)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>Videoanalys (in i område)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>Videoanalys (ut ur område)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>Videoanalys (dyker upp)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>Videoanalys (försvinner)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>Videoanalys (kvardröjande)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>Automatisk spårning startad</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>Automatisk spårning avslutad</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>Oskärpedetektering</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>Dimdetektering</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>Ljudanalys (skrik)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>Ljudanalys (skott)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>Ljudanalys (explosion)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>Ljudanalys (glaskross)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>Larmingång (kamera)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Larmingång</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>Prioriterat larm</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>Videoanalys</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>Ljudanalys</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Automatisk spårning</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>Videobortfall</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>Fel på dubbel strömförsörjning</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>Fläktfel</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>CPU-fläktfel</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>Fel på chassifläkt</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>Fel på vänster fläkt</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>Fel på höger fläkt</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>Disken är full</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>SD-kortet är fullt</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>SD-kortet är fullt</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS är full</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>Ingen disk</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>Fel vid inspelning till disk</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>Fel vid inspelning till SD-kort</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>Fel vid inspelning till NAS</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>Fel vid inspelning till SD-kort</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>Diskfel</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>RAID degraderad</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>RAID återuppbyggs</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>RAID-fel</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>iSCSI frånkopplad</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>NAS frånkopplad</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>Tillåten bithastighet överskriden</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>Inspelningsfel</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>CPU-överbelastning</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>Överbelastning av omsändningar</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>Överbelastning av nätverkstrafik</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>VPU-fel</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>Minnesfel</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>Senaste firmware finns tillgänglig</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>Frånkopplad</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>Frånkopplad</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>Anslutningen har avslutats</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>Frånkopplad</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>Firmwareuppgradering</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Användarinloggning</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Export av inställningar</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Import av inställningar</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>Initiering av inställningar</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Logginställningar</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Användarinställningar</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>Användargruppsinställningar</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>Inställningar för händelseregler</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>Schemainställningar</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Enhetsinställningar</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Kanalinställningar</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Enhetsstatus</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>Visa live</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>Visa uppspelning</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>Export av video</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Fläkt (%1)</translation>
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
        <translation>Larmingång (%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>Frånkopplad av användaren.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>Det uppstod ett problem vid anslutningen till enheten. Kontrollera nätverket eller enhetens status.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>Det uppstod ett problem med enhetens inloggningsuppgifter. Kontrollera enhetens inloggningsuppgifter.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>Videoövervakningen har stoppats på grund av instabilt nätverk.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>Användarinloggning. Inloggningstid: (%1), utloggningstid: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>Användarinloggningen misslyckades.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>Systemkonfigurationen har säkerhetskopierats.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>Säkerhetskopieringen av systemkonfigurationen misslyckades.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>Systemkonfigurationen har återställts.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>Återställningen av systemkonfigurationen misslyckades.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>Systemkonfigurationen har återställts till standard.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>Återställningen av systemkonfigurationen till standard misslyckades.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>Användaren (%1) har raderats.</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>Användaren (%1) har lagts till.</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>Användaren (%1) har uppdaterats.</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>Användargruppen (%1) har raderats.</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>Användargruppen (%1) har lagts till.</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>Användargruppen (%1) har uppdaterats.</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>Händelseregeln (%1) har raderats.</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>Händelseregeln (%1) har lagts till.</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>Händelseregeln (%1) har uppdaterats.</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>Schemat (%1) har raderats.</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>Schemat (%1) har lagts till.</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>Schemat (%1) har uppdaterats.</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>Enheten har raderats.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>Enheten har lagts till.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>Enheten har uppdaterats.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>Kanalen har raderats.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>Kanalen har lagts till.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>Kanalen har uppdaterats.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>Ansluten till enheten.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>Frånkopplad från enheten.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>PTZ-styrning från %1 till %2.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>Användaren tittade på livevideo från %1 till %2.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>Användaren spelade upp video från %1 till %2.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>Exporterat från %1 till %2.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Layouter</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>Vill du byta språk? Programmet startas om efter bytet.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>Vill du återställa? Programmet startas om efter återställningen.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Välj en fil</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>Ett nätaggregat har slutat fungera.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>En fläkt har stannat eller håller på att gå sönder.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>CPU-fläkten har stannat eller håller på att gå sönder.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>Chassifläkten har stannat eller håller på att gå sönder.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>Vänster fläkt har stannat eller håller på att gå sönder.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>Höger fläkt har stannat eller håller på att gå sönder.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>En hårddisk är full.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>SD-kortet är fullt.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>NAS-lagringen är full.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>Ingen hårddisk är installerad.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>En hårddisk har slutat fungera.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>SD-kortet har slutat fungera.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>NAS-lagringen har slutat fungera.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>En hårddisk rapporterar ett fel.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>RAID-arrayen är degraderad.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>RAID-arrayen har börjat återuppbyggas.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>RAID-arrayen har slutat fungera.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>iSCSI-lagringen är frånkopplad.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>NAS-lagringen är frånkopplad.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>Inspelningen filtreras eftersom inspelningsbelastningen är för hög.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>Enheten kan inte spela in.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>Enhetens CPU är överbelastad.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>Den utgående nätverkstrafiken överskrider gränsen.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>Den inkommande kameratrafiken överskrider gränsen.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>Videobehandlingsenheten rapporterar ett fel.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>Enheten rapporterar ett minnesfel.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>En ny firmwareversion finns tillgänglig för enheten.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>Enheten är ansluten.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>Enhetens firmware uppgraderas.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>SD-kortet är fullt.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>SD-kortet har slutat fungera.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>Larmingången har aktiverats.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>Kontrollera ID och lösenord.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>Kontrollera produkt-ID.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>Kontrollera porten.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>Kontrollera IP-adressen.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>Kontrollera adressen.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>Initialt lösenord krävs</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>IP-konflikt</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>Anger initialt lösenord</translation>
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
        <translation>MAC-adress</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>Vill du stoppa firmwareuppdateringen?</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>Sökningen misslyckades.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>Filen kunde inte exporteras.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>Välj en layout för varje steg.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>Ange en http- eller https-adress.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>Videostatus</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>Enheten är frånkopplad</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Sortera stigande</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Sortera fallande</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>Mappen %1 finns inte och kan inte skapas.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>Inspelningen innehöll ingen fullständig bild: ingen fil skrevs.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Sparad i %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>Ingen videofil sparades: inspelningen stoppades före sin första nyckelbild.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>Videofilen kunde inte skrivas.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>Linjeöverträdelse</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Kvardröjande</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>Exporten från %1 till %2 misslyckades.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>Ange regelns namn.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>Lägg till en händelseutlösare.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>Händelseutlösare</translation>
    </message>
    <message>
        <source>use</source>
        <translation>Använd</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>Ange användargruppens namn.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>Vill du verkligen radera den valda händelseregeln?</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sek</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>NVR:en slutade skicka data före slutet: filen innehåller bara en del av intervallet.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>En kanal som stängs av förlorar sina bokmärken, sina rutor i layouter och användargruppernas rättigheter till den. De kommer inte tillbaka när den slås på igen. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>Vantora Viewer kan inte starta: låsfilen %1 i programmets datamapp kan inte skapas eller låsas.</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 layout</numerusform>
            <numerusform>%1 layouter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>Användarkontot har låsts. Försök igen om %1 sekund.</numerusform>
            <numerusform>Användarkontot har låsts. Försök igen om %1 sekunder.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>Gruppera</translation>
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
        <translation>Senaste 7 dagarna</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Senaste 30 dagarna</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 resultat</numerusform>
            <numerusform>%1 resultat</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Larmutgång</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>Det finns %1 enhet som kräver att ett initialt lösenord anges.</numerusform>
            <numerusform>Det finns %1 enheter som kräver att ett initialt lösenord anges.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>Det finns %1 enhet med IP-konflikt.</numerusform>
            <numerusform>Det finns %1 enheter med IP-konflikt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Välj åtgärd</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>Övriga händelser</translation>
    </message>
</context>
</TS>
