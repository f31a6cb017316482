<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>New window</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>New tab</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>Camera setting</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>New layout</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>Save layout</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>Save layout as…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>Close all but this</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>Enter the name.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>New sequence</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Web page</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>Media file</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Add group</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Add web page</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>Set up admin password</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Save password</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>Save ID/password</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Auto login</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>Invalid ID or password.</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>The user account has been locked. Please try again in %1 second(s).</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>License agreement</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>Please read the following license agreement.<byte value="xd"/>
You must accept the terms cotained in this agreement before continuing with this program.</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>I accept the license.</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>If the password is 8-9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>If the password is 10 characters or longer, it must include at least 2 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>The password and ID cannot be identical.</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>The following special characters are available for use. ~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>Do not use 4 or more consecutive characters together (e.g., 1234, abcd).</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>Don&apos;t use 4 or more characters repeated (e.g., !!!!, 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>This password is identical with the ID.</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>Please enter password.</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>For 8 to 9 characters, it should be a combination of at least three of the following: alphabets (case sensitive), numbers, or special characters.</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>For 10 letters or more, it should be a combination of at least two of the following: alphabets (case sensitive), numbers, or special characters.</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>The string uses four or more consecutive characters (e.g. 1234, abcd).</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>The string uses the same character four or more times in a row (e.g. 1111, aaaa).</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>This password is available.</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>New Web page</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Edit Web page</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>Digest Authorization</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Device List</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>User List</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>User group</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>EventRules</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Event log</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>System log</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>Audit log</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Local Settings</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>Dual smps fail</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>Fan error</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>Cpu fan error</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>Frame fan error</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>Left fan error</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>Right fan error</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>Hdd full</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>Sd full</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>Channel sd full</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>Nas full</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>Hdd none</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>Hdd fail</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>Sd fail</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>Nas fail</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>Channel sd fail</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>Hdd error</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>Raid degrade</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>Raid rebuild start</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>Raid fail</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>I scsi disconnect</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>Nas disconnect</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>Record filtering</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>Recording error</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>Net tx traffic overflow</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>Net cam traffic over flow</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>Cpu overload</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>Vpu error</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Memory error</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>New fw available</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>System event device disconnected with restriction</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>System event firmware upgrade</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>System event device connected</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>System event device disconnected by service</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>System event device disconnected with error</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>System event device disconnected with unauthorized</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>Dual smps fail message</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>Fan error message</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>Cpu fan error message</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>Frame fan error message</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>Left fan error message</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>Right fan error message</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>Hdd full message</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>Sd full message</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>Channel sd full message</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>Nas full message</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>Hdd none message</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>Hdd fail message</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>Sd fail message</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>Nas fail message</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>Channel sd fail message</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>Hdd error message</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>Raid degrade message</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>Raid rebuild start message</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>Raid fail message</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>I scsi disconnect message</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>Nas disconnect message</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>Record filtering message</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>Recording error message</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>Net tx traffic overflow message</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>Net cam traffic over flow message</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>Cpu overload message</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>Vpu error message</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>Memory error message</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>New fw available message</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>System event device disconnected with restriction message</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>System event firmware upgrade message</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>System event device connected message</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>System event device disconnected by service message</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>System event device disconnected with error message</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>System event device disconnected with unauthorized message</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>Alarm input message</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>Fan no</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>Hdd no</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>Sdcard no</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>Channel no</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>Nas no</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>Array no</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>Alarm input no</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>Continuous recording</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>Manual recording</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Face recognition</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>Vehicle detection</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>Person detection</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>License plate detection</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>Face detection</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Motion detection</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>Tampering detection</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>Audio detection</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>Video analytics</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>Auto tracking</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>Defocus detection</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>Fog detection</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>Audio analytics</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>Alarm input</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>Video loss</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>Video loss start</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>Video loss end</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>Auto tracking start</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>Auto tracking end</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>Video analytics passing</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>Video analytics intrusion</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>Video analytics entering</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>Video analytics exiting</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>Video analytics appearing</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>Video analytics disappearing</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>Video analytics loitering</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>Audio analytics scream</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>Audio analytics gunshot</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>Audio analytics explosion</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>Audio analytics glass break</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>Network alarm input</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>Video recovery</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>Video analytics (Passing)</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>Video analytics (Intrusion)</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>Video analytics (Entering)</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>Video analytics  (Exiting)</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>Video analytics (Appearing)</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>Video analytics (Disappearing)</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>Video analytics (Loitering)</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>Start auto tracking</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>End auto tracking</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>Audio analytics (Scream)</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>Audio analytics (Gunshot)</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>Audio analytics (Explosion)</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>Audio analytics (Crashing glass)</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>Alarm in (Camera)</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>Priority alarm</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>Dual power system failure</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>CPU fan error</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>SD card full</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NAS full</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>No disk</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>Disk recording error</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>SD card recording error</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>NAS recording error</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>Disk error</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID degraded</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>RAID rebuilding</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>RAID error</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>iSCSI disconnected</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>NAS disconnected</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>Allowed bitrate exceeded</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>CPU overload</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>Retransmission overload</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>Network traffic overload</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>VPU error</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>Latest firmware available</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>Connection finished</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>User login audit type</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>Backup settings audit type</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>Restore settings audit type</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>Initialize settings audit type</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>Log settings audit type</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>User settings audit type</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>User group settings audit type</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>Event rule settings audit type</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>Schedule settings audit type</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>Device settings audit type</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>Channel settings audit type</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>Device status audit type</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>Ptz control audit type</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>Watching live audit type</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>Watching playback audit type</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>Exporting video audit type</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>All users</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Log type</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>Log login</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>Log login fail</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>Log backup settings</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>Log backup settings fail</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>Log restore settings</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>Log restore settings fail</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>Log initialize settings</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>Log initialize settings fail</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>Log updating log retention</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>Log user add</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>Log user remove</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>Log user update</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>Log user group add</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>Log user group remove</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>Log user group update</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>Log event rule add</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>Log event rule remove</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>Log event rule update</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>Log schedule add</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>Log schedule remove</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>Log schedule update</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>Log device add</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>Log device remove</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>Log device update</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>Log channel add</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>Log channel remove</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>Log channel update</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>Log connect device</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>Log disconnect device</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>Log ptz control</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>Log watching live</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>Log watching play back</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>Log exporting video</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Show calendar</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>Hide calendar</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Bookmark</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>Overlapped data</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>Overlapped</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>Mark Selection Start</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>Mark Selection End</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Clear Selection</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>Zoom to Selection</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>Add Bookmark</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>Export video</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>Record type filter</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Previous event</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Previous frame</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>Fast backward</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Next event</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Next frame</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Fast forward</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>Show timeline</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>Hide timeline</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>Zoom to bookmark</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>Edit bookmark</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>Delete bookmark</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>This action cannot be undone.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>Single channel</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>Multi channels</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>High resolution</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>Export force stop</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>Play filtered section</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Encryption</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>Switch to live</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>Switch to playback</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>If you cancel, only the progress for the section until now will be saved. Would you like to cancel?</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>Name does not allow blanks.</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>Cannot save due to low disc space. Secure sufficient space.</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>An error with saving disc.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>Insufficient storage space. Do you wish to continue?</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>The file cannot be written to this folder.</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>The video could not be written to the file.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>The recorder refused the export.</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>The recorder stopped sending before the end.</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>The file name needs the extension .mkv or .vzm.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>Open in new tab</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Open in new window</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Move to</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>NVR settings</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>Auto register</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>DDNS &amp; P2P register</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Expand all</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Collapse all</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>All cameras</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>On layout</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>Selected camera</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Any time</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Last day</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>Selected on timeline</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Event search</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date &amp; Time</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Event type</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>All devices</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>All events</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>Rule info</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>Add event rule</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>Edit event rule</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>Rule name</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Add action</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Add trigger</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>Event action</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>Alarm output</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>Priority alarm</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>Please select device.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>Guid</source>
        <translation>Guid</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Channel name</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>Use channel</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>Fisheye dewarping</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Mount</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Ground</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>Primary profile</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Framerate</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>Secondary profile</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>Mac address</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>Device certificate</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>Connected type</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>Streaming protocol</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Authorization</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Web viewer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>Registering</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>Auth failed</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>Init device password</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>Init device password changing</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>Init device password changed</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>Init device password change failed</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>Ip changing</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>Ip changed</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>Ip change failed</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>Ip conflict</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>Input ID</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>Initial password</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>Please select initial password device.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>Ip Configuration</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registered</translation>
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
        <translation>Please check product id</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>Please check port</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>Please check ip address</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>Please check address</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>Ip type</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>Ip</translation>
    </message>
    <message>
        <source>Product id</source>
        <translation>Product id</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>Already Registered</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Channel number</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>Invalid request</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>No response</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Authentication failed</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>Not support device</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>Account Blocked</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>Management database Error</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>Strong Password is required</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>User Full</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>Permission Denied</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>InCompatible File</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>UpdateFail</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>DDNS Error</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Failed to connect to Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Failed to get P2P serverinformation from Vantora Cloud.</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Failed to add user to Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Failed to add device to Vantora Cloud</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>Failed to connect via P2P</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>Backup Service Error</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>Restore Service Error</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>Reset Service Error</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>Device mismatch Error</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>Unrecognized error</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>System Menu Used</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>Mutual Authentication Error</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>ID does not exist.</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>Password change</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>Device id</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>Upload files</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>Apply to same model</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Update complete</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>The system restarts</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>Local settings changed</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>Maximum live buffer length</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>Media file folder</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>Maximum recording time</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>Recording file type</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>Current version</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Create backup</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Restore from backup</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>Configurations reset</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>Opensource license</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>Local recording</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>Used the duplicate ID.</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>All permissions</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Permission</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Device control</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ control</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Mic</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resources</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>Shared layout</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>Add user group</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>Edit user group</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Add user</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Edit user</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>Enter the user&apos;s name.</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>The password is incorrect.</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>Please select a user group.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>Group id</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>Please check id and password</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>Don&apos;t ask again</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>Are you sure you want to delete the selected device?</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>Check device network</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>Firmware update in progress.</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>The saved ID and password are used to register devices automatically.</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>There are %1 devices that require initial password setting.</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>There are %1 devices with conflict IPs</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>Are you sure you want to delete the selected user?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>Are you sure you want to delete the selected user group?</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>Reset confirm message</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>Restore confirm message</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>Language change confirm message</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>There are devices that could not be registered.</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>Auto fit</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>Brightness/Contrast</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>Image rotation</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>Video fill mode</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>Preserve Aspect Ratio</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>Fisheye setup</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>Video profile</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>PTZ Preset</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>Set background image</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>Open media files</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>Open media file</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>The layout could not be saved.</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>Cell aspect ratio</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>Media session disconnected</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>The number of users with playback permissions exceeded</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>No permission</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>Live video lost</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>No recorded video</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>Video File Saved</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>Image File Saved</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>The image file could not be saved.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>Defog</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>View mode</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Near</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Far</translation>
    </message>
    <message>
        <source>Simple focus</source>
        <translation>Simple focus</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Automatic focus</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>Reset focus</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>Add preset</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>Camera focus settings</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>Warning_no input of preset name</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>Layout is locked.</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>A maximum of %1 videos can be added on a layout.</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>A maximum of %1 webpages can be added on a layout.</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>Shared layout can not be edited.</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>Cannot open the video file.</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>Press the key to exit fullscreen : </translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>Close the current window?</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>Exit the program?</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Exit program</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Vantora Viewer is already running.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>Remove all video</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>Self signed certificate</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>Unknown certificate</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>Device certificate expired</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>Invalid xqv root ca</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>Expired xqv root ca</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>Device certicate macaddress invalid</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>Device certified</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croatian</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danish</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnish</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegian</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romanian</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbian</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Taiwanese</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>Firmware update cancel message</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>Fwupdate canceled</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>Select event type</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>Device power status</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>Device fan status</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>Device storage status</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>Device recording status</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>Device system status</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>Continious</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>Motion detection</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>Face detection</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>Video loss</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>Video recovery</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Tampering detection</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>Audio detection</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>Video analytics (Passing)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>Video analytics (Intrusion)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>Video analytics (Entering)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>Video analytics  (Exiting)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>Video analytics (Appearing)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>Video analytics (Disappearing)</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>Video analytics (Loitering)</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>Start auto tracking</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>End auto tracking</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>Defocus detection</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>Fog detection</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>Audio analytics (Scream)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>Audio analytics (Gunshot)</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>Audio analytics (Explosion)</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>Audio analytics (Crashing glass)</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>Alarm in (Camera)</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>Alarm input</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>Priority alarm</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>Video analytics</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>Audio analytics</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Auto tracking</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>Video loss</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>Dual power system failure</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>Fan error</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>CPU fan error</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>Frame fan error</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>Left fan error</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>Right fan error</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>SD card full</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>SD card full</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NAS full</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>No disk</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>Disk recording error</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>SD card recording error</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>NAS recording error</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>SD card recording error</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>Disk error</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>RAID degraded</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>RAID rebuilding</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>RAID error</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>iSCSI disconnected</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>NAS disconnected</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>Allowed bitrate exceeded</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>Recording error</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>CPU overload</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>Retransmission overload</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>Network traffic overload</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>VPU error</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>Memory error</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>Latest firmware available</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>Connection finished</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>User login</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>Exporting settings</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Importing settings</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>Initializing settings</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Log settings</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>User settings</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>User group settings</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>Event rule settings</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>Schedule settings</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Device settings</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Channel settings</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Device status</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>See live</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>See playback</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>Exporting video</translation>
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
        <translation>SD card (%1)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Channel (%1)</translation>
    </message>
    <message>
        <source>NAS %1</source>
        <translation>NAS (%1)</translation>
    </message>
    <message>
        <source>RAID Array %1</source>
        <translation>RAID array (%1)</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>Alarm input (%1)</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>Disconnected by the user.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>There was a problem connecting to the device. Please check the network or device status.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>There was a problem with your device credentials. Please check the device credentials.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>Video monitoring has stopped due to network instability.</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>User login. Login time: (%1), Logout time: (%2)</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>User login failed.</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>System configuration has been backed up.</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>System configuration failed to back up.</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>System configuration has been restored.</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>System configuration failed to restore.</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>System configuration has been reset.</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>System configuration failed to reset.</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>User (%1) is deleted.</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>User (%1) is added.</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>User (%1) is updated.</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>User group (%1) is deleted.</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>User group (%1) is added.</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>User group (%1) is updated.</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>Event rule (%1) is deleted.</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>Event rule (%1) is added.</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>Event rule (%1) is updated.</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>Schedule (%1) is deleted.</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>Schedule (%1) is added.</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>Schedule (%1) is updated.</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>Device is deleted.</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>Device is added.</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>Device is updated.</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>Channel is deleted.</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>Channel is added.</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>Channel is updated.</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>Connected to device.</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>Disconnected from device.</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>PTZ control occurred from %1 to %2.</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>User watched live video from %1 to %2.</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>User played video from %1 to %2.</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>Exported from %1 to %2.</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>Do you want to change language? After change language, the program will restart.</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>Do you want to reset it? After reset, the program resumes.</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>Please choose a file</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>A power supply unit has failed.</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>A fan has stopped or is failing.</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>The CPU fan has stopped or is failing.</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>The frame fan has stopped or is failing.</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>The left fan has stopped or is failing.</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>The right fan has stopped or is failing.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>A hard disk is full.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>The SD card is full.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>The NAS storage is full.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>No hard disk is installed.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>A hard disk has failed.</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>The SD card has failed.</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>The NAS storage has failed.</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>A hard disk reports an error.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>The RAID array is degraded.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>The RAID array has started rebuilding.</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>The RAID array has failed.</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>The iSCSI storage is disconnected.</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>The NAS storage is disconnected.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>Recording is being filtered because the recording load is too high.</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>The device cannot record.</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>The device&apos;s CPU is overloaded.</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>The outgoing network traffic exceeds the limit.</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>The incoming camera traffic exceeds the limit.</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>The video processing unit reports an error.</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>The device reports a memory error.</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>A new firmware version is available for the device.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>The device is connected.</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>The device&apos;s firmware is being upgraded.</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>The SD card is full.</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>The SD card has failed.</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>Alarm input occurred.</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>Please check Id and Password.</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>Please check product ID.</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>Please check port.</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>Please check IP address.</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>Please check address.</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>Initial password required</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>IP conflict</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>Setting initial password</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>DDNS/P2P register</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Product ID</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>Do you want to stop updating firmware?</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>The search failed.</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>The file could not be exported.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>Select a layout for every step.</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>Enter an http or https address.</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>Video Status</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>Disconnect Device</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Sort ascending</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Sort descending</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>The folder %1 does not exist and cannot be made.</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>The recording held no complete picture: no file was written.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>No video file was saved: the recording stopped before its first key frame.</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>The video file could not be written.</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>Line crossing</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>Loitering</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>Export from %1 to %2 failed.</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>Enter the rule name.</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>Add an event trigger.</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>Event Trigger</translation>
    </message>
    <message>
        <source>use</source>
        <translation>use</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>Please input user group name.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>Are you sure you want to delete the selected event rule?</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>The recorder stopped sending before the end: the file holds only part of the range.</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</translation>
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
            <numerusform>The user account has been locked. Please try again in %1 second.</numerusform>
            <numerusform>The user account has been locked. Please try again in %1 seconds.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>Group</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 channel</numerusform>
            <numerusform>%1 channels</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Last 7 days</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Last 30 days</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 result</numerusform>
            <numerusform>%1 results</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Beep</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>AlarmOut</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>There is %1 device that requires initial password setting.</numerusform>
            <numerusform>There are %1 devices that require initial password setting.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>There is %1 device with conflict IP</numerusform>
            <numerusform>There are %1 devices with conflict IPs</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Select action</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>Other events</translation>
    </message>
</context>
</TS>
