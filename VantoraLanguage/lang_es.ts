<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>Nueva ventana</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Nueva pestaña</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Añadir dispositivo</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>Configuración de la cámara</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Nuevo diseño</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>Guardar diseño</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>Guardar diseño como…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>Cerrar todas menos esta</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>Introduzca un nombre.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>Nueva secuencia</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Raíz</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secuencias</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Páginas web</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>Archivos multimedia</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Añadir página web</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>Configurar contraseña de administrador</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Guardar contraseña</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>Guardar ID y contraseña</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Inicio de sesión automático</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>ID o contraseña no válidos.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>La cuenta de usuario se ha bloqueado. Vuelva a intentarlo dentro de %1 segundo(s).</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>Lea el siguiente contrato de licencia.
Debe aceptar los términos de este contrato antes de continuar con este programa.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>Acepto el contrato de licencia</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>Si la contraseña tiene 8 o 9 caracteres, debe incluir al menos 3 de los siguientes tipos de caracteres: letras mayúsculas (A-Z), letras minúsculas (a-z), números y caracteres especiales.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>Si la contraseña tiene 10 caracteres o más, debe incluir al menos 2 de los siguientes tipos de caracteres: letras mayúsculas (A-Z), letras minúsculas (a-z), números y caracteres especiales.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>La contraseña no puede ser igual al ID.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>Se pueden utilizar los siguientes caracteres especiales. ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>No utilice 4 o más caracteres consecutivos (p. ej., 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>No utilice 4 o más caracteres repetidos (p. ej., !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>La contraseña no puede ser igual al ID.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>Introduzca una contraseña.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>Una contraseña de 8 o 9 caracteres debe incluir al menos 3 tipos de caracteres.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>Una contraseña de 10 caracteres o más debe incluir al menos 2 tipos de caracteres.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>La contraseña no puede contener 4 o más caracteres consecutivos.</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>La contraseña no puede contener 4 o más caracteres repetidos.</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>Esta contraseña se puede utilizar.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>Nueva página web</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Editar página web</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>Autenticación Digest</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Lista de usuarios</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>Grupo de usuarios</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>Reglas de evento</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Registro del sistema</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Registro de auditoría</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Configuración local</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>Fallo de la alimentación doble</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Error del ventilador</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>Error del ventilador de la CPU</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>Error del ventilador del chasis</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>Error del ventilador izquierdo</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>Error del ventilador derecho</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>Tarjeta SD llena</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>Tarjeta SD del canal llena</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NAS lleno</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>Sin disco</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>Fallo del disco</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>Fallo de la tarjeta SD</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>Fallo del NAS</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>Fallo de la tarjeta SD del canal</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>Error del disco</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>RAID degradado</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>Inicio de la reconstrucción RAID</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>Fallo del RAID</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>iSCSI desconectado</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>NAS desconectado</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>Filtrado de grabación</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Error de grabación</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>Sobrecarga del tráfico de red saliente</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>Sobrecarga del tráfico de red de las cámaras</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>Sobrecarga de la CPU</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>Error de la VPU</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Error de memoria</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>Nuevo firmware disponible</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>Dispositivo desconectado por restricción</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>Dispositivo conectado</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>Dispositivo desconectado por el usuario</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>Dispositivo desconectado por un error</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>Dispositivo desconectado: autorización fallida</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>Ha fallado una fuente de alimentación.</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>Un ventilador se ha detenido o está fallando.</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>El ventilador de la CPU se ha detenido o está fallando.</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>El ventilador del chasis se ha detenido o está fallando.</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>El ventilador izquierdo se ha detenido o está fallando.</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>El ventilador derecho se ha detenido o está fallando.</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>Un disco duro está lleno.</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>La tarjeta SD está llena.</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>La tarjeta SD del canal está llena.</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>El almacenamiento NAS está lleno.</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>No hay ningún disco duro instalado.</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>Ha fallado un disco duro.</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>Ha fallado la tarjeta SD.</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>Ha fallado el almacenamiento NAS.</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>Ha fallado la tarjeta SD del canal.</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>Un disco duro notifica un error.</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>La matriz RAID está degradada.</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>Se ha iniciado la reconstrucción de la matriz RAID.</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>Ha fallado la matriz RAID.</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>El almacenamiento iSCSI está desconectado.</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>El almacenamiento NAS está desconectado.</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>La grabación se está filtrando porque la carga de grabación es demasiado alta.</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>El dispositivo no puede grabar.</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>El tráfico de red saliente supera el límite.</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>El tráfico entrante de las cámaras supera el límite.</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>La CPU del dispositivo está sobrecargada.</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>La unidad de procesamiento de vídeo notifica un error.</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>El dispositivo notifica un error de memoria.</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>Hay una nueva versión del firmware disponible para el dispositivo.</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>La videovigilancia se ha detenido debido a la inestabilidad de la red.</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>Se está actualizando el firmware del dispositivo.</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>El dispositivo está conectado.</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>Desconectado por el usuario.</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>Se ha producido un problema al conectar con el dispositivo. Compruebe la red o el estado del dispositivo.</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>Se ha producido un problema con las credenciales del dispositivo. Compruebe las credenciales del dispositivo.</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>Se ha activado una entrada de alarma.</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>Ventilador n.º</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>HDD n.º</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>Tarjeta SD n.º</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>Canal n.º</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>NAS n.º</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>Matriz n.º</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>Entrada de alarma n.º</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>Grabación continua</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Grabación manual</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Reconocimiento facial</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>Detección de vehículos</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>Detección de personas</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>Detección de matrículas</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>Detección de rostros</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Detección de movimiento</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>Detección de sabotaje</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>Detección de audio</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>Análisis de vídeo</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Seguimiento automático</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>Detección de desenfoque</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>Detección de niebla</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>Análisis de audio</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Entrada de alarma</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Pérdida de vídeo</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>Inicio de pérdida de vídeo</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>Fin de pérdida de vídeo</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>Inicio del seguimiento automático</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>Fin del seguimiento automático</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>Análisis de vídeo: cruce de línea</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>Análisis de vídeo: intrusión</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>Análisis de vídeo: entrada</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>Análisis de vídeo: salida</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>Análisis de vídeo: aparición</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>Análisis de vídeo: desaparición</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>Análisis de vídeo: merodeo</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>Análisis de audio: grito</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>Análisis de audio: disparo</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>Análisis de audio: explosión</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>Análisis de audio: rotura de cristales</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>Entrada de alarma de red</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>Recuperación de vídeo</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>Análisis de vídeo (cruce de línea)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>Análisis de vídeo (intrusión)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>Análisis de vídeo (entrada)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>Análisis de vídeo (salida)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>Análisis de vídeo (aparición)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>Análisis de vídeo (desaparición)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>Análisis de vídeo (merodeo)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>Inicio del seguimiento automático</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>Fin del seguimiento automático</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>Análisis de audio (grito)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>Análisis de audio (disparo)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>Análisis de audio (explosión)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>Análisis de audio (rotura de cristales)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>Entrada de alarma (cámara)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>Alarma prioritaria</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>Fallo de la alimentación doble</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>Error del ventilador de la CPU</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>Tarjeta SD llena</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS lleno</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>Sin disco</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>Error de grabación en disco</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>Error de grabación en tarjeta SD</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>Error de grabación en NAS</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Error del disco</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID degradado</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>Reconstrucción RAID</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>Error de RAID</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>iSCSI desconectado</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>NAS desconectado</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>Tasa de bits permitida superada</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>Sobrecarga de la CPU</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>Sobrecarga de retransmisión</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>Sobrecarga del tráfico de red</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>Error de la VPU</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>Último firmware disponible</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>Conexión finalizada</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>Inicio de sesión de usuario</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>Copia de seguridad de la configuración</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>Restauración de la configuración</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>Inicialización de la configuración</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>Configuración de registros</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>Configuración de usuarios</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>Configuración de grupos de usuarios</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>Configuración de reglas de evento</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>Configuración de programaciones</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>Configuración de dispositivos</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>Configuración de canales</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>Estado del dispositivo</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>Control PTZ</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>Visualización en directo</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>Visualización de reproducción</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>Exportación de vídeo</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Todos los usuarios</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Tipo de registro</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>Error de inicio de sesión</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>Copia de seguridad de la configuración</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>Error en la copia de seguridad de la configuración</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>Restauración de la configuración</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>Error en la restauración de la configuración</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>Inicialización de la configuración</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>Error en la inicialización de la configuración</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>Cambio del periodo de conservación de registros</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>Adición de usuario</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>Eliminación de usuario</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>Modificación de usuario</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>Adición de grupo de usuarios</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>Eliminación de grupo de usuarios</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>Modificación de grupo de usuarios</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>Adición de regla de evento</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>Eliminación de regla de evento</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>Modificación de regla de evento</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>Adición de programación</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>Eliminación de programación</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>Modificación de programación</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>Adición de dispositivo</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>Eliminación de dispositivo</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>Modificación de dispositivo</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>Adición de canal</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>Eliminación de canal</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>Modificación de canal</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>Conexión de dispositivo</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>Desconexión de dispositivo</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>Control PTZ</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>Visualización en directo</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>Visualización de reproducción</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>Exportación de vídeo</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Mostrar calendario</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>Ocultar calendario</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>Datos superpuestos</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>Superpuesto</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>Marcar inicio de la selección</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>Marcar fin de la selección</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Borrar selección</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>Ampliar selección</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>Añadir marcador</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>Exportar vídeo</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>Filtro de tipo de grabación</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Evento anterior</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Fotograma anterior</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Retroceso rápido</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Evento siguiente</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Fotograma siguiente</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Avance rápido</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>Mostrar línea de tiempo</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>Ocultar línea de tiempo</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>Ampliar marcador</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Editar marcador</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>Eliminar marcador</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>Un canal</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>Varios canales</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Alta resolución</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>Detener exportación</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>Reproducir sección filtrada</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>Cambiar a directo</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>Cambiar a reproducción</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>Si cancela, solo se guardará la parte exportada hasta ahora. ¿Desea cancelar?</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>El nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>La contraseña debe tener al menos 8 caracteres y combinar letras y números.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>No se puede guardar porque no hay suficiente espacio en disco. Libere espacio suficiente.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>Se ha producido un error al guardar en el disco.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>Espacio de almacenamiento insuficiente. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>No se puede escribir el archivo en esta carpeta.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>No se pudo escribir el vídeo en el archivo.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>El NVR ha rechazado la exportación.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>El NVR ha dejado de enviar datos antes del final.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>El nombre del archivo debe tener la extensión .mkv o .vzm.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>Abrir en una pestaña nueva</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Abrir en una ventana nueva</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Mover a</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>Configuración del NVR</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>Registro automático</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>Registro por DDNS y P2P</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Todas las cámaras</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>En el diseño</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>Cámara seleccionada</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Cualquier momento</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Último día</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>Selección en la línea de tiempo</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Búsqueda de eventos</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Tipo de evento</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Todos los dispositivos</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Todos los eventos</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>Información de la regla</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>Añadir regla de evento</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>Editar regla de evento</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Nombre de la regla</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Añadir acción</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Añadir disparador</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>Acción de evento</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>Salida de alarma</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>Alarma prioritaria</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>Seleccione un dispositivo.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Guid</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nombre del canal</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>Usar canal</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>Corrección de ojo de pez</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Montaje</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Techo</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Pared</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>Perfil principal</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Códec</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>Perfil secundario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>Certificado del dispositivo</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>Tipo de conexión</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>Protocolo de streaming</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autenticación</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Interfaz web</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>Registrando…</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>Error de autenticación</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>Se requiere contraseña inicial</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>Configurando la contraseña inicial…</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>Contraseña inicial configurada</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>Error al configurar la contraseña inicial</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>Cambiando la dirección IP…</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>Dirección IP cambiada</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>Error al cambiar la dirección IP</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>Conflicto de direcciones IP</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>Introduzca el ID</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>Contraseña inicial</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>Seleccione el dispositivo al que desea configurar la contraseña inicial.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>Configuración IP</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>Compruebe el ID de producto.</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>Compruebe el puerto.</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>Compruebe la dirección IP.</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>Compruebe la dirección.</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>Tipo de IP</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Product id</source>
        <translation>ID de producto</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Ya registrado</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Número de canal</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Solicitud no válida</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Error de autenticación</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>Dispositivo no compatible</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>Cuenta bloqueada</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>Error de la base de datos de gestión</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>Se requiere una contraseña segura</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>Se ha alcanzado el número máximo de usuarios</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>Archivo incompatible</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>Error de actualización</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>Error de DDNS</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>No se pudo conectar con Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>No se pudo obtener la información del servidor P2P de Vantora Cloud.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>No se pudo añadir el usuario a Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>No se pudo añadir el dispositivo a Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>No se pudo conectar por P2P</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>Error del servicio de copia de seguridad</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>Error del servicio de restauración</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>Error del servicio de restablecimiento</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>Error: el dispositivo no coincide</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>Menú del sistema en uso</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>Error de autenticación mutua</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>El ID no existe.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Cambio de contraseña</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>ID del dispositivo</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Cargar archivos</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>Aplicar a los dispositivos del mismo modelo</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>El programa se reiniciará.</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>Se ha cambiado la configuración local.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>Duración máxima del búfer en directo</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>Carpeta de archivos multimedia</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>Duración máxima de grabación</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>Tipo de archivo de grabación</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Versión actual</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Crear copia de seguridad</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Restaurar desde copia de seguridad</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>Restablecimiento de la configuración</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>Licencias de código abierto</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>Grabación local</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>Este ID ya está en uso.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>Todos los permisos</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Control del dispositivo</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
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
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>Diseño compartido</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>Añadir grupo de usuarios</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>Editar grupo de usuarios</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Añadir usuario</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Editar usuario</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Introduzca el nombre del usuario.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>La contraseña no es correcta.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>Seleccione un grupo de usuarios.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>ID del grupo</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>Compruebe el ID y la contraseña.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>¿Seguro que desea eliminar el dispositivo seleccionado?</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>Compruebe la red del dispositivo.</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>Actualización del firmware en curso.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>El ID y la contraseña guardados se utilizan para registrar dispositivos automáticamente.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>Hay %1 dispositivos que requieren configurar la contraseña inicial.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>Hay %1 dispositivos con conflicto de direcciones IP.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>¿Seguro que desea eliminar el usuario seleccionado?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>¿Seguro que desea eliminar el grupo de usuarios seleccionado?</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>¿Seguro que desea restablecer la configuración?</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>¿Seguro que desea restaurar la configuración desde la copia de seguridad?</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>¿Desea cambiar el idioma? El programa se reiniciará.</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>Hay dispositivos que no se pudieron registrar.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Ajuste automático</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Brillo/Contraste</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>Rotación de imagen</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>Modo de relleno de vídeo</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>Mantener relación de aspecto</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>Configuración de ojo de pez</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>Perfil de vídeo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>Preajuste PTZ</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Establecer imagen de fondo</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>Abrir archivos multimedia</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Abrir archivo multimedia</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>No se pudo guardar el diseño.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>Relación de aspecto de la celda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>Sesión multimedia desconectada</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>Se ha superado el número de usuarios con permiso de reproducción</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Sin permiso</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>Se ha perdido el vídeo en directo</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>No hay vídeo grabado</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>Archivo de vídeo guardado</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>Archivo de imagen guardado</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>No se pudo guardar el archivo de imagen.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>Antiniebla</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Modo de visualización</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Lejos</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>Enfoque simple</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>Restablecer enfoque</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>Añadir preajuste</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>Configuración del enfoque de la cámara</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>Introduzca el nombre del preajuste.</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>El diseño está bloqueado.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>Se pueden añadir como máximo %1 vídeos a un diseño.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>Se pueden añadir como máximo %1 páginas web a un diseño.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>Un diseño compartido no se puede editar.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>No se puede abrir el archivo de vídeo.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>Pulse esta tecla para salir de la pantalla completa: </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>¿Desea cerrar esta ventana o salir del programa?</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>Al salir del programa se cierran todas las ventanas.</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Vantora Viewer ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Quitar todos los vídeos</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>Certificado autofirmado</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>Certificado desconocido</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>Certificado del dispositivo caducado</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>CA raíz XQV no válida</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>CA raíz XQV caducada</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>Dirección MAC del certificado del dispositivo no válida</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>Dispositivo certificado</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croata</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noruego</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbio</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>¿Desea cancelar la actualización del firmware?</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>Actualización del firmware cancelada</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>Seleccione el tipo de evento</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>Estado de la alimentación del dispositivo</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>Estado de los ventiladores del dispositivo</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>Estado del almacenamiento del dispositivo</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>Estado de grabación del dispositivo</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>Estado del sistema del dispositivo</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>Detección de movimiento</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>Detección de rostros</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>Pérdida de vídeo</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>Recuperación de vídeo</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Detección de sabotaje</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>Detección de audio</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>Análisis de vídeo (cruce de línea)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>Análisis de vídeo (intrusión)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>Análisis de vídeo (entrada)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>Análisis de vídeo (salida)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>Análisis de vídeo (aparición)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>Análisis de vídeo (desaparición)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>Análisis de vídeo (merodeo)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>Inicio del seguimiento automático</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>Fin del seguimiento automático</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>Detección de desenfoque</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>Detección de niebla</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>Análisis de audio (grito)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>Análisis de audio (disparo)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>Análisis de audio (explosión)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>Análisis de audio (rotura de cristales)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>Entrada de alarma (cámara)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Entrada de alarma</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>Alarma prioritaria</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>Análisis de vídeo</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>Análisis de audio</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Seguimiento automático</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>Pérdida de vídeo</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>Fallo de la alimentación doble</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>Error del ventilador</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>Error del ventilador de la CPU</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>Error del ventilador del chasis</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>Error del ventilador izquierdo</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>Error del ventilador derecho</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>Tarjeta SD llena</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>Tarjeta SD llena</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS lleno</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>Sin disco</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>Error de grabación en disco</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>Error de grabación en tarjeta SD</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>Error de grabación en NAS</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>Error de grabación en tarjeta SD</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>Error del disco</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>RAID degradado</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>Reconstrucción RAID</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>Error de RAID</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>iSCSI desconectado</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>NAS desconectado</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>Tasa de bits permitida superada</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>Error de grabación</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>Sobrecarga de la CPU</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>Sobrecarga de retransmisión</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>Sobrecarga del tráfico de red</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>Error de la VPU</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>Error de memoria</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>Último firmware disponible</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>Conexión finalizada</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Inicio de sesión de usuario</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Exportación de la configuración</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Importación de la configuración</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>Inicialización de la configuración</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Configuración de registros</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Configuración de usuarios</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>Configuración de grupos de usuarios</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>Configuración de reglas de evento</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>Configuración de programaciones</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Configuración de dispositivos</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Configuración de canales</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Estado del dispositivo</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>Visualización en directo</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>Visualización de reproducción</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>Exportación de vídeo</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Ventilador (%1)</translation>
    </message>
    <message>
        <source>HDD %1</source>
        <translation>HDD (%1)</translation>
    </message>
    <message>
        <source>SD card %1</source>
        <translation>Tarjeta SD (%1)</translation>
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
        <translation>Matriz RAID (%1)</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>Entrada de alarma (%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>Desconectado por el usuario.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>Se ha producido un problema al conectar con el dispositivo. Compruebe la red o el estado del dispositivo.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>Se ha producido un problema con las credenciales del dispositivo. Compruebe las credenciales del dispositivo.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>La videovigilancia se ha detenido debido a la inestabilidad de la red.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>Inicio de sesión de usuario. Hora de inicio de sesión: (%1), hora de cierre de sesión: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>Error en el inicio de sesión del usuario.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>Se ha realizado una copia de seguridad de la configuración del sistema.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>No se pudo realizar la copia de seguridad de la configuración del sistema.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>Se ha restaurado la configuración del sistema.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>No se pudo restaurar la configuración del sistema.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>Se ha restablecido la configuración del sistema.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>No se pudo restablecer la configuración del sistema.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>Se ha eliminado el usuario (%1).</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>Se ha añadido el usuario (%1).</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>Se ha modificado el usuario (%1).</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>Se ha eliminado el grupo de usuarios (%1).</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>Se ha añadido el grupo de usuarios (%1).</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>Se ha modificado el grupo de usuarios (%1).</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>Se ha eliminado la regla de evento (%1).</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>Se ha añadido la regla de evento (%1).</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>Se ha modificado la regla de evento (%1).</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>Se ha eliminado la programación (%1).</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>Se ha añadido la programación (%1).</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>Se ha modificado la programación (%1).</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>Se ha eliminado el dispositivo.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>Se ha añadido el dispositivo.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>Se ha modificado el dispositivo.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>Se ha eliminado el canal.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>Se ha añadido el canal.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>Se ha modificado el canal.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>Conectado al dispositivo.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>Desconectado del dispositivo.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>Control PTZ desde %1 hasta %2.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>El usuario vio vídeo en directo desde %1 hasta %2.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>El usuario reprodujo vídeo desde %1 hasta %2.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>Exportado desde %1 hasta %2.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Diseños</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>¿Desea cambiar el idioma? Después del cambio de idioma, el programa se reiniciará.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>¿Desea restablecer? Después del restablecimiento, el programa se reiniciará.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Elija un archivo</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>Ha fallado una fuente de alimentación.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>Un ventilador se ha detenido o está fallando.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>El ventilador de la CPU se ha detenido o está fallando.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>El ventilador del chasis se ha detenido o está fallando.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>El ventilador izquierdo se ha detenido o está fallando.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>El ventilador derecho se ha detenido o está fallando.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>Un disco duro está lleno.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>La tarjeta SD está llena.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>El almacenamiento NAS está lleno.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>No hay ningún disco duro instalado.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>Ha fallado un disco duro.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>Ha fallado la tarjeta SD.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>Ha fallado el almacenamiento NAS.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>Un disco duro notifica un error.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>La matriz RAID está degradada.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>Se ha iniciado la reconstrucción de la matriz RAID.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>Ha fallado la matriz RAID.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>El almacenamiento iSCSI está desconectado.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>El almacenamiento NAS está desconectado.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>La grabación se está filtrando porque la carga de grabación es demasiado alta.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>El dispositivo no puede grabar.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>La CPU del dispositivo está sobrecargada.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>El tráfico de red saliente supera el límite.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>El tráfico entrante de las cámaras supera el límite.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>La unidad de procesamiento de vídeo notifica un error.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>El dispositivo notifica un error de memoria.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>Hay una nueva versión del firmware disponible para el dispositivo.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>El dispositivo está conectado.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>Se está actualizando el firmware del dispositivo.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>La tarjeta SD está llena.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>Ha fallado la tarjeta SD.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>Se ha activado una entrada de alarma.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>Compruebe el ID y la contraseña.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>Compruebe el ID de producto.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>Compruebe el puerto.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>Compruebe la dirección IP.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>Compruebe la dirección.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>Se requiere contraseña inicial</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>Conflicto de direcciones IP</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>Configurando la contraseña inicial</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>Registro por DDNS/P2P</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID de producto</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>¿Desea detener la actualización del firmware?</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>Error en la búsqueda.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>No se pudo exportar el archivo.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>Seleccione un diseño para cada paso.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>Introduzca una dirección http o https.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>Estado del vídeo</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>Dispositivo desconectado</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Orden ascendente</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Orden descendente</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>La carpeta %1 no existe y no se puede crear.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>La grabación no contenía ninguna imagen completa: no se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>No se guardó ningún archivo de vídeo: la grabación se detuvo antes de su primer fotograma clave.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>No se pudo escribir el archivo de vídeo.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>Cruce de línea</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Merodeo</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>La exportación de %1 a %2 ha fallado.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>Introduzca el nombre de la regla.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>Añada un disparador de evento.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>Disparador de evento</translation>
    </message>
    <message>
        <source>use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>Introduzca el nombre del grupo de usuarios.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>¿Seguro que desea eliminar la regla de evento seleccionada?</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>El NVR ha dejado de enviar datos antes del final: el archivo contiene solo una parte del intervalo.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>Un canal desactivado pierde sus marcadores, sus mosaicos en los diseños y los derechos de los grupos de usuarios sobre él. Volver a activarlo no los recupera. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>Vantora Viewer no puede iniciarse: no se puede crear ni bloquear el archivo de bloqueo %1 de su carpeta de datos.</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 diseño</numerusform>
            <numerusform>%1 diseños</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>La cuenta de usuario se ha bloqueado. Vuelva a intentarlo dentro de %1 segundo.</numerusform>
            <numerusform>La cuenta de usuario se ha bloqueado. Vuelva a intentarlo dentro de %1 segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>Agrupar</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 canal</numerusform>
            <numerusform>%1 canales</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 resultado</numerusform>
            <numerusform>%1 resultados</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Zumbador</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Salida de alarma</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>Hay %1 dispositivo que requiere configurar la contraseña inicial.</numerusform>
            <numerusform>Hay %1 dispositivos que requieren configurar la contraseña inicial.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>Hay %1 dispositivo con conflicto de direcciones IP.</numerusform>
            <numerusform>Hay %1 dispositivos con conflicto de direcciones IP.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Seleccione una acción</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>Otros eventos</translation>
    </message>
</context>
</TS>
