<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>새 창</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>새 탭</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>새 레이아웃</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>레이아웃 저장</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>다른 이름으로 레이아웃 저장…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>나머지 모두 닫기</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>새 시퀀스</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>리소스</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>루트</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>시퀀스</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>웹 페이지</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>미디어 파일</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>웹 페이지 추가</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>관리자 비밀번호 설정</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>비밀번호 저장</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>ID/비밀번호 저장</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>자동 로그인</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>ID 또는 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>사용자 계정이 잠겼습니다. %1초 후에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>라이선스 계약</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>다음 라이선스 계약을 읽어 주십시오.
이 프로그램을 계속 사용하려면 이 계약의 조건에 동의해야 합니다.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>라이선스 계약에 동의합니다</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>비밀번호가 8~9자인 경우 영문 대문자, 영문 소문자, 숫자, 특수 문자 중 3가지 이상을 포함해야 합니다.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>비밀번호가 10자 이상인 경우 영문 대문자, 영문 소문자, 숫자, 특수 문자 중 2가지 이상을 포함해야 합니다.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>비밀번호와 ID는 같을 수 없습니다.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>다음 특수 문자를 사용할 수 있습니다. ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>4자 이상 연속된 문자를 사용하지 마십시오(예: 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>같은 문자를 4자 이상 반복하여 사용하지 마십시오(예: !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>비밀번호는 ID와 같을 수 없습니다.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>8~9자 비밀번호에는 영문 대문자, 영문 소문자, 숫자, 특수 문자 중 3가지 이상을 포함하십시오.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>10자 이상 비밀번호에는 영문 대문자, 영문 소문자, 숫자, 특수 문자 중 2가지 이상을 포함하십시오.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>4자 이상 연속된 문자는 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>같은 문자를 4자 이상 반복할 수 없습니다.</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>사용 가능한 비밀번호입니다.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>새 웹 페이지</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>웹 페이지 편집</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>다이제스트 인증</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>장치 목록</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>유지 보수</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>사용자 목록</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>사용자 그룹</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>이벤트 규칙</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>이벤트 로그</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>시스템 로그</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>감사 로그</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>삭제됨</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>로컬 설정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>이중 전원 장애</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>팬 오류</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>CPU 팬 오류</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>프레임 팬 오류</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>왼쪽 팬 오류</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>오른쪽 팬 오류</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>HDD 가득 참</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>SD 카드 가득 참</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>채널 SD 카드 가득 참</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NAS 가득 참</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>HDD 없음</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>HDD 장애</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>SD 카드 장애</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>NAS 장애</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>채널 SD 카드 장애</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>HDD 오류</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>RAID 성능 저하</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>RAID 재구축 시작</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>RAID 장애</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>iSCSI 연결 끊김</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>NAS 연결 끊김</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>녹화 필터링</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>녹화 오류</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>네트워크 송신 트래픽 초과</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>네트워크 카메라 트래픽 초과</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>CPU 과부하</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>VPU 오류</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>메모리 오류</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>새 펌웨어 사용 가능</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>연결 제한으로 인한 장치 연결 끊김</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>펌웨어 업그레이드</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>장치 연결됨</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>사용자에 의한 장치 연결 끊김</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>오류로 인한 장치 연결 끊김</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>인증 오류로 인한 장치 연결 끊김</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>전원 공급 장치에 장애가 발생했습니다.</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>팬이 정지했거나 이상이 있습니다.</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>CPU 팬이 정지했거나 이상이 있습니다.</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>프레임 팬이 정지했거나 이상이 있습니다.</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>왼쪽 팬이 정지했거나 이상이 있습니다.</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>오른쪽 팬이 정지했거나 이상이 있습니다.</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>하드 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>SD 카드가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>채널의 SD 카드가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>NAS 저장소가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>하드 디스크가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>하드 디스크에 장애가 발생했습니다.</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>SD 카드에 장애가 발생했습니다.</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>NAS 저장소에 장애가 발생했습니다.</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>채널의 SD 카드에 장애가 발생했습니다.</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>하드 디스크에서 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>RAID 어레이의 성능이 저하되었습니다.</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>RAID 어레이 재구축이 시작되었습니다.</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>RAID 어레이에 장애가 발생했습니다.</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>iSCSI 저장소의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>NAS 저장소의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>녹화 부하가 너무 높아 녹화를 필터링하고 있습니다.</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>장치에서 녹화할 수 없습니다.</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>네트워크 송신 트래픽이 한도를 초과했습니다.</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>카메라 수신 트래픽이 한도를 초과했습니다.</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>장치의 CPU가 과부하 상태입니다.</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>비디오 처리 장치(VPU)에서 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>장치에서 메모리 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>장치의 새 펌웨어 버전을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>네트워크가 불안정하여 영상 모니터링이 중지되었습니다.</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>장치의 펌웨어를 업그레이드하고 있습니다.</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>장치가 연결되었습니다.</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>사용자에 의해 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>장치 연결에 문제가 발생했습니다. 네트워크 또는 장치 상태를 확인하십시오.</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>장치 인증 정보에 문제가 있습니다. 장치 인증 정보를 확인하십시오.</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>알람 입력이 발생했습니다.</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>팬 번호</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>HDD 번호</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>SD 카드 번호</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>채널 번호</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>NAS 번호</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>어레이 번호</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>알람 입력 번호</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>상시 녹화</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>수동 녹화</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>얼굴 인식</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>차량 감지</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>사람 감지</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>번호판 감지</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>얼굴 감지</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>모션 감지</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>탬퍼링 감지</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>오디오 감지</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>영상 분석</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>자동 추적</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>디포커스 감지</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>안개 감지</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>오디오 분석</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>알람 입력</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>비디오 손실</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>비디오 손실 시작</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>비디오 손실 종료</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>자동 추적 시작</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>자동 추적 종료</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>영상 분석(통과)</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>영상 분석(침입)</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>영상 분석(진입)</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>영상 분석(진출)</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>영상 분석(나타남)</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>영상 분석(사라짐)</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>영상 분석(배회)</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>오디오 분석(비명)</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>오디오 분석(총소리)</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>오디오 분석(폭발음)</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>오디오 분석(유리 깨짐)</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>네트워크 알람 입력</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>비디오 손실 복구</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>영상 분석(통과)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>영상 분석(침입)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>영상 분석(진입)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>영상 분석(진출)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>영상 분석(나타남)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>영상 분석(사라짐)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>영상 분석(배회)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>자동 추적 시작</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>자동 추적 종료</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>오디오 분석(비명)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>오디오 분석(총소리)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>오디오 분석(폭발음)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>오디오 분석(유리 깨짐)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>알람 입력(카메라)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>우선순위 알람</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>이중 전원 시스템 장애</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>CPU 팬 오류</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>디스크 가득 참</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>SD 카드 가득 참</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS 가득 참</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>디스크 없음</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>디스크 녹화 오류</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>SD 카드 녹화 오류</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>NAS 녹화 오류</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>디스크 오류</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID 성능 저하</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>RAID 재구축 중</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>RAID 오류</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>iSCSI 연결 끊김</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>NAS 연결 끊김</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>허용 비트레이트 초과</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>CPU 과부하</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>재전송 과부하</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>네트워크 트래픽 과부하</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>VPU 오류</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>최신 펌웨어 사용 가능</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>연결 종료</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>펌웨어 업그레이드</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>사용자 로그인</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>설정 백업</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>설정 복원</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>설정 초기화</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>로그 설정</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>사용자 설정</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>사용자 그룹 설정</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>이벤트 규칙 설정</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>스케줄 설정</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>장치 설정</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>채널 설정</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>장치 상태</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>PTZ 제어</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>라이브 보기</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>재생 보기</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>영상 내보내기</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>모든 사용자</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>로그 유형</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>로그인 실패</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>설정 백업</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>설정 백업 실패</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>설정 복원</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>설정 복원 실패</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>설정 초기화</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>설정 초기화 실패</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>로그 보존 기간 수정</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>사용자 추가</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>사용자 삭제</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>사용자 수정</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>사용자 그룹 추가</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>사용자 그룹 삭제</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>사용자 그룹 수정</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>이벤트 규칙 추가</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>이벤트 규칙 삭제</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>이벤트 규칙 수정</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>스케줄 추가</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>스케줄 삭제</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>스케줄 수정</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>장치 삭제</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>장치 수정</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>채널 추가</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>채널 삭제</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>채널 수정</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>장치 연결</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>장치 연결 해제</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>PTZ 제어</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>라이브 보기</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>재생 보기</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>영상 내보내기</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>달력 표시</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>달력 숨기기</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>북마크</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>From</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>To</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>중복 데이터</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>데이터 없음</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>중복</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>선택 시작 지점 표시</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>선택 종료 지점 표시</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>선택 구간 확대</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>북마크 추가</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>영상 내보내기</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>녹화 유형 필터</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>이전 이벤트</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>이전 프레임</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>빨리 되감기</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>다음 이벤트</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>다음 프레임</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>빨리 감기</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>타임라인 표시</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>타임라인 숨기기</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>북마크 구간 확대</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>북마크 편집</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>북마크 삭제</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>단일 채널</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>다중 채널</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>고해상도</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>내보내기 중지</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>필터링된 구간 재생</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>암호화</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>라이브로 전환</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>재생으로 전환</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>취소하면 지금까지 진행된 구간만 저장됩니다. 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>비밀번호는 8자 이상이어야 하며 영문자와 숫자를 조합해야 합니다.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>디스크 공간이 부족하여 저장할 수 없습니다. 충분한 공간을 확보하십시오.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>디스크에 저장하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>저장 공간이 부족합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>이 폴더에 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>영상을 파일에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>NVR이 내보내기를 거부했습니다.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>NVR이 끝나기 전에 데이터 전송을 중단했습니다.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>파일 이름의 확장자는 .mkv 또는 .vzm이어야 합니다.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>새 탭에서 열기</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>새 창에서 열기</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>그룹 해제</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>NVR 설정</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>자동 등록</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>DDNS &amp; P2P 등록</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>모두 펼치기</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>모두 접기</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>모든 카메라</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>레이아웃 내</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>선택한 카메라</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>기간</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>전체 기간</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>최근 1일</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>타임라인에서 선택한 구간</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>이벤트 검색</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>이벤트 유형</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>모든 장치</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>모든 이벤트</translation>
    </message>
    <message>
        <source>results</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>규칙 정보</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>이벤트 규칙 추가</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>이벤트 규칙 편집</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>규칙 이름</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>지속 시간</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>동작 추가</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>트리거 추가</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>이벤트 동작</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>알람 출력</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>우선순위 알람</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>장치를 선택하십시오.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>장치 이름</translation>
    </message>
    <message>
        <source>Guid</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>채널 이름</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>채널 사용</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>어안 보정</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>설치 방식</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>천장</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>벽면</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>바닥</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>기본 프로파일</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>코덱</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>프레임 레이트</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>비트레이트</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>보조 프로파일</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>장치 인증서</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>연결 유형</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>스트리밍 프로토콜</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>인증</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>웹 뷰어</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>등록 중</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>연결 실패</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>인증 실패</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>초기 비밀번호 미설정</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>초기 비밀번호 설정 중</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>초기 비밀번호 설정 완료</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>초기 비밀번호 설정 실패</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>IP 변경 중</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>IP 변경 완료</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>IP 변경 실패</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>IP 충돌</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>ID 입력</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>초기 비밀번호</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>초기 비밀번호를 설정할 장치를 선택하십시오.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>등록</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>IP 설정</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>등록됨</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>제품 ID를 확인하십시오.</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>포트를 확인하십시오.</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>IP 주소를 확인하십시오.</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>주소를 확인하십시오.</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>IP 유형</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Product id</source>
        <translation>제품 ID</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>이미 등록되어 있습니다</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>채널 번호</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>잘못된 요청</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>응답 없음</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>인증에 실패했습니다</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>지원되지 않는 장치</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>계정이 차단되었습니다</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>관리 데이터베이스 오류</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>강력한 비밀번호가 필요합니다</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>사용자 수가 최대치에 도달했습니다</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>호환되지 않는 파일</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>DDNS 오류</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Vantora Cloud에 연결하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Vantora Cloud에서 P2P 서버 정보를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Vantora Cloud에 사용자를 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Vantora Cloud에 장치를 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>P2P로 연결하지 못했습니다</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>백업 서비스 오류</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>복원 서비스 오류</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>초기화 서비스 오류</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>장치 불일치 오류</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>시스템 메뉴 사용 중</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>상호 인증 오류</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>ID가 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>장치 ID</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>파일 업로드</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>모든 파일</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>동일 모델에 적용</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>현재 비밀번호</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>시스템이 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>로컬 설정이 변경되었습니다.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>최대 라이브 버퍼 길이</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>미디어 파일 폴더</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>최대 녹화 시간</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>녹화 파일 형식</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>현재 버전</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>백업 생성</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>백업에서 복원</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>설정 초기화</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>오픈 소스 라이선스</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>로컬 녹화</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>이미 사용 중인 ID입니다.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>모든 권한</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>장치 제어</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ 제어</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>리소스</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>공유 레이아웃</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>사용자 그룹 추가</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>사용자 그룹 편집</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>사용자 추가</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>사용자 편집</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>사용자 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>사용자 그룹을 선택하십시오.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>그룹 ID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>ID와 비밀번호를 확인하십시오.</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>다시 묻지 않음</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>선택한 장치를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>장치 네트워크를 확인하십시오.</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>펌웨어 업데이트가 진행 중입니다.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>저장된 ID와 비밀번호는 장치 자동 등록에 사용됩니다.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>초기 비밀번호 설정이 필요한 장치가 %1대 있습니다.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>IP 주소가 충돌하는 장치가 %1대 있습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>선택한 사용자를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>선택한 사용자 그룹을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>설정을 초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>설정을 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>언어를 변경하시겠습니까? 변경 후 프로그램이 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>등록하지 못한 장치가 있습니다.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>자동 맞춤</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>밝기/대비</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>영상 회전</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>영상 표시 방식</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>늘이기</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>화면 비율 유지</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>어안 설정</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>영상 프로파일</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>PTZ 프리셋</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>배경 이미지 설정</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>미디어 파일 열기</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>미디어 파일 열기</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>레이아웃을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>셀 화면 비율</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>다시 불러오기</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>미디어 세션 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>재생 권한이 있는 사용자 수가 한도를 초과했습니다</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>라이브 영상이 끊겼습니다</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>녹화된 영상이 없습니다</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>영상 파일이 저장되었습니다</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>이미지 파일이 저장되었습니다</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>이미지 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>포커스</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>조리개</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>안개 제거</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>보기 모드</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>근거리</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>원거리</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>심플 포커스</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>자동 포커스</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>포커스 초기화</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>프리셋 추가</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>카메라 포커스 설정</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>프리셋 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>레이아웃이 잠겨 있습니다.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>레이아웃에는 영상을 최대 %1개까지 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>레이아웃에는 웹 페이지를 최대 %1개까지 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>공유 레이아웃은 편집할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>영상 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>전체 화면을 종료하려면 다음 키를 누르십시오: </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>현재 창을 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>프로그램을 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>프로그램 종료</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Vantora Viewer가 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>모든 영상 제거</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>자체 서명 인증서</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>알 수 없는 인증서</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>장치 인증서 만료</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>잘못된 Xqv 루트 CA</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>만료된 Xqv 루트 CA</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>장치 인증서의 MAC 주소가 잘못되었습니다</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>인증된 장치</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어(간체)</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>크로아티아어</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>체코어</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>덴마크어</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>핀란드어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>그리스어</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>헝가리어</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>노르웨이어</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>폴란드어</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>루마니아어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>세르비아어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>중국어(번체)</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>터키어</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>펌웨어 업데이트를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>펌웨어 업데이트가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>이벤트 유형 선택</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>장치 전원 상태</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>장치 팬 상태</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>장치 저장소 상태</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>장치 녹화 상태</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>장치 시스템 상태</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>연속</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>모션 감지</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>얼굴 감지</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>비디오 손실</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>비디오 손실 복구</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>탬퍼링 감지</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>오디오 감지</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>영상 분석(통과)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>영상 분석(침입)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>영상 분석(진입)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>영상 분석(진출)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>영상 분석(나타남)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>영상 분석(사라짐)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>영상 분석(배회)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>자동 추적 시작</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>자동 추적 종료</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>디포커스 감지</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>안개 감지</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>오디오 분석(비명)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>오디오 분석(총소리)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>오디오 분석(폭발음)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>오디오 분석(유리 깨짐)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>알람 입력(카메라)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>알람 입력</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>우선순위 알람</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>영상 분석</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>오디오 분석</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>자동 추적</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>비디오 손실</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>이중 전원 시스템 장애</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>팬 오류</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>CPU 팬 오류</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>프레임 팬 오류</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>왼쪽 팬 오류</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>오른쪽 팬 오류</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>디스크 가득 참</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>SD 카드 가득 참</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>SD 카드 가득 참</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS 가득 참</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>디스크 없음</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>디스크 녹화 오류</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>SD 카드 녹화 오류</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>NAS 녹화 오류</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>SD 카드 녹화 오류</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>디스크 오류</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>RAID 성능 저하</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>RAID 재구축 중</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>RAID 오류</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>iSCSI 연결 끊김</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>NAS 연결 끊김</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>허용 비트레이트 초과</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>녹화 오류</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>CPU 과부하</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>재전송 과부하</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>네트워크 트래픽 과부하</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>VPU 오류</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>메모리 오류</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>최신 펌웨어 사용 가능</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>연결 종료</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>펌웨어 업그레이드</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>사용자 로그인</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>설정 내보내기</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>설정 가져오기</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>설정 초기화</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>로그 설정</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>사용자 설정</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>사용자 그룹 설정</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>이벤트 규칙 설정</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>스케줄 설정</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>장치 설정</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>채널 설정</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>장치 상태</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>라이브 보기</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>재생 보기</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>영상 내보내기</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>팬(%1)</translation>
    </message>
    <message>
        <source>HDD %1</source>
        <translation>HDD(%1)</translation>
    </message>
    <message>
        <source>SD card %1</source>
        <translation>SD 카드(%1)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>채널(%1)</translation>
    </message>
    <message>
        <source>NAS %1</source>
        <translation>NAS(%1)</translation>
    </message>
    <message>
        <source>RAID Array %1</source>
        <translation>RAID 어레이(%1)</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>알람 입력(%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>사용자에 의해 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>장치 연결에 문제가 발생했습니다. 네트워크 또는 장치 상태를 확인하십시오.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>장치 인증 정보에 문제가 있습니다. 장치 인증 정보를 확인하십시오.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>네트워크가 불안정하여 영상 모니터링이 중지되었습니다.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>사용자 로그인. 로그인 시간: (%1), 로그아웃 시간: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>사용자 로그인에 실패했습니다.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>시스템 설정이 백업되었습니다.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>시스템 설정을 백업하지 못했습니다.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>시스템 설정이 복원되었습니다.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>시스템 설정을 복원하지 못했습니다.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>시스템 설정이 초기화되었습니다.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>시스템 설정을 초기화하지 못했습니다.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>사용자(%1)가 삭제되었습니다.</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>사용자(%1)가 추가되었습니다.</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>사용자(%1)가 수정되었습니다.</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>사용자 그룹(%1)이 삭제되었습니다.</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>사용자 그룹(%1)이 추가되었습니다.</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>사용자 그룹(%1)이 수정되었습니다.</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>이벤트 규칙(%1)이 삭제되었습니다.</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>이벤트 규칙(%1)이 추가되었습니다.</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>이벤트 규칙(%1)이 수정되었습니다.</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>스케줄(%1)이 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>스케줄(%1)이 추가되었습니다.</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>스케줄(%1)이 수정되었습니다.</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>장치가 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>장치가 추가되었습니다.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>장치가 수정되었습니다.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>채널이 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>채널이 추가되었습니다.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>채널이 수정되었습니다.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>장치에 연결되었습니다.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>장치와의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>%1부터 %2까지 PTZ 제어가 수행되었습니다.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>사용자가 %1부터 %2까지 라이브 영상을 시청했습니다.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>사용자가 %1부터 %2까지 영상을 재생했습니다.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>%1부터 %2까지의 영상을 내보냈습니다.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>언어를 변경하시겠습니까? 변경 후 프로그램이 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>초기화하시겠습니까? 초기화 후 프로그램이 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>전원 공급 장치에 장애가 발생했습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>팬이 정지했거나 이상이 있습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>CPU 팬이 정지했거나 이상이 있습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>프레임 팬이 정지했거나 이상이 있습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>왼쪽 팬이 정지했거나 이상이 있습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>오른쪽 팬이 정지했거나 이상이 있습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>하드 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>SD 카드가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>NAS 저장소가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>하드 디스크가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>하드 디스크에 장애가 발생했습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>SD 카드에 장애가 발생했습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>NAS 저장소에 장애가 발생했습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>하드 디스크에서 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>RAID 어레이의 성능이 저하되었습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>RAID 어레이 재구축이 시작되었습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>RAID 어레이에 장애가 발생했습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>iSCSI 저장소의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>NAS 저장소의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>녹화 부하가 너무 높아 녹화를 필터링하고 있습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>장치에서 녹화할 수 없습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>장치의 CPU가 과부하 상태입니다.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>네트워크 송신 트래픽이 한도를 초과했습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>카메라 수신 트래픽이 한도를 초과했습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>비디오 처리 장치에서 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>장치에서 메모리 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>장치의 새 펌웨어 버전을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>장치가 연결되었습니다.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>장치의 펌웨어를 업그레이드하고 있습니다.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>SD 카드가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>SD 카드에 장애가 발생했습니다.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>알람 입력이 발생했습니다.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>ID와 비밀번호를 확인하십시오.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>제품 ID를 확인하십시오.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>포트를 확인하십시오.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>IP 주소를 확인하십시오.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>주소를 확인하십시오.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>초기 비밀번호 필요</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>IP 충돌</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>초기 비밀번호 설정 중</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>DDNS/P2P 등록</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>제품 ID</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>펌웨어 업데이트를 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>검색에 실패했습니다.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>파일을 내보내지 못했습니다.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>모든 단계에 레이아웃을 선택하십시오.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>http 또는 https 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>영상 상태</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>장치 연결 끊김</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>오름차순 정렬</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>내림차순 정렬</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>%1 폴더가 없으며 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>녹화에 완전한 화면이 없어 파일을 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>저장 위치: %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>영상 파일이 저장되지 않았습니다. 첫 키 프레임 전에 녹화가 중지되었습니다.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>영상 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>선 통과</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>배회</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>%1부터 %2까지의 내보내기에 실패했습니다.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>규칙 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>이벤트 트리거를 추가하십시오.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>이벤트 트리거</translation>
    </message>
    <message>
        <source>use</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>사용자 그룹 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>선택한 이벤트 규칙을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>초</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>NVR이 끝나기 전에 데이터 전송을 중단했습니다. 파일에는 범위의 일부만 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>채널을 끄면 해당 채널의 북마크, 레이아웃의 타일, 사용자 그룹 권한이 삭제됩니다. 다시 켜도 복원되지 않습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>Vantora Viewer를 시작할 수 없습니다: 데이터 폴더의 잠금 파일 %1을(를) 만들거나 잠글 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>레이아웃 %1개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>사용자 계정이 잠겼습니다. %1초 후에 다시 시도하십시오.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>그룹화</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>채널 %1개</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>최근 7일</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>최근 30일</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>결과 %1개</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>부저</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>알람 출력</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>초기 비밀번호 설정이 필요한 장치가 %1대 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>IP 주소가 충돌하는 장치가 %1대 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>동작 선택</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>기타 이벤트</translation>
    </message>
</context>
</TS>
