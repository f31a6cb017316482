<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>Yeni pencere</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Yeni sekme</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Cihaz ekle</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>Kamera ayarları</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Yeni düzen</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>Düzeni kaydet</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>Düzeni farklı kaydet…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi aç</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>Bu hariç tümünü kapat</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>Bir ad girin.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>Yeni sekans</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Kaynaklar</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Kök</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Cihazlar</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekanslar</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Web sayfaları</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Kullanıcılar</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>Medya dosyaları</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Grup ekle</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Web sayfası ekle</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>Yönetici parolasını ayarla</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Parolayı kaydet</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>ID ve parolayı kaydet</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Otomatik oturum açma</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>Geçersiz ID veya parola.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>Kullanıcı hesabı kilitlendi. Lütfen %1 saniye sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Lisans sözleşmesi</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>Lütfen aşağıdaki lisans sözleşmesini okuyun.
Bu programa devam etmeden önce bu sözleşmenin koşullarını kabul etmelisiniz.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>Lisans sözleşmesini kabul ediyorum</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>Parola 8-9 karakter uzunluğundaysa şu karakter türlerinden en az 3&apos;ünü içermelidir: İngilizce büyük harfler, İngilizce küçük harfler, rakamlar ve özel karakterler.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>Parola 10 karakter veya daha uzunsa şu karakter türlerinden en az 2&apos;sini içermelidir: İngilizce büyük harfler, İngilizce küçük harfler, rakamlar ve özel karakterler.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>Parola ve ID aynı olamaz.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>Şu özel karakterler kullanılabilir: ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>4 veya daha fazla ardışık karakter kullanmayın (ör. 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>4 veya daha fazla tekrarlanan karakter kullanmayın (ör. !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>Parola ID ile aynı olamaz.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>Bir parola girin.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>8-9 karakterlik bir parola en az 3 karakter türü içermelidir.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>10 veya daha fazla karakterlik bir parola en az 2 karakter türü içermelidir.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>Parola 4 veya daha fazla ardışık karakter içermemelidir.</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>Parola 4 veya daha fazla tekrarlanan karakter içermemelidir.</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>Bu parola kullanılabilir.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>Yeni web sayfası</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Web sayfasını düzenle</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>Digest kimlik doğrulaması</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Cihaz listesi</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Bakım</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Kullanıcı listesi</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>Kullanıcı grubu</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Olaylar</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>Olay kuralları</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Olay günlüğü</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Sistem günlüğü</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Denetim günlüğü</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Silindi</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Yerel ayarlar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>Çift güç kaynağı arızası</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Fan hatası</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>CPU fanı hatası</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>Kasa fanı hatası</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>Sol fan hatası</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>Sağ fan hatası</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>HDD dolu</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>SD kart dolu</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>Kanal SD kartı dolu</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NAS dolu</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>HDD yok</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>HDD arızası</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>SD kart arızası</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>NAS arızası</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>Kanal SD kartı arızası</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>HDD hatası</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>RAID bozulması</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>RAID yeniden oluşturma başladı</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>RAID arızası</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>iSCSI bağlantısı kesildi</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>NAS bağlantısı kesildi</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>Kayıt filtreleme</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Kayıt hatası</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>Giden ağ trafiği aşımı</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>Kamera ağ trafiği aşımı</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>CPU aşırı yüklenmesi</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>VPU hatası</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Bellek hatası</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>Yeni donanım yazılımı mevcut</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>Cihaz bağlantısı kısıtlama nedeniyle kesildi</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>Donanım yazılımı yükseltme</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>Cihaz bağlandı</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>Cihaz bağlantısı hizmet tarafından kesildi</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>Cihaz bağlantısı hata nedeniyle kesildi</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>Cihaz bağlantısı yetkisiz erişim nedeniyle kesildi</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>Çift güç kaynağından biri arızalandı.</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>Bir fan durdu veya arızalı.</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>CPU fanı durdu veya arızalı.</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>Kasa fanı durdu veya arızalı.</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>Sol fan durdu veya arızalı.</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>Sağ fan durdu veya arızalı.</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>Sabit disk dolu.</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>SD kart dolu.</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>Kanalın SD kartı dolu.</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>NAS depolama alanı dolu.</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>Takılı sabit disk yok.</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>Bir sabit disk arızalandı.</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>SD kart arızalandı.</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>NAS depolama alanı arızalandı.</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>Kanalın SD kartı arızalandı.</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>Bir sabit disk hata bildiriyor.</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>RAID dizisi bozulmuş durumda.</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>RAID dizisinin yeniden oluşturulması başladı.</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>RAID dizisi arızalandı.</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>iSCSI depolama alanının bağlantısı kesildi.</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>NAS depolama alanının bağlantısı kesildi.</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>Kayıt yükü çok yüksek olduğundan kayıt filtreleniyor.</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>Cihaz kayıt yapamıyor.</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>Giden ağ trafiği sınırı aşıyor.</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>Kameralardan gelen trafik sınırı aşıyor.</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>Cihazın CPU&apos;su aşırı yüklendi.</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>Video işleme birimi (VPU) hata bildiriyor.</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>Cihaz bir bellek hatası bildiriyor.</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>Cihaz için yeni bir donanım yazılımı sürümü mevcut.</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>Ağ kararsızlığı nedeniyle video izleme durduruldu.</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>Cihazın donanım yazılımı yükseltiliyor.</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>Cihaz bağlandı.</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>Cihazın bağlantısı kullanıcı tarafından kesildi.</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>Cihaza bağlanırken bir sorun oluştu. Lütfen ağı veya cihaz durumunu kontrol edin.</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>Cihaz kimlik bilgileriyle ilgili bir sorun oluştu. Lütfen cihaz kimlik bilgilerini kontrol edin.</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>Alarm girişi tetiklendi.</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>Fan no.</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>HDD no.</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>SD kart no.</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>Kanal no.</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>NAS no.</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>Dizi no.</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>Alarm girişi no.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>Sürekli kayıt</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Manuel kayıt</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Yüz tanıma</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>Araç algılama</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>Kişi algılama</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>Plaka algılama</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>Yüz algılama</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Hareket algılama</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>Sabotaj algılama</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>Ses algılama</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>Video analizi</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Otomatik takip</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>Odak kaybı algılama</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>Sis algılama</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>Ses analizi</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Alarm girişi</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Video kaybı</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>Video kaybı başladı</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>Video kaybı sona erdi</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>Otomatik takip başladı</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>Otomatik takip sona erdi</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>Video analizi: geçiş</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>Video analizi: izinsiz giriş</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>Video analizi: giriş</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>Video analizi: çıkış</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>Video analizi: belirme</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>Video analizi: kaybolma</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>Video analizi: oyalanma</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>Ses analizi: çığlık</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>Ses analizi: silah sesi</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>Ses analizi: patlama</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>Ses analizi: cam kırılması</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>Ağ alarm girişi</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>Video geri geldi</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>Video analizi (Geçiş)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>Video analizi (İzinsiz giriş)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>Video analizi (Giriş)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>Video analizi (Çıkış)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>Video analizi (Belirme)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>Video analizi (Kaybolma)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>Video analizi (Oyalanma)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>Otomatik takip başlangıcı</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>Otomatik takip bitişi</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>Ses analizi (Çığlık)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>Ses analizi (Silah sesi)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>Ses analizi (Patlama)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>Ses analizi (Cam kırılması)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>Alarm girişi (Kamera)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>Öncelikli alarm</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>Çift güç sistemi arızası</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>CPU fanı hatası</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk dolu</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>SD kart dolu</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS dolu</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>Disk yok</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>Disk kayıt hatası</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>SD kart kayıt hatası</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>NAS kayıt hatası</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Disk hatası</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID bozulmuş</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>RAID yeniden oluşturuluyor</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>RAID hatası</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>iSCSI bağlantısı kesildi</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>NAS bağlantısı kesildi</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>İzin verilen bit hızı aşıldı</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>CPU aşırı yüklenmesi</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>Yeniden iletim aşırı yükü</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>Ağ trafiği aşırı yükü</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>VPU hatası</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>En son donanım yazılımı mevcut</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlandı</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>Bağlantı sonlandırıldı</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Donanım yazılımı yükseltme</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>Kullanıcı oturum açma</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>Ayarları yedekleme</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>Ayarları geri yükleme</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>Ayarları sıfırlama</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>Günlük ayarları</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>Kullanıcı ayarları</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>Kullanıcı grubu ayarları</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>Olay kuralı ayarları</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>Zamanlama ayarları</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>Cihaz ayarları</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>Kanal ayarları</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>Cihaz durumu</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>PTZ kontrolü</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>Canlı izleme</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>Oynatma</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>Video dışa aktarma</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Hizmet</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Tüm kullanıcılar</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Günlük türü</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>Oturum açma</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>Oturum açma başarısız</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>Ayarlar yedeklendi</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>Ayarlar yedeklenemedi</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>Ayarlar geri yüklendi</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>Ayarlar geri yüklenemedi</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>Ayarlar sıfırlandı</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>Ayarlar sıfırlanamadı</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>Günlük saklama süresi güncellendi</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>Kullanıcı eklendi</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>Kullanıcı kaldırıldı</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>Kullanıcı güncellendi</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>Kullanıcı grubu eklendi</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>Kullanıcı grubu kaldırıldı</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>Kullanıcı grubu güncellendi</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>Olay kuralı eklendi</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>Olay kuralı kaldırıldı</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>Olay kuralı güncellendi</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>Zamanlama eklendi</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>Zamanlama kaldırıldı</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>Zamanlama güncellendi</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>Cihaz eklendi</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>Cihaz kaldırıldı</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>Cihaz güncellendi</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>Kanal eklendi</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>Kanal kaldırıldı</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>Kanal güncellendi</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>Cihaz bağlandı</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>Cihaz bağlantısı kesildi</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>PTZ kontrolü</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>Canlı izleme</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>Oynatma</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>Video dışa aktarma</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Takvimi göster</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>Takvimi gizle</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Yer işareti</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>Çakışan veriler</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Veri yok</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>Çakışan</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>Seçim başlangıcını işaretle</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>Seçim sonunu işaretle</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Tıklama</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Seçimi temizle</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>Seçime yakınlaştır</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>Yer işareti ekle</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>Videoyu dışa aktar</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>Kayıt türü filtresi</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Önceki olay</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Önceki kare</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Hızlı geri</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Sonraki olay</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Sonraki kare</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Hızlı ileri</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>Zaman çizelgesini göster</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>Zaman çizelgesini gizle</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>Yer işaretine yakınlaştır</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Yer işaretini düzenle</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>Yer işaretini sil</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>Tek kanal</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>Çoklu kanal</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Yüksek çözünürlük</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkinleştir</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>Dışa aktarmayı durdur</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>Filtrelenen bölümü oynat</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Şifreleme</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Parolalar eşleşmiyor.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>Canlıya geç</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>Oynatmaya geç</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>İptal ederseniz yalnızca şu ana kadar tamamlanan bölüm kaydedilir. İptal etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>Ad boş bırakılamaz.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>Parola en az 8 karakter uzunluğunda olmalı ve harf ile rakamların birleşiminden oluşmalıdır.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>Disk alanı yetersiz olduğundan kaydedilemiyor. Yeterli alan açın.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>Diske kaydederken bir hata oluştu.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>Depolama alanı yetersiz. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>Dosya bu klasöre yazılamıyor.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>Video dosyaya yazılamadı.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disk dolu.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>NVR dışa aktarmayı reddetti.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>NVR, sona ulaşmadan veri göndermeyi durdurdu.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>Dosya adının uzantısı .mkv veya .vzm olmalıdır.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>Yeni sekmede aç</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Yeni pencerede aç</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Grubu çöz</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>NVR ayarları</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>Otomatik cihaz kaydı</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>DDNS &amp; P2P kaydı</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Tümünü genişlet</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Tümünü daralt</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Tüm kameralar</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>Düzende</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>Seçili kamera</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zaman aralığı</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Tüm zamanlar</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Son gün</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>Zaman çizelgesinde seçilen</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Olay arama</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Olay türü</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Tüm cihazlar</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Tüm olaylar</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>Kural bilgisi</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>Olay kuralı ekle</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>Olay kuralını düzenle</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Kural adı</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Eylem ekle</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Tetikleyici ekle</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>Olay eylemi</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>Alarm çıkışı</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>Öncelikli alarm</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Kurulum</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>Lütfen bir cihaz seçin.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Cihaz adı</translation>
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
        <translation>Tür</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Kanal adı</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>Kanalı kullan</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>Balıkgözü düzeltme</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Montaj</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Tavan</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Duvar</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Zemin</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>Birincil profil</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Kare hızı</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bit hızı</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>İkincil profil</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC adresi</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>Cihaz sertifikası</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>Bağlantı türü</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>Akış protokolü</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Yetkilendirme</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Web arayüzü</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Parolayı onayla</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>Kaydediliyor</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Bağlantı başarısız</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>Kimlik doğrulama başarısız</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>İlk parola gerekli</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>İlk parola ayarlanıyor</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>İlk parola ayarlandı</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>İlk parola ayarlanamadı</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>IP değiştiriliyor</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>IP değiştirildi</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>IP değiştirilemedi</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>IP çakışması</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>ID girin</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>İlk parola</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>Lütfen ilk parolası ayarlanacak cihazı seçin.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>IP yapılandırması</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Kayıtlı</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Alt ağ maskesi</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Ağ geçidi</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>Lütfen ürün ID&apos;sini kontrol edin.</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>Lütfen portu kontrol edin.</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>Lütfen IP adresini kontrol edin.</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>Lütfen adresi kontrol edin.</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>IP türü</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Product id</source>
        <translation>Ürün ID</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Zaten kayıtlı</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Kanal numarası</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Geçersiz istek</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Yanıt yok</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Kimlik doğrulama başarısız</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Ağ hatası</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>Desteklenmeyen cihaz</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>Hesap engellendi</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>Yönetim veritabanı hatası</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>Güçlü bir parola gerekli</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>Maksimum kullanıcı sayısına ulaşıldı</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>İzin reddedildi</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>Uyumsuz dosya</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>Güncelleme başarısız</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>DDNS hatası</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Vantora Cloud&apos;a bağlanılamadı</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Vantora Cloud&apos;dan P2P sunucu bilgileri alınamadı.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Kullanıcı Vantora Cloud&apos;a eklenemedi</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Cihaz Vantora Cloud&apos;a eklenemedi</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>P2P üzerinden bağlanılamadı</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>Yedekleme hizmeti hatası</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>Geri yükleme hizmeti hatası</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>Sıfırlama hizmeti hatası</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>Cihaz uyuşmazlığı hatası</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>Tanımlanamayan hata</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>Sistem menüsü kullanımda</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>Karşılıklı kimlik doğrulama hatası</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>ID mevcut değil.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Donanım yazılımı güncelleme</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Yedekle</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Parola değiştirme</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>Cihaz ID</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Dosyaları yükle</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tüm dosyalar</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>Aynı modele uygula</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Güncelleme tamamlandı</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Geçerli parola</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>Sistem yeniden başlatılacak.</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>Yerel ayarlar değiştirildi.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>Maksimum canlı arabellek uzunluğu</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>Medya dosyası klasörü</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>Maksimum kayıt süresi</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>Kayıt dosyası türü</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Geçerli sürüm</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Yedek oluştur</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Yedekten geri yükle</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>Yapılandırmayı sıfırla</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>Açık kaynak lisansı</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görüntüle</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>Yerel kayıt</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>Bu ID zaten kullanılıyor.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>Tüm izinler</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>İzinler</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Cihaz kontrolü</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Oynatma</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ kontrolü</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Kaynaklar</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>Paylaşılan düzen</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>Kullanıcı grubu ekle</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>Kullanıcı grubunu düzenle</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Kullanıcı ekle</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Kullanıcıyı düzenle</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Kullanıcının adını girin.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>Parola yanlış.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>Lütfen bir kullanıcı grubu seçin.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>Grup ID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Grup adı</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>Lütfen ID ve parolayı kontrol edin.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>Bir daha sorma</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>Seçili cihazı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>Cihaz ağını kontrol edin.</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>Donanım yazılımı güncellemesi devam ediyor.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>Kaydedilen ID ve parola, cihazları otomatik olarak kaydetmek için kullanılır.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>İlk parola ayarı gerektiren %1 cihaz var.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>IP çakışması olan %1 cihaz var.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>Seçili kullanıcıyı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>Seçili kullanıcı grubunu silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>Yapılandırmayı sıfırlamak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>Yapılandırmayı yedekten geri yüklemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>Dili değiştirmek için program yeniden başlatılacak. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>Kaydedilemeyen cihazlar var.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Otomatik sığdır</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Parlaklık/Kontrast</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>Görüntü döndürme</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>Video doldurma modu</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Uzat</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>En boy oranını koru</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>Balıkgözü kurulumu</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>Video profili</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>PTZ ön ayarı</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Arka plan görüntüsü ayarla</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>Medya dosyalarını aç</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Medya dosyasını aç</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>Düzen kaydedilemedi.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>Hücre en boy oranı</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Yeniden yükle</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>Medya oturumunun bağlantısı kesildi</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>Oynatma iznine sahip kullanıcı sayısı sınırı aşıldı</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>İzin yok</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>Canlı video kaybedildi</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>Kayıtlı video yok</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Ön ayar</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>Video dosyası kaydedildi</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>Görüntü dosyası kaydedildi</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>Görüntü dosyası kaydedilemedi.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Odak</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>İris</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>Sis giderme</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Görünüm modu</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Anlık görüntü</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Yakın</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Uzak</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>Basit odak</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Otomatik odak</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>Odağı sıfırla</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>Ön ayar ekle</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>Kamera odak ayarları</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Kırp</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>Ön ayar adını girin.</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>Düzen kilitli.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>Bir düzene en fazla %1 video eklenebilir.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>Bir düzene en fazla %1 web sayfası eklenebilir.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>Paylaşılan düzen düzenlenemez.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>Video dosyası açılamıyor.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>Tam ekrandan çıkmak için tuşa basın: </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>Geçerli pencere kapatılsın mı?</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>Programdan çıkılsın mı?</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Pencereyi kapat</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Programdan çık</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Vantora Viewer zaten çalışıyor.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Tüm videoları kaldır</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>Kendinden imzalı sertifika</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>Bilinmeyen sertifika</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>Cihaz sertifikasının süresi doldu</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>Geçersiz XQV kök CA sertifikası</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>Süresi dolmuş XQV kök CA sertifikası</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>Cihaz sertifikasındaki MAC adresi geçersiz</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>Cihaz sertifikalı</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korece</translation>
    </message>
    <message>
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Çince (Basitleştirilmiş)</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Hırvatça</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Çekçe</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danca</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Felemenkçe</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fince</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransızca</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Almanca</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Yunanca</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Macarca</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>İtalyanca</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonca</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norveççe</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Lehçe</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portekizce</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumence</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusça</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Sırpça</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>İspanyolca</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Çince (Geleneksel, Tayvan)</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>Donanım yazılımı güncellemesini iptal etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>Donanım yazılımı güncellemesi iptal edildi.</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>Olay türünü seçin</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>Cihaz güç durumu</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>Cihaz fan durumu</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>Cihaz depolama durumu</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>Cihaz kayıt durumu</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>Cihaz sistem durumu</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>Sürekli</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>Hareket algılama</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>Yüz algılama</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>Video kaybı</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>Video geri geldi</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Sabotaj algılama</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>Ses algılama</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>Video analizi (Geçiş)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>Video analizi (İzinsiz giriş)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>Video analizi (Giriş)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>Video analizi (Çıkış)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>Video analizi (Belirme)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>Video analizi (Kaybolma)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>Video analizi (Oyalanma)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>Otomatik takip başlangıcı</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>Otomatik takip bitişi</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>Odak kaybı algılama</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>Sis algılama</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>Ses analizi (Çığlık)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>Ses analizi (Silah sesi)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>Ses analizi (Patlama)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>Ses analizi (Cam kırılması)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>Alarm girişi (Kamera)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Alarm girişi</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>Öncelikli alarm</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>Video analizi</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>Ses analizi</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Otomatik takip</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>Video kaybı</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>Çift güç sistemi arızası</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>Fan hatası</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>CPU fanı hatası</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>Kasa fanı hatası</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>Sol fan hatası</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>Sağ fan hatası</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>Disk dolu</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>SD kart dolu</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>SD kart dolu</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS dolu</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>Disk yok</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>Disk kayıt hatası</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>SD kart kayıt hatası</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>NAS kayıt hatası</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>SD kart kayıt hatası</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>Disk hatası</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>RAID bozulmuş</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>RAID yeniden oluşturuluyor</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>RAID hatası</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>iSCSI bağlantısı kesildi</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>NAS bağlantısı kesildi</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>İzin verilen bit hızı aşıldı</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>Kayıt hatası</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>CPU aşırı yüklenmesi</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>Yeniden iletim aşırı yükü</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>Ağ trafiği aşırı yükü</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>VPU hatası</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>Bellek hatası</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>En son donanım yazılımı mevcut</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>Bağlandı</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>Bağlantı sonlandırıldı</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>Donanım yazılımı yükseltme</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Kullanıcı oturum açma</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Ayarları dışa aktarma</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Ayarları içe aktarma</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>Ayarları sıfırlama</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Günlük ayarları</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Kullanıcı ayarları</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>Kullanıcı grubu ayarları</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>Olay kuralı ayarları</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>Zamanlama ayarları</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Cihaz ayarları</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Kanal ayarları</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Cihaz durumu</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>Canlı izleme</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>Oynatma</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>Video dışa aktarma</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Fan (%1)</translation>
    </message>
    <message>
        <source>HDD %1</source>
        <translation>HDD (%1)</translation>
    </message>
    <message>
        <source>SD card %1</source>
        <translation>SD kart (%1)</translation>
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
        <translation>RAID dizisi (%1)</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>Alarm girişi (%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>Bağlantı kullanıcı tarafından kesildi.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>Cihaza bağlanırken bir sorun oluştu. Lütfen ağı veya cihaz durumunu kontrol edin.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>Cihaz kimlik bilgileriyle ilgili bir sorun oluştu. Lütfen cihaz kimlik bilgilerini kontrol edin.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>Ağ kararsızlığı nedeniyle video izleme durduruldu.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>Kullanıcı oturum açtı. Oturum açma zamanı: (%1), oturum kapatma zamanı: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>Kullanıcı oturum açamadı.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>Sistem yapılandırması yedeklendi.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>Sistem yapılandırması yedeklenemedi.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>Sistem yapılandırması geri yüklendi.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>Sistem yapılandırması geri yüklenemedi.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>Sistem yapılandırması sıfırlandı.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>Sistem yapılandırması sıfırlanamadı.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>Kullanıcı (%1) silindi.</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>Kullanıcı (%1) eklendi.</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>Kullanıcı (%1) güncellendi.</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>Kullanıcı grubu (%1) silindi.</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>Kullanıcı grubu (%1) eklendi.</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>Kullanıcı grubu (%1) güncellendi.</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>Olay kuralı (%1) silindi.</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>Olay kuralı (%1) eklendi.</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>Olay kuralı (%1) güncellendi.</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>Zamanlama (%1) silindi.</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>Zamanlama (%1) eklendi.</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>Zamanlama (%1) güncellendi.</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>Cihaz silindi.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>Cihaz eklendi.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>Cihaz güncellendi.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>Kanal silindi.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>Kanal eklendi.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>Kanal güncellendi.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>Cihaza bağlanıldı.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>Cihaz bağlantısı kesildi.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>%1 ile %2 arasında PTZ kontrolü yapıldı.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>Kullanıcı %1 ile %2 arasında canlı video izledi.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>Kullanıcı %1 ile %2 arasındaki videoyu oynattı.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>%1 ile %2 arası dışa aktarıldı.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Düzenler</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>Dili değiştirmek istiyor musunuz? Dil değiştirildikten sonra program yeniden başlatılacak.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>Sıfırlamak istiyor musunuz? Sıfırlamadan sonra program yeniden başlatılacak.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Bir dosya seçin</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>Bir güç kaynağı arızalandı.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>Bir fan durdu veya arızalı.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>CPU fanı durdu veya arızalı.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>Kasa fanı durdu veya arızalı.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>Sol fan durdu veya arızalı.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>Sağ fan durdu veya arızalı.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>Bir sabit disk dolu.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>SD kart dolu.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>NAS depolama alanı dolu.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>Takılı sabit disk yok.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>Bir sabit disk arızalandı.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>SD kart arızalandı.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>NAS depolama alanı arızalandı.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>Bir sabit disk hata bildiriyor.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>RAID dizisi bozulmuş durumda.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>RAID dizisinin yeniden oluşturulması başladı.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>RAID dizisi arızalandı.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>iSCSI depolama alanının bağlantısı kesildi.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>NAS depolama alanının bağlantısı kesildi.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>Kayıt yükü çok yüksek olduğundan kayıt filtreleniyor.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>Cihaz kayıt yapamıyor.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>Cihazın CPU&apos;su aşırı yüklendi.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>Giden ağ trafiği sınırı aşıyor.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>Kameralardan gelen trafik sınırı aşıyor.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>Video işleme birimi hata bildiriyor.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>Cihaz bir bellek hatası bildiriyor.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>Cihaz için yeni bir donanım yazılımı sürümü mevcut.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>Cihaz bağlandı.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>Cihazın donanım yazılımı yükseltiliyor.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>SD kart dolu.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>SD kart arızalandı.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>Alarm girişi tetiklendi.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>Lütfen ID ve parolayı kontrol edin.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>Lütfen ürün ID&apos;sini kontrol edin.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>Lütfen portu kontrol edin.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>Lütfen IP adresini kontrol edin.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>Lütfen adresi kontrol edin.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>İlk parola gerekli</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>IP çakışması</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>İlk parola ayarlanıyor</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>DDNS/P2P kaydı</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Ürün ID</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC adresi</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>Donanım yazılımı güncellemesini durdurmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>Arama başarısız oldu.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>Dosya dışa aktarılamadı.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Canlı</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>Her adım için bir düzen seçin.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>Bir http veya https adresi girin.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>Video durumu</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>Cihaz bağlı değil</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Artan sırala</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Azalan sırala</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>%1 klasörü yok ve oluşturulamıyor.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>Kayıtta tam bir görüntü yoktu: hiçbir dosya yazılmadı.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Kaydedildiği yer: %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>Hiçbir video dosyası kaydedilmedi: kayıt ilk anahtar karesinden önce durdu.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>Video dosyası yazılamadı.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>Çizgi geçişi</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Oyalanma</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>%1 ile %2 arası dışa aktarma başarısız oldu.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>Kural adını girin.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>Bir olay tetikleyicisi ekleyin.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>Olay tetikleyicisi</translation>
    </message>
    <message>
        <source>use</source>
        <translation>Kullanım</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>Lütfen kullanıcı grubu adını girin.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>Seçili olay kuralını silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sn</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>NVR, sona ulaşmadan veri göndermeyi durdurdu: dosya aralığın yalnızca bir bölümünü içeriyor.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>Kapatılan bir kanal yer işaretlerini, düzenlerdeki kutucuklarını ve kullanıcı gruplarının ona ilişkin haklarını kaybeder. Yeniden açmak bunları geri getirmez. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>Vantora Viewer başlatılamıyor: veri klasöründeki %1 kilit dosyası oluşturulamıyor veya kilitlenemiyor.</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 düzen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>Kullanıcı hesabı kilitlendi. Lütfen %1 saniye sonra tekrar deneyin.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>Gruplandır</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 kanal</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Son 7 gün</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Son 30 gün</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 sonuç</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Sesli uyarı</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Alarm çıkışı</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>İlk parola ayarı gerektiren %1 cihaz var.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>IP çakışması olan %1 cihaz var.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Eylem seçin</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>Diğer olaylar</translation>
    </message>
</context>
</TS>
