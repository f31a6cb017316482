<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>開新視窗</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>開新分頁</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>新增裝置</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>新增版面配置</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>儲存版面配置</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>另存版面配置…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解除鎖定</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>關閉其他</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>請輸入名稱。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>新增輪播</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>資源</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>根目錄</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>版面配置</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>輪播</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>網頁</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>媒體檔案</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>新增網頁</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>設定管理員密碼</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>儲存密碼</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>儲存 ID/密碼</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>自動登入</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>ID 或密碼無效。</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>使用者帳戶已被鎖定。請在 %1 秒後再試一次。</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>授權合約</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>請閱讀下列授權合約。
您必須接受本合約的條款才能繼續使用本程式。</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>我同意授權合約</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>密碼長度為 8–9 個字元時，必須至少包含下列字元類型中的 3 種：英文大寫字母、英文小寫字母、數字及特殊字元。</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>密碼長度為 10 個字元以上時，必須至少包含下列字元類型中的 2 種：英文大寫字母、英文小寫字母、數字及特殊字元。</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>密碼不可與 ID 相同。</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>可使用下列特殊字元：~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>請勿使用 4 個以上的連續字元（例如 1234, abcd）。</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>請勿使用 4 個以上的重複字元（例如 !!!!, 1111, aaaa）。</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>密碼不可與 ID 相同。</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>請輸入密碼。</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>8–9 個字元的密碼必須至少包含大寫字母、小寫字母、數字及特殊字元中的 3 種。</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>10 個字元以上的密碼必須至少包含大寫字母、小寫字母、數字及特殊字元中的 2 種。</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>密碼不可包含 4 個以上的連續字元。</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>密碼不可包含 4 個以上的重複字元。</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>此密碼可用。</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>新增網頁</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>編輯網頁</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>摘要式驗證</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>裝置清單</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>維護</translation>
    </message>
    <message>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>使用者清單</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>使用者群組</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>事件規則</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日誌</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>事件日誌</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>系統日誌</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>稽核日誌</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>已刪除</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>本機設定</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>雙電源故障</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>風扇故障</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>CPU 風扇故障</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>機殼風扇故障</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>左側風扇故障</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>右側風扇故障</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>硬碟已滿</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>SD 卡已滿</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>頻道 SD 卡已滿</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NAS 已滿</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>無硬碟</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>硬碟故障</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>SD 卡故障</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>NAS 故障</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>頻道 SD 卡故障</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>硬碟錯誤</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>RAID 降級</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>RAID 開始重建</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>RAID 故障</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>iSCSI 已中斷連線</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>NAS 已中斷連線</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>錄影過濾</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>錄影錯誤</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>網路傳送流量超過上限</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>網路攝影機流量超過上限</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>CPU 過載</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>VPU 錯誤</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>記憶體錯誤</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>有新韌體可用</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>裝置因受限而中斷連線</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>韌體升級</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>裝置已連線</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>裝置遭服務中斷連線</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>裝置因錯誤而中斷連線</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>裝置因未經授權而中斷連線</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>電源供應器發生故障。</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>風扇已停止或發生故障。</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>CPU 風扇已停止或發生故障。</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>機殼風扇已停止或發生故障。</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>左側風扇已停止或發生故障。</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>右側風扇已停止或發生故障。</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>硬碟已滿。</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>SD 卡已滿。</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>頻道的 SD 卡已滿。</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>NAS 儲存空間已滿。</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>未安裝硬碟。</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>硬碟發生故障。</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>SD 卡發生故障。</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>NAS 儲存裝置發生故障。</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>頻道的 SD 卡發生故障。</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>硬碟回報錯誤。</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>RAID 陣列已降級。</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>RAID 陣列已開始重建。</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>RAID 陣列發生故障。</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>iSCSI 儲存裝置已中斷連線。</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>NAS 儲存裝置已中斷連線。</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>錄影負載過高，正在過濾錄影。</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>裝置無法錄影。</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>網路傳出流量超過上限。</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>攝影機傳入流量超過上限。</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>裝置的 CPU 過載。</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>視訊處理單元回報錯誤。</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>裝置回報記憶體錯誤。</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>裝置有新版韌體可用。</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>由於網路不穩定，影像監控已停止。</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>裝置韌體正在升級。</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>裝置已連線。</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>已由使用者中斷連線。</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>連線至裝置時發生問題。請檢查網路或裝置狀態。</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>裝置的認證資訊有問題。請檢查裝置認證資訊。</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>發生警報輸入。</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>風扇編號</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>硬碟編號</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>SD 卡編號</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>頻道編號</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>NAS 編號</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>陣列編號</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>警報輸入編號</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>連續錄影</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>手動錄影</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>人臉辨識</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>車輛偵測</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>人員偵測</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>車牌偵測</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>人臉偵測</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>竄改偵測</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>音訊偵測</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>影像分析</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>自動追蹤</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>失焦偵測</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>霧氣偵測</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>音訊分析</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>警報輸入</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>影像遺失</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>影像遺失開始</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>影像遺失結束</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>自動追蹤開始</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>自動追蹤結束</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>影像分析（越線）</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>影像分析（入侵）</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>影像分析（進入）</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>影像分析（離開）</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>影像分析（出現）</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>影像分析（消失）</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>影像分析（徘徊）</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>音訊分析（尖叫）</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>音訊分析（槍聲）</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>音訊分析（爆炸）</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>音訊分析（玻璃破碎）</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>網路警報輸入</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>影像恢復</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>影像分析（越線）</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>影像分析（入侵）</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>影像分析（進入）</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>影像分析（離開）</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>影像分析（出現）</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>影像分析（消失）</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>影像分析（徘徊）</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>開始自動追蹤</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>結束自動追蹤</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>音訊分析（尖叫）</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>音訊分析（槍聲）</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>音訊分析（爆炸）</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>音訊分析（玻璃破碎）</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>警報輸入（攝影機）</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>優先警報</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>雙電源故障</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>CPU 風扇故障</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>硬碟已滿</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>SD 卡已滿</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS 已滿</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>無硬碟</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>硬碟錄影錯誤</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>SD 卡錄影錯誤</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>NAS 錄影錯誤</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>硬碟錯誤</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID 已降級</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>RAID 重建中</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>RAID 錯誤</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>iSCSI 已中斷連線</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>NAS 已中斷連線</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>超過允許的位元率</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>CPU 過載</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>轉送過載</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>網路流量過載</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>VPU 錯誤</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>有最新韌體可用</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>連線已結束</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>韌體升級</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>使用者登入</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>備份設定</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>還原設定</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>初始化設定</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>日誌設定</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>使用者設定</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>使用者群組設定</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>事件規則設定</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>排程設定</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>頻道設定</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>裝置狀態</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>PTZ 控制</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>觀看即時影像</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>觀看回放</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>匯出影片</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服務</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>所有使用者</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>日誌類型</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>登入失敗</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>備份設定</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>備份設定失敗</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>還原設定</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>還原設定失敗</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>初始化設定</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>初始化設定失敗</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>更新日誌保留期限</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>新增使用者</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>移除使用者</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>更新使用者</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>新增使用者群組</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>移除使用者群組</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>更新使用者群組</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>新增事件規則</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>移除事件規則</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>更新事件規則</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>新增排程</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>移除排程</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>更新排程</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>新增裝置</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>移除裝置</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>更新裝置</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>新增頻道</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>移除頻道</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>更新頻道</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>連線裝置</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>中斷裝置連線</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>PTZ 控制</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>觀看即時影像</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>觀看回放</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>匯出影片</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>顯示日曆</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>隱藏日曆</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>書籤</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>重疊資料</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>無資料</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>重疊</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>標記選取範圍起點</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>標記選取範圍終點</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>按一下</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>清除選取範圍</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>縮放至選取範圍</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>新增書籤</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>匯出影片</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>錄影類型篩選</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>上一個事件</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>上一個影格</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>快速倒轉</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>下一個事件</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>下一個影格</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>快轉</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>顯示時間軸</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>隱藏時間軸</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>縮放至書籤</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>編輯書籤</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>刪除書籤</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>此動作無法復原。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>單一頻道</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>多頻道</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>高解析度</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>停止匯出</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>播放篩選的區段</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>兩次輸入的密碼不相符。</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>切換至即時</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>切換至回放</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>如果取消，只會儲存到目前為止已匯出的區段。確定要取消嗎？</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>名稱不可空白。</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>密碼長度至少須為 8 個字元，且須由英文字母與數字組合而成。</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>磁碟空間不足，無法儲存。請確保有足夠的空間。</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>儲存至磁碟時發生錯誤。</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>儲存空間不足。要繼續嗎？</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>無法將檔案寫入此資料夾。</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>無法將影片寫入檔案。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁碟已滿。</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>NVR 拒絕了匯出。</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>NVR 在結束前停止了資料傳送。</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>檔案名稱必須使用副檔名 .mkv 或 .vzm。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>在新分頁中開啟</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>在新視窗中開啟</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>移至</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>取消群組</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>NVR 設定</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>自動註冊</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>DDNS 與 P2P 註冊</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>全部摺疊</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>所有攝影機</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>版面配置中</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>選取的攝影機</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>頻道</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時段</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>任何時間</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>最近 1 天</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>時間軸上的選取範圍</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>事件搜尋</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日期與時間</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>事件類型</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>所有裝置</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>所有事件</translation>
    </message>
    <message>
        <source>results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>規則資訊</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>新增事件規則</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>編輯事件規則</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>規則名稱</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持續時間</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>新增動作</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>新增觸發條件</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>事件動作</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>警報輸出</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>優先警報</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>請選擇裝置。</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Guid</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>頻道名稱</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>使用頻道</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>魚眼校正</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>安裝方式</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>吸頂</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁掛</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>地面</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>主串流</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>編碼格式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>影格率</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>位元率</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>子串流</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC 位址</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>裝置憑證</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>連線類型</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>串流通訊協定</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>驗證</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Web 檢視器</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>確認密碼</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>正在註冊</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>連線失敗</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>驗證失敗</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>設定裝置初始密碼</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>正在設定裝置初始密碼</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>已設定裝置初始密碼</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>裝置初始密碼設定失敗</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>正在變更 IP</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>IP 已變更</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>IP 變更失敗</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>IP 衝突</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>輸入 ID</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>初始密碼</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>請選擇要設定初始密碼的裝置。</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>IP 組態</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>已註冊</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>請檢查產品 ID</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>請檢查連接埠</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>請檢查 IP 位址</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>請檢查位址</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>IP 類型</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Product id</source>
        <translation>產品 ID</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>已註冊</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>頻道號碼</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>無效的要求</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>沒有回應</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>驗證失敗</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>網路錯誤</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>不支援的裝置</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>帳戶已鎖定</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>管理資料庫錯誤</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>必須使用高強度密碼</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>使用者數量已達上限</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>權限遭拒</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>檔案不相容</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>更新失敗</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>DDNS 錯誤</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>無法連線至 Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>無法從 Vantora Cloud 取得 P2P 伺服器資訊。</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>無法將使用者新增至 Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>無法將裝置新增至 Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>無法透過 P2P 連線</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>備份服務錯誤</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>還原服務錯誤</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>重設服務錯誤</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>裝置不符錯誤</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>無法辨識的錯誤</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>系統選單使用中</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>雙向驗證錯誤</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>ID 不存在。</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>裝置 ID</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>上傳檔案</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有檔案</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>套用至相同型號</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>更新完成</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>目前密碼</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>系統將重新啟動。</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>本機設定已變更。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>即時影像最大緩衝長度</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>媒體檔案資料夾</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>最長錄影時間</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>錄影檔案類型</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>目前版本</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>建立備份</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>從備份還原</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>重設組態</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>開放原始碼授權</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>本機錄影</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>此 ID 已被使用。</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>所有權限</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>裝置控制</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ 控制</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>資源</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>版面配置</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>共用版面配置</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>新增使用者群組</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>編輯使用者群組</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>新增使用者</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>編輯使用者</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>請輸入使用者名稱。</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>密碼不正確。</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>請選擇使用者群組。</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>群組 ID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>群組名稱</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>請檢查 ID 與密碼</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>不要再詢問</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>確定要刪除選取的裝置嗎？</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>請檢查裝置網路。</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>正在更新韌體。</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>已儲存的 ID 和密碼將用於自動註冊裝置。</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>有 %1 台裝置需要設定初始密碼。</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>有 %1 台裝置的 IP 發生衝突。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>確定要刪除選取的使用者嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>確定要刪除選取的使用者群組嗎？</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>確定要重設組態嗎？</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>確定要從備份還原組態嗎？</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>確定要變更語言嗎？</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>有裝置無法註冊。</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>自動調整</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>亮度/對比</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>影像旋轉</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>影像填滿模式</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>延展</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>保持長寬比</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>魚眼設定</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>影像串流</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>PTZ 預設點</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>設定背景圖片</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>開啟媒體檔案</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>開啟媒體檔案</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>無法儲存版面配置。</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>分割畫面長寬比</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新載入</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已中斷連線</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>媒體工作階段已中斷</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>具有回放權限的使用者數量已超過上限</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>沒有權限</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>即時影像遺失</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>沒有錄影</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設點</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>影片檔案已儲存</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>圖片檔案已儲存</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>無法儲存圖片檔案。</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>對焦</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>除霧</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>檢視模式</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>擷取畫面</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>近</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>遠</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>一鍵對焦</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>重設對焦</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>新增預設點</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>攝影機對焦設定</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>號碼</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>區域放大</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>請輸入預設點名稱。</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>版面配置已鎖定。</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>一個版面配置最多可新增 %1 個影像。</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>一個版面配置最多可新增 %1 個網頁。</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>無法編輯共用版面配置。</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>無法開啟影片檔案。</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>按下此鍵結束全螢幕：</translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>要關閉目前的視窗嗎？</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>要結束程式嗎？</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>關閉視窗</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>結束程式</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Vantora Viewer 已在執行中。</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>移除所有影像</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>自我簽署憑證</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>不明的憑證</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>裝置憑證已過期</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>XQV 根 CA 無效</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>XQV 根 CA 已過期</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>裝置憑證的 MAC 位址無效</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>裝置已通過驗證</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>克羅埃西亞文</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克文</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麥文</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷蘭文</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬蘭文</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法文</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德文</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希臘文</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利文</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>義大利文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日文</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>挪威文</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波蘭文</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙文</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>羅馬尼亞文</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄文</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>塞爾維亞文</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙文</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其文</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>確定要取消韌體更新嗎？</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>韌體更新已取消</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>選擇事件類型</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>裝置電源狀態</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>裝置風扇狀態</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>裝置儲存狀態</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>裝置錄影狀態</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>裝置系統狀態</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>連續</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>人臉偵測</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>影像遺失</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>影像恢復</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>竄改偵測</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>音訊偵測</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>影像分析（越線）</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>影像分析（入侵）</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>影像分析（進入）</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>影像分析（離開）</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>影像分析（出現）</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>影像分析（消失）</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>影像分析（徘徊）</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>開始自動追蹤</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>結束自動追蹤</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>失焦偵測</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>霧氣偵測</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>音訊分析（尖叫）</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>音訊分析（槍聲）</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>音訊分析（爆炸）</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>音訊分析（玻璃破碎）</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>警報輸入（攝影機）</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>警報輸入</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>優先警報</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>影像分析</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>音訊分析</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>自動追蹤</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>影像遺失</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>雙電源故障</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>風扇故障</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>CPU 風扇故障</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>機殼風扇故障</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>左側風扇故障</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>右側風扇故障</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>硬碟已滿</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>SD 卡已滿</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>SD 卡已滿</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS 已滿</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>無硬碟</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>硬碟錄影錯誤</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>SD 卡錄影錯誤</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>NAS 錄影錯誤</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>SD 卡錄影錯誤</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>硬碟錯誤</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>RAID 已降級</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>RAID 重建中</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>RAID 錯誤</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>iSCSI 已中斷連線</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>NAS 已中斷連線</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>超過允許的位元率</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>錄影錯誤</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>CPU 過載</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>轉送過載</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>網路流量過載</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>VPU 錯誤</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>記憶體錯誤</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>有最新韌體可用</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>已中斷連線</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>已中斷連線</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>連線已結束</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>已中斷連線</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>韌體升級</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>使用者登入</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>匯出設定</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>匯入設定</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>初始化設定</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>日誌設定</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>使用者設定</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>使用者群組設定</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>事件規則設定</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>排程設定</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>頻道設定</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>裝置狀態</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>觀看即時影像</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>觀看回放</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>匯出影片</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>風扇（%1）</translation>
    </message>
    <message>
        <source>HDD %1</source>
        <translation>HDD（%1）</translation>
    </message>
    <message>
        <source>SD card %1</source>
        <translation>SD 卡（%1）</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>頻道（%1）</translation>
    </message>
    <message>
        <source>NAS %1</source>
        <translation>NAS（%1）</translation>
    </message>
    <message>
        <source>RAID Array %1</source>
        <translation>RAID 陣列（%1）</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>警報輸入（%1）</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>已由使用者中斷連線。</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>連線至裝置時發生問題。請檢查網路或裝置狀態。</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>裝置的認證資訊有問題。請檢查裝置認證資訊。</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>由於網路不穩定，影像監控已停止。</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>使用者登入。登入時間：%1，登出時間：%2</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>使用者登入失敗。</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>系統組態已備份。</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>系統組態備份失敗。</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>系統組態已還原。</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>系統組態還原失敗。</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>系統組態已重設。</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>系統組態重設失敗。</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>使用者（%1）已刪除。</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>使用者（%1）已新增。</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>使用者（%1）已更新。</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>使用者群組（%1）已刪除。</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>使用者群組（%1）已新增。</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>使用者群組（%1）已更新。</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>事件規則（%1）已刪除。</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>事件規則（%1）已新增。</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>事件規則（%1）已更新。</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>排程（%1）已刪除。</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>排程（%1）已新增。</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>排程（%1）已更新。</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>裝置已刪除。</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>裝置已新增。</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>裝置已更新。</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>頻道已刪除。</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>頻道已新增。</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>頻道已更新。</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>已連線至裝置。</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>已與裝置中斷連線。</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>從 %1 到 %2 進行了 PTZ 控制。</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>使用者從 %1 到 %2 觀看了即時影像。</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>使用者從 %1 到 %2 回放了影像。</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>已匯出 %1 到 %2 的影片。</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>版面配置</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>確定要變更語言嗎？變更語言後，程式將重新啟動。</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>確定要重設嗎？重設後，程式將重新啟動。</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>請選擇檔案</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>電源供應器發生故障。</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>風扇已停止或發生故障。</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>CPU 風扇已停止或發生故障。</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>機殼風扇已停止或發生故障。</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>左側風扇已停止或發生故障。</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>右側風扇已停止或發生故障。</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>硬碟已滿。</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>SD 卡已滿。</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>NAS 儲存空間已滿。</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>未安裝硬碟。</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>硬碟發生故障。</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>SD 卡發生故障。</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>NAS 儲存裝置發生故障。</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>硬碟回報錯誤。</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>RAID 陣列已降級。</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>RAID 陣列已開始重建。</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>RAID 陣列發生故障。</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>iSCSI 儲存裝置已中斷連線。</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>NAS 儲存裝置已中斷連線。</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>錄影負載過高，正在過濾錄影。</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>裝置無法錄影。</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>裝置的 CPU 過載。</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>網路傳出流量超過上限。</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>攝影機傳入流量超過上限。</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>視訊處理單元回報錯誤。</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>裝置回報記憶體錯誤。</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>裝置有新版韌體可用。</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>裝置已連線。</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>裝置韌體正在升級。</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>SD 卡已滿。</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>SD 卡發生故障。</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>發生警報輸入。</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>請檢查 ID 與密碼。</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>請檢查產品 ID。</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>請檢查連接埠。</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>請檢查 IP 位址。</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>請檢查位址。</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>需要設定初始密碼</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>IP 衝突</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>正在設定初始密碼</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>DDNS/P2P 註冊</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>產品 ID</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC 位址</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>確定要停止韌體更新嗎？</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>搜尋失敗。</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>無法匯出檔案。</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>即時</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>請為每個步驟選擇一個版面配置。</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>請輸入 http 或 https 位址。</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>影像狀態</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>裝置未連線</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>遞增排序</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>遞減排序</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>資料夾 %1 不存在，且無法建立。</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>錄影中沒有完整的畫面：未寫入任何檔案。</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已儲存至 %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>未儲存影片檔案：錄影在第一個關鍵畫面之前停止。</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>無法寫入影片檔案。</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>越線</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>徘徊</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>從 %1 到 %2 的匯出失敗。</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>請輸入規則名稱。</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>請新增事件觸發條件。</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>事件觸發條件</translation>
    </message>
    <message>
        <source>use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>請輸入使用者群組名稱。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>確定要刪除選取的事件規則嗎？</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>NVR 在結束前停止了資料傳送：檔案僅包含該時間範圍的一部分。</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>關閉頻道會刪除其書籤、版面配置中的畫格以及使用者群組對它的權限。重新開啟也無法恢復。是否繼續？</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>無法啟動 Vantora Viewer：無法建立或鎖定其資料資料夾中的鎖定檔案 %1。</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 個版面配置</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>使用者帳戶已被鎖定。請在 %1 秒後再試一次。</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>組成群組</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 個頻道</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近 7 天</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>最近 30 天</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 個結果</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>蜂鳴器</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>警報輸出</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>有 %1 台裝置需要設定初始密碼。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>有 %1 台裝置的 IP 發生衝突。</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>選擇動作</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>其他事件</translation>
    </message>
</context>
</TS>
