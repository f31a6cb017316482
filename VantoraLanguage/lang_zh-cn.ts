<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>新建窗口</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>新建标签页</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>摄像机设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>新建布局</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>保存布局</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>布局另存为…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>关闭其他</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>请输入名称。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>新建轮巡</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>根目录</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>网页</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>媒体文件</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>添加网页</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>设置管理员密码</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>保存密码</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>保存 ID/密码</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>ID 或密码无效。</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>用户账户已被锁定。请在 %1 秒后重试。</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>请阅读以下许可协议。
您必须接受本协议的条款才能继续使用本程序。</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>我同意许可协议</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>密码长度为 8–9 位时，必须至少包含以下字符类型中的 3 种：英文大写字母、英文小写字母、数字和特殊字符。</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>密码长度为 10 位或以上时，必须至少包含以下字符类型中的 2 种：英文大写字母、英文小写字母、数字和特殊字符。</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>密码不能与 ID 相同。</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>可使用以下特殊字符：~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>请勿使用 4 个或以上的连续字符（例如 1234, abcd）。</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>请勿使用 4 个或以上的重复字符（例如 !!!!, 1111, aaaa）。</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>密码不能与 ID 相同。</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>8–9 位的密码必须至少包含大写字母、小写字母、数字和特殊字符中的 3 种。</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>10 位或以上的密码必须至少包含大写字母、小写字母、数字和特殊字符中的 2 种。</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>密码不能包含 4 个或以上的连续字符。</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>密码不能包含 4 个或以上的重复字符。</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>此密码可用。</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>新建网页</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>编辑网页</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>摘要认证</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>用户列表</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>用户组</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>事件规则</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>事件日志</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>系统日志</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>审计日志</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>已删除</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>本地设置</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>双电源故障</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>风扇故障</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>CPU 风扇故障</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>机箱风扇故障</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>左侧风扇故障</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>右侧风扇故障</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>硬盘已满</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>SD 卡已满</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>通道 SD 卡已满</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NAS 已满</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>无硬盘</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>硬盘故障</translation>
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
        <translation>通道 SD 卡故障</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>硬盘错误</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>RAID 降级</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>RAID 开始重建</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>RAID 故障</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>iSCSI 已断开</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>NAS 已断开</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>录像过滤</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>录像错误</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>网络发送流量超限</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>网络摄像机流量超限</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>CPU 过载</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>VPU 错误</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>内存错误</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>有新固件可用</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>设备因受限而断开</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>设备已连接</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>设备被服务断开</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>设备因错误而断开</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>设备因未授权而断开</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>电源模块发生故障。</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>风扇已停止或出现故障。</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>CPU 风扇已停止或出现故障。</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>机箱风扇已停止或出现故障。</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>左侧风扇已停止或出现故障。</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>右侧风扇已停止或出现故障。</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>硬盘已满。</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>SD 卡已满。</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>通道的 SD 卡已满。</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>NAS 存储已满。</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>未安装硬盘。</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>硬盘发生故障。</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>SD 卡发生故障。</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>NAS 存储发生故障。</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>通道的 SD 卡发生故障。</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>硬盘报告错误。</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>RAID 阵列已降级。</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>RAID 阵列已开始重建。</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>RAID 阵列发生故障。</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>iSCSI 存储已断开连接。</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>NAS 存储已断开连接。</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>录像负载过高，正在过滤录像。</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>设备无法录像。</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>网络发送流量超出限制。</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>摄像机输入流量超出限制。</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>设备 CPU 过载。</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>视频处理单元报告错误。</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>设备报告内存错误。</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>设备有新版本固件可用。</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>由于网络不稳定，视频监控已停止。</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>设备固件正在升级。</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>设备已连接。</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>已被用户断开连接。</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>连接设备时出现问题。请检查网络或设备状态。</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>设备凭据有问题。请检查设备凭据。</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>发生报警输入。</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>风扇编号</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>硬盘编号</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>SD 卡编号</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>通道编号</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>NAS 编号</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>阵列编号</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>报警输入编号</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>连续录像</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>手动录像</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>人脸识别</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>车辆侦测</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>人员侦测</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>车牌侦测</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>人脸侦测</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>篡改侦测</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>音频侦测</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>视频分析</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>自动跟踪</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>虚焦侦测</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>雾气侦测</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>音频分析</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>视频丢失开始</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>视频丢失结束</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>自动跟踪开始</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>自动跟踪结束</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>视频分析（越线）</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>视频分析（入侵）</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>视频分析（进入）</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>视频分析（离开）</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>视频分析（出现）</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>视频分析（消失）</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>视频分析（徘徊）</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>音频分析（尖叫）</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>音频分析（枪声）</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>音频分析（爆炸）</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>音频分析（玻璃破碎）</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>网络报警输入</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>视频恢复</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>视频分析（越线）</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>视频分析（入侵）</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>视频分析（进入）</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>视频分析（离开）</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>视频分析（出现）</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>视频分析（消失）</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>视频分析（徘徊）</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>开始自动跟踪</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>结束自动跟踪</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>音频分析（尖叫）</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>音频分析（枪声）</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>音频分析（爆炸）</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>音频分析（玻璃破碎）</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>报警输入（摄像机）</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>优先报警</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>双电源故障</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>CPU 风扇故障</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>硬盘已满</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>SD 卡已满</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS 已满</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>无硬盘</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>硬盘录像错误</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>SD 卡录像错误</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>NAS 录像错误</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>硬盘错误</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID 已降级</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>RAID 重建中</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>RAID 错误</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>iSCSI 已断开</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>NAS 已断开</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>超出允许码率</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>CPU 过载</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>转发过载</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>网络流量过载</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>VPU 错误</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>有最新固件可用</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>连接已结束</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>用户登录</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>备份设置</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>恢复设置</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>初始化设置</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>日志设置</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>用户设置</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>用户组设置</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>事件规则设置</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>计划设置</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>通道设置</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>PTZ 控制</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>观看实时视频</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>观看回放</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>导出视频</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>所有用户</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>日志类型</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>备份设置</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>备份设置失败</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>恢复设置</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>恢复设置失败</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>初始化设置</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>初始化设置失败</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>更新日志保留期限</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>更新用户</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>添加用户组</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>删除用户组</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>更新用户组</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>添加事件规则</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>删除事件规则</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>更新事件规则</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>添加计划</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>删除计划</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>更新计划</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>删除设备</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>更新设备</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>添加通道</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>删除通道</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>更新通道</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>连接设备</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>断开设备连接</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>PTZ 控制</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>观看实时视频</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>观看回放</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>导出视频</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>显示日历</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>隐藏日历</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>书签</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>From</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>重叠数据</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>无数据</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>重叠</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>标记选区起点</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>标记选区终点</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>单击</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>清除选区</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>缩放到选区</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>添加书签</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>导出视频</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>录像类型筛选</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>上一个事件</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>上一帧</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>快退</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>下一个事件</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>下一帧</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>快进</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>显示时间轴</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>隐藏时间轴</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>缩放到书签</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>编辑书签</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>删除书签</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>此操作无法撤消。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>单通道</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>多通道</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>高分辨率</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>停止导出</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>播放筛选的片段</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>切换到实时</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>切换到回放</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>如果取消，只会保存到目前为止已导出的部分。确定要取消吗？</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>密码必须至少包含 8 个字符，且由字母和数字组合而成。</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>磁盘空间不足，无法保存。请确保有足够的空间。</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>保存到磁盘时出错。</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>存储空间不足。是否继续？</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>无法将文件写入此文件夹。</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>无法将视频写入文件。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>NVR 拒绝了导出。</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>NVR 在结束前停止了数据发送。</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>文件名必须使用扩展名 .mkv 或 .vzm。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>在新标签页中打开</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>在新窗口中打开</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>移动到</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>取消分组</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>NVR 设置</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>自动注册</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>DDNS 和 P2P 注册</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>全部折叠</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>所有摄像机</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>布局中</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>所选摄像机</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>任意时间</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>最近 1 天</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>时间轴上的选区</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>事件搜索</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>事件类型</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>所有设备</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>所有事件</translation>
    </message>
    <message>
        <source>results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>规则信息</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>添加事件规则</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>编辑事件规则</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>规则名称</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>添加动作</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>添加触发条件</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>事件动作</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>优先报警</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>请选择设备。</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Guid</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>使用通道</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>鱼眼校正</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>安装方式</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>吸顶</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁装</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>地面</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>编码格式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>设备证书</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>连接类型</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>流媒体协议</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>认证</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Web 查看器</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>正在注册</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>认证失败</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>设置设备初始密码</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>正在设置设备初始密码</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>设备初始密码已设置</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>设备初始密码设置失败</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>正在更改 IP</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>IP 已更改</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>IP 更改失败</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>IP 冲突</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>输入 ID</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>初始密码</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>请选择要设置初始密码的设备。</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>IP 配置</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>已注册</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>请检查产品 ID</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>请检查端口</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>请检查 IP 地址</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>请检查地址</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>IP 类型</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Product id</source>
        <translation>产品 ID</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>已注册</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>通道号</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>无效请求</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>无响应</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>认证失败</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>不支持的设备</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>账户已锁定</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>管理数据库错误</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>需要设置强密码</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>用户数已达上限</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>权限被拒绝</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>文件不兼容</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>DDNS 错误</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>无法连接到 Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>无法从 Vantora Cloud 获取 P2P 服务器信息。</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>无法将用户添加到 Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>无法将设备添加到 Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>无法通过 P2P 连接</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>备份服务错误</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>恢复服务错误</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>重置服务错误</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>设备不匹配错误</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>无法识别的错误</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>系统菜单正在使用中</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>双向认证错误</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>ID 不存在。</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>设备 ID</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>上传文件</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>应用到相同型号</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>更新完成</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>当前密码</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>系统将重新启动。</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>本地设置已更改。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>最大实时缓冲长度</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>媒体文件文件夹</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>最长录像时间</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>录像文件类型</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>创建备份</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>从备份恢复</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>重置配置</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>开源许可证</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>本地录像</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>该 ID 已被使用。</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>所有权限</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>设备控制</translation>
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
        <translation>音频</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>共享布局</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>添加用户组</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>编辑用户组</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>编辑用户</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>请输入用户名称。</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>密码不正确。</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>请选择用户组。</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>组 ID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>组名称</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>请检查 ID 和密码</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>确定要删除所选设备吗？</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>请检查设备网络。</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>正在更新固件。</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>已保存的 ID 和密码将用于自动注册设备。</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>有 %1 台设备需要设置初始密码。</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>有 %1 台设备 IP 冲突。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>确定要删除所选用户吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>确定要删除所选用户组吗？</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>确定要重置配置吗？</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>确定要从备份恢复配置吗？</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>确定要更改语言吗？</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>部分设备未能注册。</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>自动适应</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>亮度/对比度</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>图像旋转</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>视频填充模式</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>保持宽高比</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>鱼眼设置</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>视频码流</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>PTZ 预置位</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>设置背景图片</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>打开媒体文件</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>打开媒体文件</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>无法保存布局。</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>窗格宽高比</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开连接</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>媒体会话已断开</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>具有回放权限的用户数已超出上限</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>实时视频丢失</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>无录像</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置位</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>视频文件已保存</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>图片文件已保存</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>无法保存图片文件。</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>聚焦</translation>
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
        <translation>对比度</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>去雾</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>视图模式</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>近</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>远</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>一键聚焦</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>自动聚焦</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>重置聚焦</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>添加预置位</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>摄像机聚焦设置</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>区域放大</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>请输入预置位名称。</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>布局已锁定。</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>一个布局最多可添加 %1 个视频。</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>一个布局最多可添加 %1 个网页。</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>共享布局无法编辑。</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>无法打开视频文件。</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>按此键退出全屏：</translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>是否关闭当前窗口？</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>是否退出程序？</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Vantora Viewer 已在运行。</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>移除所有视频</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>自签名证书</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>未知证书</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>设备证书已过期</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>XQV 根 CA 无效</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>XQV 根 CA 已过期</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>设备证书 MAC 地址无效</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>设备已认证</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>克罗地亚语</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬兰语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希腊语</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>挪威语</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>罗马尼亚语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>塞尔维亚语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>确定要取消固件更新吗？</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>固件更新已取消</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>选择事件类型</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>设备电源状态</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>设备风扇状态</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>设备存储状态</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>设备录像状态</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>设备系统状态</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>人脸侦测</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>视频恢复</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>篡改侦测</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>音频侦测</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>视频分析（越线）</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>视频分析（入侵）</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>视频分析（进入）</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>视频分析（离开）</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>视频分析（出现）</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>视频分析（消失）</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>视频分析（徘徊）</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>开始自动跟踪</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>结束自动跟踪</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>虚焦侦测</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>雾气侦测</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>音频分析（尖叫）</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>音频分析（枪声）</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>音频分析（爆炸）</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>音频分析（玻璃破碎）</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>报警输入（摄像机）</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>优先报警</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>视频分析</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>音频分析</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>自动跟踪</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>双电源故障</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>风扇故障</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>CPU 风扇故障</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>机箱风扇故障</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>左侧风扇故障</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>右侧风扇故障</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>硬盘已满</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>SD 卡已满</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>SD 卡已满</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS 已满</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>无硬盘</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>硬盘录像错误</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>SD 卡录像错误</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>NAS 录像错误</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>SD 卡录像错误</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>硬盘错误</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>RAID 已降级</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>RAID 重建中</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>RAID 错误</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>iSCSI 已断开</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>NAS 已断开</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>超出允许码率</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>录像错误</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>CPU 过载</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>转发过载</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>网络流量过载</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>VPU 错误</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>内存错误</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>有最新固件可用</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>已断开连接</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>已断开连接</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>连接已结束</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>已断开连接</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>用户登录</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>导出设置</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>导入设置</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>初始化设置</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>日志设置</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>用户设置</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>用户组设置</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>事件规则设置</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>计划设置</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>通道设置</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>观看实时视频</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>观看回放</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>导出视频</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>风扇（%1）</translation>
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
        <translation>通道（%1）</translation>
    </message>
    <message>
        <source>NAS %1</source>
        <translation>NAS（%1）</translation>
    </message>
    <message>
        <source>RAID Array %1</source>
        <translation>RAID 阵列（%1）</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>报警输入（%1）</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>已被用户断开连接。</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>连接设备时出现问题。请检查网络或设备状态。</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>设备凭据有问题。请检查设备凭据。</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>由于网络不稳定，视频监控已停止。</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>用户登录。登录时间：%1，注销时间：%2</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>用户登录失败。</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>系统配置已备份。</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>系统配置备份失败。</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>系统配置已恢复。</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>系统配置恢复失败。</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>系统配置已重置。</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>系统配置重置失败。</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>用户（%1）已删除。</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>用户（%1）已添加。</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>用户（%1）已更新。</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>用户组（%1）已删除。</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>用户组（%1）已添加。</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>用户组（%1）已更新。</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>事件规则（%1）已删除。</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>事件规则（%1）已添加。</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>事件规则（%1）已更新。</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>计划（%1）已删除。</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>计划（%1）已添加。</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>计划（%1）已更新。</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>设备已删除。</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>设备已添加。</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>设备已更新。</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>通道已删除。</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>通道已添加。</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>通道已更新。</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>已连接到设备。</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>已与设备断开连接。</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>从 %1 到 %2 进行了 PTZ 控制。</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>用户从 %1 到 %2 观看了实时视频。</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>用户从 %1 到 %2 回放了视频。</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>已导出 %1 到 %2 的视频。</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>确定要更改语言吗？更改语言后，程序将重新启动。</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>确定要重置吗？重置后，程序将重新启动。</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>请选择文件</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>电源模块发生故障。</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>风扇已停止或出现故障。</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>CPU 风扇已停止或出现故障。</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>机箱风扇已停止或出现故障。</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>左侧风扇已停止或出现故障。</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>右侧风扇已停止或出现故障。</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>硬盘已满。</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>SD 卡已满。</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>NAS 存储已满。</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>未安装硬盘。</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>硬盘发生故障。</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>SD 卡发生故障。</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>NAS 存储发生故障。</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>硬盘报告错误。</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>RAID 阵列已降级。</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>RAID 阵列已开始重建。</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>RAID 阵列发生故障。</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>iSCSI 存储已断开连接。</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>NAS 存储已断开连接。</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>录像负载过高，正在过滤录像。</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>设备无法录像。</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>设备 CPU 过载。</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>网络发送流量超出限制。</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>摄像机输入流量超出限制。</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>视频处理单元报告错误。</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>设备报告内存错误。</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>设备有新版本固件可用。</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>设备已连接。</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>设备固件正在升级。</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>SD 卡已满。</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>SD 卡发生故障。</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>发生报警输入。</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>请检查 ID 和密码。</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>请检查产品 ID。</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>请检查端口。</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>请检查 IP 地址。</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>请检查地址。</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>需要设置初始密码</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>IP 冲突</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>正在设置初始密码</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>DDNS/P2P 注册</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>产品 ID</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>确定要停止固件更新吗？</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>搜索失败。</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>无法导出文件。</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>请为每个步骤选择一个布局。</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>请输入 http 或 https 地址。</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>视频状态</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>升序排序</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>降序排序</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>文件夹 %1 不存在，且无法创建。</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>录像中没有完整的画面：未写入任何文件。</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>未保存视频文件：录像在第一个关键帧之前停止。</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>无法写入视频文件。</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>越线</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>徘徊</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>从 %1 到 %2 的导出失败。</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>请输入规则名称。</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>请添加事件触发条件。</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>事件触发条件</translation>
    </message>
    <message>
        <source>use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>请输入用户组名称。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>确定要删除所选事件规则吗？</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>NVR 在结束前停止了数据发送：文件仅包含该时间段的一部分。</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>关闭通道将删除其书签、布局中的图块以及用户组对它的权限。重新开启也无法恢复。是否继续？</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>无法启动 Vantora Viewer：无法创建或锁定其数据文件夹中的锁定文件 %1。</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 个布局</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>用户账户已被锁定。请在 %1 秒后重试。</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>分组</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 个通道</numerusform>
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
            <numerusform>%1 个结果</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>有 %1 台设备需要设置初始密码。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>有 %1 台设备 IP 冲突。</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>选择动作</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>其他事件</translation>
    </message>
</context>
</TS>
