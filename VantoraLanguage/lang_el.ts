<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>Νέο παράθυρο</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Νέα καρτέλα</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Προσθήκη συσκευής</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>Ρυθμίσεις κάμερας</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Επιτυχία</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Αποτυχία</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Νέα διάταξη</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>Αποθήκευση διάταξης</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>Αποθήκευση διάταξης ως…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ξεκλείδωμα</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>Κλείσιμο όλων εκτός από αυτή</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>Εισαγάγετε όνομα.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Απαλοιφή</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>Νέα ακολουθία</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Πόροι</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Ρίζα</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Συσκευές</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Διάταξη</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Ακολουθίες</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Ιστοσελίδες</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Χρήστες</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>Αρχεία πολυμέσων</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Προσθήκη ομάδας</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Προσθήκη ιστοσελίδας</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>Ορισμός κωδικού πρόσβασης διαχειριστή</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Αποθήκευση κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>Αποθήκευση ID/κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Αυτόματη σύνδεση</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>Μη έγκυρο ID ή κωδικός πρόσβασης.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>Ο λογαριασμός χρήστη κλειδώθηκε. Δοκιμάστε ξανά σε %1 δευτερόλεπτα.</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Συμφωνία άδειας χρήσης</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>Διαβάστε την παρακάτω συμφωνία άδειας χρήσης.
Πρέπει να αποδεχτείτε τους όρους αυτής της συμφωνίας για να συνεχίσετε με αυτό το πρόγραμμα.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>Αποδέχομαι τη συμφωνία άδειας χρήσης</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>Αν ο κωδικός πρόσβασης έχει μήκος 8-9 χαρακτήρων, πρέπει να περιλαμβάνει τουλάχιστον 3 από τους εξής τύπους χαρακτήρων: αγγλικά κεφαλαία γράμματα, αγγλικά πεζά γράμματα, αριθμούς και ειδικούς χαρακτήρες.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>Αν ο κωδικός πρόσβασης έχει μήκος 10 ή περισσότερων χαρακτήρων, πρέπει να περιλαμβάνει τουλάχιστον 2 από τους εξής τύπους χαρακτήρων: αγγλικά κεφαλαία γράμματα, αγγλικά πεζά γράμματα, αριθμούς και ειδικούς χαρακτήρες.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>Ο κωδικός πρόσβασης και το ID δεν μπορούν να είναι ίδια.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>Μπορούν να χρησιμοποιηθούν οι εξής ειδικοί χαρακτήρες: ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>Μη χρησιμοποιείτε 4 ή περισσότερους διαδοχικούς χαρακτήρες (π.χ. 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>Μη χρησιμοποιείτε 4 ή περισσότερους επαναλαμβανόμενους χαρακτήρες (π.χ. !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι ίδιος με το ID.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>Εισαγάγετε κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>Ένας κωδικός πρόσβασης 8-9 χαρακτήρων πρέπει να περιλαμβάνει τουλάχιστον 3 τύπους χαρακτήρων.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>Ένας κωδικός πρόσβασης 10 ή περισσότερων χαρακτήρων πρέπει να περιλαμβάνει τουλάχιστον 2 τύπους χαρακτήρων.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>Ο κωδικός πρόσβασης δεν πρέπει να περιέχει 4 ή περισσότερους διαδοχικούς χαρακτήρες.</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>Ο κωδικός πρόσβασης δεν πρέπει να περιέχει 4 ή περισσότερους επαναλαμβανόμενους χαρακτήρες.</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>Αυτός ο κωδικός πρόσβασης μπορεί να χρησιμοποιηθεί.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>Νέα ιστοσελίδα</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Επεξεργασία ιστοσελίδας</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>Έλεγχος ταυτότητας Digest</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Συσκευή</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Λίστα συσκευών</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Συντήρηση</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Χρήστης</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Λίστα χρηστών</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>Ομάδα χρηστών</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Συμβάν</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>Κανόνες συμβάντων</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Αρχείο καταγραφής</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Αρχείο καταγραφής συμβάντων</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Αρχείο καταγραφής συστήματος</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Αρχείο καταγραφής ελέγχου</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Διαγράφηκε</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Σύστημα</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Τοπικές ρυθμίσεις</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>Βλάβη διπλού τροφοδοτικού</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Σφάλμα ανεμιστήρα</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>Σφάλμα ανεμιστήρα CPU</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>Σφάλμα ανεμιστήρα πλαισίου</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>Σφάλμα αριστερού ανεμιστήρα</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>Σφάλμα δεξιού ανεμιστήρα</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>Πλήρης HDD</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>Πλήρης κάρτα SD</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>Πλήρης κάρτα SD καναλιού</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>Πλήρες NAS</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>Δεν υπάρχει HDD</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>Βλάβη HDD</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>Βλάβη κάρτας SD</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>Βλάβη NAS</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>Βλάβη κάρτας SD καναλιού</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>Σφάλμα HDD</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>Υποβάθμιση RAID</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>Έναρξη ανακατασκευής RAID</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>Βλάβη RAID</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>Αποσύνδεση iSCSI</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>Αποσύνδεση NAS</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>Φιλτράρισμα εγγραφής</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Σφάλμα εγγραφής</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>Υπέρβαση εξερχόμενης κίνησης δικτύου</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>Υπέρβαση κίνησης δικτύου καμερών</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>Υπερφόρτωση CPU</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>Σφάλμα VPU</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Σφάλμα μνήμης</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>Διαθέσιμο νέο υλικολογισμικό</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>Η συσκευή αποσυνδέθηκε λόγω περιορισμού</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>Αναβάθμιση υλικολογισμικού</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>Η συσκευή συνδέθηκε</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>Η συσκευή αποσυνδέθηκε από την υπηρεσία</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>Η συσκευή αποσυνδέθηκε λόγω σφάλματος</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>Η συσκευή αποσυνδέθηκε λόγω μη εξουσιοδοτημένης πρόσβασης</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>Παρουσιάστηκε βλάβη σε ένα από τα δύο τροφοδοτικά.</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>Ένας ανεμιστήρας σταμάτησε ή παρουσιάζει βλάβη.</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>Ο ανεμιστήρας της CPU σταμάτησε ή παρουσιάζει βλάβη.</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>Ο ανεμιστήρας του πλαισίου σταμάτησε ή παρουσιάζει βλάβη.</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>Ο αριστερός ανεμιστήρας σταμάτησε ή παρουσιάζει βλάβη.</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>Ο δεξιός ανεμιστήρας σταμάτησε ή παρουσιάζει βλάβη.</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>Ο σκληρός δίσκος είναι πλήρης.</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>Η κάρτα SD είναι πλήρης.</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>Η κάρτα SD του καναλιού είναι πλήρης.</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>Ο χώρος αποθήκευσης NAS είναι πλήρης.</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>Δεν έχει εγκατασταθεί σκληρός δίσκος.</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>Παρουσιάστηκε βλάβη σε σκληρό δίσκο.</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>Παρουσιάστηκε βλάβη στην κάρτα SD.</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>Παρουσιάστηκε βλάβη στον χώρο αποθήκευσης NAS.</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>Παρουσιάστηκε βλάβη στην κάρτα SD του καναλιού.</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>Ένας σκληρός δίσκος αναφέρει σφάλμα.</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>Η συστοιχία RAID είναι υποβαθμισμένη.</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>Ξεκίνησε η ανακατασκευή της συστοιχίας RAID.</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>Παρουσιάστηκε βλάβη στη συστοιχία RAID.</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>Ο χώρος αποθήκευσης iSCSI αποσυνδέθηκε.</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>Ο χώρος αποθήκευσης NAS αποσυνδέθηκε.</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>Η εγγραφή φιλτράρεται επειδή ο φόρτος εγγραφής είναι πολύ υψηλός.</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>Η συσκευή δεν μπορεί να πραγματοποιήσει εγγραφή.</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>Η εξερχόμενη κίνηση δικτύου υπερβαίνει το όριο.</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>Η εισερχόμενη κίνηση από τις κάμερες υπερβαίνει το όριο.</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>Η CPU της συσκευής είναι υπερφορτωμένη.</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>Η μονάδα επεξεργασίας βίντεο (VPU) αναφέρει σφάλμα.</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>Η συσκευή αναφέρει σφάλμα μνήμης.</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>Είναι διαθέσιμη νέα έκδοση υλικολογισμικού για τη συσκευή.</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>Η παρακολούθηση βίντεο διακόπηκε λόγω αστάθειας του δικτύου.</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>Γίνεται αναβάθμιση του υλικολογισμικού της συσκευής.</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>Η συσκευή συνδέθηκε.</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>Η συσκευή αποσυνδέθηκε από τον χρήστη.</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>Παρουσιάστηκε πρόβλημα κατά τη σύνδεση με τη συσκευή. Ελέγξτε το δίκτυο ή την κατάσταση της συσκευής.</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>Παρουσιάστηκε πρόβλημα με τα διαπιστευτήρια της συσκευής. Ελέγξτε τα διαπιστευτήρια της συσκευής.</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>Ενεργοποιήθηκε είσοδος συναγερμού.</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>Αρ. ανεμιστήρα</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>Αρ. HDD</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>Αρ. κάρτας SD</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>Αρ. NAS</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>Αρ. συστοιχίας</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>Αρ. εισόδου συναγερμού</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Φίλτρο</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>Συνεχής εγγραφή</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Χειροκίνητη εγγραφή</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Αναγνώριση προσώπου</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>Ανίχνευση οχημάτων</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>Ανίχνευση ατόμων</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>Ανίχνευση πινακίδων κυκλοφορίας</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>Ανίχνευση προσώπων</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Ανίχνευση κίνησης</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>Ανίχνευση παραβίασης</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>Ανίχνευση ήχου</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>Ανάλυση βίντεο</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Αυτόματη παρακολούθηση</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>Ανίχνευση απεστίασης</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>Ανίχνευση ομίχλης</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>Ανάλυση ήχου</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Είσοδος συναγερμού</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Απώλεια βίντεο</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>Έναρξη απώλειας βίντεο</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>Λήξη απώλειας βίντεο</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>Έναρξη αυτόματης παρακολούθησης</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>Λήξη αυτόματης παρακολούθησης</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>Ανάλυση βίντεο: διέλευση</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>Ανάλυση βίντεο: εισβολή</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>Ανάλυση βίντεο: είσοδος</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>Ανάλυση βίντεο: έξοδος</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>Ανάλυση βίντεο: εμφάνιση</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>Ανάλυση βίντεο: εξαφάνιση</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>Ανάλυση βίντεο: περιπλάνηση</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>Ανάλυση ήχου: κραυγή</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>Ανάλυση ήχου: πυροβολισμός</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>Ανάλυση ήχου: έκρηξη</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>Ανάλυση ήχου: θραύση γυαλιού</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>Είσοδος συναγερμού δικτύου</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>Αποκατάσταση βίντεο</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>Ανάλυση βίντεο (διέλευση)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>Ανάλυση βίντεο (εισβολή)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>Ανάλυση βίντεο (είσοδος)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>Ανάλυση βίντεο (έξοδος)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>Ανάλυση βίντεο (εμφάνιση)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>Ανάλυση βίντεο (εξαφάνιση)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>Ανάλυση βίντεο (περιπλάνηση)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>Έναρξη αυτόματης παρακολούθησης</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>Λήξη αυτόματης παρακολούθησης</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>Ανάλυση ήχου (κραυγή)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>Ανάλυση ήχου (πυροβολισμός)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>Ανάλυση ήχου (έκρηξη)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>Ανάλυση ήχου (θραύση γυαλιού)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>Είσοδος συναγερμού (κάμερα)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>Συναγερμός προτεραιότητας</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>Βλάβη συστήματος διπλής τροφοδοσίας</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>Σφάλμα ανεμιστήρα CPU</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Πλήρης δίσκος</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>Πλήρης κάρτα SD</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>Πλήρες NAS</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>Δεν υπάρχει δίσκος</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>Σφάλμα εγγραφής δίσκου</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>Σφάλμα εγγραφής κάρτας SD</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>Σφάλμα εγγραφής NAS</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Σφάλμα δίσκου</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>Υποβαθμισμένο RAID</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>Ανακατασκευή RAID</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>Σφάλμα RAID</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>Αποσύνδεση iSCSI</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>Αποσύνδεση NAS</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>Υπέρβαση επιτρεπόμενου ρυθμού bit</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>Υπερφόρτωση CPU</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>Υπερφόρτωση αναμετάδοσης</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>Υπερφόρτωση κίνησης δικτύου</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>Σφάλμα VPU</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>Διαθέσιμο νεότερο υλικολογισμικό</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Συνδέθηκε</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>Η σύνδεση τερματίστηκε</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Αναβάθμιση υλικολογισμικού</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>Σύνδεση χρήστη</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>Αντίγραφο ασφαλείας ρυθμίσεων</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>Ανάκτηση ρυθμίσεων</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>Αρχικοποίηση ρυθμίσεων</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>Ρυθμίσεις αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>Ρυθμίσεις χρηστών</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>Ρυθμίσεις ομάδων χρηστών</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>Ρυθμίσεις κανόνων συμβάντων</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>Ρυθμίσεις χρονοπρογράμματος</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>Ρυθμίσεις συσκευής</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>Ρυθμίσεις καναλιού</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>Κατάσταση συσκευής</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>Έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>Ζωντανή προβολή</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>Εξαγωγή βίντεο</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Υπηρεσία</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Όλοι οι χρήστες</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Τύπος καταγραφής</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>Αποτυχία σύνδεσης</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>Δημιουργία αντιγράφου ασφαλείας ρυθμίσεων</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>Αποτυχία δημιουργίας αντιγράφου ασφαλείας ρυθμίσεων</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>Ανάκτηση ρυθμίσεων</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>Αποτυχία ανάκτησης ρυθμίσεων</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>Αρχικοποίηση ρυθμίσεων</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>Αποτυχία αρχικοποίησης ρυθμίσεων</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>Ενημέρωση διάρκειας διατήρησης αρχείων καταγραφής</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>Προσθήκη χρήστη</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>Διαγραφή χρήστη</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>Ενημέρωση χρήστη</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>Προσθήκη ομάδας χρηστών</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>Διαγραφή ομάδας χρηστών</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>Ενημέρωση ομάδας χρηστών</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>Προσθήκη κανόνα συμβάντος</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>Διαγραφή κανόνα συμβάντος</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>Ενημέρωση κανόνα συμβάντος</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>Προσθήκη χρονοπρογράμματος</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>Διαγραφή χρονοπρογράμματος</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>Ενημέρωση χρονοπρογράμματος</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>Προσθήκη συσκευής</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>Διαγραφή συσκευής</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>Ενημέρωση συσκευής</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>Προσθήκη καναλιού</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>Διαγραφή καναλιού</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>Ενημέρωση καναλιού</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>Σύνδεση συσκευής</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>Αποσύνδεση συσκευής</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>Έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>Ζωντανή προβολή</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>Εξαγωγή βίντεο</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Σήμερα</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Εμφάνιση ημερολογίου</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>Απόκρυψη ημερολογίου</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Σελιδοδείκτης</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Από</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>Επικαλυπτόμενα δεδομένα</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Δεν υπάρχουν δεδομένα</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>Επικαλυπτόμενα</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>Σήμανση αρχής επιλογής</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>Σήμανση τέλους επιλογής</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Κλικ</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Απαλοιφή επιλογής</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>Μεγέθυνση στην επιλογή</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>Προσθήκη σελιδοδείκτη</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>Εξαγωγή βίντεο</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>Φίλτρο τύπου εγγραφής</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Προηγούμενο συμβάν</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Προηγούμενο καρέ</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Γρήγορη επιστροφή</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Επόμενο συμβάν</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Επόμενο καρέ</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Γρήγορη προώθηση</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>Εμφάνιση γραμμής χρόνου</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>Απόκρυψη γραμμής χρόνου</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>Μεγέθυνση στον σελιδοδείκτη</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Επεξεργασία σελιδοδείκτη</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>Διαγραφή σελιδοδείκτη</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Αυτή η ενέργεια δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>Ένα κανάλι</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>Πολλά κανάλια</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Υψηλή ανάλυση</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>Διακοπή εξαγωγής</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>Μόνο τα επιλεγμένα</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Κρυπτογράφηση</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Οι κωδικοί πρόσβασης δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>Μετάβαση σε ζωντανή προβολή</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>Μετάβαση σε αναπαραγωγή</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>Αν ακυρώσετε, θα αποθηκευτεί μόνο το τμήμα που έχει ολοκληρωθεί έως τώρα. Θέλετε να ακυρώσετε;</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>Ο κωδικός πρόσβασης πρέπει να έχει τουλάχιστον 8 χαρακτήρες και να αποτελείται από συνδυασμό γραμμάτων και αριθμών.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση λόγω ανεπαρκούς χώρου στον δίσκο. Ελευθερώστε αρκετό χώρο.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την αποθήκευση στον δίσκο.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>Ανεπαρκής χώρος αποθήκευσης. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου σε αυτόν τον φάκελο.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του βίντεο στο αρχείο.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Ο δίσκος είναι πλήρης.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>Το καταγραφικό απέρριψε την εξαγωγή.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>Το καταγραφικό σταμάτησε την αποστολή δεδομένων πριν από το τέλος.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>Το όνομα αρχείου πρέπει να έχει την επέκταση .mkv ή .vzm.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>Άνοιγμα σε νέα καρτέλα</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Άνοιγμα σε νέο παράθυρο</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Κατάργηση</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Μετακίνηση σε</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Κατάργηση ομαδοποίησης</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ομάδα</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>Ρυθμίσεις NVR</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>Αυτόματη καταχώριση</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>Καταχώριση DDNS &amp; P2P</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Ανάπτυξη όλων</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Σύμπτυξη όλων</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Όλες οι κάμερες</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>Στη διάταξη</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>Επιλεγμένη κάμερα</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Κανάλια</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Περίοδος</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Οποιαδήποτε ώρα</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Τελευταία ημέρα</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>Επιλογή στη γραμμή χρόνου</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Αναζήτηση συμβάντων</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Ημερομηνία &amp; ώρα</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Τύπος συμβάντος</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Όλες οι συσκευές</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Όλα τα συμβάντα</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Αποτελέσματα</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>Πληροφορίες κανόνα</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>Προσθήκη κανόνα συμβάντος</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>Επεξεργασία κανόνα συμβάντος</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Όνομα κανόνα</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Διάρκεια</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Προσθήκη ενέργειας</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Προσθήκη εναύσματος</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>Ενέργεια συμβάντος</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>Έξοδος συναγερμού</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>Συναγερμός προτεραιότητας</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ρύθμιση</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>Επιλέξτε συσκευή.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Όνομα συσκευής</translation>
    </message>
    <message>
        <source>Guid</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Όνομα καναλιού</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>Χρήση καναλιού</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>Διόρθωση παραμόρφωσης fisheye</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Τοποθέτηση</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Οροφή</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Τοίχος</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Δάπεδο</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>Κύριο προφίλ</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Ρυθμός καρέ</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Ρυθμός bit</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>Δευτερεύον προφίλ</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>Διεύθυνση MAC</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>Πιστοποιητικό συσκευής</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>Τύπος σύνδεσης</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>Πρωτόκολλο ροής</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Εξουσιοδότηση</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Διεπαφή web</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Επιβεβαίωση κωδικού</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητα</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>Καταχώριση σε εξέλιξη</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Αποτυχία σύνδεσης</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>Αποτυχία ελέγχου ταυτότητας</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>Απαιτείται αρχικός κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>Ορισμός αρχικού κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>Ο αρχικός κωδικός πρόσβασης ορίστηκε</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>Αποτυχία ορισμού αρχικού κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>Αλλαγή IP σε εξέλιξη</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>Η IP άλλαξε</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>Αποτυχία αλλαγής IP</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>Διένεξη IP</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>Εισαγάγετε ID</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>Αρχικός κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>Επιλέξτε τη συσκευή για την οποία θα οριστεί αρχικός κωδικός πρόσβασης.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Καταχώριση</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>Διαμόρφωση IP</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Καταχωρίστηκε</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Μάσκα υποδικτύου</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Πύλη</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>Ελέγξτε το ID προϊόντος.</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>Ελέγξτε τη θύρα.</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>Ελέγξτε τη διεύθυνση IP.</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>Ελέγξτε τη διεύθυνση.</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>Τύπος IP</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Product id</source>
        <translation>ID προϊόντος</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Έχει ήδη καταχωριστεί</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Αριθμός καναλιού</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Μη έγκυρο αίτημα</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Καμία απόκριση</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Αποτυχία ελέγχου ταυτότητας</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Σφάλμα δικτύου</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>Μη υποστηριζόμενη συσκευή</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>Ο λογαριασμός αποκλείστηκε</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>Σφάλμα βάσης δεδομένων διαχείρισης</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>Απαιτείται ισχυρός κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>Συμπληρώθηκε ο μέγιστος αριθμός χρηστών</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Δεν επιτρέπεται η πρόσβαση</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>Μη συμβατό αρχείο</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>Αποτυχία ενημέρωσης</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>Σφάλμα DDNS</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Αποτυχία σύνδεσης στο Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Αποτυχία λήψης πληροφοριών διακομιστή P2P από το Vantora Cloud.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Αποτυχία προσθήκης χρήστη στο Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Αποτυχία προσθήκης συσκευής στο Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>Αποτυχία σύνδεσης μέσω P2P</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>Σφάλμα υπηρεσίας αντιγράφων ασφαλείας</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>Σφάλμα υπηρεσίας ανάκτησης</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>Σφάλμα υπηρεσίας αρχικοποίησης</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>Σφάλμα αναντιστοιχίας συσκευής</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>Μη αναγνωρισμένο σφάλμα</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>Το μενού συστήματος χρησιμοποιείται</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>Σφάλμα αμοιβαίου ελέγχου ταυτότητας</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>Το ID δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Ενημέρωση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ανάκτηση</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Αλλαγή κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Διαδρομή</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Μεταφόρτωση αρχείων</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Όλα τα αρχεία</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>Εφαρμογή στο ίδιο μοντέλο</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Η ενημέρωση ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Τρέχων κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Μεταφόρτωση</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>Το σύστημα θα επανεκκινηθεί.</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>Οι τοπικές ρυθμίσεις άλλαξαν.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>Μέγιστη διάρκεια προσωρινής μνήμης ζωντανής προβολής</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>Φάκελος αρχείων πολυμέσων</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>Μέγιστος χρόνος εγγραφής</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>Τύπος αρχείου εγγραφής</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Λεπτό</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>λεπτά</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Τρέχουσα έκδοση</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Δημιουργία αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Ανάκτηση από αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>Αρχικοποίηση διαμόρφωσης</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>Άδειες ανοιχτού κώδικα</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>Τοπική εγγραφή</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>Αυτό το ID χρησιμοποιείται ήδη.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>Όλα τα δικαιώματα</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Δικαιώματα</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Έλεγχος συσκευής</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Έλεγχος PTZ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ήχος</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Μικρόφωνο</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Πόροι</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Διάταξη</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>Κοινόχρηστες διατάξεις</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>Προσθήκη ομάδας χρηστών</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>Επεξεργασία ομάδας χρηστών</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Προσθήκη χρήστη</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Επεξεργασία χρήστη</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Εισαγάγετε το όνομα του χρήστη.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>Ο κωδικός πρόσβασης είναι εσφαλμένος.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>Επιλέξτε ομάδα χρηστών.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>ID ομάδας</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Όνομα ομάδας</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>Ελέγξτε το ID και τον κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>Να μην ερωτηθώ ξανά</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε την επιλεγμένη συσκευή;</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>Ελέγξτε το δίκτυο της συσκευής.</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>Ενημέρωση υλικολογισμικού σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>Το αποθηκευμένο ID και ο κωδικός πρόσβασης χρησιμοποιούνται για την αυτόματη καταχώριση συσκευών.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>Υπάρχουν %1 συσκευές που απαιτούν ορισμό αρχικού κωδικού πρόσβασης.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>Υπάρχουν %1 συσκευές με διένεξη IP.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε τον επιλεγμένο χρήστη;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε την επιλεγμένη ομάδα χρηστών;</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>Είστε βέβαιοι ότι θέλετε να αρχικοποιήσετε τη διαμόρφωση;</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>Είστε βέβαιοι ότι θέλετε να ανακτήσετε τη διαμόρφωση από το αντίγραφο ασφαλείας;</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>Για να αλλάξει η γλώσσα, το πρόγραμμα θα επανεκκινηθεί. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>Υπάρχουν συσκευές που δεν ήταν δυνατό να καταχωριστούν.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Αυτόματη προσαρμογή</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Φωτεινότητα/Αντίθεση</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>Περιστροφή εικόνας</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>Λειτουργία πλήρωσης βίντεο</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Τέντωμα</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>Διατήρηση αναλογίας διαστάσεων</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>Ρύθμιση fisheye</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>Προφίλ βίντεο</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>Προκαθορισμένη θέση PTZ</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Ορισμός εικόνας φόντου</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>Άνοιγμα αρχείων πολυμέσων</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Άνοιγμα αρχείου πολυμέσων</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της διάταξης.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>Αναλογία διαστάσεων κελιού</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Εμπρός</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Επαναφόρτωση</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Αποσυνδέθηκε</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>Η περίοδος λειτουργίας πολυμέσων αποσυνδέθηκε</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>Έγινε υπέρβαση του μέγιστου αριθμού χρηστών με δικαίωμα αναπαραγωγής</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Δεν υπάρχει δικαίωμα</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>Απώλεια ζωντανού βίντεο</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>Δεν υπάρχει εγγεγραμμένο βίντεο</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Προκαθορισμένη θέση</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>Το αρχείο βίντεο αποθηκεύτηκε</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>Το αρχείο εικόνας αποθηκεύτηκε</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του αρχείου εικόνας.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Εστίαση</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Ίριδα</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Φωτεινότητα</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Αντίθεση</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>Αφαίρεση ομίχλης</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Λειτουργία προβολής</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Στιγμιότυπο</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Κοντά</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Μακριά</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>Απλή εστίαση</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Αυτόματη εστίαση</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>Επαναφορά εστίασης</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>Προσθήκη προκαθορισμένης θέσης</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>Ρυθμίσεις εστίασης κάμερας</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Αριθμός</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Περικοπή</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>Εισαγάγετε όνομα προκαθορισμένης θέσης.</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>Η διάταξη είναι κλειδωμένη.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>Σε μια διάταξη μπορούν να προστεθούν έως %1 βίντεο.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>Σε μια διάταξη μπορούν να προστεθούν έως %1 ιστοσελίδες.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>Δεν είναι δυνατή η επεξεργασία κοινόχρηστης διάταξης.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου βίντεο.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>Πατήστε το πλήκτρο για έξοδο από την πλήρη οθόνη: </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>Κλείσιμο του τρέχοντος παραθύρου;</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>Έξοδος από το πρόγραμμα;</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Κλείσιμο παραθύρου</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Έξοδος από το πρόγραμμα</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Το Vantora Viewer εκτελείται ήδη.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Κατάργηση όλων των βίντεο</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>Αυτοϋπογεγραμμένο πιστοποιητικό</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>Άγνωστο πιστοποιητικό</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>Το πιστοποιητικό της συσκευής έληξε</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>Μη έγκυρο πιστοποιητικό ρίζας CA XQV</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>Ληγμένο πιστοποιητικό ρίζας CA XQV</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>Μη έγκυρη διεύθυνση MAC στο πιστοποιητικό συσκευής</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>Πιστοποιημένη συσκευή</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Κορεατικά</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Αγγλικά</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Κινεζικά (απλοποιημένα)</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Κροατικά</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Τσεχικά</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Δανικά</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Ολλανδικά</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Φινλανδικά</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Γαλλικά</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Γερμανικά</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Ελληνικά</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ουγγρικά</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Ιταλικά</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Ιαπωνικά</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Νορβηγικά</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Πολωνικά</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Πορτογαλικά</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Ρουμανικά</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ρωσικά</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Σερβικά</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Ισπανικά</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Κινεζικά (παραδοσιακά, Ταϊβάν)</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Τουρκικά</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>Θέλετε να ακυρώσετε την ενημέρωση υλικολογισμικού;</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>Η ενημέρωση υλικολογισμικού ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>Επιλογή τύπου συμβάντος</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>Κατάσταση τροφοδοσίας συσκευής</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>Κατάσταση ανεμιστήρων συσκευής</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>Κατάσταση αποθήκευσης συσκευής</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>Κατάσταση εγγραφής συσκευής</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>Κατάσταση συστήματος συσκευής</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>Συνεχής</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>Ανίχνευση κίνησης</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>Ανίχνευση προσώπων</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>Απώλεια βίντεο</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>Αποκατάσταση βίντεο</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Ανίχνευση παραβίασης</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>Ανίχνευση ήχου</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>Ανάλυση βίντεο (διέλευση)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>Ανάλυση βίντεο (εισβολή)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>Ανάλυση βίντεο (είσοδος)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>Ανάλυση βίντεο (έξοδος)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>Ανάλυση βίντεο (εμφάνιση)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>Ανάλυση βίντεο (εξαφάνιση)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>Ανάλυση βίντεο (περιπλάνηση)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>Έναρξη αυτόματης παρακολούθησης</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>Λήξη αυτόματης παρακολούθησης</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>Ανίχνευση απεστίασης</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>Ανίχνευση ομίχλης</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>Ανάλυση ήχου (κραυγή)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>Ανάλυση ήχου (πυροβολισμός)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>Ανάλυση ήχου (έκρηξη)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>Ανάλυση ήχου (θραύση γυαλιού)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>Είσοδος συναγερμού (κάμερα)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Είσοδος συναγερμού</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>Συναγερμός προτεραιότητας</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>Ανάλυση βίντεο</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>Ανάλυση ήχου</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Αυτόματη παρακολούθηση</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>Απώλεια βίντεο</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>Βλάβη συστήματος διπλής τροφοδοσίας</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>Σφάλμα ανεμιστήρα</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>Σφάλμα ανεμιστήρα CPU</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>Σφάλμα ανεμιστήρα πλαισίου</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>Σφάλμα αριστερού ανεμιστήρα</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>Σφάλμα δεξιού ανεμιστήρα</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>Πλήρης δίσκος</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>Πλήρης κάρτα SD</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>Πλήρης κάρτα SD</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>Πλήρες NAS</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>Δεν υπάρχει δίσκος</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>Σφάλμα εγγραφής δίσκου</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>Σφάλμα εγγραφής κάρτας SD</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>Σφάλμα εγγραφής NAS</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>Σφάλμα εγγραφής κάρτας SD</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>Σφάλμα δίσκου</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>Υποβαθμισμένο RAID</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>Ανακατασκευή RAID</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>Σφάλμα RAID</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>Αποσύνδεση iSCSI</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>Αποσύνδεση NAS</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>Υπέρβαση επιτρεπόμενου ρυθμού bit</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>Σφάλμα εγγραφής</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>Υπερφόρτωση CPU</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>Υπερφόρτωση αναμετάδοσης</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>Υπερφόρτωση κίνησης δικτύου</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>Σφάλμα VPU</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>Σφάλμα μνήμης</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>Διαθέσιμο νεότερο υλικολογισμικό</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>Συνδέθηκε</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>Αποσυνδέθηκε</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>Αποσυνδέθηκε</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>Η σύνδεση τερματίστηκε</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>Αποσυνδέθηκε</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>Αναβάθμιση υλικολογισμικού</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Σύνδεση χρήστη</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Εξαγωγή ρυθμίσεων</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Εισαγωγή ρυθμίσεων</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>Αρχικοποίηση ρυθμίσεων</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Ρυθμίσεις αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Ρυθμίσεις χρηστών</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>Ρυθμίσεις ομάδων χρηστών</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>Ρυθμίσεις κανόνων συμβάντων</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>Ρυθμίσεις χρονοπρογράμματος</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Ρυθμίσεις συσκευής</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Ρυθμίσεις καναλιού</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Κατάσταση συσκευής</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>Ζωντανή προβολή</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>Εξαγωγή βίντεο</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Ανεμιστήρας (%1)</translation>
    </message>
    <message>
        <source>HDD %1</source>
        <translation>HDD (%1)</translation>
    </message>
    <message>
        <source>SD card %1</source>
        <translation>Κάρτα SD (%1)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Κανάλι (%1)</translation>
    </message>
    <message>
        <source>NAS %1</source>
        <translation>NAS (%1)</translation>
    </message>
    <message>
        <source>RAID Array %1</source>
        <translation>Συστοιχία RAID (%1)</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>Είσοδος συναγερμού (%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>Αποσυνδέθηκε από τον χρήστη.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>Παρουσιάστηκε πρόβλημα κατά τη σύνδεση με τη συσκευή. Ελέγξτε το δίκτυο ή την κατάσταση της συσκευής.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>Παρουσιάστηκε πρόβλημα με τα διαπιστευτήρια της συσκευής. Ελέγξτε τα διαπιστευτήρια της συσκευής.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>Η παρακολούθηση βίντεο διακόπηκε λόγω αστάθειας του δικτύου.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>Σύνδεση χρήστη. Ώρα σύνδεσης: (%1), ώρα αποσύνδεσης: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>Η σύνδεση χρήστη απέτυχε.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>Δημιουργήθηκε αντίγραφο ασφαλείας της διαμόρφωσης συστήματος.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>Η δημιουργία αντιγράφου ασφαλείας της διαμόρφωσης συστήματος απέτυχε.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>Η διαμόρφωση συστήματος ανακτήθηκε.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>Η ανάκτηση της διαμόρφωσης συστήματος απέτυχε.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>Η διαμόρφωση συστήματος αρχικοποιήθηκε.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>Η αρχικοποίηση της διαμόρφωσης συστήματος απέτυχε.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>Ο χρήστης (%1) διαγράφηκε.</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>Ο χρήστης (%1) προστέθηκε.</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>Ο χρήστης (%1) ενημερώθηκε.</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>Η ομάδα χρηστών (%1) διαγράφηκε.</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>Η ομάδα χρηστών (%1) προστέθηκε.</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>Η ομάδα χρηστών (%1) ενημερώθηκε.</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>Ο κανόνας συμβάντος (%1) διαγράφηκε.</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>Ο κανόνας συμβάντος (%1) προστέθηκε.</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>Ο κανόνας συμβάντος (%1) ενημερώθηκε.</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>Το χρονοπρόγραμμα (%1) διαγράφηκε.</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>Το χρονοπρόγραμμα (%1) προστέθηκε.</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>Το χρονοπρόγραμμα (%1) ενημερώθηκε.</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>Η συσκευή διαγράφηκε.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>Η συσκευή προστέθηκε.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>Η συσκευή ενημερώθηκε.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>Το κανάλι διαγράφηκε.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>Το κανάλι προστέθηκε.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>Το κανάλι ενημερώθηκε.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>Συνδέθηκε στη συσκευή.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>Αποσυνδέθηκε από τη συσκευή.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>Έλεγχος PTZ από %1 έως %2.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>Ο χρήστης παρακολούθησε ζωντανό βίντεο από %1 έως %2.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>Ο χρήστης αναπαρήγαγε βίντεο από %1 έως %2.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>Εξαγωγή από %1 έως %2.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Διατάξεις</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>Θέλετε να αλλάξετε γλώσσα; Μετά την αλλαγή γλώσσας, το πρόγραμμα θα επανεκκινηθεί.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>Θέλετε να γίνει αρχικοποίηση; Μετά την αρχικοποίηση, το πρόγραμμα θα επανεκκινηθεί.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Επιλέξτε ένα αρχείο.</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>Παρουσιάστηκε βλάβη σε μονάδα τροφοδοσίας.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>Ένας ανεμιστήρας σταμάτησε ή παρουσιάζει βλάβη.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>Ο ανεμιστήρας της CPU σταμάτησε ή παρουσιάζει βλάβη.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>Ο ανεμιστήρας του πλαισίου σταμάτησε ή παρουσιάζει βλάβη.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>Ο αριστερός ανεμιστήρας σταμάτησε ή παρουσιάζει βλάβη.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>Ο δεξιός ανεμιστήρας σταμάτησε ή παρουσιάζει βλάβη.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>Ένας σκληρός δίσκος είναι πλήρης.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>Η κάρτα SD είναι πλήρης.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>Ο χώρος αποθήκευσης NAS είναι πλήρης.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>Δεν έχει εγκατασταθεί σκληρός δίσκος.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>Παρουσιάστηκε βλάβη σε σκληρό δίσκο.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>Παρουσιάστηκε βλάβη στην κάρτα SD.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>Παρουσιάστηκε βλάβη στον χώρο αποθήκευσης NAS.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>Ένας σκληρός δίσκος αναφέρει σφάλμα.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>Η συστοιχία RAID είναι υποβαθμισμένη.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>Ξεκίνησε η ανακατασκευή της συστοιχίας RAID.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>Παρουσιάστηκε βλάβη στη συστοιχία RAID.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>Ο χώρος αποθήκευσης iSCSI αποσυνδέθηκε.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>Ο χώρος αποθήκευσης NAS αποσυνδέθηκε.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>Η εγγραφή φιλτράρεται επειδή ο φόρτος εγγραφής είναι πολύ υψηλός.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>Η συσκευή δεν μπορεί να πραγματοποιήσει εγγραφή.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>Η CPU της συσκευής είναι υπερφορτωμένη.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>Η εξερχόμενη κίνηση δικτύου υπερβαίνει το όριο.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>Η εισερχόμενη κίνηση από τις κάμερες υπερβαίνει το όριο.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>Η μονάδα επεξεργασίας βίντεο αναφέρει σφάλμα.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>Η συσκευή αναφέρει σφάλμα μνήμης.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>Είναι διαθέσιμη νέα έκδοση υλικολογισμικού για τη συσκευή.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>Η συσκευή συνδέθηκε.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>Γίνεται αναβάθμιση του υλικολογισμικού της συσκευής.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>Η κάρτα SD είναι πλήρης.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>Παρουσιάστηκε βλάβη στην κάρτα SD.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>Ενεργοποιήθηκε είσοδος συναγερμού.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>Ελέγξτε το ID και τον κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>Ελέγξτε το ID προϊόντος.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>Ελέγξτε τη θύρα.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>Ελέγξτε τη διεύθυνση IP.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>Ελέγξτε τη διεύθυνση.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>Απαιτείται αρχικός κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>Διένεξη IP</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>Ορισμός αρχικού κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>Καταχώριση DDNS/P2P</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID προϊόντος</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Διεύθυνση MAC</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>Θέλετε να διακόψετε την ενημέρωση υλικολογισμικού;</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>Η αναζήτηση απέτυχε.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>Δεν ήταν δυνατή η εξαγωγή του αρχείου.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ζωντανή προβολή</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>Επιλέξτε διάταξη για κάθε βήμα.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>Εισαγάγετε διεύθυνση http ή https.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>Κατάσταση βίντεο</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>Η συσκευή είναι αποσυνδεδεμένη</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Αύξουσα ταξινόμηση</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Φθίνουσα ταξινόμηση</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>Ο φάκελος %1 δεν υπάρχει και δεν μπορεί να δημιουργηθεί.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>Η εγγραφή δεν περιείχε καμία πλήρη εικόνα: δεν γράφτηκε κανένα αρχείο.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Αποθηκεύτηκε στο %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>Δεν αποθηκεύτηκε αρχείο βίντεο: η εγγραφή σταμάτησε πριν από το πρώτο καρέ-κλειδί της.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου βίντεο.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>Διέλευση γραμμής</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Περιπλάνηση</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>Η εξαγωγή από %1 έως %2 απέτυχε.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>Εισαγάγετε το όνομα του κανόνα.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>Προσθέστε ένα έναυσμα συμβάντος.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>Έναυσμα συμβάντος</translation>
    </message>
    <message>
        <source>use</source>
        <translation>Χρήση</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>Εισαγάγετε το όνομα της ομάδας χρηστών.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε τον επιλεγμένο κανόνα συμβάντος;</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>δευτ.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>Το καταγραφικό σταμάτησε την αποστολή δεδομένων πριν από το τέλος: το αρχείο περιέχει μόνο μέρος του διαστήματος.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>Ένα κανάλι που απενεργοποιείται χάνει τους σελιδοδείκτες του, τα πλακίδιά του στις διατάξεις και τα δικαιώματα των ομάδων χρηστών σε αυτό. Η επανενεργοποίησή του δεν τα επαναφέρει. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>Το Vantora Viewer δεν μπορεί να ξεκινήσει: το αρχείο κλειδώματος %1 του φακέλου δεδομένων του δεν μπορεί να δημιουργηθεί ή να κλειδωθεί.</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 διάταξη</numerusform>
            <numerusform>%1 διατάξεις</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>Ο λογαριασμός χρήστη κλειδώθηκε. Δοκιμάστε ξανά σε %1 δευτερόλεπτο.</numerusform>
            <numerusform>Ο λογαριασμός χρήστη κλειδώθηκε. Δοκιμάστε ξανά σε %1 δευτερόλεπτα.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>Ομαδοποίηση</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 κανάλι</numerusform>
            <numerusform>%1 κανάλια</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Τελευταίες 7 ημέρες</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Τελευταίες 30 ημέρες</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 αποτέλεσμα</numerusform>
            <numerusform>%1 αποτελέσματα</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Βομβητής</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Έξοδος συναγερμού</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>Υπάρχει %1 συσκευή που απαιτεί ορισμό αρχικού κωδικού πρόσβασης.</numerusform>
            <numerusform>Υπάρχουν %1 συσκευές που απαιτούν ορισμό αρχικού κωδικού πρόσβασης.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>Υπάρχει %1 συσκευή με διένεξη IP.</numerusform>
            <numerusform>Υπάρχουν %1 συσκευές με διένεξη IP.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Επιλογή ενέργειας</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>Άλλα συμβάντα</translation>
    </message>
</context>
</TS>
