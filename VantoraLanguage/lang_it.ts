<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>Nuova finestra</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Nuova scheda</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>Impostazioni telecamera</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Operazione non riuscita</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Nuovo layout</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>Salva layout</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>Salva layout con nome…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>Chiudi tutte tranne questa</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>Inserire un nome.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>Nuova sequenza</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Risorse</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Radice</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenze</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Pagine web</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>File multimediali</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Aggiungi pagina web</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>Imposta password amministratore</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Salva password</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>Salva ID e password</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Accesso automatico</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>ID o password non validi.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>L&apos;account utente è stato bloccato. Riprovare tra %1 secondi.</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>Leggere il seguente contratto di licenza.
È necessario accettare i termini del contratto prima di continuare con questo programma.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>Accetto il contratto di licenza</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>Se la password è composta da 8-9 caratteri, deve contenere almeno 3 dei seguenti tipi di caratteri: lettere maiuscole (A-Z), lettere minuscole (a-z), numeri e caratteri speciali.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>Se la password è composta da 10 o più caratteri, deve contenere almeno 2 dei seguenti tipi di caratteri: lettere maiuscole (A-Z), lettere minuscole (a-z), numeri e caratteri speciali.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>La password non può essere uguale all&apos;ID.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>È possibile utilizzare i seguenti caratteri speciali. ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>Non utilizzare 4 o più caratteri consecutivi (ad es. 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>Non utilizzare 4 o più caratteri ripetuti (ad es. !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>La password non può essere uguale all&apos;ID.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>Inserire una password.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>Una password di 8-9 caratteri deve contenere almeno 3 tipi di caratteri.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>Una password di 10 o più caratteri deve contenere almeno 2 tipi di caratteri.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>La password non può contenere 4 o più caratteri consecutivi.</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>La password non può contenere 4 o più caratteri ripetuti.</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>Questa password può essere utilizzata.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>Nuova pagina web</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Modifica pagina web</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>Autenticazione Digest</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Elenco dispositivi</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Elenco utenti</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>Gruppo utenti</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>Regole evento</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Registro di sistema</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Registro di controllo</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminato</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Impostazioni locali</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>Guasto alimentazione doppia</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Errore ventola</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>Errore ventola CPU</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>Errore ventola telaio</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>Errore ventola sinistra</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>Errore ventola destra</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>Scheda SD piena</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>Scheda SD del canale piena</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NAS pieno</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>Nessun disco</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>Guasto disco</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>Guasto scheda SD</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>Guasto NAS</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>Guasto scheda SD del canale</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>Errore disco</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>RAID degradato</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>Avvio ricostruzione RAID</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>Guasto RAID</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>iSCSI disconnesso</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>NAS disconnesso</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>Filtraggio registrazione</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Errore di registrazione</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>Sovraccarico traffico di rete in uscita</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>Sovraccarico traffico di rete delle telecamere</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>Sovraccarico CPU</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>Errore VPU</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Errore di memoria</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>Nuovo firmware disponibile</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>Dispositivo disconnesso per limitazione</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>Dispositivo connesso</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>Dispositivo disconnesso dall&apos;utente</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>Dispositivo disconnesso per errore</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>Dispositivo disconnesso: autorizzazione non riuscita</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>Un alimentatore è guasto.</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>Una ventola si è fermata o non funziona correttamente.</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>La ventola della CPU si è fermata o non funziona correttamente.</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>La ventola del telaio si è fermata o non funziona correttamente.</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>La ventola sinistra si è fermata o non funziona correttamente.</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>La ventola destra si è fermata o non funziona correttamente.</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>Un disco rigido è pieno.</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>La scheda SD è piena.</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>La scheda SD del canale è piena.</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>L&apos;archivio NAS è pieno.</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>Nessun disco rigido installato.</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>Un disco rigido è guasto.</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>La scheda SD è guasta.</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>L&apos;archivio NAS è guasto.</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>La scheda SD del canale è guasta.</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>Un disco rigido segnala un errore.</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>L&apos;array RAID è degradato.</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>È iniziata la ricostruzione dell&apos;array RAID.</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>L&apos;array RAID è guasto.</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>L&apos;archivio iSCSI è disconnesso.</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>L&apos;archivio NAS è disconnesso.</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>La registrazione viene filtrata perché il carico di registrazione è troppo elevato.</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>Il dispositivo non riesce a registrare.</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>Il traffico di rete in uscita supera il limite.</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>Il traffico in entrata delle telecamere supera il limite.</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>La CPU del dispositivo è sovraccarica.</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>L&apos;unità di elaborazione video segnala un errore.</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>Il dispositivo segnala un errore di memoria.</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>È disponibile una nuova versione del firmware per il dispositivo.</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>La videosorveglianza è stata interrotta a causa dell&apos;instabilità della rete.</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>Aggiornamento del firmware del dispositivo in corso.</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>Il dispositivo è connesso.</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>Disconnesso dall&apos;utente.</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>Si è verificato un problema di connessione al dispositivo. Controllare la rete o lo stato del dispositivo.</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>Si è verificato un problema con le credenziali del dispositivo. Controllare le credenziali del dispositivo.</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>È stato attivato un ingresso allarme.</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>Ventola n.</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>HDD n.</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>Scheda SD n.</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>Canale n.</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>NAS n.</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>Array n.</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>Ingresso allarme n.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>Registrazione continua</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Registrazione manuale</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Riconoscimento facciale</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>Rilevamento veicoli</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>Rilevamento persone</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>Rilevamento targhe</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>Rilevamento volti</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Rilevamento movimento</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>Rilevamento manomissione</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>Rilevamento audio</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>Analisi video</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Tracciamento automatico</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>Rilevamento sfocatura</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>Rilevamento nebbia</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>Analisi audio</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Ingresso allarme</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Perdita video</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>Inizio perdita video</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>Fine perdita video</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>Inizio tracciamento automatico</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>Fine tracciamento automatico</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>Analisi video: attraversamento</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>Analisi video: intrusione</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>Analisi video: ingresso</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>Analisi video: uscita</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>Analisi video: comparsa</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>Analisi video: scomparsa</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>Analisi video: stazionamento</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>Analisi audio: urlo</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>Analisi audio: sparo</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>Analisi audio: esplosione</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>Analisi audio: rottura vetri</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>Ingresso allarme di rete</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>Ripristino video</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>Analisi video (attraversamento)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>Analisi video (intrusione)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>Analisi video (ingresso)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>Analisi video (uscita)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>Analisi video (comparsa)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>Analisi video (scomparsa)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>Analisi video (stazionamento)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>Inizio tracciamento automatico</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>Fine tracciamento automatico</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>Analisi audio (urlo)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>Analisi audio (sparo)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>Analisi audio (esplosione)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>Analisi audio (rottura vetri)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>Ingresso allarme (telecamera)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>Allarme prioritario</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>Guasto alimentazione doppia</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>Errore ventola CPU</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>Scheda SD piena</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS pieno</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>Nessun disco</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>Errore di registrazione su disco</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>Errore di registrazione su scheda SD</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>Errore di registrazione su NAS</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Errore disco</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID degradato</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>Ricostruzione RAID</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>Errore RAID</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>iSCSI disconnesso</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>NAS disconnesso</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>Bitrate consentito superato</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>Sovraccarico CPU</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>Sovraccarico di ritrasmissione</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>Sovraccarico traffico di rete</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>Errore VPU</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>Firmware più recente disponibile</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>Connessione terminata</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>Backup impostazioni</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>Ripristino impostazioni</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>Inizializzazione impostazioni</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>Impostazioni registro</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>Impostazioni utenti</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>Impostazioni gruppi utenti</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>Impostazioni regole evento</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>Impostazioni pianificazione</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>Impostazioni dispositivi</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>Impostazioni canali</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>Stato dispositivo</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>Controllo PTZ</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>Visualizzazione live</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>Visualizzazione riproduzione</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>Esportazione video</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servizio</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Tutti gli utenti</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Tipo di registro</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>Backup impostazioni</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>Backup impostazioni non riuscito</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>Ripristino impostazioni</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>Ripristino impostazioni non riuscito</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>Inizializzazione impostazioni</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>Inizializzazione impostazioni non riuscita</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>Modifica del periodo di conservazione dei registri</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>Aggiunta utente</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>Rimozione utente</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>Modifica utente</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>Aggiunta gruppo utenti</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>Rimozione gruppo utenti</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>Modifica gruppo utenti</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>Aggiunta regola evento</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>Rimozione regola evento</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>Modifica regola evento</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>Aggiunta pianificazione</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>Rimozione pianificazione</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>Modifica pianificazione</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>Aggiunta dispositivo</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>Rimozione dispositivo</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>Modifica dispositivo</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>Aggiunta canale</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>Rimozione canale</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>Modifica canale</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>Connessione dispositivo</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>Disconnessione dispositivo</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>Controllo PTZ</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>Visualizzazione live</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>Visualizzazione riproduzione</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>Esportazione video</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Mostra calendario</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>Nascondi calendario</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Segnalibro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>Dati sovrapposti</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Nessun dato</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>Sovrapposto</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>Segna inizio selezione</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>Segna fine selezione</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Annulla selezione</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>Zoom sulla selezione</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>Aggiungi segnalibro</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>Esporta video</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>Filtro tipo di registrazione</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Evento precedente</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Fotogramma precedente</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Riavvolgimento rapido</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Evento successivo</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Fotogramma successivo</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Avanzamento rapido</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>Mostra timeline</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>Nascondi timeline</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>Zoom sul segnalibro</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Modifica segnalibro</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>Elimina segnalibro</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Questa operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>Canale singolo</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>Più canali</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Alta risoluzione</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>Interrompi esportazione</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>Riproduci sezione filtrata</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Crittografia</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Le password non corrispondono.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>Passa a live</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>Passa a riproduzione</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>Se si annulla, verrà salvata solo la parte esportata finora. Annullare?</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>La password deve contenere almeno 8 caratteri e una combinazione di lettere e numeri.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>Impossibile salvare: spazio su disco insufficiente. Liberare spazio sufficiente.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>Si è verificato un errore durante il salvataggio su disco.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>Spazio di archiviazione insufficiente. Continuare?</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>Impossibile scrivere il file in questa cartella.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>Impossibile scrivere il video nel file.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>L&apos;NVR ha rifiutato l&apos;esportazione.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>L&apos;NVR ha interrotto l&apos;invio dei dati prima della fine.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>Il nome del file deve avere l&apos;estensione .mkv o .vzm.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>Apri in una nuova scheda</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Apri in una nuova finestra</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Sposta in</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>Impostazioni NVR</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>Aggiunta automatica</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>Aggiunta tramite DDNS e P2P</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Tutte le telecamere</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>Nel layout</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>Telecamera selezionata</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Qualsiasi momento</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Ultimo giorno</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>Selezione sulla timeline</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Ricerca eventi</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Tipo di evento</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Tutti i dispositivi</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Tutti gli eventi</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>Informazioni regola</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>Aggiungi regola evento</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>Modifica regola evento</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Nome regola</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Aggiungi azione</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Aggiungi trigger</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>Azione evento</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>Uscita allarme</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>Allarme prioritario</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>Selezionare un dispositivo.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>Guid</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nome canale</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>Usa canale</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>Correzione fisheye</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Montaggio</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Soffitto</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Parete</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Pavimento</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>Profilo primario</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>Profilo secondario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>Certificato dispositivo</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>Tipo di connessione</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>Protocollo di streaming</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autenticazione</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Interfaccia web</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Conferma password</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>Aggiunta in corso…</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>Autenticazione non riuscita</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>Password iniziale richiesta</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>Impostazione password iniziale…</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>Password iniziale impostata</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>Impostazione password iniziale non riuscita</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>Modifica indirizzo IP…</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>Indirizzo IP modificato</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>Modifica indirizzo IP non riuscita</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>Conflitto di indirizzi IP</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>Inserire l&apos;ID</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>Password iniziale</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>Selezionare il dispositivo a cui impostare la password iniziale.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>Configurazione IP</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>Controllare l&apos;ID prodotto.</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>Controllare la porta.</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>Controllare l&apos;indirizzo IP.</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>Controllare l&apos;indirizzo.</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>Tipo di IP</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Product id</source>
        <translation>ID prodotto</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Già aggiunto</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Numero canale</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Richiesta non valida</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Nessuna risposta</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Autenticazione non riuscita</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>Dispositivo non supportato</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>Account bloccato</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>Errore del database di gestione</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>È richiesta una password complessa</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>Numero massimo di utenti raggiunto</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Autorizzazione negata</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>File non compatibile</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>Errore DDNS</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Connessione a Vantora Cloud non riuscita</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Impossibile ottenere le informazioni sul server P2P da Vantora Cloud.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Aggiunta dell&apos;utente a Vantora Cloud non riuscita</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Aggiunta del dispositivo a Vantora Cloud non riuscita</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>Connessione P2P non riuscita</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>Errore del servizio di backup</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>Errore del servizio di ripristino</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>Errore del servizio di reimpostazione</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>Errore: il dispositivo non corrisponde</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>Menu di sistema in uso</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>Errore di autenticazione reciproca</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>L&apos;ID non esiste.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Modifica password</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Carica file</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>Applica ai dispositivi dello stesso modello</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Aggiornamento completato</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>Il programma verrà riavviato.</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>Le impostazioni locali sono state modificate.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>Durata massima del buffer live</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>Cartella file multimediali</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>Durata massima di registrazione</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>Tipo di file di registrazione</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Versione attuale</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Crea backup</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Ripristina da backup</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>Reimpostazione della configurazione</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>Licenze open source</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>Registrazione locale</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>Questo ID è già in uso.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>Tutte le autorizzazioni</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Autorizzazioni</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Controllo dispositivo</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Controllo PTZ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Risorse</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>Layout condiviso</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>Aggiungi gruppo utenti</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>Modifica gruppo utenti</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Aggiungi utente</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Modifica utente</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Inserire il nome dell&apos;utente.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>La password non è corretta.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>Selezionare un gruppo utenti.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>ID gruppo</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome gruppo</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>Controllare ID e password.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>Non chiedere più</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>Eliminare il dispositivo selezionato?</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>Controllare la rete del dispositivo.</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>Aggiornamento firmware in corso.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>L&apos;ID e la password salvati vengono utilizzati per aggiungere automaticamente i dispositivi.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>%1 dispositivi richiedono l&apos;impostazione della password iniziale.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>%1 dispositivi presentano un conflitto di indirizzi IP.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>Eliminare l&apos;utente selezionato?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>Eliminare il gruppo utenti selezionato?</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>Reimpostare la configurazione?</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>Ripristinare la configurazione dal backup?</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>Cambiare la lingua? Il programma verrà riavviato.</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>Non è stato possibile aggiungere alcuni dispositivi.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Adattamento automatico</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Luminosità/Contrasto</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>Rotazione immagine</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>Modalità di riempimento video</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estendi</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>Configurazione fisheye</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>Profilo video</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>Preset PTZ</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Imposta immagine di sfondo</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>Apri file multimediali</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Apri file multimediale</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>Impossibile salvare il layout.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>Proporzioni cella</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>Sessione multimediale disconnessa</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>Superato il numero di utenti con autorizzazione alla riproduzione</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Nessuna autorizzazione</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>Video live perso</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>Nessun video registrato</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>File video salvato</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>File immagine salvato</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>Impossibile salvare il file immagine.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>Antinebbia</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Modalità di visualizzazione</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Vicino</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Lontano</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>Messa a fuoco semplice</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Messa a fuoco automatica</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>Reimposta messa a fuoco</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>Aggiungi preset</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>Impostazioni messa a fuoco telecamera</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>Inserire il nome del preset.</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>Il layout è bloccato.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>È possibile aggiungere al massimo %1 video a un layout.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>È possibile aggiungere al massimo %1 pagine web a un layout.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>Un layout condiviso non può essere modificato.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>Impossibile aprire il file video.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>Premere questo tasto per uscire dallo schermo intero: </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>Chiudere questa finestra o uscire dal programma?</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>Uscendo dal programma verranno chiuse tutte le finestre.</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Chiudi finestra</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Vantora Viewer è già in esecuzione.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Rimuovi tutti i video</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>Certificato autofirmato</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>Certificato sconosciuto</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>Certificato del dispositivo scaduto</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>CA radice XQV non valida</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>CA radice XQV scaduta</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>Indirizzo MAC del certificato del dispositivo non valido</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>Dispositivo certificato</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese semplificato</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croato</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvegese</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumeno</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbo</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Cinese tradizionale</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>Annullare l&apos;aggiornamento del firmware?</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>Aggiornamento firmware annullato</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>Selezionare il tipo di evento</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>Stato alimentazione dispositivo</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>Stato ventole dispositivo</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>Stato archiviazione dispositivo</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>Stato registrazione dispositivo</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>Stato sistema dispositivo</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>Rilevamento movimento</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>Rilevamento volti</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>Perdita video</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>Ripristino video</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Rilevamento manomissione</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>Rilevamento audio</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>Analisi video (attraversamento)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>Analisi video (intrusione)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>Analisi video (ingresso)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>Analisi video (uscita)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>Analisi video (comparsa)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>Analisi video (scomparsa)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>Analisi video (stazionamento)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>Inizio tracciamento automatico</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>Fine tracciamento automatico</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>Rilevamento sfocatura</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>Rilevamento nebbia</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>Analisi audio (urlo)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>Analisi audio (sparo)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>Analisi audio (esplosione)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>Analisi audio (rottura vetri)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>Ingresso allarme (telecamera)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Ingresso allarme</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>Allarme prioritario</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>Analisi video</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>Analisi audio</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Tracciamento automatico</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>Perdita video</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>Guasto alimentazione doppia</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>Errore ventola</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>Errore ventola CPU</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>Errore ventola telaio</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>Errore ventola sinistra</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>Errore ventola destra</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>Scheda SD piena</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>Scheda SD piena</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS pieno</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>Nessun disco</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>Errore di registrazione su disco</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>Errore di registrazione su scheda SD</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>Errore di registrazione su NAS</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>Errore di registrazione su scheda SD</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>Errore disco</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>RAID degradato</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>Ricostruzione RAID</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>Errore RAID</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>iSCSI disconnesso</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>NAS disconnesso</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>Bitrate consentito superato</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>Errore di registrazione</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>Sovraccarico CPU</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>Sovraccarico di ritrasmissione</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>Sovraccarico traffico di rete</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>Errore VPU</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>Errore di memoria</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>Firmware più recente disponibile</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>Connessione terminata</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Esportazione impostazioni</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Importazione impostazioni</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>Inizializzazione impostazioni</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Impostazioni registro</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Impostazioni utenti</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>Impostazioni gruppi utenti</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>Impostazioni regole evento</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>Impostazioni pianificazione</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Impostazioni dispositivi</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Impostazioni canali</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Stato dispositivo</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>Visualizzazione live</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>Visualizzazione riproduzione</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>Esportazione video</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Ventola (%1)</translation>
    </message>
    <message>
        <source>HDD %1</source>
        <translation>HDD (%1)</translation>
    </message>
    <message>
        <source>SD card %1</source>
        <translation>Scheda SD (%1)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canale (%1)</translation>
    </message>
    <message>
        <source>NAS %1</source>
        <translation>NAS (%1)</translation>
    </message>
    <message>
        <source>RAID Array %1</source>
        <translation>Array RAID (%1)</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>Ingresso allarme (%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>Disconnesso dall&apos;utente.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>Si è verificato un problema di connessione al dispositivo. Controllare la rete o lo stato del dispositivo.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>Si è verificato un problema con le credenziali del dispositivo. Controllare le credenziali del dispositivo.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>La videosorveglianza è stata interrotta a causa dell&apos;instabilità della rete.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>Accesso utente. Ora di accesso: (%1), ora di disconnessione: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>Accesso utente non riuscito.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>È stato eseguito il backup della configurazione di sistema.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>Backup della configurazione di sistema non riuscito.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>La configurazione di sistema è stata ripristinata.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>Ripristino della configurazione di sistema non riuscito.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>La configurazione di sistema è stata reimpostata.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>Reimpostazione della configurazione di sistema non riuscita.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>L&apos;utente (%1) è stato eliminato.</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>L&apos;utente (%1) è stato aggiunto.</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>L&apos;utente (%1) è stato modificato.</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>Il gruppo utenti (%1) è stato eliminato.</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>Il gruppo utenti (%1) è stato aggiunto.</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>Il gruppo utenti (%1) è stato modificato.</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>La regola evento (%1) è stata eliminata.</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>La regola evento (%1) è stata aggiunta.</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>La regola evento (%1) è stata modificata.</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>La pianificazione (%1) è stata eliminata.</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>La pianificazione (%1) è stata aggiunta.</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>La pianificazione (%1) è stata modificata.</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>Il dispositivo è stato eliminato.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>Il dispositivo è stato aggiunto.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>Il dispositivo è stato modificato.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>Il canale è stato eliminato.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>Il canale è stato aggiunto.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>Il canale è stato modificato.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>Connesso al dispositivo.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>Disconnesso dal dispositivo.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>Controllo PTZ da %1 a %2.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>L&apos;utente ha visualizzato il video live da %1 a %2.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>L&apos;utente ha riprodotto il video da %1 a %2.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>Esportazione da %1 a %2.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>Cambiare la lingua? Dopo il cambio della lingua il programma verrà riavviato.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>Eseguire la reimpostazione? Al termine il programma verrà riavviato.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Scegliere un file</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>Un alimentatore è guasto.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>Una ventola si è fermata o non funziona correttamente.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>La ventola della CPU si è fermata o non funziona correttamente.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>La ventola del telaio si è fermata o non funziona correttamente.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>La ventola sinistra si è fermata o non funziona correttamente.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>La ventola destra si è fermata o non funziona correttamente.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>Un disco rigido è pieno.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>La scheda SD è piena.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>L&apos;archivio NAS è pieno.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>Nessun disco rigido installato.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>Un disco rigido è guasto.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>La scheda SD è guasta.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>L&apos;archivio NAS è guasto.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>Un disco rigido segnala un errore.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>L&apos;array RAID è degradato.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>È iniziata la ricostruzione dell&apos;array RAID.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>L&apos;array RAID è guasto.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>L&apos;archivio iSCSI è disconnesso.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>L&apos;archivio NAS è disconnesso.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>La registrazione viene filtrata perché il carico di registrazione è troppo elevato.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>Il dispositivo non riesce a registrare.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>La CPU del dispositivo è sovraccarica.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>Il traffico di rete in uscita supera il limite.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>Il traffico in entrata delle telecamere supera il limite.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>L&apos;unità di elaborazione video segnala un errore.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>Il dispositivo segnala un errore di memoria.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>È disponibile una nuova versione del firmware per il dispositivo.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>Il dispositivo è connesso.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>Aggiornamento del firmware del dispositivo in corso.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>La scheda SD è piena.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>La scheda SD è guasta.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>È stato attivato un ingresso allarme.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>Controllare ID e password.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>Controllare l&apos;ID prodotto.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>Controllare la porta.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>Controllare l&apos;indirizzo IP.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>Controllare l&apos;indirizzo.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>Password iniziale richiesta</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>Conflitto di indirizzi IP</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>Impostazione password iniziale</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>Aggiunta tramite DDNS/P2P</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID prodotto</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>Interrompere l&apos;aggiornamento del firmware?</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>Ricerca non riuscita.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>Impossibile esportare il file.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>Selezionare un layout per ogni passaggio.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>Inserire un indirizzo http o https.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>Stato video</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>Dispositivo disconnesso</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Ordine crescente</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Ordine decrescente</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>La cartella %1 non esiste e non può essere creata.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>La registrazione non conteneva alcuna immagine completa: nessun file è stato scritto.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvato in %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>Nessun file video salvato: la registrazione si è interrotta prima del suo primo fotogramma chiave.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>Impossibile scrivere il file video.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>Attraversamento linea</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Stazionamento</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>Esportazione da %1 a %2 non riuscita.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>Inserire il nome della regola.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>Aggiungere un trigger di evento.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>Trigger evento</translation>
    </message>
    <message>
        <source>use</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>Inserire il nome del gruppo utenti.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>Eliminare la regola evento selezionata?</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>L&apos;NVR ha interrotto l&apos;invio dei dati prima della fine: il file contiene solo una parte dell&apos;intervallo.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>Un canale disattivato perde i suoi segnalibri, i suoi riquadri nei layout e i diritti dei gruppi utenti su di esso. Riattivarlo non li ripristina. Continuare?</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>Vantora Viewer non può avviarsi: il file di blocco %1 della sua cartella dati non può essere creato né bloccato.</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 layout</numerusform>
            <numerusform>%1 layout</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>L&apos;account utente è stato bloccato. Riprovare tra %1 secondo.</numerusform>
            <numerusform>L&apos;account utente è stato bloccato. Riprovare tra %1 secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>Raggruppa</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 canale</numerusform>
            <numerusform>%1 canali</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Ultimi 30 giorni</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 risultato</numerusform>
            <numerusform>%1 risultati</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Cicalino</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Uscita allarme</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>%1 dispositivo richiede l&apos;impostazione della password iniziale.</numerusform>
            <numerusform>%1 dispositivi richiedono l&apos;impostazione della password iniziale.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>%1 dispositivo presenta un conflitto di indirizzi IP.</numerusform>
            <numerusform>%1 dispositivi presentano un conflitto di indirizzi IP.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Selezionare un&apos;azione</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>Altri eventi</translation>
    </message>
</context>
</TS>
