<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>Fereastră nouă</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Filă nouă</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Deconectare</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Conectare</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Adăugare dispozitiv</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>Setări cameră</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Reușit</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Eșuat</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Aranjament nou</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>Salvare aranjament</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>Salvare aranjament ca…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocare</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Deblocare</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>Închiderea celorlalte file</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>Introduceți un nume.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golire</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>Secvență nouă</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Resurse</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Rădăcină</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispozitive</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Aranjament</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secvențe</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Pagini web</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilizatori</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>Fișiere media</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Adăugare grup</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Adăugare pagină web</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>Configurare parolă administrator</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Salvare parolă</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>Salvare ID/parolă</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Conectare automată</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>ID sau parolă nevalidă.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>Contul de utilizator a fost blocat. Încercați din nou peste %1 secunde.</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Acord de licență</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>Citiți următorul acord de licență.
Trebuie să acceptați termenii acestui acord înainte de a continua cu acest program.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>Accept acordul de licență</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>Dacă parola are 8-9 caractere, trebuie să conțină cel puțin 3 dintre următoarele tipuri de caractere: litere mari englezești, litere mici englezești, cifre și caractere speciale.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>Dacă parola are 10 caractere sau mai multe, trebuie să conțină cel puțin 2 dintre următoarele tipuri de caractere: litere mari englezești, litere mici englezești, cifre și caractere speciale.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>Parola și ID-ul nu pot fi identice.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>Se pot folosi următoarele caractere speciale: ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>Nu folosiți 4 sau mai multe caractere consecutive (de ex. 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>Nu folosiți 4 sau mai multe caractere repetate (de ex. !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>Parola nu poate fi identică cu ID-ul.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>Introduceți o parolă.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>O parolă de 8-9 caractere trebuie să conțină cel puțin 3 tipuri de caractere.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>O parolă de 10 sau mai multe caractere trebuie să conțină cel puțin 2 tipuri de caractere.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>Parola nu trebuie să conțină 4 sau mai multe caractere consecutive.</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>Parola nu trebuie să conțină 4 sau mai multe caractere repetate.</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>Această parolă poate fi folosită.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>Pagină web nouă</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Editare pagină web</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>Autentificare Digest</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispozitiv</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Listă dispozitive</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Întreținere</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilizator</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Listă utilizatori</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>Grup de utilizatori</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Eveniment</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>Reguli de evenimente</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Jurnal</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Jurnal de evenimente</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Jurnal de sistem</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Jurnal de audit</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Șters</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Setări locale</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>Defecțiune sursă de alimentare dublă</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Eroare ventilator</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>Eroare ventilator CPU</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>Eroare ventilator carcasă</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>Eroare ventilator stânga</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>Eroare ventilator dreapta</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>HDD plin</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>Card SD plin</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>Card SD canal plin</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NAS plin</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>Lipsă HDD</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>Defecțiune HDD</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>Defecțiune card SD</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>Defecțiune NAS</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>Defecțiune card SD canal</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>Eroare HDD</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>RAID degradat</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>Pornire reconstrucție RAID</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>Defecțiune RAID</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>iSCSI deconectat</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>NAS deconectat</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>Filtrare înregistrare</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Eroare înregistrare</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>Depășire trafic de rețea la ieșire</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>Depășire trafic de rețea al camerelor</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>Supraîncărcare CPU</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>Eroare VPU</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Eroare memorie</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>Firmware nou disponibil</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>Dispozitiv deconectat din cauza unei restricții</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>Actualizare firmware</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>Dispozitiv conectat</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>Dispozitiv deconectat de serviciu</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>Dispozitiv deconectat din cauza unei erori</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>Dispozitiv deconectat din cauza lipsei de autorizare</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>Una dintre cele două surse de alimentare s-a defectat.</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>Un ventilator s-a oprit sau este defect.</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>Ventilatorul CPU s-a oprit sau este defect.</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>Ventilatorul carcasei s-a oprit sau este defect.</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>Ventilatorul din stânga s-a oprit sau este defect.</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>Ventilatorul din dreapta s-a oprit sau este defect.</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>Hard diskul este plin.</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>Cardul SD este plin.</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>Cardul SD al canalului este plin.</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>Spațiul de stocare NAS este plin.</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>Nu este instalat niciun hard disk.</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>Un hard disk s-a defectat.</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>Cardul SD s-a defectat.</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>Spațiul de stocare NAS s-a defectat.</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>Cardul SD al canalului s-a defectat.</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>Un hard disk raportează o eroare.</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>Matricea RAID este degradată.</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>Reconstrucția matricei RAID a început.</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>Matricea RAID s-a defectat.</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>Spațiul de stocare iSCSI este deconectat.</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>Spațiul de stocare NAS este deconectat.</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>Înregistrarea este filtrată deoarece încărcarea înregistrării este prea mare.</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>Dispozitivul nu poate înregistra.</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>Traficul de rețea de ieșire depășește limita.</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>Traficul de intrare de la camere depășește limita.</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>CPU-ul dispozitivului este supraîncărcat.</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>Unitatea de procesare video (VPU) raportează o eroare.</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>Dispozitivul raportează o eroare de memorie.</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>O nouă versiune de firmware este disponibilă pentru dispozitiv.</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>Monitorizarea video s-a oprit din cauza instabilității rețelei.</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>Firmware-ul dispozitivului este în curs de actualizare.</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>Dispozitivul este conectat.</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>Dispozitivul a fost deconectat de utilizator.</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>A apărut o problemă la conectarea la dispozitiv. Verificați rețeaua sau starea dispozitivului.</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>A apărut o problemă cu datele de autentificare ale dispozitivului. Verificați datele de autentificare ale dispozitivului.</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>A fost declanșată o intrare de alarmă.</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>Nr. ventilator</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>Nr. HDD</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>Nr. card SD</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>Nr. canal</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>Nr. NAS</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>Nr. matrice</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>Nr. intrare alarmă</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtru</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>Înregistrare continuă</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Înregistrare manuală</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Recunoaștere facială</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>Detecție vehicule</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>Detecție persoane</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>Detecție plăcuțe de înmatriculare</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>Detecție fețe</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Detecție mișcare</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>Detecție sabotaj</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>Detecție audio</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>Analiză video</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Urmărire automată</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>Detecție defocalizare</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>Detecție ceață</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>Analiză audio</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Intrare alarmă</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Pierdere video</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>Început pierdere video</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>Sfârșit pierdere video</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>Început urmărire automată</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>Sfârșit urmărire automată</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>Analiză video: traversare</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>Analiză video: intruziune</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>Analiză video: intrare</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>Analiză video: ieșire</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>Analiză video: apariție</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>Analiză video: dispariție</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>Analiză video: staționare suspectă</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>Analiză audio: țipăt</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>Analiză audio: împușcătură</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>Analiză audio: explozie</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>Analiză audio: spargere geam</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>Intrare alarmă de rețea</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>Restabilire video</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>Analiză video (traversare)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>Analiză video (intruziune)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>Analiză video (intrare)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>Analiză video (ieșire)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>Analiză video (apariție)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>Analiză video (dispariție)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>Analiză video (staționare suspectă)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>Pornire urmărire automată</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>Oprire urmărire automată</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>Analiză audio (țipăt)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>Analiză audio (împușcătură)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>Analiză audio (explozie)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>Analiză audio (spargere geam)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>Intrare alarmă (cameră)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>Alarmă prioritară</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>Defecțiune sistem de alimentare dublă</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>Eroare ventilator CPU</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disc plin</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>Card SD plin</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS plin</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>Niciun disc</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>Eroare de înregistrare pe disc</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>Eroare de înregistrare pe cardul SD</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>Eroare de înregistrare pe NAS</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Eroare disc</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID degradat</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>Reconstrucție RAID</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>Eroare RAID</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>iSCSI deconectat</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>NAS deconectat</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>Rata de biți permisă a fost depășită</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>Supraîncărcare CPU</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>Supraîncărcare retransmisie</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>Supraîncărcare trafic de rețea</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>Eroare VPU</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>Cel mai recent firmware disponibil</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectat</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>Conexiune încheiată</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Actualizare firmware</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>Conectare utilizator</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>Copie de rezervă setări</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>Restaurare setări</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>Resetare setări</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>Setări jurnal</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>Setări utilizatori</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>Setări grupuri de utilizatori</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>Setări reguli de evenimente</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>Setări planificare</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>Setări dispozitiv</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>Setări canal</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>Stare dispozitiv</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>Control PTZ</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>Vizualizare live</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>Redare</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>Export video</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serviciu</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Toți utilizatorii</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Tip jurnal</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>Conectare</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>Conectare eșuată</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>Copie de rezervă setări</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>Copie de rezervă setări eșuată</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>Restaurare setări</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>Restaurare setări eșuată</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>Resetare setări</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>Resetare setări eșuată</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>Actualizare perioadă de păstrare a jurnalelor</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>Adăugare utilizator</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>Ștergere utilizator</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>Actualizare utilizator</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>Adăugare grup de utilizatori</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>Ștergere grup de utilizatori</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>Actualizare grup de utilizatori</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>Adăugare regulă de eveniment</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>Ștergere regulă de eveniment</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>Actualizare regulă de eveniment</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>Adăugare planificare</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>Ștergere planificare</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>Actualizare planificare</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>Adăugare dispozitiv</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>Ștergere dispozitiv</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>Actualizare dispozitiv</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>Adăugare canal</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>Ștergere canal</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>Actualizare canal</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>Conectare dispozitiv</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>Deconectare dispozitiv</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>Control PTZ</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>Vizualizare live</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>Redare</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>Export video</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Astăzi</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Afișare calendar</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>Ascundere calendar</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Marcaj</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De la</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Până la</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>Date suprapuse</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Nu există date</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>Suprapus</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>Marcare început selecție</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>Marcare sfârșit selecție</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Anulare selecție</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>Zoom la selecție</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>Adăugare marcaj</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>Export video</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>Filtru tip înregistrare</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Evenimentul anterior</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Cadrul anterior</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Derulare rapidă înapoi</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Evenimentul următor</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Cadrul următor</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Derulare rapidă înainte</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>Afișare cronologie</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>Ascundere cronologie</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>Zoom la marcaj</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Editare marcaj</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>Ștergere marcaj</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Această acțiune nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>Un singur canal</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>Mai multe canale</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Rezoluție înaltă</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activare</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>Oprire export</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>Redare secțiune filtrată</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Criptare</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Parolele nu se potrivesc.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>Comutare la live</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>Comutare la redare</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Redare</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>Dacă anulați, se va salva doar porțiunea exportată până acum. Doriți să anulați?</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>Numele nu poate fi gol.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>Parola trebuie să aibă cel puțin 8 caractere și să conțină o combinație de litere și cifre.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>Nu se poate salva din cauza spațiului insuficient pe disc. Eliberați suficient spațiu.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>A apărut o eroare la salvarea pe disc.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>Spațiu de stocare insuficient. Doriți să continuați?</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>Fișierul nu poate fi scris în acest folder.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>Videoclipul nu a putut fi scris în fișier.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Discul este plin.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>Înregistratorul a refuzat exportul.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>Înregistratorul a oprit trimiterea datelor înainte de final.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>Numele fișierului trebuie să aibă extensia .mkv sau .vzm.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschidere</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>Deschidere în filă nouă</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Deschidere în fereastră nouă</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Deschidere folder</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminare</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Mutare în</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Anulare grupare</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>Setări NVR</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>Înregistrare automată dispozitive</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>Înregistrare DDNS &amp; P2P</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Extinderea tuturor</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Restrângerea tuturor</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Toate camerele</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>În aranjament</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>Camera selectată</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Perioadă</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Oricând</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Ultima zi</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>Selecția din cronologie</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Căutare evenimente</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dată și oră</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Tip eveniment</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Resetare</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niciunul</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Toate dispozitivele</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Toate evenimentele</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Rezultate</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>Informații regulă</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>Adăugare regulă de eveniment</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>Editare regulă de eveniment</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Nume regulă</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durată</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Adăugare acțiune</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Adăugare declanșator</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>Acțiune eveniment</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>Ieșire alarmă</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>Alarmă prioritară</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Pornit</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Oprit</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurare</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>Selectați un dispozitiv.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nume dispozitiv</translation>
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
        <translation>Tip</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nume canal</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>Utilizare canal</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>Corecție distorsiune fisheye</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Montare</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Tavan</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Perete</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>Profil principal</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rezoluție</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Rată de cadre</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Rată de biți</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>Profil secundar</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>Adresă MAC</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>Certificat dispozitiv</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>Tip conexiune</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rețea</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>Protocol de streaming</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexiune</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizare</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modificare</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Vizualizator web</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmare parolă</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîmprospătare</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>Înregistrare în curs</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Conexiune eșuată</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>Autentificare eșuată</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>Parolă inițială necesară</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>Se setează parola inițială</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>Parola inițială a fost setată</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>Setarea parolei inițiale a eșuat</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>Se modifică IP-ul</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>IP modificat</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>Modificarea IP-ului a eșuat</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>Conflict IP</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>Introduceți ID-ul</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>Parolă inițială</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>Selectați dispozitivul pentru care se setează parola inițială.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>Configurare IP</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Înregistrat</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Mască de subrețea</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>Verificați ID-ul produsului.</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>Verificați portul.</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>Verificați adresa IP.</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>Verificați adresa.</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>Tip IP</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Product id</source>
        <translation>ID produs</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Deja înregistrat</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Număr canal</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Cerere nevalidă</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Niciun răspuns</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Autentificare eșuată</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Eroare de rețea</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>Dispozitiv neacceptat</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>Cont blocat</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>Eroare bază de date de gestionare</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>Este necesară o parolă puternică</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>Numărul maxim de utilizatori a fost atins</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Permisiune refuzată</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>Fișier incompatibil</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>Actualizare eșuată</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>Eroare DDNS</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Conectarea la Vantora Cloud a eșuat</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Obținerea informațiilor despre serverul P2P de la Vantora Cloud a eșuat.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Adăugarea utilizatorului în Vantora Cloud a eșuat</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Adăugarea dispozitivului în Vantora Cloud a eșuat</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>Conectarea prin P2P a eșuat</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>Eroare serviciu copie de rezervă</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>Eroare serviciu restaurare</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>Eroare serviciu resetare</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>Eroare nepotrivire dispozitiv</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>Eroare necunoscută</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>Meniul de sistem este în uz</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>Eroare de autentificare reciprocă</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>ID-ul nu există.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Actualizare firmware</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurare</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copie de rezervă</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Schimbare parolă</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>ID dispozitiv</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Încărcare fișiere</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Toate fișierele</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>Aplicare la același model</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Actualizare finalizată</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Parola curentă</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizare</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Încărcare</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>Sistemul va reporni.</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>Setările locale au fost modificate.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>Durată maximă a bufferului live</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>Folder fișiere media</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>Durată maximă de înregistrare</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>Tip fișier de înregistrare</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minut</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Versiune curentă</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Creare copie de rezervă</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Restaurare din copie de rezervă</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>Resetare configurație</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>Licențe open source</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>Înregistrare locală</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>Acest ID este deja utilizat.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>Toate permisiunile</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Permisiuni</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Control dispozitiv</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Redare</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Control PTZ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Microfon</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resurse</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Aranjament</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>Aranjamente partajate</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>Adăugare grup de utilizatori</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>Editare grup de utilizatori</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Adăugare utilizator</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Editare utilizator</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Introduceți numele utilizatorului.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>Parola este incorectă.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>Selectați un grup de utilizatori.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>ID grup</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nume grup</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>Verificați ID-ul și parola.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>Nu mai întreba</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>Sigur doriți să ștergeți dispozitivul selectat?</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>Verificați rețeaua dispozitivului.</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>Actualizare firmware în curs.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>ID-ul și parola salvate sunt folosite pentru înregistrarea automată a dispozitivelor.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>Există %1 dispozitive care necesită setarea parolei inițiale.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>Există %1 dispozitive cu conflicte de IP.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>Sigur doriți să ștergeți utilizatorul selectat?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>Sigur doriți să ștergeți grupul de utilizatori selectat?</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>Sigur doriți să resetați configurația?</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>Sigur doriți să restaurați configurația din copia de rezervă?</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>Programul va reporni pentru a schimba limba. Doriți să continuați?</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>Există dispozitive care nu au putut fi înregistrate.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Potrivire automată</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Luminozitate/Contrast</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>Rotire imagine</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>Mod de umplere video</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Întindere</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>Păstrare raport de aspect</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>Configurare fisheye</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>Profil video</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>Presetare PTZ</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Setare imagine de fundal</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Ecran complet</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>Deschidere fișiere media</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Deschidere fișier media</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>Aranjamentul nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>Raport de aspect celulă</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reîncărcare</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Deconectat</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>Sesiune media deconectată</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>Numărul maxim de utilizatori cu permisiune de redare a fost depășit</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Fără permisiune</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>Semnal video live pierdut</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>Nu există înregistrări video</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Presetare</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>Fișier video salvat</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>Fișier imagine salvat</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>Fișierul imagine nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focalizare</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Diafragmă</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminozitate</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>Eliminare ceață</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Mod de vizualizare</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captură</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Aproape</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Departe</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>Focalizare simplă</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Focalizare automată</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>Resetare focalizare</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>Adăugare presetare</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>Setări focalizare cameră</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>Introduceți numele presetării.</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>Aranjamentul este blocat.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>Numărul maxim de videoclipuri dintr-un aranjament: %1.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>Numărul maxim de pagini web dintr-un aranjament: %1.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>Aranjamentul partajat nu poate fi editat.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>Fișierul video nu poate fi deschis.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>Apăsați tasta pentru a ieși din modul ecran complet: </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>Închideți fereastra curentă?</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>Ieșiți din program?</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Închidere fereastră</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Ieșire din program</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Vantora Viewer rulează deja.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Eliminarea tuturor videoclipurilor</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>Certificat autosemnat</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>Certificat necunoscut</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>Certificatul dispozitivului a expirat</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>Certificat rădăcină CA XQV nevalid</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>Certificat rădăcină CA XQV expirat</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>Adresă MAC nevalidă în certificatul dispozitivului</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>Dispozitiv certificat</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreeană</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engleză</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chineză simplificată</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croată</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Cehă</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Daneză</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandeză</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandeză</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franceză</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Germană</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greacă</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Maghiară</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiană</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoneză</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvegiană</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Poloneză</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugheză</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Română</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusă</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Sârbă</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaniolă</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Chineză tradițională (Taiwan)</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turcă</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>Doriți să anulați actualizarea firmware-ului?</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>Actualizarea firmware-ului a fost anulată.</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>Selectare tip eveniment</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>Stare alimentare dispozitiv</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>Stare ventilatoare dispozitiv</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>Stare stocare dispozitiv</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>Stare înregistrare dispozitiv</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>Stare sistem dispozitiv</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>Continuu</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>Detecție mișcare</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>Detecție fețe</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>Pierdere video</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>Restabilire video</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Detecție sabotaj</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>Detecție audio</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>Analiză video (traversare)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>Analiză video (intruziune)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>Analiză video (intrare)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>Analiză video (ieșire)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>Analiză video (apariție)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>Analiză video (dispariție)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>Analiză video (staționare suspectă)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>Pornire urmărire automată</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>Oprire urmărire automată</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>Detecție defocalizare</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>Detecție ceață</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>Analiză audio (țipăt)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>Analiză audio (împușcătură)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>Analiză audio (explozie)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>Analiză audio (spargere geam)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>Intrare alarmă (cameră)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Intrare alarmă</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>Alarmă prioritară</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>Analiză video</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>Analiză audio</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Urmărire automată</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>Pierdere video</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>Defecțiune sistem de alimentare dublă</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>Eroare ventilator</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>Eroare ventilator CPU</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>Eroare ventilator carcasă</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>Eroare ventilator stânga</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>Eroare ventilator dreapta</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>Disc plin</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>Card SD plin</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>Card SD plin</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS plin</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>Niciun disc</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>Eroare de înregistrare pe disc</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>Eroare de înregistrare pe cardul SD</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>Eroare de înregistrare pe NAS</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>Eroare de înregistrare pe cardul SD</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>Eroare disc</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>RAID degradat</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>Reconstrucție RAID</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>Eroare RAID</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>iSCSI deconectat</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>NAS deconectat</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>Rata de biți permisă a fost depășită</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>Eroare înregistrare</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>Supraîncărcare CPU</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>Supraîncărcare retransmisie</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>Supraîncărcare trafic de rețea</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>Eroare VPU</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>Eroare memorie</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>Cel mai recent firmware disponibil</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>Conectat</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>Deconectat</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>Deconectat</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>Conexiune încheiată</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>Deconectat</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>Actualizare firmware</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Conectare utilizator</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Export setări</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Import setări</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>Resetare setări</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Setări jurnal</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Setări utilizatori</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>Setări grupuri de utilizatori</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>Setări reguli de evenimente</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>Setări planificare</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Setări dispozitiv</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Setări canal</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Stare dispozitiv</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>Vizualizare live</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>Redare</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>Export video</translation>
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
        <translation>Card SD (%1)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal (%1)</translation>
    </message>
    <message>
        <source>NAS %1</source>
        <translation>NAS (%1)</translation>
    </message>
    <message>
        <source>RAID Array %1</source>
        <translation>Matrice RAID (%1)</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>Intrare alarmă (%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>Deconectat de utilizator.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>A apărut o problemă la conectarea la dispozitiv. Verificați rețeaua sau starea dispozitivului.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>A apărut o problemă cu datele de autentificare ale dispozitivului. Verificați datele de autentificare ale dispozitivului.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>Monitorizarea video s-a oprit din cauza instabilității rețelei.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>Conectare utilizator. Ora conectării: (%1), ora deconectării: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>Conectarea utilizatorului a eșuat.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>S-a creat o copie de rezervă a configurației sistemului.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>Crearea copiei de rezervă a configurației sistemului a eșuat.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>Configurația sistemului a fost restaurată.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>Restaurarea configurației sistemului a eșuat.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>Configurația sistemului a fost resetată.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>Resetarea configurației sistemului a eșuat.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>Utilizatorul (%1) a fost șters.</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>Utilizatorul (%1) a fost adăugat.</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>Utilizatorul (%1) a fost actualizat.</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>Grupul de utilizatori (%1) a fost șters.</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>Grupul de utilizatori (%1) a fost adăugat.</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>Grupul de utilizatori (%1) a fost actualizat.</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>Regula de eveniment (%1) a fost ștearsă.</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>Regula de eveniment (%1) a fost adăugată.</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>Regula de eveniment (%1) a fost actualizată.</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>Planificarea (%1) a fost ștearsă.</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>Planificarea (%1) a fost adăugată.</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>Planificarea (%1) a fost actualizată.</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>Dispozitivul a fost șters.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>Dispozitivul a fost adăugat.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>Dispozitivul a fost actualizat.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>Canalul a fost șters.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>Canalul a fost adăugat.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>Canalul a fost actualizat.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>Conectat la dispozitiv.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>Deconectat de la dispozitiv.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>Control PTZ de la %1 până la %2.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>Utilizatorul a vizualizat video live de la %1 până la %2.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>Utilizatorul a redat video de la %1 până la %2.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>Exportat de la %1 până la %2.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Aranjamente</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>Doriți să schimbați limba? După schimbarea limbii, programul va reporni.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>Doriți să resetați? După resetare, programul va reporni.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Selectați un fișier.</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>O sursă de alimentare s-a defectat.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>Un ventilator s-a oprit sau este defect.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>Ventilatorul CPU s-a oprit sau este defect.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>Ventilatorul carcasei s-a oprit sau este defect.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>Ventilatorul din stânga s-a oprit sau este defect.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>Ventilatorul din dreapta s-a oprit sau este defect.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>Un hard disk este plin.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>Cardul SD este plin.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>Spațiul de stocare NAS este plin.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>Nu este instalat niciun hard disk.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>Un hard disk s-a defectat.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>Cardul SD s-a defectat.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>Spațiul de stocare NAS s-a defectat.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>Un hard disk raportează o eroare.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>Matricea RAID este degradată.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>Reconstrucția matricei RAID a început.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>Matricea RAID s-a defectat.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>Spațiul de stocare iSCSI este deconectat.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>Spațiul de stocare NAS este deconectat.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>Înregistrarea este filtrată deoarece încărcarea înregistrării este prea mare.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>Dispozitivul nu poate înregistra.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>CPU-ul dispozitivului este supraîncărcat.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>Traficul de rețea de ieșire depășește limita.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>Traficul de intrare de la camere depășește limita.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>Unitatea de procesare video raportează o eroare.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>Dispozitivul raportează o eroare de memorie.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>O nouă versiune de firmware este disponibilă pentru dispozitiv.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>Dispozitivul este conectat.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>Firmware-ul dispozitivului este în curs de actualizare.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>Cardul SD este plin.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>Cardul SD s-a defectat.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>A fost declanșată o intrare de alarmă.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>Verificați ID-ul și parola.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>Verificați ID-ul produsului.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>Verificați portul.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>Verificați adresa IP.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>Verificați adresa.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>Parolă inițială necesară</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>Conflict IP</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>Se setează parola inițială</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>Înregistrare DDNS/P2P</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID produs</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adresă MAC</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>Doriți să opriți actualizarea firmware-ului?</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>Căutarea a eșuat.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>Fișierul nu a putut fi exportat.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>Selectați un aranjament pentru fiecare pas.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>Introduceți o adresă http sau https.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>Stare video</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>Dispozitiv deconectat</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Sortare crescătoare</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Sortare descrescătoare</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>Folderul %1 nu există și nu poate fi creat.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>Înregistrarea nu conținea nicio imagine completă: nu a fost scris niciun fișier.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvat în %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>Nu a fost salvat niciun fișier video: înregistrarea s-a oprit înainte de primul cadru cheie.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>Fișierul video nu a putut fi scris.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>Traversare linie</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Staționare suspectă</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>Exportul de la %1 la %2 a eșuat.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>Introduceți numele regulii.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>Adăugați un declanșator de eveniment.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>Declanșator eveniment</translation>
    </message>
    <message>
        <source>use</source>
        <translation>Activ</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>Introduceți numele grupului de utilizatori.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>Sigur doriți să ștergeți regula de eveniment selectată?</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>Înregistratorul a oprit trimiterea datelor înainte de final: fișierul conține doar o parte din interval.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>Un canal dezactivat își pierde marcajele, casetele din aranjamente și drepturile grupurilor de utilizatori asupra lui. Reactivarea nu le readuce. Doriți să continuați?</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>Vantora Viewer nu poate porni: fișierul de blocare %1 din dosarul său de date nu poate fi creat sau blocat.</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 aranjament</numerusform>
            <numerusform>%1 aranjamente</numerusform>
            <numerusform>%1 de aranjamente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>Contul de utilizator a fost blocat. Încercați din nou peste %1 secundă.</numerusform>
            <numerusform>Contul de utilizator a fost blocat. Încercați din nou peste %1 secunde.</numerusform>
            <numerusform>Contul de utilizator a fost blocat. Încercați din nou peste %1 de secunde.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>Grupare</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 canal</numerusform>
            <numerusform>%1 canale</numerusform>
            <numerusform>%1 de canale</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ultimele 7 zile</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Ultimele 30 de zile</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 rezultat</numerusform>
            <numerusform>%1 rezultate</numerusform>
            <numerusform>%1 de rezultate</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Ieșire alarmă</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>Există %1 dispozitiv care necesită setarea parolei inițiale.</numerusform>
            <numerusform>Există %1 dispozitive care necesită setarea parolei inițiale.</numerusform>
            <numerusform>Există %1 de dispozitive care necesită setarea parolei inițiale.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>Există %1 dispozitiv cu conflict de IP.</numerusform>
            <numerusform>Există %1 dispozitive cu conflicte de IP.</numerusform>
            <numerusform>Există %1 de dispozitive cu conflicte de IP.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Selectare acțiune</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>Alte evenimente</translation>
    </message>
</context>
</TS>
