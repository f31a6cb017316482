<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>Nova janela</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>Nova guia</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Adicionar dispositivo</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>Configuração da câmera</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operação concluída</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Novo layout</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>Salvar layout</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>Salvar layout como…</translation>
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
        <translation>Fechar todas as outras</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>Digite um nome.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>Nova sequência</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Raiz</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequências</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Páginas da web</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuários</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>Arquivos de mídia</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Adicionar página da web</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>Definir senha do administrador</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Salvar senha</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>Salvar ID/senha</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Login automático</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>ID ou senha inválidos.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>A conta de usuário foi bloqueada. Tente novamente em %1 segundo(s).</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>Leia o contrato de licença a seguir.
Você precisa aceitar os termos deste contrato antes de continuar com este programa.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>Aceito o contrato de licença</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>Se a senha tiver de 8 a 9 caracteres, ela deverá incluir pelo menos 3 dos seguintes tipos de caracteres: letras maiúsculas (A-Z), letras minúsculas (a-z), números e caracteres especiais.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>Se a senha tiver 10 caracteres ou mais, ela deverá incluir pelo menos 2 dos seguintes tipos de caracteres: letras maiúsculas (A-Z), letras minúsculas (a-z), números e caracteres especiais.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>A senha e o ID não podem ser iguais.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>Os seguintes caracteres especiais podem ser usados. ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>Não use 4 ou mais caracteres consecutivos (ex.: 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>Não use 4 ou mais caracteres repetidos (ex.: !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>A senha não pode ser igual ao ID.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>Digite uma senha.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>Uma senha de 8 a 9 caracteres deve conter pelo menos 3 destes tipos: letras maiúsculas, letras minúsculas, números e caracteres especiais.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>Uma senha de 10 caracteres ou mais deve conter pelo menos 2 destes tipos: letras maiúsculas, letras minúsculas, números e caracteres especiais.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>A senha não pode conter 4 ou mais caracteres consecutivos.</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>A senha não pode conter 4 ou mais caracteres repetidos.</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>Esta senha pode ser usada.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>Nova página da web</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Editar página da web</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>Autenticação Digest</translation>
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
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Lista de usuários</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>Grupo de usuários</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>Regras de eventos</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Log de eventos</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Log do sistema</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Log de auditoria</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Excluído</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Configurações locais</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>Falha na fonte de alimentação dupla</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Falha no ventilador</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>Falha no ventilador da CPU</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>Falha no ventilador do gabinete</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>Falha no ventilador esquerdo</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>Falha no ventilador direito</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>Cartão SD cheio</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>Cartão SD do canal cheio</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NAS cheio</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>Sem disco</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>Falha no disco</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>Falha no cartão SD</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>Falha no NAS</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>Falha no cartão SD do canal</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>Erro no disco</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>RAID degradado</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>Reconstrução do RAID iniciada</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>Falha no RAID</translation>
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
        <translation>Filtragem de gravação</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Erro de gravação</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>Tráfego de saída da rede excedido</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>Tráfego das câmeras de rede excedido</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>Sobrecarga da CPU</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>Erro de VPU</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Erro de memória</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>Novo firmware disponível</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>Dispositivo desconectado por restrição</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>Dispositivo conectado</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>Dispositivo desconectado pelo serviço</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>Dispositivo desconectado por erro</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>Dispositivo desconectado por falta de autorização</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>Uma fonte de alimentação falhou.</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>Um ventilador parou ou está falhando.</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>O ventilador da CPU parou ou está falhando.</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>O ventilador do gabinete parou ou está falhando.</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>O ventilador esquerdo parou ou está falhando.</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>O ventilador direito parou ou está falhando.</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>Um disco rígido está cheio.</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>O cartão SD está cheio.</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>O cartão SD do canal está cheio.</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>O armazenamento NAS está cheio.</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>Nenhum disco rígido instalado.</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>Um disco rígido falhou.</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>O cartão SD falhou.</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>O armazenamento NAS falhou.</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>O cartão SD do canal falhou.</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>Um disco rígido apresenta erro.</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>O array RAID está degradado.</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>A reconstrução do array RAID foi iniciada.</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>O array RAID falhou.</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>O armazenamento iSCSI está desconectado.</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>O armazenamento NAS está desconectado.</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>A gravação está sendo filtrada porque a carga de gravação está muito alta.</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>O dispositivo não consegue gravar.</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>O tráfego de saída da rede excede o limite.</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>O tráfego de entrada das câmeras excede o limite.</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>A CPU do dispositivo está sobrecarregada.</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>A unidade de processamento de vídeo apresenta erro.</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>O dispositivo apresenta erro de memória.</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>Há uma nova versão de firmware disponível para o dispositivo.</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>O monitoramento de vídeo foi interrompido devido à instabilidade da rede.</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>O firmware do dispositivo está sendo atualizado.</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>O dispositivo está conectado.</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>Desconectado pelo usuário.</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>Houve um problema ao conectar ao dispositivo. Verifique a rede ou o status do dispositivo.</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>Houve um problema com as credenciais do dispositivo. Verifique as credenciais do dispositivo.</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>Ocorreu uma entrada de alarme.</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>Nº do ventilador</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>Nº do disco</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>Nº do cartão SD</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>Nº do canal</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>Nº do NAS</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>Nº do array</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>Nº da entrada de alarme</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>Gravação contínua</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Gravação manual</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Reconhecimento facial</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>Detecção de veículo</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>Detecção de pessoa</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>Detecção de placa de veículo</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>Detecção facial</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Detecção de movimento</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>Detecção de violação</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>Detecção de áudio</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>Análise de vídeo</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Rastreamento automático</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>Detecção de desfoque</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>Detecção de neblina</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>Análise de áudio</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Entrada de alarme</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Perda de vídeo</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>Início da perda de vídeo</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>Fim da perda de vídeo</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>Início do rastreamento automático</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>Fim do rastreamento automático</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>Análise de vídeo (Passagem)</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>Análise de vídeo (Intrusão)</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>Análise de vídeo (Entrada)</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>Análise de vídeo (Saída)</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>Análise de vídeo (Aparecimento)</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>Análise de vídeo (Desaparecimento)</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>Análise de vídeo (Vadiagem)</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>Análise de áudio (Grito)</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>Análise de áudio (Disparo de arma)</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>Análise de áudio (Explosão)</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>Análise de áudio (Quebra de vidro)</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>Entrada de alarme de rede</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>Recuperação de vídeo</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>Análise de vídeo (Passagem)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>Análise de vídeo (Intrusão)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>Análise de vídeo (Entrada)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>Análise de vídeo (Saída)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>Análise de vídeo (Aparecimento)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>Análise de vídeo (Desaparecimento)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>Análise de vídeo (Vadiagem)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>Início do rastreamento automático</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>Fim do rastreamento automático</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>Análise de áudio (Grito)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>Análise de áudio (Disparo de arma)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>Análise de áudio (Explosão)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>Análise de áudio (Quebra de vidro)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>Entrada de alarme (Câmera)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>Alarme prioritário</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>Falha no sistema de alimentação dupla</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>Falha no ventilador da CPU</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>Cartão SD cheio</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS cheio</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>Sem disco</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>Erro de gravação no disco</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>Erro de gravação no cartão SD</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>Erro de gravação no NAS</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Erro no disco</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID degradado</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>Reconstruindo RAID</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>Erro no RAID</translation>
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
        <translation>Taxa de bits permitida excedida</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>Sobrecarga da CPU</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>Sobrecarga de retransmissão</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>Sobrecarga de tráfego de rede</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>Erro de VPU</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>Firmware mais recente disponível</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>Conexão encerrada</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>Login de usuário</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>Backup das configurações</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>Restauração das configurações</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>Inicialização das configurações</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>Configurações de log</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>Configurações de usuário</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>Configurações de grupo de usuários</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>Configurações de regras de eventos</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>Configurações de agendamento</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>Configurações de dispositivo</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>Configurações de canal</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>Status do dispositivo</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>Controle PTZ</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>Visualização ao vivo</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>Visualização de reprodução</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>Exportação de vídeo</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Todos os usuários</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Tipo de log</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>Falha de login</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>Backup das configurações</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>Falha no backup das configurações</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>Restauração das configurações</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>Falha na restauração das configurações</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>Inicialização das configurações</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>Falha na inicialização das configurações</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>Atualização da retenção de logs</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>Usuário adicionado</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>Usuário removido</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>Usuário atualizado</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>Grupo de usuários adicionado</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>Grupo de usuários removido</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>Grupo de usuários atualizado</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>Regra de evento adicionada</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>Regra de evento removida</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>Regra de evento atualizada</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>Agendamento adicionado</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>Agendamento removido</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>Agendamento atualizado</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>Dispositivo adicionado</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>Dispositivo removido</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>Dispositivo atualizado</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>Canal adicionado</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>Canal removido</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>Canal atualizado</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>Conexão do dispositivo</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>Desconexão do dispositivo</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>Controle PTZ</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>Visualização ao vivo</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>Visualização de reprodução</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>Exportação de vídeo</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Mostrar calendário</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>Ocultar calendário</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>Dados sobrepostos</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sem dados</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>Sobreposto</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>Marcar início da seleção</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>Marcar fim da seleção</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clique</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Limpar seleção</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>Zoom na seleção</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>Adicionar marcador</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>Exportar vídeo</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>Filtro de tipo de gravação</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Evento anterior</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Quadro anterior</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Retrocesso rápido</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Próximo evento</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Próximo quadro</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Avanço rápido</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>Mostrar linha do tempo</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>Ocultar linha do tempo</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>Zoom no marcador</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Editar marcador</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>Excluir marcador</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>Canal único</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>Vários canais</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Alta resolução</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>Parar exportação</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>Reproduzir trecho filtrado</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Criptografia</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>As senhas não coincidem.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>Alternar para ao vivo</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>Alternar para reprodução</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>Se você cancelar, somente o trecho exportado até agora será salvo. Deseja cancelar?</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>O nome não pode ficar em branco.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>A senha deve ter pelo menos 8 caracteres e conter uma combinação de letras e números.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>Não é possível salvar por falta de espaço em disco. Libere espaço suficiente.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>Ocorreu um erro ao salvar no disco.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>Espaço de armazenamento insuficiente. Deseja continuar?</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>Não é possível gravar o arquivo nesta pasta.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>Não foi possível gravar o vídeo no arquivo.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>O NVR recusou a exportação.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>O NVR parou de enviar dados antes do fim.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>O nome do arquivo precisa ter a extensão .mkv ou .vzm.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>Abrir em nova guia</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Abrir em nova janela</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Mover para</translation>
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
        <translation>Configurações do NVR</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>Registro automático</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>Registro DDNS e P2P</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Expandir tudo</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Recolher tudo</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Todas as câmeras</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>No layout</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>Câmera selecionada</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Qualquer horário</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Último dia</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>Seleção na linha do tempo</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Pesquisa de eventos</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Tipo de evento</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Todos os dispositivos</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Todos os eventos</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>Informações da regra</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>Adicionar regra de evento</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>Editar regra de evento</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Nome da regra</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Adicionar ação</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Adicionar gatilho</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>Ação do evento</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>Saída de alarme</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>Alarme prioritário</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>Selecione um dispositivo.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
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
        <translation>Nome do canal</translation>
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
        <translation>Correção de olho de peixe</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Montagem</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Teto</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Parede</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Chão</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>Perfil principal</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>Perfil secundário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>Certificado do dispositivo</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>Tipo de conexão</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>Protocolo de streaming</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autenticação</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Interface web</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar senha</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>Registrando…</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Falha na conexão</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>Falha na autenticação</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>Definir senha inicial do dispositivo</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>Definindo a senha inicial do dispositivo</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>Senha inicial do dispositivo definida</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>Falha ao definir a senha inicial do dispositivo</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>Alterando o IP</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>IP alterado</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>Falha ao alterar o IP</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>Conflito de IP</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>Digite o ID</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>Senha inicial</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>Selecione os dispositivos que precisam de senha inicial.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>Configuração de IP</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Máscara de sub-rede</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>Verifique o ID do produto</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>Verifique a porta</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>Verifique o endereço IP</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>Verifique o endereço</translation>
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
        <translation>ID do produto</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Já registrado</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Número do canal</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Solicitação inválida</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Falha na autenticação</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Erro de rede</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>Dispositivo não suportado</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>Conta bloqueada</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>Erro no banco de dados de gerenciamento</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>É necessária uma senha forte</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>Limite de usuários atingido</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>Arquivo incompatível</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>Falha na atualização</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>Erro de DDNS</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Falha ao conectar ao Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Falha ao obter as informações do servidor P2P do Vantora Cloud.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Falha ao adicionar o usuário ao Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Falha ao adicionar o dispositivo ao Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>Falha ao conectar via P2P</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>Erro no serviço de backup</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>Erro no serviço de restauração</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>Erro no serviço de redefinição</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>Erro de incompatibilidade de dispositivo</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>Erro não reconhecido</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>Menu do sistema em uso</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>Erro de autenticação mútua</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>O ID não existe.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>ID do dispositivo</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Carregar arquivos</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>Aplicar aos dispositivos do mesmo modelo</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>O programa será reiniciado.</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>As configurações locais foram alteradas.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>Tamanho máximo do buffer ao vivo</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>Pasta de arquivos de mídia</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>Tempo máximo de gravação</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>Tipo de arquivo de gravação</translation>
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
        <translation>Versão atual</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Criar backup</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Restaurar do backup</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>Redefinir configurações</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>Licença de código aberto</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>Gravação local</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>Este ID já está em uso.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>Todas as permissões</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Permissão</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Controle do dispositivo</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Controle PTZ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>Layout compartilhado</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>Adicionar grupo de usuários</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>Editar grupo de usuários</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Adicionar usuário</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Editar usuário</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Digite o nome do usuário.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>A senha está incorreta.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>Selecione um grupo de usuários.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>ID do grupo</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome do grupo</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>Verifique o ID e a senha</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>Não perguntar novamente</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>Tem certeza de que deseja excluir o dispositivo selecionado?</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>Verifique a rede do dispositivo.</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>Atualização de firmware em andamento.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>O ID e a senha salvos são usados para registrar dispositivos automaticamente.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>Há %1 dispositivos que precisam de uma senha inicial.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>Há %1 dispositivos com conflito de IP.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>Tem certeza de que deseja excluir o usuário selecionado?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>Tem certeza de que deseja excluir o grupo de usuários selecionado?</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>Tem certeza de que deseja redefinir as configurações?</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>Tem certeza de que deseja restaurar as configurações a partir do backup?</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>Tem certeza de que deseja alterar o idioma?</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>Há dispositivos que não puderam ser registrados.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Ajuste automático</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Brilho/Contraste</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>Rotação da imagem</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>Modo de preenchimento do vídeo</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Esticar</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>Manter proporção</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>Configuração de olho de peixe</translation>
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
        <translation>Preset PTZ</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Definir imagem de fundo</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>Abrir arquivos de mídia</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Abrir arquivo de mídia</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>Não foi possível salvar o layout.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>Proporção da célula</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>Sessão de mídia desconectada</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>O número de usuários com permissão de reprodução foi excedido</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Sem permissão</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>Vídeo ao vivo perdido</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>Nenhum vídeo gravado</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>Arquivo de vídeo salvo</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>Arquivo de imagem salvo</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>Não foi possível salvar o arquivo de imagem.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Íris</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>Desembaçar</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Modo de visualização</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Perto</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Longe</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>Foco simples</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Foco automático</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>Redefinir foco</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>Adicionar preset</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>Configurações de foco da câmera</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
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
        <translation>Digite o nome do preset.</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>O layout está bloqueado.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>É possível adicionar no máximo %1 vídeos a um layout.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>É possível adicionar no máximo %1 páginas da web a um layout.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>O layout compartilhado não pode ser editado.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>Não é possível abrir o arquivo de vídeo.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>Pressione a tecla para sair da tela cheia: </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>Fechar a janela atual?</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>Sair do programa?</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Sair do programa</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>O Vantora Viewer já está em execução.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Remover todos os vídeos</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>Certificado autoassinado</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>Certificado desconhecido</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>Certificado do dispositivo expirado</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>CA raiz XQV inválida</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>CA raiz XQV expirada</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>Endereço MAC do certificado do dispositivo inválido</translation>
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
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês simplificado</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croata</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tcheco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandês</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grego</translation>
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
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norueguês</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonês</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romeno</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Sérvio</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Chinês tradicional</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>Deseja cancelar a atualização de firmware?</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>Atualização de firmware cancelada</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>Selecionar tipo de evento</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>Status da alimentação do dispositivo</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>Status dos ventiladores do dispositivo</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>Status do armazenamento do dispositivo</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>Status da gravação do dispositivo</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>Status do sistema do dispositivo</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>Contínuo</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>Detecção de movimento</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>Detecção facial</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>Perda de vídeo</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>Recuperação de vídeo</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Detecção de violação</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>Detecção de áudio</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>Análise de vídeo (Passagem)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>Análise de vídeo (Intrusão)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>Análise de vídeo (Entrada)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>Análise de vídeo (Saída)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>Análise de vídeo (Aparecimento)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>Análise de vídeo (Desaparecimento)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>Análise de vídeo (Vadiagem)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>Início do rastreamento automático</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>Fim do rastreamento automático</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>Detecção de desfoque</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>Detecção de neblina</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>Análise de áudio (Grito)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>Análise de áudio (Disparo de arma)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>Análise de áudio (Explosão)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>Análise de áudio (Quebra de vidro)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>Entrada de alarme (Câmera)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Entrada de alarme</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>Alarme prioritário</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>Análise de vídeo</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>Análise de áudio</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Rastreamento automático</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>Perda de vídeo</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>Falha no sistema de alimentação dupla</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>Falha no ventilador</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>Falha no ventilador da CPU</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>Falha no ventilador do gabinete</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>Falha no ventilador esquerdo</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>Falha no ventilador direito</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>Cartão SD cheio</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>Cartão SD cheio</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS cheio</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>Sem disco</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>Erro de gravação no disco</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>Erro de gravação no cartão SD</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>Erro de gravação no NAS</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>Erro de gravação no cartão SD</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>Erro no disco</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>RAID degradado</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>Reconstruindo RAID</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>Erro no RAID</translation>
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
        <translation>Taxa de bits permitida excedida</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>Erro de gravação</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>Sobrecarga da CPU</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>Sobrecarga de retransmissão</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>Sobrecarga de tráfego de rede</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>Erro de VPU</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>Erro de memória</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>Firmware mais recente disponível</translation>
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
        <translation>Conexão encerrada</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Login de usuário</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Exportação de configurações</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Importação de configurações</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>Inicialização de configurações</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Configurações de log</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Configurações de usuário</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>Configurações de grupo de usuários</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>Configurações de regras de eventos</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>Configurações de agendamento</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Configurações de dispositivo</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Configurações de canal</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Status do dispositivo</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>Visualização ao vivo</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>Visualização de reprodução</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>Exportação de vídeo</translation>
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
        <translation>Cartão SD (%1)</translation>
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
        <translation>Array RAID (%1)</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>Entrada de alarme (%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>Desconectado pelo usuário.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>Houve um problema ao conectar ao dispositivo. Verifique a rede ou o status do dispositivo.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>Houve um problema com as credenciais do dispositivo. Verifique as credenciais do dispositivo.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>O monitoramento de vídeo foi interrompido devido à instabilidade da rede.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>Login de usuário. Horário de login: (%1), horário de logout: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>Falha no login do usuário.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>Foi feito o backup da configuração do sistema.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>Falha ao fazer o backup da configuração do sistema.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>A configuração do sistema foi restaurada.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>Falha ao restaurar a configuração do sistema.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>A configuração do sistema foi redefinida.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>Falha ao redefinir a configuração do sistema.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>O usuário (%1) foi excluído.</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>O usuário (%1) foi adicionado.</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>O usuário (%1) foi atualizado.</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>O grupo de usuários (%1) foi excluído.</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>O grupo de usuários (%1) foi adicionado.</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>O grupo de usuários (%1) foi atualizado.</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>A regra de evento (%1) foi excluída.</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>A regra de evento (%1) foi adicionada.</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>A regra de evento (%1) foi atualizada.</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>O agendamento (%1) foi excluído.</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>O agendamento (%1) foi adicionado.</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>O agendamento (%1) foi atualizado.</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>O dispositivo foi excluído.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>O dispositivo foi adicionado.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>O dispositivo foi atualizado.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>O canal foi excluído.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>O canal foi adicionado.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>O canal foi atualizado.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>Conectado ao dispositivo.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>Desconectado do dispositivo.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>Controle PTZ realizado de %1 a %2.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>O usuário assistiu ao vídeo ao vivo de %1 a %2.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>O usuário reproduziu o vídeo de %1 a %2.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>Exportado de %1 a %2.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Layouts</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>Deseja alterar o idioma? Após a alteração, o programa será reiniciado.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>Deseja redefinir? Após a redefinição, o programa será reiniciado.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Selecione um arquivo</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>Uma fonte de alimentação falhou.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>Um ventilador parou ou está falhando.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>O ventilador da CPU parou ou está falhando.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>O ventilador do gabinete parou ou está falhando.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>O ventilador esquerdo parou ou está falhando.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>O ventilador direito parou ou está falhando.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>Um disco rígido está cheio.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>O cartão SD está cheio.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>O armazenamento NAS está cheio.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>Nenhum disco rígido instalado.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>Um disco rígido falhou.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>O cartão SD falhou.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>O armazenamento NAS falhou.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>Um disco rígido apresenta erro.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>O array RAID está degradado.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>A reconstrução do array RAID foi iniciada.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>O array RAID falhou.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>O armazenamento iSCSI está desconectado.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>O armazenamento NAS está desconectado.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>A gravação está sendo filtrada porque a carga de gravação está muito alta.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>O dispositivo não consegue gravar.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>A CPU do dispositivo está sobrecarregada.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>O tráfego de saída da rede excede o limite.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>O tráfego de entrada das câmeras excede o limite.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>A unidade de processamento de vídeo apresenta erro.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>O dispositivo apresenta erro de memória.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>Há uma nova versão de firmware disponível para o dispositivo.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>O dispositivo está conectado.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>O firmware do dispositivo está sendo atualizado.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>O cartão SD está cheio.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>O cartão SD falhou.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>Ocorreu uma entrada de alarme.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>Verifique o ID e a senha.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>Verifique o ID do produto.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>Verifique a porta.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>Verifique o endereço IP.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>Verifique o endereço.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>Senha inicial necessária</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>Conflito de IP</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>Definindo a senha inicial</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>Registro DDNS/P2P</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID do produto</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>Deseja interromper a atualização de firmware?</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>Falha na pesquisa.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>Não foi possível exportar o arquivo.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>Selecione um layout para cada etapa.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>Digite um endereço http ou https.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>Status do vídeo</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>Dispositivo desconectado</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Classificar em ordem crescente</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Classificar em ordem decrescente</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>A pasta %1 não existe e não pode ser criada.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>A gravação não continha nenhuma imagem completa: nenhum arquivo foi gravado.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>Nenhum arquivo de vídeo foi salvo: a gravação parou antes do seu primeiro quadro-chave.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>Não foi possível gravar o arquivo de vídeo.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>Cruzamento de linha</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Vadiagem</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>Falha na exportação de %1 a %2.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>Digite o nome da regra.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>Adicione um gatilho de evento.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>Gatilho de evento</translation>
    </message>
    <message>
        <source>use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>Digite o nome do grupo de usuários.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>Tem certeza de que deseja excluir a regra de evento selecionada?</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>seg</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>O NVR parou de enviar dados antes do fim: o arquivo contém apenas parte do intervalo.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>Um canal desativado perde seus marcadores, seus blocos nos layouts e os direitos dos grupos de usuários sobre ele. Reativá-lo não os restaura. Deseja continuar?</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>O Vantora Viewer não pode iniciar: o arquivo de bloqueio %1 da sua pasta de dados não pode ser criado nem bloqueado.</translation>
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
            <numerusform>A conta de usuário foi bloqueada. Tente novamente em %1 segundo.</numerusform>
            <numerusform>A conta de usuário foi bloqueada. Tente novamente em %1 segundos.</numerusform>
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
            <numerusform>%1 canais</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 dias</translation>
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
        <translation>Bipe</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Saída de alarme</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>Há %1 dispositivo que precisa de uma senha inicial.</numerusform>
            <numerusform>Há %1 dispositivos que precisam de uma senha inicial.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>Há %1 dispositivo com conflito de IP.</numerusform>
            <numerusform>Há %1 dispositivos com conflito de IP.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Selecionar ação</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>Outros eventos</translation>
    </message>
</context>
</TS>
