<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>Nowe okno</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Nowa karta</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Dodaj urządzenie</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>Ustawienia kamery</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Nowy układ</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>Zapisz układ</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>Zapisz układ jako…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>Zamknij wszystkie oprócz tej</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>Wprowadź nazwę.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>Nowa sekwencja</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Zasoby</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Katalog główny</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekwencje</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Strony WWW</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>Pliki multimedialne</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Dodaj grupę</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Dodaj stronę WWW</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>Ustaw hasło administratora</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Zapisz hasło</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>Zapisz ID i hasło</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Automatyczne logowanie</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>Nieprawidłowe ID lub hasło.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>Konto użytkownika zostało zablokowane. Spróbuj ponownie za %1 s.</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>Przeczytaj poniższą umowę licencyjną.
Przed dalszym korzystaniem z programu musisz zaakceptować warunki tej umowy.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>Akceptuję warunki umowy licencyjnej</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>Jeśli hasło ma 8–9 znaków, musi zawierać co najmniej 3 z następujących typów znaków: wielkie litery alfabetu łacińskiego, małe litery alfabetu łacińskiego, cyfry i znaki specjalne.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>Jeśli hasło ma 10 lub więcej znaków, musi zawierać co najmniej 2 z następujących typów znaków: wielkie litery alfabetu łacińskiego, małe litery alfabetu łacińskiego, cyfry i znaki specjalne.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>Hasło i ID nie mogą być identyczne.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>Dozwolone są następujące znaki specjalne: ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>Nie używaj 4 lub więcej kolejnych znaków (np. 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>Nie używaj 4 lub więcej powtórzonych znaków (np. !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>Hasło nie może być takie samo jak ID.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>Wprowadź hasło.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>Hasło o długości 8–9 znaków musi zawierać co najmniej 3 typy znaków: wielkie litery, małe litery, cyfry, znaki specjalne.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>Hasło o długości 10 lub więcej znaków musi zawierać co najmniej 2 typy znaków: wielkie litery, małe litery, cyfry, znaki specjalne.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>Hasło nie może zawierać 4 lub więcej kolejnych znaków.</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>Hasło nie może zawierać 4 lub więcej powtórzonych znaków.</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>To hasło może zostać użyte.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>Nowa strona WWW</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Edytuj stronę WWW</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>Uwierzytelnianie Digest</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Lista urządzeń</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Konserwacja</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Lista użytkowników</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>Grupa użytkowników</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Zdarzenie</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>Reguły zdarzeń</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Dziennik zdarzeń</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Dziennik systemowy</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Dziennik audytu</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Usunięto</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Ustawienia lokalne</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>Awaria podwójnego zasilacza</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Błąd wentylatora</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>Błąd wentylatora CPU</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>Błąd wentylatora obudowy</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>Błąd lewego wentylatora</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>Błąd prawego wentylatora</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>Dysk HDD pełny</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>Karta SD pełna</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>Karta SD kanału pełna</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NAS pełny</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>Brak dysku HDD</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>Awaria dysku HDD</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>Awaria karty SD</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>Awaria NAS</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>Awaria karty SD kanału</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>Błąd dysku HDD</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>Degradacja macierzy RAID</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>Rozpoczęto odbudowę macierzy RAID</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>Awaria macierzy RAID</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>Rozłączono iSCSI</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>Rozłączono NAS</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>Filtrowanie nagrań</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Błąd nagrywania</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>Przekroczenie wychodzącego ruchu sieciowego</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>Przekroczenie ruchu sieciowego kamer</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>Przeciążenie CPU</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>Błąd VPU</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Błąd pamięci</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>Dostępne nowe oprogramowanie układowe</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>Urządzenie rozłączone z powodu ograniczenia</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>Aktualizacja oprogramowania układowego</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>Urządzenie połączone</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>Urządzenie rozłączone przez usługę</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>Urządzenie rozłączone z powodu błędu</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>Urządzenie rozłączone: błąd autoryzacji</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>Zasilacz uległ awarii.</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>Wentylator zatrzymał się lub działa nieprawidłowo.</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>Wentylator CPU zatrzymał się lub działa nieprawidłowo.</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>Wentylator obudowy zatrzymał się lub działa nieprawidłowo.</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>Lewy wentylator zatrzymał się lub działa nieprawidłowo.</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>Prawy wentylator zatrzymał się lub działa nieprawidłowo.</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>Dysk twardy jest pełny.</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>Karta SD jest pełna.</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>Karta SD kanału jest pełna.</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>Pamięć NAS jest pełna.</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>Nie zainstalowano dysku twardego.</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>Dysk twardy uległ awarii.</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>Karta SD uległa awarii.</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>Pamięć NAS uległa awarii.</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>Karta SD kanału uległa awarii.</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>Dysk twardy zgłasza błąd.</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>Macierz RAID działa w trybie zdegradowanym.</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>Rozpoczęto odbudowę macierzy RAID.</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>Macierz RAID uległa awarii.</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>Pamięć iSCSI została rozłączona.</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>Pamięć NAS została rozłączona.</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>Nagrania są filtrowane z powodu zbyt dużego obciążenia nagrywania.</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>Urządzenie nie może nagrywać.</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>Wychodzący ruch sieciowy przekracza limit.</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>Przychodzący ruch z kamer przekracza limit.</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>Procesor CPU urządzenia jest przeciążony.</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>Procesor wideo (VPU) zgłasza błąd.</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>Urządzenie zgłasza błąd pamięci.</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>Dla urządzenia dostępna jest nowa wersja oprogramowania układowego.</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>Monitoring wideo został zatrzymany z powodu niestabilności sieci.</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>Trwa aktualizacja oprogramowania układowego urządzenia.</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>Urządzenie jest połączone.</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>Rozłączono przez użytkownika.</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>Wystąpił problem z połączeniem z urządzeniem. Sprawdź sieć lub stan urządzenia.</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>Wystąpił problem z danymi uwierzytelniającymi urządzenia. Sprawdź dane uwierzytelniające urządzenia.</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>Zadziałało wejście alarmowe.</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>Nr wentylatora</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>Nr dysku HDD</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>Nr karty SD</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>Nr kanału</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>Nr NAS</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>Nr macierzy</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>Nr wejścia alarmowego</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>Nagrywanie ciągłe</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Nagrywanie ręczne</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Rozpoznawanie twarzy</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>Detekcja pojazdów</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>Detekcja osób</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>Detekcja tablic rejestracyjnych</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>Detekcja twarzy</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Detekcja ruchu</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>Detekcja sabotażu</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>Detekcja dźwięku</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>Analityka wideo</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Automatyczne śledzenie</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>Detekcja rozogniskowania</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>Detekcja mgły</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>Analityka audio</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Wejście alarmowe</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Utrata sygnału wideo</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>Początek utraty sygnału wideo</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>Koniec utraty sygnału wideo</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>Początek automatycznego śledzenia</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>Koniec automatycznego śledzenia</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>Analityka wideo: przekroczenie linii</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>Analityka wideo: wtargnięcie</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>Analityka wideo: wejście do strefy</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>Analityka wideo: wyjście ze strefy</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>Analityka wideo: pojawienie się</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>Analityka wideo: zniknięcie</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>Analityka wideo: wałęsanie się</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>Analityka audio: krzyk</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>Analityka audio: wystrzał</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>Analityka audio: eksplozja</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>Analityka audio: tłuczenie szkła</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>Sieciowe wejście alarmowe</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>Przywrócenie sygnału wideo</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>Analityka wideo (przekroczenie linii)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>Analityka wideo (wtargnięcie)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>Analityka wideo (wejście do strefy)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>Analityka wideo (wyjście ze strefy)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>Analityka wideo (pojawienie się)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>Analityka wideo (zniknięcie)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>Analityka wideo (wałęsanie się)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>Rozpoczęcie automatycznego śledzenia</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>Zakończenie automatycznego śledzenia</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>Analityka audio (krzyk)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>Analityka audio (wystrzał)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>Analityka audio (eksplozja)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>Analityka audio (tłuczenie szkła)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>Wejście alarmowe (kamera)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>Alarm priorytetowy</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>Awaria podwójnego zasilacza</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>Błąd wentylatora CPU</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk pełny</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>Karta SD pełna</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS pełny</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>Brak dysku</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>Błąd nagrywania na dysk</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>Błąd nagrywania na kartę SD</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>Błąd nagrywania na NAS</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Błąd dysku</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>Degradacja macierzy RAID</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>Odbudowa macierzy RAID</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>Błąd macierzy RAID</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>Rozłączono iSCSI</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>Rozłączono NAS</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>Przekroczono dozwoloną przepływność</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>Przeciążenie CPU</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>Przeciążenie retransmisji</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>Przeciążenie ruchu sieciowego</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>Błąd VPU</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>Dostępne najnowsze oprogramowanie układowe</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>Zakończono połączenie</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Aktualizacja oprogramowania układowego</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>Logowanie użytkownika</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>Kopia zapasowa ustawień</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>Przywracanie ustawień</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>Resetowanie ustawień</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>Ustawienia dziennika</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>Ustawienia użytkowników</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>Ustawienia grup użytkowników</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>Ustawienia reguł zdarzeń</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>Ustawienia harmonogramów</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>Ustawienia urządzeń</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>Ustawienia kanałów</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>Stan urządzenia</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>Sterowanie PTZ</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>Podgląd na żywo</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>Przeglądanie nagrań</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>Eksport wideo</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Usługa</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Wszyscy użytkownicy</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Typ wpisu</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>Nieudane logowanie</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>Utworzono kopię zapasową ustawień</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>Nie udało się utworzyć kopii zapasowej ustawień</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>Przywrócono ustawienia</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>Nie udało się przywrócić ustawień</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>Zresetowano ustawienia</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>Nie udało się zresetować ustawień</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>Zmieniono okres przechowywania dziennika</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>Dodano użytkownika</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>Usunięto użytkownika</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>Zaktualizowano użytkownika</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>Dodano grupę użytkowników</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>Usunięto grupę użytkowników</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>Zaktualizowano grupę użytkowników</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>Dodano regułę zdarzeń</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>Usunięto regułę zdarzeń</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>Zaktualizowano regułę zdarzeń</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>Dodano harmonogram</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>Usunięto harmonogram</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>Zaktualizowano harmonogram</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>Dodano urządzenie</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>Usunięto urządzenie</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>Zaktualizowano urządzenie</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>Dodano kanał</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>Usunięto kanał</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>Zaktualizowano kanał</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>Połączenie z urządzeniem</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>Rozłączenie z urządzeniem</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>Sterowanie PTZ</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>Podgląd na żywo</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>Przeglądanie nagrań</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>Eksport wideo</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Pokaż kalendarz</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>Ukryj kalendarz</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Zakładka</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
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
        <translation>Nakładające się dane</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Brak danych</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>Nakładanie się</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>Zaznacz początek zakresu</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>Zaznacz koniec zakresu</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>kliknięcie</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Wyczyść zaznaczenie</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>Powiększ do zaznaczenia</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>Dodaj zakładkę</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>Eksport wideo</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>Filtr typu nagrania</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Poprzednie zdarzenie</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Poprzednia klatka</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Szybkie przewijanie do tyłu</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Następne zdarzenie</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Następna klatka</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Szybkie przewijanie do przodu</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>Pokaż oś czasu</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>Ukryj oś czasu</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>Powiększ do zakładki</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Edytuj zakładkę</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>Usuń zakładkę</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>Jeden kanał</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>Wiele kanałów</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Wysoka rozdzielczość</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>Zatrzymaj eksport</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>Odtwarzaj tylko wybrane</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Szyfrowanie</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Hasła nie są zgodne.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>Przełącz na podgląd na żywo</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>Przełącz na odtwarzanie</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>Po anulowaniu zostanie zapisana tylko dotychczas wyeksportowana część. Czy chcesz anulować?</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>Nazwa nie może być pusta.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>Hasło musi mieć co najmniej 8 znaków i składać się z liter i cyfr.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>Nie można zapisać z powodu braku miejsca na dysku. Zwolnij wystarczającą ilość miejsca.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>Wystąpił błąd zapisu na dysku.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>Za mało miejsca na dysku. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>Nie można zapisać pliku w tym folderze.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>Nie udało się zapisać wideo w pliku.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>Rejestrator odrzucił eksport.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>Rejestrator przestał wysyłać dane przed końcem.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>Nazwa pliku musi mieć rozszerzenie .mkv lub .vzm.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>Otwórz w nowej karcie</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Otwórz w nowym oknie</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Przenieś do</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Rozgrupuj</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>Ustawienia NVR</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>Automatyczna rejestracja</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>Rejestracja DDNS i P2P</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Rozwiń wszystko</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Zwiń wszystko</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Wszystkie kamery</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>W układzie</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>Wybrana kamera</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Dowolny czas</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Ostatnia doba</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>Zaznaczone na osi czasu</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Wyszukiwanie zdarzeń</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Typ zdarzenia</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Wszystkie urządzenia</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Wszystkie zdarzenia</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>Informacje o regule</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>Dodaj regułę zdarzeń</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>Edytuj regułę zdarzeń</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Nazwa reguły</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Dodaj akcję</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Dodaj wyzwalacz</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>Akcja zdarzenia</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>Wyjście alarmowe</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>Alarm priorytetowy</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>Wybierz urządzenie.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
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
        <translation>Typ</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nazwa kanału</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>Używaj kanału</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>Korekcja obrazu typu rybie oko</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Montaż</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Sufit</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Ściana</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Podłoga</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>Profil główny</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Liczba klatek na sekundę</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Przepływność</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>Profil dodatkowy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>Adres MAC</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>Certyfikat urządzenia</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>Typ połączenia</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>Protokół strumieniowania</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autoryzacja</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Interfejs WWW</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>Rejestrowanie…</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Błąd połączenia</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>Błąd uwierzytelniania</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>Hasło początkowe urządzenia</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>Ustawianie hasła początkowego urządzenia…</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>Ustawiono hasło początkowe urządzenia</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>Nie udało się ustawić hasła początkowego urządzenia</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>Zmiana adresu IP…</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>Zmieniono adres IP</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>Nie udało się zmienić adresu IP</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>Konflikt adresów IP</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>Wprowadź ID</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>Hasło początkowe</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>Wybierz urządzenie, dla którego ma zostać ustawione hasło początkowe.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Zarejestruj</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>Konfiguracja IP</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Zarejestrowano</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Maska podsieci</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brama</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>Sprawdź ID produktu</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>Sprawdź port</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>Sprawdź adres IP</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>Sprawdź adres</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>Typ IP</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Product id</source>
        <translation>ID produktu</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Już zarejestrowane</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Numer kanału</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Nieprawidłowe żądanie</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Brak odpowiedzi</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Błąd uwierzytelniania</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Błąd sieci</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>Nieobsługiwane urządzenie</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>Konto zablokowane</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>Błąd bazy danych zarządzania</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>Wymagane jest silne hasło</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>Osiągnięto maksymalną liczbę użytkowników</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Odmowa dostępu</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>Niezgodny plik</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>Błąd DDNS</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Nie udało się połączyć z Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Nie udało się pobrać informacji o serwerze P2P z Vantora Cloud.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Nie udało się dodać użytkownika do Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Nie udało się dodać urządzenia do Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>Nie udało się połączyć przez P2P</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>Błąd usługi kopii zapasowej</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>Błąd usługi przywracania</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>Błąd usługi resetowania</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>Niezgodność urządzenia</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>Nierozpoznany błąd</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>Menu systemowe urządzenia jest w użyciu</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>Błąd wzajemnego uwierzytelniania</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>ID nie istnieje.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizacja oprogramowania układowego</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Kopia zapasowa</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Zmiana hasła</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>ID urządzenia</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Prześlij pliki</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>Zastosuj do urządzeń tego samego modelu</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Aktualizacja zakończona</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Bieżące hasło</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>System zostanie ponownie uruchomiony.</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>Zmieniono ustawienia lokalne.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>Maksymalna długość bufora podglądu na żywo</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>Folder plików multimedialnych</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>Maksymalny czas nagrania</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>Typ pliku nagrania</translation>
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
        <translation>Bieżąca wersja</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Utwórz kopię zapasową</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Przywróć z kopii zapasowej</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>Reset konfiguracji</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>Licencje open source</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Wyświetl</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>Nagrywanie lokalne</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>To ID jest już używane.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>Wszystkie uprawnienia</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Uprawnienia</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Sterowanie urządzeniem</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Sterowanie PTZ</translation>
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
        <translation>Zasoby</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>Udostępnione układy</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>Dodaj grupę użytkowników</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>Edytuj grupę użytkowników</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Dodaj użytkownika</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Edytuj użytkownika</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Wprowadź nazwę użytkownika.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>Hasło jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>Wybierz grupę użytkowników.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>ID grupy</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nazwa grupy</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>Sprawdź ID i hasło</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>Nie pytaj ponownie</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>Czy na pewno chcesz usunąć wybrane urządzenie?</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>Sprawdź połączenie sieciowe urządzenia.</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>Trwa aktualizacja oprogramowania układowego.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>Zapisane ID i hasło są używane do automatycznej rejestracji urządzeń.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>Liczba urządzeń wymagających ustawienia hasła początkowego: %1.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>Liczba urządzeń z konfliktem adresów IP: %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>Czy na pewno chcesz usunąć wybranego użytkownika?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>Czy na pewno chcesz usunąć wybraną grupę użytkowników?</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>Wszystkie ustawienia zostaną przywrócone do wartości domyślnych. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>Ustawienia zostaną przywrócone z kopii zapasowej. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>Aby zmienić język, program zostanie ponownie uruchomiony. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>Nie udało się zarejestrować niektórych urządzeń.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Automatyczne dopasowanie</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Jasność/kontrast</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>Obrót obrazu</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>Tryb wypełnienia wideo</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Rozciągnij</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>Konfiguracja rybiego oka</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>Profil wideo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>Preset PTZ</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Ustaw obraz tła</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>Otwórz pliki multimedialne</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Otwórz plik multimedialny</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>Nie udało się zapisać układu.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>Proporcje komórki</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Załaduj ponownie</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>Rozłączono sesję multimedialną</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>Przekroczono liczbę użytkowników z uprawnieniem do odtwarzania</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Brak uprawnień</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>Utracono obraz na żywo</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>Brak nagranego wideo</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>Zapisano plik wideo</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>Zapisano plik obrazu</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>Nie udało się zapisać pliku obrazu.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Ostrość</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Przysłona</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>Usuwanie mgły</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Tryb widoku</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zrzut obrazu</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Blisko</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Daleko</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>Prosta regulacja ostrości</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>Resetuj ostrość</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>Dodaj preset</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>Ustawienia ostrości kamery</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Kadrowanie</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>Wprowadź nazwę presetu.</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>Układ jest zablokowany.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>Maksymalna liczba wideo w układzie: %1.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>Maksymalna liczba stron WWW w układzie: %1.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>Nie można edytować udostępnionego układu.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>Nie można otworzyć pliku wideo.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>Naciśnij klawisz, aby wyjść z trybu pełnoekranowego: </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>Zamknąć tylko to okno czy zakończyć program?</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>Zakończenie programu zamknie wszystkie okna.</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Zakończ program</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Program Vantora Viewer jest już uruchomiony.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Usuń wszystkie wideo</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>Certyfikat z podpisem własnym</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>Nieznany certyfikat</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>Certyfikat urządzenia wygasł</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>Nieprawidłowy certyfikat głównego urzędu certyfikacji Xqv</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>Certyfikat głównego urzędu certyfikacji Xqv wygasł</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>Nieprawidłowy adres MAC w certyfikacie urządzenia</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>Urządzenie certyfikowane</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chiński (uproszczony)</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Chorwacki</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czeski</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Duński</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fiński</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Węgierski</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norweski</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumuński</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Chiński (tradycyjny, Tajwan)</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>Czy anulować aktualizację oprogramowania układowego?</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>Anulowano aktualizację oprogramowania układowego</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>Wybierz typ zdarzenia</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>Stan zasilania urządzenia</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>Stan wentylatorów urządzenia</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>Stan pamięci masowej urządzenia</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>Stan nagrywania urządzenia</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>Stan systemu urządzenia</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>Ciągle</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>Detekcja ruchu</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>Detekcja twarzy</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>Utrata sygnału wideo</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>Przywrócenie sygnału wideo</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Detekcja sabotażu</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>Detekcja dźwięku</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>Analityka wideo (przekroczenie linii)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>Analityka wideo (wtargnięcie)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>Analityka wideo (wejście do strefy)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>Analityka wideo (wyjście ze strefy)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>Analityka wideo (pojawienie się)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>Analityka wideo (zniknięcie)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>Analityka wideo (wałęsanie się)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>Rozpoczęcie automatycznego śledzenia</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>Zakończenie automatycznego śledzenia</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>Detekcja rozogniskowania</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>Detekcja mgły</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>Analityka audio (krzyk)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>Analityka audio (wystrzał)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>Analityka audio (eksplozja)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>Analityka audio (tłuczenie szkła)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>Wejście alarmowe (kamera)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Wejście alarmowe</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>Alarm priorytetowy</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>Analityka wideo</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>Analityka audio</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Automatyczne śledzenie</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>Utrata sygnału wideo</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>Awaria podwójnego zasilacza</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>Błąd wentylatora</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>Błąd wentylatora CPU</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>Błąd wentylatora obudowy</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>Błąd lewego wentylatora</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>Błąd prawego wentylatora</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>Dysk pełny</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>Karta SD pełna</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>Karta SD pełna</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS pełny</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>Brak dysku</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>Błąd nagrywania na dysk</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>Błąd nagrywania na kartę SD</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>Błąd nagrywania na NAS</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>Błąd nagrywania na kartę SD</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>Błąd dysku</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>Degradacja macierzy RAID</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>Odbudowa macierzy RAID</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>Błąd macierzy RAID</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>Rozłączono iSCSI</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>Rozłączono NAS</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>Przekroczono dozwoloną przepływność</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>Błąd nagrywania</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>Przeciążenie CPU</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>Przeciążenie retransmisji</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>Przeciążenie ruchu sieciowego</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>Błąd VPU</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>Błąd pamięci</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>Dostępne najnowsze oprogramowanie układowe</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>Zakończono połączenie</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>Aktualizacja oprogramowania układowego</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Logowanie użytkownika</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Eksport ustawień</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Import ustawień</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>Resetowanie ustawień</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Ustawienia dziennika</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Ustawienia użytkowników</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>Ustawienia grup użytkowników</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>Ustawienia reguł zdarzeń</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>Ustawienia harmonogramów</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Ustawienia urządzeń</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Ustawienia kanałów</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Stan urządzenia</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>Podgląd na żywo</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>Przeglądanie nagrań</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>Eksport wideo</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Wentylator (%1)</translation>
    </message>
    <message>
        <source>HDD %1</source>
        <translation>Dysk HDD (%1)</translation>
    </message>
    <message>
        <source>SD card %1</source>
        <translation>Karta SD (%1)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanał (%1)</translation>
    </message>
    <message>
        <source>NAS %1</source>
        <translation>NAS (%1)</translation>
    </message>
    <message>
        <source>RAID Array %1</source>
        <translation>Macierz RAID (%1)</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>Wejście alarmowe (%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>Rozłączono przez użytkownika.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>Wystąpił problem z połączeniem z urządzeniem. Sprawdź sieć lub stan urządzenia.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>Wystąpił problem z danymi uwierzytelniającymi urządzenia. Sprawdź dane uwierzytelniające urządzenia.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>Monitoring wideo został zatrzymany z powodu niestabilności sieci.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>Logowanie użytkownika. Zalogowanie: (%1), wylogowanie: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>Logowanie użytkownika nie powiodło się.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>Utworzono kopię zapasową konfiguracji systemu.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>Nie udało się utworzyć kopii zapasowej konfiguracji systemu.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>Przywrócono konfigurację systemu.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>Nie udało się przywrócić konfiguracji systemu.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>Zresetowano konfigurację systemu.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>Nie udało się zresetować konfiguracji systemu.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>Usunięto użytkownika (%1).</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>Dodano użytkownika (%1).</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>Zaktualizowano użytkownika (%1).</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>Usunięto grupę użytkowników (%1).</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>Dodano grupę użytkowników (%1).</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>Zaktualizowano grupę użytkowników (%1).</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>Usunięto regułę zdarzeń (%1).</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>Dodano regułę zdarzeń (%1).</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>Zaktualizowano regułę zdarzeń (%1).</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>Usunięto harmonogram (%1).</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>Dodano harmonogram (%1).</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>Zaktualizowano harmonogram (%1).</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>Usunięto urządzenie.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>Dodano urządzenie.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>Zaktualizowano urządzenie.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>Usunięto kanał.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>Dodano kanał.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>Zaktualizowano kanał.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>Połączono z urządzeniem.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>Rozłączono z urządzeniem.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>Sterowanie PTZ od %1 do %2.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>Użytkownik oglądał obraz na żywo od %1 do %2.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>Użytkownik odtwarzał wideo od %1 do %2.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>Wyeksportowano nagranie od %1 do %2.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Układy</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>Czy chcesz zmienić język? Po zmianie języka program zostanie ponownie uruchomiony.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>Czy chcesz przeprowadzić reset? Po resecie program zostanie ponownie uruchomiony.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>Zasilacz uległ awarii.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>Wentylator zatrzymał się lub działa nieprawidłowo.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>Wentylator CPU zatrzymał się lub działa nieprawidłowo.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>Wentylator obudowy zatrzymał się lub działa nieprawidłowo.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>Lewy wentylator zatrzymał się lub działa nieprawidłowo.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>Prawy wentylator zatrzymał się lub działa nieprawidłowo.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>Dysk twardy jest pełny.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>Karta SD jest pełna.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>Pamięć NAS jest pełna.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>Nie zainstalowano dysku twardego.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>Dysk twardy uległ awarii.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>Karta SD uległa awarii.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>Pamięć NAS uległa awarii.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>Dysk twardy zgłasza błąd.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>Macierz RAID działa w trybie zdegradowanym.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>Rozpoczęto odbudowę macierzy RAID.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>Macierz RAID uległa awarii.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>Pamięć iSCSI została rozłączona.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>Pamięć NAS została rozłączona.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>Nagrania są filtrowane z powodu zbyt dużego obciążenia nagrywania.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>Urządzenie nie może nagrywać.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>Procesor CPU urządzenia jest przeciążony.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>Wychodzący ruch sieciowy przekracza limit.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>Przychodzący ruch z kamer przekracza limit.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>Procesor wideo zgłasza błąd.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>Urządzenie zgłasza błąd pamięci.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>Dla urządzenia dostępna jest nowa wersja oprogramowania układowego.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>Urządzenie jest połączone.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>Trwa aktualizacja oprogramowania układowego urządzenia.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>Karta SD jest pełna.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>Karta SD uległa awarii.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>Zadziałało wejście alarmowe.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>Sprawdź ID i hasło.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>Sprawdź ID produktu.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>Sprawdź port.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>Sprawdź adres IP.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>Sprawdź adres.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>Wymagane hasło początkowe</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>Konflikt adresów IP</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>Ustawianie hasła początkowego</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>Rejestracja DDNS/P2P</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID produktu</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adres MAC</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>Czy chcesz zatrzymać aktualizację oprogramowania układowego?</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>Wyszukiwanie nie powiodło się.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>Nie udało się wyeksportować pliku.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>Wybierz układ dla każdego kroku.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>Wprowadź adres http lub https.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>Stan wideo</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>Urządzenie rozłączone</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Sortuj rosnąco</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Sortuj malejąco</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>Folder %1 nie istnieje i nie można go utworzyć.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>Nagranie nie zawierało żadnego pełnego obrazu: nie zapisano żadnego pliku.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Zapisano w %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>Nie zapisano pliku wideo: nagrywanie zatrzymało się przed pierwszą klatką kluczową.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>Nie można zapisać pliku wideo.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>Przekroczenie linii</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Wałęsanie się</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>Eksport od %1 do %2 nie powiódł się.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>Wprowadź nazwę reguły.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>Dodaj wyzwalacz zdarzenia.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>Wyzwalacz zdarzenia</translation>
    </message>
    <message>
        <source>use</source>
        <translation>Aktywna</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>Wprowadź nazwę grupy użytkowników.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>Czy na pewno chcesz usunąć wybraną regułę zdarzeń?</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>Rejestrator przestał wysyłać dane przed końcem: plik zawiera tylko część zakresu.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>Wyłączony kanał traci swoje zakładki, swoje kafelki w układach i prawa grup użytkowników do niego. Ponowne włączenie ich nie przywróci. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>Nie można uruchomić programu Vantora Viewer: nie można utworzyć ani zablokować pliku blokady %1 w jego folderze danych.</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 układ</numerusform>
            <numerusform>%1 układy</numerusform>
            <numerusform>%1 układów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>Konto użytkownika zostało zablokowane. Spróbuj ponownie za %1 sekundę.</numerusform>
            <numerusform>Konto użytkownika zostało zablokowane. Spróbuj ponownie za %1 sekundy.</numerusform>
            <numerusform>Konto użytkownika zostało zablokowane. Spróbuj ponownie za %1 sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>Grupuj</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 kanał</numerusform>
            <numerusform>%1 kanały</numerusform>
            <numerusform>%1 kanałów</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ostatnie 7 dni</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Ostatnie 30 dni</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 wynik</numerusform>
            <numerusform>%1 wyniki</numerusform>
            <numerusform>%1 wyników</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Brzęczyk</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Wyjście alarmowe</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>Liczba urządzeń wymagających ustawienia hasła początkowego: %1.</numerusform>
            <numerusform>Liczba urządzeń wymagających ustawienia hasła początkowego: %1.</numerusform>
            <numerusform>Liczba urządzeń wymagających ustawienia hasła początkowego: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>Liczba urządzeń z konfliktem adresów IP: %1.</numerusform>
            <numerusform>Liczba urządzeń z konfliktem adresów IP: %1.</numerusform>
            <numerusform>Liczba urządzeń z konfliktem adresów IP: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Wybierz akcję</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>Inne zdarzenia</translation>
    </message>
</context>
</TS>
