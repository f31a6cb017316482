<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Nouvel onglet</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Ajouter un périphérique</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>Paramètres de la caméra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Opération réussie</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Nouvelle disposition</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>Enregistrer la disposition</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>Enregistrer la disposition sous…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>Fermer les autres onglets</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>Saisissez un nom.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>Nouvelle séquence</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Racine</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Périphériques</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Séquences</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Pages web</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>Fichiers multimédias</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Ajouter une page web</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>Définir le mot de passe administrateur</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>Mémoriser l&apos;ID et le mot de passe</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>ID ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>Le compte utilisateur a été verrouillé. Réessayez dans %1 seconde(s).</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>Veuillez lire le contrat de licence suivant.
Vous devez accepter les conditions de ce contrat avant de poursuivre avec ce programme.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>J&apos;accepte le contrat de licence</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>Si le mot de passe comporte 8 ou 9 caractères, il doit contenir au moins 3 des types de caractères suivants&#xa0;: lettres majuscules (A-Z), lettres minuscules (a-z), chiffres et caractères spéciaux.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>Si le mot de passe comporte 10 caractères ou plus, il doit contenir au moins 2 des types de caractères suivants&#xa0;: lettres majuscules (A-Z), lettres minuscules (a-z), chiffres et caractères spéciaux.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>Le mot de passe ne doit pas être identique à l&apos;ID.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>Les caractères spéciaux suivants sont autorisés. ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>N&apos;utilisez pas 4 caractères consécutifs ou plus (p. ex. 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>N&apos;utilisez pas 4 caractères identiques répétés ou plus (p. ex. !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>Ce mot de passe est identique à l&apos;ID.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>Saisissez un mot de passe.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>Un mot de passe de 8 ou 9 caractères doit contenir au moins 3 types de caractères.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>Un mot de passe de 10 caractères ou plus doit contenir au moins 2 types de caractères.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>Le mot de passe ne doit pas contenir 4 caractères consécutifs ou plus.</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>Le mot de passe ne doit pas contenir 4 caractères identiques répétés ou plus.</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>Ce mot de passe peut être utilisé.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>Nouvelle page web</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Modifier la page web</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>Authentification Digest</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Liste des périphériques</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Liste des utilisateurs</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>Groupe d&apos;utilisateurs</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>Règles d&apos;événement</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Journal système</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Journal d&apos;audit</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Paramètres locaux</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>Panne de la double alimentation</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Erreur de ventilateur</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>Erreur du ventilateur CPU</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>Erreur du ventilateur du châssis</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>Erreur du ventilateur gauche</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>Erreur du ventilateur droit</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>Carte SD pleine</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>Carte SD du canal pleine</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NAS plein</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>Aucun disque</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>Panne de disque</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>Panne de carte SD</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>Panne du NAS</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>Panne de la carte SD du canal</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>Erreur de disque</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>RAID dégradé</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>Début de la reconstruction RAID</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>Panne RAID</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>iSCSI déconnecté</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>NAS déconnecté</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>Filtrage de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>Surcharge du trafic réseau sortant</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>Surcharge du trafic réseau des caméras</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>Surcharge CPU</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>Erreur VPU</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Erreur de mémoire</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>Nouveau micrologiciel disponible</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>Périphérique déconnecté en raison d&apos;une restriction</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>Mise à niveau du micrologiciel</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>Périphérique connecté</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>Périphérique déconnecté par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>Périphérique déconnecté en raison d&apos;une erreur</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>Périphérique déconnecté&#xa0;: échec de l&apos;autorisation</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>Un bloc d&apos;alimentation est en panne.</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>Un ventilateur s&apos;est arrêté ou présente une défaillance.</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>Le ventilateur CPU s&apos;est arrêté ou présente une défaillance.</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>Le ventilateur du châssis s&apos;est arrêté ou présente une défaillance.</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>Le ventilateur gauche s&apos;est arrêté ou présente une défaillance.</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>Le ventilateur droit s&apos;est arrêté ou présente une défaillance.</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>Un disque dur est plein.</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>La carte SD est pleine.</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>La carte SD du canal est pleine.</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>Le stockage NAS est plein.</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>Aucun disque dur n&apos;est installé.</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>Un disque dur est en panne.</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>La carte SD est en panne.</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>Le stockage NAS est en panne.</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>La carte SD du canal est en panne.</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>Un disque dur signale une erreur.</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>La grappe RAID est dégradée.</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>La reconstruction de la grappe RAID a commencé.</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>La grappe RAID est en panne.</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>Le stockage iSCSI est déconnecté.</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>Le stockage NAS est déconnecté.</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>L&apos;enregistrement est filtré, car la charge d&apos;enregistrement est trop élevée.</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>Le périphérique ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>Le trafic réseau sortant dépasse la limite.</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>Le trafic entrant des caméras dépasse la limite.</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>Le CPU du périphérique est surchargé.</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>L&apos;unité de traitement vidéo signale une erreur.</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>Le périphérique signale une erreur de mémoire.</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>Une nouvelle version du micrologiciel est disponible pour le périphérique.</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>La surveillance vidéo a été interrompue en raison de l&apos;instabilité du réseau.</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>Le micrologiciel du périphérique est en cours de mise à niveau.</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>Le périphérique est connecté.</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>Déconnecté par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>Un problème est survenu lors de la connexion au périphérique. Vérifiez le réseau ou l&apos;état du périphérique.</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>Un problème est survenu avec les identifiants du périphérique. Vérifiez les identifiants du périphérique.</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>Une entrée d&apos;alarme s&apos;est déclenchée.</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>Ventilateur n°</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>HDD n°</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>Carte SD n°</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>Canal n°</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>NAS n°</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>Grappe n°</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>Entrée d&apos;alarme n°</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>Enregistrement continu</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Enregistrement manuel</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Reconnaissance faciale</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>Détection de véhicules</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>Détection de personnes</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>Détection de plaques d&apos;immatriculation</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>Détection de visages</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Détection de mouvement</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>Détection de sabotage</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>Détection audio</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>Analyse vidéo</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Suivi automatique</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>Détection de flou</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>Détection de brouillard</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>Analyse audio</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Perte vidéo</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>Début de perte vidéo</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>Fin de perte vidéo</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>Début du suivi automatique</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>Fin du suivi automatique</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>Analyse vidéo&#xa0;: franchissement</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>Analyse vidéo&#xa0;: intrusion</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>Analyse vidéo&#xa0;: entrée</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>Analyse vidéo&#xa0;: sortie</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>Analyse vidéo&#xa0;: apparition</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>Analyse vidéo&#xa0;: disparition</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>Analyse vidéo&#xa0;: maraudage</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>Analyse audio&#xa0;: cri</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>Analyse audio&#xa0;: coup de feu</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>Analyse audio&#xa0;: explosion</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>Analyse audio&#xa0;: bris de verre</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>Entrée d&apos;alarme réseau</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>Rétablissement de la vidéo</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>Analyse vidéo (franchissement)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>Analyse vidéo (intrusion)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>Analyse vidéo (entrée)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>Analyse vidéo (sortie)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>Analyse vidéo (apparition)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>Analyse vidéo (disparition)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>Analyse vidéo (maraudage)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>Début du suivi automatique</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>Fin du suivi automatique</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>Analyse audio (cri)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>Analyse audio (coup de feu)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>Analyse audio (explosion)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>Analyse audio (bris de verre)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>Entrée d&apos;alarme (caméra)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>Alarme prioritaire</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>Panne de la double alimentation</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>Erreur du ventilateur CPU</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>Carte SD pleine</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS plein</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>Aucun disque</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>Erreur d&apos;enregistrement sur disque</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>Erreur d&apos;enregistrement sur carte SD</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>Erreur d&apos;enregistrement sur NAS</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Erreur de disque</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID dégradé</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>Reconstruction RAID</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>Erreur RAID</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>iSCSI déconnecté</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>NAS déconnecté</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>Débit binaire autorisé dépassé</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>Surcharge CPU</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>Surcharge de retransmission</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>Surcharge du trafic réseau</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>Erreur VPU</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>Dernier micrologiciel disponible</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>Connexion terminée</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Mise à niveau du micrologiciel</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>Connexion de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>Sauvegarde des paramètres</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>Restauration des paramètres</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>Initialisation des paramètres</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>Paramètres du journal</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>Paramètres des utilisateurs</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>Paramètres des groupes d&apos;utilisateurs</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>Paramètres des règles d&apos;événement</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>Paramètres de planification</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>Paramètres des périphériques</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>Paramètres des canaux</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>État du périphérique</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>Contrôle PTZ</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>Visionnage en direct</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>Visionnage en lecture</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>Exportation vidéo</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Tous les utilisateurs</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Type de journal</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>Sauvegarde des paramètres</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>Échec de la sauvegarde des paramètres</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>Restauration des paramètres</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>Échec de la restauration des paramètres</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>Initialisation des paramètres</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>Échec de l&apos;initialisation des paramètres</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>Modification de la durée de conservation des journaux</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>Ajout d&apos;un utilisateur</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>Suppression d&apos;un utilisateur</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>Modification d&apos;un utilisateur</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>Ajout d&apos;un groupe d&apos;utilisateurs</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>Suppression d&apos;un groupe d&apos;utilisateurs</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>Modification d&apos;un groupe d&apos;utilisateurs</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>Ajout d&apos;une règle d&apos;événement</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>Suppression d&apos;une règle d&apos;événement</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>Modification d&apos;une règle d&apos;événement</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>Ajout d&apos;une planification</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>Suppression d&apos;une planification</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>Modification d&apos;une planification</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>Ajout d&apos;un périphérique</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>Suppression d&apos;un périphérique</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>Modification d&apos;un périphérique</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>Ajout d&apos;un canal</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>Suppression d&apos;un canal</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>Modification d&apos;un canal</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>Connexion au périphérique</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>Déconnexion du périphérique</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>Contrôle PTZ</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>Visionnage en direct</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>Visionnage en lecture</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>Exportation vidéo</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Afficher le calendrier</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>Masquer le calendrier</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Signet</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>Données superposées</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>Superposé</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>Marquer le début de la sélection</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>Marquer la fin de la sélection</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>Zoomer sur la sélection</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>Ajouter un signet</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>Exporter la vidéo</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>Filtre par type d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Événement précédent</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Retour rapide</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Événement suivant</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Avance rapide</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>Afficher la chronologie</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>Masquer la chronologie</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>Zoomer sur le signet</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Modifier le signet</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>Supprimer le signet</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>Canal unique</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>Plusieurs canaux</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Haute résolution</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>Arrêter l&apos;exportation</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>Lire la section filtrée</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>Passer en direct</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>Passer en lecture</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>Si vous annulez, seule la partie exportée jusqu&apos;à présent sera enregistrée. Voulez-vous annuler&#xa0;?</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>Le mot de passe doit comporter au moins 8 caractères et combiner des lettres et des chiffres.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>Enregistrement impossible&#xa0;: espace disque insuffisant. Libérez de l&apos;espace.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;écriture sur le disque.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>Espace de stockage insuffisant. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>Impossible d&apos;écrire le fichier dans ce dossier.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>Impossible d&apos;écrire la vidéo dans le fichier.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>Le NVR a refusé l&apos;exportation.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>Le NVR a cessé d&apos;envoyer les données avant la fin.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>Le nom de fichier doit avoir l&apos;extension .mkv ou .vzm.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>Ouvrir dans un nouvel onglet</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Ouvrir dans une nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Déplacer vers</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>Paramètres du NVR</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>Ajout automatique</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>Ajout par DDNS et P2P</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Toutes les caméras</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>Dans la disposition</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>Caméra sélectionnée</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Toute période</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Dernier jour</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>Sélection sur la chronologie</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Recherche d&apos;événements</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Type d&apos;événement</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Tous les périphériques</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>Informations sur la règle</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>Ajouter une règle d&apos;événement</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>Modifier la règle d&apos;événement</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Nom de la règle</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Ajouter une action</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Ajouter un déclencheur</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>Action d&apos;événement</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>Sortie d&apos;alarme</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>Alarme prioritaire</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>Sélectionnez un périphérique.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom du périphérique</translation>
    </message>
    <message>
        <source>Guid</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nom du canal</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>Utiliser le canal</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>Correction de l&apos;image fisheye</translation>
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
        <translation>Mur</translation>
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
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit binaire</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>Profil secondaire</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>Certificat du périphérique</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>Type de connexion</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>Protocole de streaming</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Interface web</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>Ajout en cours…</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>Échec de l&apos;authentification</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>Mot de passe initial requis</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>Définition du mot de passe initial…</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>Mot de passe initial défini</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>Échec de la définition du mot de passe initial</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>Modification de l&apos;adresse IP…</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>Adresse IP modifiée</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>Échec de la modification de l&apos;adresse IP</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>Conflit d&apos;adresses IP</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>Saisissez l&apos;ID</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>Mot de passe initial</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>Sélectionnez le périphérique dont le mot de passe initial doit être défini.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>Configuration IP</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>Vérifiez l&apos;ID produit.</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>Vérifiez le port.</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>Vérifiez l&apos;adresse IP.</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>Vérifiez l&apos;adresse.</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>Type d&apos;IP</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Product id</source>
        <translation>ID produit</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Déjà ajouté</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Numéro de canal</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Requête non valide</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Aucune réponse</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Échec de l&apos;authentification</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>Périphérique non pris en charge</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>Compte bloqué</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>Erreur de la base de données de gestion</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>Un mot de passe fort est requis</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>Nombre maximal d&apos;utilisateurs atteint</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Autorisation refusée</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>Fichier incompatible</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>Erreur DDNS</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Échec de la connexion à Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Impossible d&apos;obtenir les informations du serveur P2P auprès de Vantora Cloud.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Échec de l&apos;ajout de l&apos;utilisateur à Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Échec de l&apos;ajout du périphérique à Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>Échec de la connexion P2P</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>Erreur du service de sauvegarde</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>Erreur du service de restauration</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>Erreur du service de réinitialisation</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>Erreur&#xa0;: le périphérique ne correspond pas</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>Menu système en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>Erreur d&apos;authentification mutuelle</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>Cet ID n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Modification du mot de passe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>ID du périphérique</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Charger des fichiers</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>Appliquer aux périphériques du même modèle</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>Le programme va redémarrer.</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>Les paramètres locaux ont été modifiés.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>Durée maximale du tampon en direct</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>Dossier des fichiers multimédias</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>Durée maximale d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>Type de fichier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Version actuelle</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Créer une sauvegarde</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Restaurer à partir d&apos;une sauvegarde</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>Réinitialiser la configuration</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>Licences open source</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>Enregistrement local</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>Cet ID est déjà utilisé.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>Toutes les autorisations</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Contrôle du périphérique</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Contrôle PTZ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>Disposition partagée</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>Ajouter un groupe d&apos;utilisateurs</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>Modifier le groupe d&apos;utilisateurs</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Ajouter un utilisateur</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Modifier l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Saisissez le nom de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>Sélectionnez un groupe d&apos;utilisateurs.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>ID du groupe</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>Vérifiez l&apos;ID et le mot de passe.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>Ne plus demander</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>Voulez-vous vraiment supprimer le périphérique sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>Vérifiez le réseau du périphérique.</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>Mise à jour du micrologiciel en cours.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>L&apos;ID et le mot de passe enregistrés servent à ajouter automatiquement les périphériques.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>%1 périphériques nécessitent la définition d&apos;un mot de passe initial.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>%1 périphériques présentent un conflit d&apos;adresses IP.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;utilisateur sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>Voulez-vous vraiment supprimer le groupe d&apos;utilisateurs sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>Voulez-vous vraiment réinitialiser la configuration&#xa0;?</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>Voulez-vous vraiment restaurer la configuration à partir de la sauvegarde&#xa0;?</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>Voulez-vous changer de langue&#xa0;? Le programme va redémarrer.</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>Certains périphériques n&apos;ont pas pu être ajoutés.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Ajustement automatique</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Luminosité/Contraste</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>Rotation de l&apos;image</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>Mode de remplissage vidéo</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>Configuration fisheye</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>Profil vidéo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>Préréglage PTZ</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Définir l&apos;image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>Ouvrir des fichiers multimédias</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Ouvrir un fichier multimédia</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>Impossible d&apos;enregistrer la disposition.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>Format des cellules</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>Session multimédia déconnectée</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>Le nombre d&apos;utilisateurs disposant de l&apos;autorisation de lecture est dépassé</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Aucune autorisation</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>Perte de la vidéo en direct</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>Aucune vidéo enregistrée</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>Fichier vidéo enregistré</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>Fichier image enregistré</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>Impossible d&apos;enregistrer le fichier image.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>Anti-brouillard</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Mode d&apos;affichage</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Près</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Loin</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>Mise au point simple</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Mise au point automatique</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>Réinitialiser la mise au point</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>Ajouter un préréglage</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>Paramètres de mise au point de la caméra</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>Saisissez le nom du préréglage.</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>La disposition est verrouillée.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>Une disposition peut contenir au maximum %1 vidéos.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>Une disposition peut contenir au maximum %1 pages web.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>Une disposition partagée ne peut pas être modifiée.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>Impossible d&apos;ouvrir le fichier vidéo.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>Appuyez sur cette touche pour quitter le plein écran&#xa0;: </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>Voulez-vous fermer cette fenêtre ou quitter le programme&#xa0;?</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>Quitter le programme ferme toutes les fenêtres.</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Vantora Viewer est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Retirer toutes les vidéos</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>Certificat auto-signé</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>Certificat inconnu</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>Certificat du périphérique expiré</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>Autorité de certification racine XQV non valide</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>Autorité de certification racine XQV expirée</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>Adresse MAC du certificat du périphérique non valide</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>Périphérique certifié</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croate</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvégien</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roumain</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbe</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>Voulez-vous annuler la mise à jour du micrologiciel&#xa0;?</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>Mise à jour du micrologiciel annulée</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>Sélectionnez le type d&apos;événement</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>État de l&apos;alimentation du périphérique</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>État des ventilateurs du périphérique</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>État du stockage du périphérique</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>État de l&apos;enregistrement du périphérique</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>État du système du périphérique</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>Détection de mouvement</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>Détection de visages</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>Perte vidéo</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>Rétablissement de la vidéo</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Détection de sabotage</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>Détection audio</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>Analyse vidéo (franchissement)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>Analyse vidéo (intrusion)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>Analyse vidéo (entrée)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>Analyse vidéo (sortie)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>Analyse vidéo (apparition)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>Analyse vidéo (disparition)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>Analyse vidéo (maraudage)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>Début du suivi automatique</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>Fin du suivi automatique</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>Détection de flou</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>Détection de brouillard</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>Analyse audio (cri)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>Analyse audio (coup de feu)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>Analyse audio (explosion)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>Analyse audio (bris de verre)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>Entrée d&apos;alarme (caméra)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Entrée d&apos;alarme</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>Alarme prioritaire</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>Analyse vidéo</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>Analyse audio</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Suivi automatique</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>Perte vidéo</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>Panne de la double alimentation</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>Erreur de ventilateur</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>Erreur du ventilateur CPU</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>Erreur du ventilateur du châssis</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>Erreur du ventilateur gauche</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>Erreur du ventilateur droit</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>Carte SD pleine</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>Carte SD pleine</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS plein</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>Aucun disque</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>Erreur d&apos;enregistrement sur disque</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>Erreur d&apos;enregistrement sur carte SD</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>Erreur d&apos;enregistrement sur NAS</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>Erreur d&apos;enregistrement sur carte SD</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>Erreur de disque</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>RAID dégradé</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>Reconstruction RAID</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>Erreur RAID</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>iSCSI déconnecté</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>NAS déconnecté</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>Débit binaire autorisé dépassé</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>Erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>Surcharge CPU</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>Surcharge de retransmission</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>Surcharge du trafic réseau</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>Erreur VPU</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>Erreur de mémoire</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>Dernier micrologiciel disponible</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>Connexion terminée</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>Mise à niveau du micrologiciel</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Connexion de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Exportation des paramètres</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Importation des paramètres</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>Initialisation des paramètres</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Paramètres du journal</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Paramètres des utilisateurs</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>Paramètres des groupes d&apos;utilisateurs</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>Paramètres des règles d&apos;événement</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>Paramètres de planification</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Paramètres des périphériques</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Paramètres des canaux</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>État du périphérique</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>Visionnage en direct</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>Visionnage en lecture</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>Exportation vidéo</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Ventilateur (%1)</translation>
    </message>
    <message>
        <source>HDD %1</source>
        <translation>HDD (%1)</translation>
    </message>
    <message>
        <source>SD card %1</source>
        <translation>Carte SD (%1)</translation>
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
        <translation>Grappe RAID (%1)</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>Entrée d&apos;alarme (%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>Déconnecté par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>Un problème est survenu lors de la connexion au périphérique. Vérifiez le réseau ou l&apos;état du périphérique.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>Un problème est survenu avec les identifiants du périphérique. Vérifiez les identifiants du périphérique.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>La surveillance vidéo a été interrompue en raison de l&apos;instabilité du réseau.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>Connexion de l&apos;utilisateur. Heure de connexion&#xa0;: (%1), heure de déconnexion&#xa0;: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>Échec de la connexion de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>La configuration du système a été sauvegardée.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>Échec de la sauvegarde de la configuration du système.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>La configuration du système a été restaurée.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>Échec de la restauration de la configuration du système.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>La configuration du système a été réinitialisée.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>Échec de la réinitialisation de la configuration du système.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>L&apos;utilisateur (%1) a été supprimé.</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>L&apos;utilisateur (%1) a été ajouté.</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>L&apos;utilisateur (%1) a été modifié.</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>Le groupe d&apos;utilisateurs (%1) a été supprimé.</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>Le groupe d&apos;utilisateurs (%1) a été ajouté.</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>Le groupe d&apos;utilisateurs (%1) a été modifié.</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>La règle d&apos;événement (%1) a été supprimée.</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>La règle d&apos;événement (%1) a été ajoutée.</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>La règle d&apos;événement (%1) a été modifiée.</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>La planification (%1) a été supprimée.</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>La planification (%1) a été ajoutée.</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>La planification (%1) a été modifiée.</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>Le périphérique a été supprimé.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>Le périphérique a été ajouté.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>Le périphérique a été modifié.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>Le canal a été supprimé.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>Le canal a été ajouté.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>Le canal a été modifié.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>Connecté au périphérique.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>Déconnecté du périphérique.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>Contrôle PTZ de %1 à %2.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>L&apos;utilisateur a visionné la vidéo en direct de %1 à %2.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>L&apos;utilisateur a lu la vidéo de %1 à %2.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>Vidéo exportée de %1 à %2.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Dispositions</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>Voulez-vous changer de langue&#xa0;? Après le changement de langue, le programme redémarrera.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>Voulez-vous réinitialiser&#xa0;? Après la réinitialisation, le programme redémarrera.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Choisissez un fichier</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>Un bloc d&apos;alimentation est en panne.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>Un ventilateur s&apos;est arrêté ou présente une défaillance.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>Le ventilateur CPU s&apos;est arrêté ou présente une défaillance.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>Le ventilateur du châssis s&apos;est arrêté ou présente une défaillance.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>Le ventilateur gauche s&apos;est arrêté ou présente une défaillance.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>Le ventilateur droit s&apos;est arrêté ou présente une défaillance.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>Un disque dur est plein.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>La carte SD est pleine.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>Le stockage NAS est plein.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>Aucun disque dur n&apos;est installé.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>Un disque dur est en panne.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>La carte SD est en panne.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>Le stockage NAS est en panne.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>Un disque dur signale une erreur.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>La grappe RAID est dégradée.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>La reconstruction de la grappe RAID a commencé.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>La grappe RAID est en panne.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>Le stockage iSCSI est déconnecté.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>Le stockage NAS est déconnecté.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>L&apos;enregistrement est filtré, car la charge d&apos;enregistrement est trop élevée.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>Le périphérique ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>Le CPU du périphérique est surchargé.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>Le trafic réseau sortant dépasse la limite.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>Le trafic entrant des caméras dépasse la limite.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>L&apos;unité de traitement vidéo signale une erreur.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>Le périphérique signale une erreur de mémoire.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>Une nouvelle version du micrologiciel est disponible pour le périphérique.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>Le périphérique est connecté.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>Le micrologiciel du périphérique est en cours de mise à niveau.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>La carte SD est pleine.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>La carte SD est en panne.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>Une entrée d&apos;alarme s&apos;est déclenchée.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>Vérifiez l&apos;ID et le mot de passe.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>Vérifiez l&apos;ID produit.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>Vérifiez le port.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>Vérifiez l&apos;adresse IP.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>Vérifiez l&apos;adresse.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>Mot de passe initial requis</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>Conflit d&apos;adresses IP</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>Définition du mot de passe initial</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>Ajout par DDNS/P2P</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID produit</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>Voulez-vous arrêter la mise à jour du micrologiciel&#xa0;?</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>La recherche a échoué.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>Impossible d&apos;exporter le fichier.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>Sélectionnez une disposition pour chaque étape.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>Saisissez une adresse http ou https.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>État de la vidéo</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>Périphérique déconnecté</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Tri croissant</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Tri décroissant</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>Le dossier %1 n&apos;existe pas et ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>L&apos;enregistrement ne contenait aucune image complète : aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>Aucun fichier vidéo n&apos;a été enregistré : l&apos;enregistrement s&apos;est arrêté avant sa première image clé.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>Le fichier vidéo n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>Franchissement de ligne</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Maraudage</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>L&apos;exportation de %1 à %2 a échoué.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>Saisissez le nom de la règle.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>Ajoutez un déclencheur d&apos;événement.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>Déclencheur d&apos;événement</translation>
    </message>
    <message>
        <source>use</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>Saisissez le nom du groupe d&apos;utilisateurs.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>Voulez-vous vraiment supprimer la règle d&apos;événement sélectionnée&#xa0;?</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>Le NVR a cessé d&apos;envoyer les données avant la fin : le fichier ne contient qu&apos;une partie de la plage.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>Un canal désactivé perd ses signets, ses emplacements dans les dispositions et les droits des groupes d&apos;utilisateurs sur ce canal. Le réactiver ne les rétablit pas. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>Vantora Viewer ne peut pas démarrer : le fichier de verrouillage %1 de son dossier de données ne peut être ni créé ni verrouillé.</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 disposition</numerusform>
            <numerusform>%1 dispositions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>Le compte utilisateur a été verrouillé. Réessayez dans %1 seconde.</numerusform>
            <numerusform>Le compte utilisateur a été verrouillé. Réessayez dans %1 secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>Grouper</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 canal</numerusform>
            <numerusform>%1 canaux</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 résultat</numerusform>
            <numerusform>%1 résultats</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Sortie d&apos;alarme</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>%1 périphérique nécessite la définition d&apos;un mot de passe initial.</numerusform>
            <numerusform>%1 périphériques nécessitent la définition d&apos;un mot de passe initial.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>%1 périphérique présente un conflit d&apos;adresse IP.</numerusform>
            <numerusform>%1 périphériques présentent un conflit d&apos;adresses IP.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Sélectionnez une action</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>Autres événements</translation>
    </message>
</context>
</TS>
