<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>VantoraLinguist</name>
    <message>
        <source>New window</source>
        <translation>新しいウィンドウ</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>新しいタブ</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>デバイスの追加</translation>
    </message>
    <message>
        <source>Camera setting</source>
        <translation>カメラ設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>新しいレイアウト</translation>
    </message>
    <message>
        <source>Save layout</source>
        <translation>レイアウトの保存</translation>
    </message>
    <message>
        <source>Save layout as…</source>
        <translation>名前を付けてレイアウトを保存…</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Close all but this</source>
        <translation>他をすべて閉じる</translation>
    </message>
    <message>
        <source>Enter name message</source>
        <translation>名前を入力してください。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>New sequence</source>
        <translation>新しいシーケンス</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>リソース</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>ルート</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>シーケンス</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Webページ</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Media file</source>
        <translation>メディアファイル</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>グループの追加</translation>
    </message>
    <message>
        <source>Add web page</source>
        <translation>Webページの追加</translation>
    </message>
    <message>
        <source>Setup admin password</source>
        <translation>管理者パスワードの設定</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>パスワードを保存</translation>
    </message>
    <message>
        <source>Save ID/password</source>
        <translation>ID/パスワードを保存</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>自動ログイン</translation>
    </message>
    <message>
        <source>Invalid idor password</source>
        <translation>IDまたはパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Login locked</source>
        <translation>ユーザーアカウントがロックされました。%1 秒後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>ライセンス契約</translation>
    </message>
    <message>
        <source>License warn</source>
        <translation>以下のライセンス契約をお読みください。
このプログラムを続行する前に、本契約の条項に同意する必要があります。</translation>
    </message>
    <message>
        <source>License accept</source>
        <translation>ライセンス契約に同意する</translation>
    </message>
    <message>
        <source>If the password is 8 to 9 characters long, it must include at least 3 of the following character types: English uppercase letters, English lowercase letters, numbers, and special characters.</source>
        <translation>パスワードが8～9文字の場合は、英大文字、英小文字、数字、特殊文字のうち3種類以上を含める必要があります。</translation>
    </message>
    <message>
        <source>Password rule over ten</source>
        <translation>パスワードが10文字以上の場合は、英大文字、英小文字、数字、特殊文字のうち2種類以上を含める必要があります。</translation>
    </message>
    <message>
        <source>Do not use identical password with the ID.</source>
        <translation>パスワードとIDを同じにすることはできません。</translation>
    </message>
    <message>
        <source>Password rule special characters</source>
        <translation>次の特殊文字を使用できます。~`!@#$%^&amp;*()_-+={}[]|\;:‘“&lt;&gt;.,?/</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters consecutive together. (examples : 1234, abcd).</source>
        <translation>4文字以上連続する文字列は使用しないでください（例：1234、abcd）。</translation>
    </message>
    <message>
        <source>Don&apos;t use 4 or more characters repeated. (examples : !!!!, 1111, aaaa).</source>
        <translation>同じ文字を4文字以上繰り返して使用しないでください（例：!!!!、1111、aaaa）。</translation>
    </message>
    <message>
        <source>Password warning same with id</source>
        <translation>パスワードをIDと同じにすることはできません。</translation>
    </message>
    <message>
        <source>Password warning empty</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Password warning under ten</source>
        <translation>8～9文字のパスワードには、英大文字、英小文字、数字、特殊文字のうち3種類以上を含めてください。</translation>
    </message>
    <message>
        <source>Password warning over ten</source>
        <translation>10文字以上のパスワードには、英大文字、英小文字、数字、特殊文字のうち2種類以上を含めてください。</translation>
    </message>
    <message>
        <source>Password warning consecutive</source>
        <translation>4文字以上連続する文字列は使用できません。</translation>
    </message>
    <message>
        <source>Password warning repeated</source>
        <translation>同じ文字を4文字以上繰り返すことはできません。</translation>
    </message>
    <message>
        <source>Password high security</source>
        <translation>このパスワードは使用できます。</translation>
    </message>
    <message>
        <source>New Webpage</source>
        <translation>新しいWebページ</translation>
    </message>
    <message>
        <source>Modify Webpage</source>
        <translation>Webページの編集</translation>
    </message>
    <message>
        <source>Digest Authorization</source>
        <translation>ダイジェスト認証</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>デバイス一覧</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>メンテナンス</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>ユーザー一覧</translation>
    </message>
    <message>
        <source>User group</source>
        <translation>ユーザーグループ</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>EventRules</source>
        <translation>イベントルール</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>イベントログ</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>システムログ</translation>
    </message>
    <message>
        <source>Audit log</source>
        <translation>監査ログ</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>削除済み</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>ローカル設定</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Dual smps fail</source>
        <translation>デュアル電源障害</translation>
    </message>
    <message>
        <source>Fan error</source>
        <translation>ファンエラー</translation>
    </message>
    <message>
        <source>Cpu fan error</source>
        <translation>CPUファンエラー</translation>
    </message>
    <message>
        <source>Frame fan error</source>
        <translation>フレームファンエラー</translation>
    </message>
    <message>
        <source>Left fan error</source>
        <translation>左ファンエラー</translation>
    </message>
    <message>
        <source>Right fan error</source>
        <translation>右ファンエラー</translation>
    </message>
    <message>
        <source>Hdd full</source>
        <translation>HDDフル</translation>
    </message>
    <message>
        <source>Sd full</source>
        <translation>SDカードフル</translation>
    </message>
    <message>
        <source>Channel sd full</source>
        <translation>チャンネルSDカードフル</translation>
    </message>
    <message>
        <source>Nas full</source>
        <translation>NASフル</translation>
    </message>
    <message>
        <source>Hdd none</source>
        <translation>HDDなし</translation>
    </message>
    <message>
        <source>Hdd fail</source>
        <translation>HDD障害</translation>
    </message>
    <message>
        <source>Sd fail</source>
        <translation>SDカード障害</translation>
    </message>
    <message>
        <source>Nas fail</source>
        <translation>NAS障害</translation>
    </message>
    <message>
        <source>Channel sd fail</source>
        <translation>チャンネルSDカード障害</translation>
    </message>
    <message>
        <source>Hdd error</source>
        <translation>HDDエラー</translation>
    </message>
    <message>
        <source>Raid degrade</source>
        <translation>RAIDデグレード</translation>
    </message>
    <message>
        <source>Raid rebuild start</source>
        <translation>RAIDリビルド開始</translation>
    </message>
    <message>
        <source>Raid fail</source>
        <translation>RAID障害</translation>
    </message>
    <message>
        <source>I scsi disconnect</source>
        <translation>iSCSI切断</translation>
    </message>
    <message>
        <source>Nas disconnect</source>
        <translation>NAS切断</translation>
    </message>
    <message>
        <source>Record filtering</source>
        <translation>録画フィルタリング</translation>
    </message>
    <message>
        <source>Recording error</source>
        <translation>録画エラー</translation>
    </message>
    <message>
        <source>Net tx traffic overflow</source>
        <translation>ネットワーク送信トラフィック超過</translation>
    </message>
    <message>
        <source>Net cam traffic over flow</source>
        <translation>ネットワークカメラトラフィック超過</translation>
    </message>
    <message>
        <source>Cpu overload</source>
        <translation>CPU過負荷</translation>
    </message>
    <message>
        <source>Vpu error</source>
        <translation>VPUエラー</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>メモリエラー</translation>
    </message>
    <message>
        <source>New fw available</source>
        <translation>新しいファームウェアが利用可能</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction</source>
        <translation>接続制限によるデバイス切断</translation>
    </message>
    <message>
        <source>System event firmware upgrade</source>
        <translation>ファームウェアアップグレード</translation>
    </message>
    <message>
        <source>System event device connected</source>
        <translation>デバイス接続</translation>
    </message>
    <message>
        <source>System event device disconnected by service</source>
        <translation>ユーザーによるデバイス切断</translation>
    </message>
    <message>
        <source>System event device disconnected with error</source>
        <translation>エラーによるデバイス切断</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized</source>
        <translation>認証エラーによるデバイス切断</translation>
    </message>
    <message>
        <source>Dual smps fail message</source>
        <translation>電源ユニットに障害が発生しました。</translation>
    </message>
    <message>
        <source>Fan error message</source>
        <translation>ファンが停止したか、異常が発生しています。</translation>
    </message>
    <message>
        <source>Cpu fan error message</source>
        <translation>CPUファンが停止したか、異常が発生しています。</translation>
    </message>
    <message>
        <source>Frame fan error message</source>
        <translation>フレームファンが停止したか、異常が発生しています。</translation>
    </message>
    <message>
        <source>Left fan error message</source>
        <translation>左ファンが停止したか、異常が発生しています。</translation>
    </message>
    <message>
        <source>Right fan error message</source>
        <translation>右ファンが停止したか、異常が発生しています。</translation>
    </message>
    <message>
        <source>Hdd full message</source>
        <translation>ハードディスクの容量がいっぱいです。</translation>
    </message>
    <message>
        <source>Sd full message</source>
        <translation>SDカードの容量がいっぱいです。</translation>
    </message>
    <message>
        <source>Channel sd full message</source>
        <translation>チャンネルのSDカードの容量がいっぱいです。</translation>
    </message>
    <message>
        <source>Nas full message</source>
        <translation>NASストレージの容量がいっぱいです。</translation>
    </message>
    <message>
        <source>Hdd none message</source>
        <translation>ハードディスクが取り付けられていません。</translation>
    </message>
    <message>
        <source>Hdd fail message</source>
        <translation>ハードディスクに障害が発生しました。</translation>
    </message>
    <message>
        <source>Sd fail message</source>
        <translation>SDカードに障害が発生しました。</translation>
    </message>
    <message>
        <source>Nas fail message</source>
        <translation>NASストレージに障害が発生しました。</translation>
    </message>
    <message>
        <source>Channel sd fail message</source>
        <translation>チャンネルのSDカードに障害が発生しました。</translation>
    </message>
    <message>
        <source>Hdd error message</source>
        <translation>ハードディスクでエラーが発生しました。</translation>
    </message>
    <message>
        <source>Raid degrade message</source>
        <translation>RAIDアレイがデグレード状態です。</translation>
    </message>
    <message>
        <source>Raid rebuild start message</source>
        <translation>RAIDアレイのリビルドを開始しました。</translation>
    </message>
    <message>
        <source>Raid fail message</source>
        <translation>RAIDアレイに障害が発生しました。</translation>
    </message>
    <message>
        <source>I scsi disconnect message</source>
        <translation>iSCSIストレージが切断されました。</translation>
    </message>
    <message>
        <source>Nas disconnect message</source>
        <translation>NASストレージが切断されました。</translation>
    </message>
    <message>
        <source>Record filtering message</source>
        <translation>録画負荷が高すぎるため、録画をフィルタリングしています。</translation>
    </message>
    <message>
        <source>Recording error message</source>
        <translation>デバイスで録画できません。</translation>
    </message>
    <message>
        <source>Net tx traffic overflow message</source>
        <translation>ネットワーク送信トラフィックが上限を超えています。</translation>
    </message>
    <message>
        <source>Net cam traffic over flow message</source>
        <translation>カメラからの受信トラフィックが上限を超えています。</translation>
    </message>
    <message>
        <source>Cpu overload message</source>
        <translation>デバイスのCPUが過負荷状態です。</translation>
    </message>
    <message>
        <source>Vpu error message</source>
        <translation>ビデオ処理ユニット（VPU）でエラーが発生しました。</translation>
    </message>
    <message>
        <source>Memory error message</source>
        <translation>デバイスでメモリエラーが発生しました。</translation>
    </message>
    <message>
        <source>New fw available message</source>
        <translation>デバイスの新しいファームウェアが利用可能です。</translation>
    </message>
    <message>
        <source>System event device disconnected with restriction message</source>
        <translation>ネットワークが不安定なため、映像監視を停止しました。</translation>
    </message>
    <message>
        <source>System event firmware upgrade message</source>
        <translation>デバイスのファームウェアをアップグレードしています。</translation>
    </message>
    <message>
        <source>System event device connected message</source>
        <translation>デバイスが接続されました。</translation>
    </message>
    <message>
        <source>System event device disconnected by service message</source>
        <translation>ユーザーにより切断されました。</translation>
    </message>
    <message>
        <source>System event device disconnected with error message</source>
        <translation>デバイスへの接続で問題が発生しました。ネットワークまたはデバイスの状態を確認してください。</translation>
    </message>
    <message>
        <source>System event device disconnected with unauthorized message</source>
        <translation>デバイスの認証情報に問題があります。デバイスの認証情報を確認してください。</translation>
    </message>
    <message>
        <source>Alarm input message</source>
        <translation>アラーム入力が発生しました。</translation>
    </message>
    <message>
        <source>Fan no</source>
        <translation>ファン番号</translation>
    </message>
    <message>
        <source>Hdd no</source>
        <translation>HDD番号</translation>
    </message>
    <message>
        <source>Sdcard no</source>
        <translation>SDカード番号</translation>
    </message>
    <message>
        <source>Channel no</source>
        <translation>チャンネル番号</translation>
    </message>
    <message>
        <source>Nas no</source>
        <translation>NAS番号</translation>
    </message>
    <message>
        <source>Array no</source>
        <translation>アレイ番号</translation>
    </message>
    <message>
        <source>Alarm input no</source>
        <translation>アラーム入力番号</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>常時録画</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>手動録画</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>顔認識</translation>
    </message>
    <message>
        <source>Vehicle detection</source>
        <translation>車両検知</translation>
    </message>
    <message>
        <source>Person detection</source>
        <translation>人物検知</translation>
    </message>
    <message>
        <source>License plate detection</source>
        <translation>ナンバープレート検知</translation>
    </message>
    <message>
        <source>Face detection</source>
        <translation>顔検知</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>モーション検知</translation>
    </message>
    <message>
        <source>Tampering detection</source>
        <translation>いたずら検知</translation>
    </message>
    <message>
        <source>Audio detection</source>
        <translation>音声検知</translation>
    </message>
    <message>
        <source>Video analytics</source>
        <translation>映像解析</translation>
    </message>
    <message>
        <source>Auto tracking</source>
        <translation>自動追尾</translation>
    </message>
    <message>
        <source>Defocus detection</source>
        <translation>デフォーカス検知</translation>
    </message>
    <message>
        <source>Fog detection</source>
        <translation>霧検知</translation>
    </message>
    <message>
        <source>Audio analytics</source>
        <translation>音声解析</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>アラーム入力</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>ビデオロス</translation>
    </message>
    <message>
        <source>Videoloss start</source>
        <translation>ビデオロス開始</translation>
    </message>
    <message>
        <source>Videoloss end</source>
        <translation>ビデオロス終了</translation>
    </message>
    <message>
        <source>Auto tracking start</source>
        <translation>自動追尾開始</translation>
    </message>
    <message>
        <source>Auto tracking end</source>
        <translation>自動追尾終了</translation>
    </message>
    <message>
        <source>Video analytics passing</source>
        <translation>映像解析（通過）</translation>
    </message>
    <message>
        <source>Video analytics intrusion</source>
        <translation>映像解析（侵入）</translation>
    </message>
    <message>
        <source>Video analytics entering</source>
        <translation>映像解析（進入）</translation>
    </message>
    <message>
        <source>Video analytics exiting</source>
        <translation>映像解析（退出）</translation>
    </message>
    <message>
        <source>Video analytics appearing</source>
        <translation>映像解析（出現）</translation>
    </message>
    <message>
        <source>Video analytics disappearing</source>
        <translation>映像解析（消失）</translation>
    </message>
    <message>
        <source>Video analytics loitering</source>
        <translation>映像解析（徘徊）</translation>
    </message>
    <message>
        <source>Audio analytics scream</source>
        <translation>音声解析（悲鳴）</translation>
    </message>
    <message>
        <source>Audio analytics gunshot</source>
        <translation>音声解析（銃声）</translation>
    </message>
    <message>
        <source>Audio analytics explosion</source>
        <translation>音声解析（爆発音）</translation>
    </message>
    <message>
        <source>Audio analytics glass break</source>
        <translation>音声解析（ガラス破損）</translation>
    </message>
    <message>
        <source>Network alarm input</source>
        <translation>ネットワークアラーム入力</translation>
    </message>
    <message>
        <source>Video recovery</source>
        <translation>ビデオロス復旧</translation>
    </message>
    <message>
        <source>Video analytics (Passing)</source>
        <translation>映像解析（通過）</translation>
    </message>
    <message>
        <source>Video analytics (Intrusion)</source>
        <translation>映像解析（侵入）</translation>
    </message>
    <message>
        <source>Video analytics (Entering)</source>
        <translation>映像解析（進入）</translation>
    </message>
    <message>
        <source>Video analytics  (Exiting)</source>
        <translation>映像解析（退出）</translation>
    </message>
    <message>
        <source>Video analytics (Appearing)</source>
        <translation>映像解析（出現）</translation>
    </message>
    <message>
        <source>Video analytics (Disappearing)</source>
        <translation>映像解析（消失）</translation>
    </message>
    <message>
        <source>Video analytics (Loitering)</source>
        <translation>映像解析（徘徊）</translation>
    </message>
    <message>
        <source>Start auto tracking</source>
        <translation>自動追尾開始</translation>
    </message>
    <message>
        <source>End auto tracking</source>
        <translation>自動追尾終了</translation>
    </message>
    <message>
        <source>Audio analytics (Scream)</source>
        <translation>音声解析（悲鳴）</translation>
    </message>
    <message>
        <source>Audio analytics (Gunshot)</source>
        <translation>音声解析（銃声）</translation>
    </message>
    <message>
        <source>Audio analytics (Explosion)</source>
        <translation>音声解析（爆発音）</translation>
    </message>
    <message>
        <source>Audio analytics (Crashing glass)</source>
        <translation>音声解析（ガラス破損）</translation>
    </message>
    <message>
        <source>Alarm in (Camera)</source>
        <translation>アラーム入力（カメラ）</translation>
    </message>
    <message>
        <source>Priority alarm</source>
        <translation>優先アラーム</translation>
    </message>
    <message>
        <source>Dual power system failure</source>
        <translation>デュアル電源システム障害</translation>
    </message>
    <message>
        <source>CPU fan error</source>
        <translation>CPUファンエラー</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ディスクフル</translation>
    </message>
    <message>
        <source>SD card full</source>
        <translation>SDカードフル</translation>
    </message>
    <message>
        <source>NAS full</source>
        <translation>NASフル</translation>
    </message>
    <message>
        <source>No disk</source>
        <translation>ディスクなし</translation>
    </message>
    <message>
        <source>Disk recording error</source>
        <translation>ディスク録画エラー</translation>
    </message>
    <message>
        <source>SD card recording error</source>
        <translation>SDカード録画エラー</translation>
    </message>
    <message>
        <source>NAS recording error</source>
        <translation>NAS録画エラー</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>ディスクエラー</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAIDデグレード</translation>
    </message>
    <message>
        <source>RAID rebuilding</source>
        <translation>RAIDリビルド中</translation>
    </message>
    <message>
        <source>RAID error</source>
        <translation>RAIDエラー</translation>
    </message>
    <message>
        <source>iSCSI disconnected</source>
        <translation>iSCSI切断</translation>
    </message>
    <message>
        <source>NAS disconnected</source>
        <translation>NAS切断</translation>
    </message>
    <message>
        <source>Allowed bitrate exceeded</source>
        <translation>許容ビットレート超過</translation>
    </message>
    <message>
        <source>CPU overload</source>
        <translation>CPU過負荷</translation>
    </message>
    <message>
        <source>Retransmission overload</source>
        <translation>再送信過負荷</translation>
    </message>
    <message>
        <source>Network traffic overload</source>
        <translation>ネットワークトラフィック過負荷</translation>
    </message>
    <message>
        <source>VPU error</source>
        <translation>VPUエラー</translation>
    </message>
    <message>
        <source>Latest firmware available</source>
        <translation>最新のファームウェアが利用可能</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Connection finished</source>
        <translation>接続終了</translation>
    </message>
    <message>
        <source>Firmware upgrade</source>
        <translation>ファームウェアアップグレード</translation>
    </message>
    <message>
        <source>User login audit type</source>
        <translation>ユーザーログイン</translation>
    </message>
    <message>
        <source>Backup settings audit type</source>
        <translation>設定のバックアップ</translation>
    </message>
    <message>
        <source>Restore settings audit type</source>
        <translation>設定の復元</translation>
    </message>
    <message>
        <source>Initialize settings audit type</source>
        <translation>設定の初期化</translation>
    </message>
    <message>
        <source>Log settings audit type</source>
        <translation>ログ設定</translation>
    </message>
    <message>
        <source>User settings audit type</source>
        <translation>ユーザー設定</translation>
    </message>
    <message>
        <source>User group settings audit type</source>
        <translation>ユーザーグループ設定</translation>
    </message>
    <message>
        <source>Event rule settings audit type</source>
        <translation>イベントルール設定</translation>
    </message>
    <message>
        <source>Schedule settings audit type</source>
        <translation>スケジュール設定</translation>
    </message>
    <message>
        <source>Device settings audit type</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Channel settings audit type</source>
        <translation>チャンネル設定</translation>
    </message>
    <message>
        <source>Device status audit type</source>
        <translation>デバイス状態</translation>
    </message>
    <message>
        <source>Ptz control audit type</source>
        <translation>PTZ制御</translation>
    </message>
    <message>
        <source>Watching live audit type</source>
        <translation>ライブ視聴</translation>
    </message>
    <message>
        <source>Watching playback audit type</source>
        <translation>再生視聴</translation>
    </message>
    <message>
        <source>Exporting video audit type</source>
        <translation>映像のエクスポート</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>すべてのユーザー</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>ログの種類</translation>
    </message>
    <message>
        <source>Log login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Log login fail</source>
        <translation>ログイン失敗</translation>
    </message>
    <message>
        <source>Log backup settings</source>
        <translation>設定のバックアップ</translation>
    </message>
    <message>
        <source>Log backup settings fail</source>
        <translation>設定のバックアップ失敗</translation>
    </message>
    <message>
        <source>Log restore settings</source>
        <translation>設定の復元</translation>
    </message>
    <message>
        <source>Log restore settings fail</source>
        <translation>設定の復元失敗</translation>
    </message>
    <message>
        <source>Log initialize settings</source>
        <translation>設定の初期化</translation>
    </message>
    <message>
        <source>Log initialize settings fail</source>
        <translation>設定の初期化失敗</translation>
    </message>
    <message>
        <source>Log updating log retention</source>
        <translation>ログ保存期間の更新</translation>
    </message>
    <message>
        <source>Log user add</source>
        <translation>ユーザーの追加</translation>
    </message>
    <message>
        <source>Log user remove</source>
        <translation>ユーザーの削除</translation>
    </message>
    <message>
        <source>Log user update</source>
        <translation>ユーザーの更新</translation>
    </message>
    <message>
        <source>Log user group add</source>
        <translation>ユーザーグループの追加</translation>
    </message>
    <message>
        <source>Log user group remove</source>
        <translation>ユーザーグループの削除</translation>
    </message>
    <message>
        <source>Log user group update</source>
        <translation>ユーザーグループの更新</translation>
    </message>
    <message>
        <source>Log event rule add</source>
        <translation>イベントルールの追加</translation>
    </message>
    <message>
        <source>Log event rule remove</source>
        <translation>イベントルールの削除</translation>
    </message>
    <message>
        <source>Log event rule update</source>
        <translation>イベントルールの更新</translation>
    </message>
    <message>
        <source>Log schedule add</source>
        <translation>スケジュールの追加</translation>
    </message>
    <message>
        <source>Log schedule remove</source>
        <translation>スケジュールの削除</translation>
    </message>
    <message>
        <source>Log schedule update</source>
        <translation>スケジュールの更新</translation>
    </message>
    <message>
        <source>Log device add</source>
        <translation>デバイスの追加</translation>
    </message>
    <message>
        <source>Log device remove</source>
        <translation>デバイスの削除</translation>
    </message>
    <message>
        <source>Log device update</source>
        <translation>デバイスの更新</translation>
    </message>
    <message>
        <source>Log channel add</source>
        <translation>チャンネルの追加</translation>
    </message>
    <message>
        <source>Log channel remove</source>
        <translation>チャンネルの削除</translation>
    </message>
    <message>
        <source>Log channel update</source>
        <translation>チャンネルの更新</translation>
    </message>
    <message>
        <source>Log connect device</source>
        <translation>デバイスの接続</translation>
    </message>
    <message>
        <source>Log disconnect device</source>
        <translation>デバイスの切断</translation>
    </message>
    <message>
        <source>Log ptz control</source>
        <translation>PTZ制御</translation>
    </message>
    <message>
        <source>Log watching live</source>
        <translation>ライブ視聴</translation>
    </message>
    <message>
        <source>Log watching play back</source>
        <translation>再生視聴</translation>
    </message>
    <message>
        <source>Log exporting video</source>
        <translation>映像のエクスポート</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>カレンダーを表示</translation>
    </message>
    <message>
        <source>Hide calendar</source>
        <translation>カレンダーを非表示</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>ブックマーク</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Overlapped data</source>
        <translation>重複データ</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>データなし</translation>
    </message>
    <message>
        <source>Overlapped</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Mark selection start</source>
        <translation>選択開始点を設定</translation>
    </message>
    <message>
        <source>Mark selection end</source>
        <translation>選択終了点を設定</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>Zoom to selection</source>
        <translation>選択範囲にズーム</translation>
    </message>
    <message>
        <source>Add bookmark</source>
        <translation>ブックマークの追加</translation>
    </message>
    <message>
        <source>Export video</source>
        <translation>映像のエクスポート</translation>
    </message>
    <message>
        <source>Record type filter</source>
        <translation>録画種別フィルター</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>前のイベント</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>前のフレーム</translation>
    </message>
    <message>
        <source>Fast backward</source>
        <translation>早戻し</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>次のイベント</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>次のフレーム</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>早送り</translation>
    </message>
    <message>
        <source>Show timeline</source>
        <translation>タイムラインを表示</translation>
    </message>
    <message>
        <source>Hide timeline</source>
        <translation>タイムラインを非表示</translation>
    </message>
    <message>
        <source>Zoom to bookmark</source>
        <translation>ブックマークにズーム</translation>
    </message>
    <message>
        <source>Edit bookmark</source>
        <translation>ブックマークの編集</translation>
    </message>
    <message>
        <source>Delete bookmark</source>
        <translation>ブックマークの削除</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Single channel</source>
        <translation>シングルチャンネル</translation>
    </message>
    <message>
        <source>Multi channels</source>
        <translation>マルチチャンネル</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>高解像度</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Export force stop</source>
        <translation>エクスポートの停止</translation>
    </message>
    <message>
        <source>Play filtered section</source>
        <translation>フィルター適用区間を再生</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>パスワードが一致しません。</translation>
    </message>
    <message>
        <source>Switch to live</source>
        <translation>ライブに切り替え</translation>
    </message>
    <message>
        <source>Switch to playback</source>
        <translation>再生に切り替え</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>exportCancelWarn?</source>
        <translation>キャンセルすると、現時点までの区間のみが保存されます。キャンセルしますか？</translation>
    </message>
    <message>
        <source>Name does not allow blanks.</source>
        <translation>名前を空欄にすることはできません。</translation>
    </message>
    <message>
        <source>The password must be at least 8 characters long and consist of a combination of alphanumeric characters.</source>
        <translation>パスワードは8文字以上で、英字と数字を組み合わせる必要があります。</translation>
    </message>
    <message>
        <source>Cannot save due to low disc space. Secure sufficient space.</source>
        <translation>ディスクの空き容量が不足しているため保存できません。十分な空き容量を確保してください。</translation>
    </message>
    <message>
        <source>An error with saving disc.</source>
        <translation>ディスクへの保存中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Insufficient storage space. Do you wish to continue?</source>
        <translation>ストレージの空き容量が不足しています。続行しますか？</translation>
    </message>
    <message>
        <source>The file cannot be written to this folder.</source>
        <translation>このフォルダーにファイルを書き込めません。</translation>
    </message>
    <message>
        <source>The video could not be written to the file.</source>
        <translation>映像をファイルに書き込めませんでした。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The recorder refused the export.</source>
        <translation>NVRがエクスポートを拒否しました。</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end.</source>
        <translation>NVRが終了前にデータの送信を停止しました。</translation>
    </message>
    <message>
        <source>The file name needs the extension .mkv or .vzm.</source>
        <translation>ファイル名には拡張子 .mkv または .vzm が必要です。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open in new tab</source>
        <translation>新しいタブで開く</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>新しいウィンドウで開く</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>移動先</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>グループ解除</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>NVR settings</source>
        <translation>NVR設定</translation>
    </message>
    <message>
        <source>Auto register</source>
        <translation>自動登録</translation>
    </message>
    <message>
        <source>DDNS &amp; P2P register</source>
        <translation>DDNS &amp; P2P登録</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>すべて展開</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>すべて折りたたむ</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>すべてのカメラ</translation>
    </message>
    <message>
        <source>On layout</source>
        <translation>レイアウト上</translation>
    </message>
    <message>
        <source>Selected camera</source>
        <translation>選択したカメラ</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>全期間</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>過去1日</translation>
    </message>
    <message>
        <source>Selected on timeline</source>
        <translation>タイムラインで選択した範囲</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>イベント検索</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>イベントの種類</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>すべてのデバイス</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>すべてのイベント</translation>
    </message>
    <message>
        <source>results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Rule info</source>
        <translation>ルール情報</translation>
    </message>
    <message>
        <source>Add event rule</source>
        <translation>イベントルールの追加</translation>
    </message>
    <message>
        <source>Edit event rule</source>
        <translation>イベントルールの編集</translation>
    </message>
    <message>
        <source>Rule name</source>
        <translation>ルール名</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>継続時間</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>アクションの追加</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>トリガーの追加</translation>
    </message>
    <message>
        <source>Event action</source>
        <translation>イベントアクション</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>アラーム出力</translation>
    </message>
    <message>
        <source>Alert alarm</source>
        <translation>優先アラーム</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>Please select device.</source>
        <translation>デバイスを選択してください。</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>Guid</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>チャンネル名</translation>
    </message>
    <message>
        <source>Use channel</source>
        <translation>チャンネルを使用</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Fisheye dewarping</source>
        <translation>魚眼補正</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>設置方法</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>天井</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>床</translation>
    </message>
    <message>
        <source>Primary profile</source>
        <translation>プライマリプロファイル</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>コーデック</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <source>Secondary profile</source>
        <translation>セカンダリプロファイル</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Mac address</source>
        <translation>MACアドレス</translation>
    </message>
    <message>
        <source>Device certificate</source>
        <translation>デバイス証明書</translation>
    </message>
    <message>
        <source>Connected type</source>
        <translation>接続タイプ</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Streaming protocol</source>
        <translation>ストリーミングプロトコル</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>認証</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Web viewer</source>
        <translation>Webビューアー</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Registering</source>
        <translation>登録中</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>接続失敗</translation>
    </message>
    <message>
        <source>Auth failed</source>
        <translation>認証失敗</translation>
    </message>
    <message>
        <source>Init device password</source>
        <translation>初期パスワード未設定</translation>
    </message>
    <message>
        <source>Init device password changing</source>
        <translation>初期パスワード設定中</translation>
    </message>
    <message>
        <source>Init device password changed</source>
        <translation>初期パスワード設定完了</translation>
    </message>
    <message>
        <source>Init device password change failed</source>
        <translation>初期パスワード設定失敗</translation>
    </message>
    <message>
        <source>Ip changing</source>
        <translation>IP変更中</translation>
    </message>
    <message>
        <source>Ip changed</source>
        <translation>IP変更完了</translation>
    </message>
    <message>
        <source>Ip change failed</source>
        <translation>IP変更失敗</translation>
    </message>
    <message>
        <source>Ip conflict</source>
        <translation>IP競合</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>IDを入力</translation>
    </message>
    <message>
        <source>Initial password</source>
        <translation>初期パスワード</translation>
    </message>
    <message>
        <source>Please select initial password device.</source>
        <translation>初期パスワードを設定するデバイスを選択してください。</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>Ip Configuration</source>
        <translation>IP設定</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>登録済み</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>Please check product id</source>
        <translation>製品IDを確認してください。</translation>
    </message>
    <message>
        <source>Please check port</source>
        <translation>ポートを確認してください。</translation>
    </message>
    <message>
        <source>Please check ip address</source>
        <translation>IPアドレスを確認してください。</translation>
    </message>
    <message>
        <source>Please check address</source>
        <translation>アドレスを確認してください。</translation>
    </message>
    <message>
        <source>Ip type</source>
        <translation>IPタイプ</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Product id</source>
        <translation>製品ID</translation>
    </message>
    <message>
        <source>Already Registered</source>
        <translation>既に登録されています</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>チャンネル番号</translation>
    </message>
    <message>
        <source>Invalid request</source>
        <translation>無効な要求</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>応答なし</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>認証に失敗しました</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>Not support device</source>
        <translation>非対応のデバイス</translation>
    </message>
    <message>
        <source>Account Blocked</source>
        <translation>アカウントがブロックされています</translation>
    </message>
    <message>
        <source>Management database Error</source>
        <translation>管理データベースエラー</translation>
    </message>
    <message>
        <source>Strong Password is required</source>
        <translation>強力なパスワードが必要です</translation>
    </message>
    <message>
        <source>User Full</source>
        <translation>ユーザー数が上限に達しました</translation>
    </message>
    <message>
        <source>Permission Denied</source>
        <translation>権限がありません</translation>
    </message>
    <message>
        <source>InCompatible File</source>
        <translation>互換性のないファイル</translation>
    </message>
    <message>
        <source>UpdateFail</source>
        <translation>更新失敗</translation>
    </message>
    <message>
        <source>DDNS Error</source>
        <translation>DDNSエラー</translation>
    </message>
    <message>
        <source>Failed to connect to Vantora Cloud</source>
        <translation>Vantora Cloudへの接続に失敗しました</translation>
    </message>
    <message>
        <source>Failed to get P2P serverinformation from Vantora Cloud.</source>
        <translation>Vantora CloudからP2Pサーバー情報を取得できませんでした。</translation>
    </message>
    <message>
        <source>Failed to add user to Vantora Cloud</source>
        <translation>Vantora Cloudへのユーザー追加に失敗しました</translation>
    </message>
    <message>
        <source>Failed to add device to Vantora Cloud</source>
        <translation>Vantora Cloudへのデバイス追加に失敗しました</translation>
    </message>
    <message>
        <source>Failed to connect via P2P</source>
        <translation>P2P接続に失敗しました</translation>
    </message>
    <message>
        <source>Backup Service Error</source>
        <translation>バックアップサービスエラー</translation>
    </message>
    <message>
        <source>Restore Service Error</source>
        <translation>復元サービスエラー</translation>
    </message>
    <message>
        <source>Reset Service Error</source>
        <translation>初期化サービスエラー</translation>
    </message>
    <message>
        <source>Device mismatch Error</source>
        <translation>デバイス不一致エラー</translation>
    </message>
    <message>
        <source>Unrecognized error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>System Menu Used</source>
        <translation>システムメニュー使用中</translation>
    </message>
    <message>
        <source>Mutual Authentication Error</source>
        <translation>相互認証エラー</translation>
    </message>
    <message>
        <source>ID does not exist.</source>
        <translation>IDが存在しません。</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Password change</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>デバイスID</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Upload files</source>
        <translation>ファイルのアップロード</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Apply to same model</source>
        <translation>同じモデルに適用</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>更新完了</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>The system restarts</source>
        <translation>システムが再起動します。</translation>
    </message>
    <message>
        <source>Local settings changed</source>
        <translation>ローカル設定が変更されました。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Maximum live buffer length</source>
        <translation>最大ライブバッファ長</translation>
    </message>
    <message>
        <source>Media file folder</source>
        <translation>メディアファイルフォルダー</translation>
    </message>
    <message>
        <source>Maximum recording time</source>
        <translation>最大録画時間</translation>
    </message>
    <message>
        <source>Recording file type</source>
        <translation>録画ファイル形式</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>現在のバージョン</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>バックアップを作成</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>バックアップから復元</translation>
    </message>
    <message>
        <source>Configurations reset</source>
        <translation>設定の初期化</translation>
    </message>
    <message>
        <source>Opensource license</source>
        <translation>オープンソースライセンス</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Local recording</source>
        <translation>ローカル録画</translation>
    </message>
    <message>
        <source>Duplicate ID is not allowed.</source>
        <translation>このIDは既に使用されています。</translation>
    </message>
    <message>
        <source>All permission</source>
        <translation>すべての権限</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>デバイス制御</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ制御</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>リソース</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Shared layout</source>
        <translation>共有レイアウト</translation>
    </message>
    <message>
        <source>Add user group</source>
        <translation>ユーザーグループの追加</translation>
    </message>
    <message>
        <source>Edit user group</source>
        <translation>ユーザーグループの編集</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>ユーザーの追加</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>ユーザーの編集</translation>
    </message>
    <message>
        <source>Please input user name.</source>
        <translation>ユーザー名を入力してください。</translation>
    </message>
    <message>
        <source>Please check password.</source>
        <translation>パスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Please select user group.</source>
        <translation>ユーザーグループを選択してください。</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Group id</source>
        <translation>グループID</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>グループ名</translation>
    </message>
    <message>
        <source>Please check id and password</source>
        <translation>IDとパスワードを確認してください。</translation>
    </message>
    <message>
        <source>Don&apos;t ask again.</source>
        <translation>今後確認しない</translation>
    </message>
    <message>
        <source>Device delete confirm message</source>
        <translation>選択したデバイスを削除しますか？</translation>
    </message>
    <message>
        <source>Check device network</source>
        <translation>デバイスのネットワークを確認してください。</translation>
    </message>
    <message>
        <source>Firmware update in progress.</source>
        <translation>ファームウェアの更新中です。</translation>
    </message>
    <message>
        <source>Saved authentication message</source>
        <translation>保存したIDとパスワードは、デバイスの自動登録に使用されます。</translation>
    </message>
    <message>
        <source>There are %1 devices that require initial password setting.</source>
        <translation>初期パスワードの設定が必要なデバイスが %1 台あります。</translation>
    </message>
    <message>
        <source>There are %1 devices with conflict IPs</source>
        <translation>IPアドレスが競合しているデバイスが %1 台あります。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user?</source>
        <translation>選択したユーザーを削除しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected user group?</source>
        <translation>選択したユーザーグループを削除しますか？</translation>
    </message>
    <message>
        <source>Reset confirm message</source>
        <translation>設定を初期化しますか？</translation>
    </message>
    <message>
        <source>Restore confirm message</source>
        <translation>設定を復元しますか？</translation>
    </message>
    <message>
        <source>Language change confirm message</source>
        <translation>言語を変更しますか？変更後、プログラムが再起動します。</translation>
    </message>
    <message>
        <source>Check exist unregister device message</source>
        <translation>登録できなかったデバイスがあります。</translation>
    </message>
    <message>
        <source>Auto fit</source>
        <translation>自動調整</translation>
    </message>
    <message>
        <source>Brightness/Contrast</source>
        <translation>明るさ/コントラスト</translation>
    </message>
    <message>
        <source>Image rotation</source>
        <translation>映像の回転</translation>
    </message>
    <message>
        <source>Video fill mode</source>
        <translation>映像の表示方法</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>引き伸ばし</translation>
    </message>
    <message>
        <source>Preserve aspectio ratio</source>
        <translation>アスペクト比を維持</translation>
    </message>
    <message>
        <source>Fisheye setup</source>
        <translation>魚眼設定</translation>
    </message>
    <message>
        <source>Video profile</source>
        <translation>映像プロファイル</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Ptz preset</source>
        <translation>PTZプリセット</translation>
    </message>
    <message>
        <source>Video status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>背景画像を設定</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Open media files</source>
        <translation>メディアファイルを開く</translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation>メディアファイルを開く</translation>
    </message>
    <message>
        <source>The layout could not be saved.</source>
        <translation>レイアウトを保存できませんでした。</translation>
    </message>
    <message>
        <source>Cell aspect ratio</source>
        <translation>セルのアスペクト比</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断されました</translation>
    </message>
    <message>
        <source>Media session disconnected</source>
        <translation>メディアセッションが切断されました</translation>
    </message>
    <message>
        <source>The number of users with playback permissions exceeded</source>
        <translation>再生権限を持つユーザー数が上限を超えました</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>権限がありません</translation>
    </message>
    <message>
        <source>Live video lost</source>
        <translation>ライブ映像が途絶えました</translation>
    </message>
    <message>
        <source>No recorded video</source>
        <translation>録画映像がありません</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Video file saved</source>
        <translation>映像ファイルを保存しました</translation>
    </message>
    <message>
        <source>Image file saved</source>
        <translation>画像ファイルを保存しました</translation>
    </message>
    <message>
        <source>Image file save failed</source>
        <translation>画像ファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>アイリス</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Defog</source>
        <translation>デフォッグ</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>表示モード</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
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
        <translation>シンプルフォーカス</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Reset focus</source>
        <translation>フォーカスのリセット</translation>
    </message>
    <message>
        <source>Add preset</source>
        <translation>プリセットの追加</translation>
    </message>
    <message>
        <source>Camera focus settings</source>
        <translation>カメラのフォーカス設定</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Warning_no input of preset name</source>
        <translation>プリセット名を入力してください。</translation>
    </message>
    <message>
        <source>Warning_layout locked</source>
        <translation>レイアウトはロックされています。</translation>
    </message>
    <message>
        <source>Warning_max videoitem on layout</source>
        <translation>1つのレイアウトに追加できる映像は最大 %1 個です。</translation>
    </message>
    <message>
        <source>Warning_max webitem on layout</source>
        <translation>1つのレイアウトに追加できるWebページは最大 %1 個です。</translation>
    </message>
    <message>
        <source>Warning_shared layout</source>
        <translation>共有レイアウトは編集できません。</translation>
    </message>
    <message>
        <source>Cannot open the video file.</source>
        <translation>映像ファイルを開けません。</translation>
    </message>
    <message>
        <source>Fullscreen on message</source>
        <translation>全画面表示を終了するには次のキーを押してください：</translation>
    </message>
    <message>
        <source>Close message1</source>
        <translation>現在のウィンドウを閉じますか？</translation>
    </message>
    <message>
        <source>Close message2</source>
        <translation>プログラムを終了しますか？</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>プログラムを終了</translation>
    </message>
    <message>
        <source>Vantora Viewer is already running.</source>
        <translation>Vantora Viewerは既に実行中です。</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Clear screen</source>
        <translation>すべての映像を削除</translation>
    </message>
    <message>
        <source>Self signed certificate</source>
        <translation>自己署名証明書</translation>
    </message>
    <message>
        <source>Unknown certificate</source>
        <translation>不明な証明書</translation>
    </message>
    <message>
        <source>Device certificate expired</source>
        <translation>デバイス証明書の有効期限切れ</translation>
    </message>
    <message>
        <source>Invalid xqv root ca</source>
        <translation>無効なXqvルートCA</translation>
    </message>
    <message>
        <source>Expired xqv root ca</source>
        <translation>期限切れのXqvルートCA</translation>
    </message>
    <message>
        <source>Device certicate macaddress invalid</source>
        <translation>デバイス証明書のMACアドレスが無効です</translation>
    </message>
    <message>
        <source>Device certified</source>
        <translation>認証済みデバイス</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語（簡体字）</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>クロアチア語</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>チェコ語</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>デンマーク語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>フィンランド語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>ギリシャ語</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>ハンガリー語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>ノルウェー語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>ルーマニア語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>セルビア語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>中国語（繁体字）</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message>
        <source>Firmware update cancel message</source>
        <translation>ファームウェアの更新をキャンセルしますか？</translation>
    </message>
    <message>
        <source>Fwupdate canceled</source>
        <translation>ファームウェアの更新がキャンセルされました。</translation>
    </message>
    <message>
        <source>Select event type</source>
        <translation>イベントの種類を選択</translation>
    </message>
    <message>
        <source>Device power status</source>
        <translation>デバイスの電源状態</translation>
    </message>
    <message>
        <source>Device fan status</source>
        <translation>デバイスのファン状態</translation>
    </message>
    <message>
        <source>Device storage status</source>
        <translation>デバイスのストレージ状態</translation>
    </message>
    <message>
        <source>Device recording status</source>
        <translation>デバイスの録画状態</translation>
    </message>
    <message>
        <source>Device system status</source>
        <translation>デバイスのシステム状態</translation>
    </message>
    <message>
        <source>Continious</source>
        <translation>連続</translation>
    </message>
    <message>
        <source>MotionDetection</source>
        <translation>モーション検知</translation>
    </message>
    <message>
        <source>FaceDetection</source>
        <translation>顔検知</translation>
    </message>
    <message>
        <source>Videoloss.Start</source>
        <translation>ビデオロス</translation>
    </message>
    <message>
        <source>Videoloss.End</source>
        <translation>ビデオロス復旧</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>いたずら検知</translation>
    </message>
    <message>
        <source>AudioDetection</source>
        <translation>音声検知</translation>
    </message>
    <message>
        <source>VideoAnalytics.Passing</source>
        <translation>映像解析（通過）</translation>
    </message>
    <message>
        <source>VideoAnalytics.Intrusion</source>
        <translation>映像解析（侵入）</translation>
    </message>
    <message>
        <source>VideoAnalytics.Entering</source>
        <translation>映像解析（進入）</translation>
    </message>
    <message>
        <source>VideoAnalytics.Exiting</source>
        <translation>映像解析（退出）</translation>
    </message>
    <message>
        <source>VideoAnalytics.Appearing</source>
        <translation>映像解析（出現）</translation>
    </message>
    <message>
        <source>VideoAnalytics.Disappearing</source>
        <translation>映像解析（消失）</translation>
    </message>
    <message>
        <source>VideoAnalytics.Loitering</source>
        <translation>映像解析（徘徊）</translation>
    </message>
    <message>
        <source>Tracking.Start</source>
        <translation>自動追尾開始</translation>
    </message>
    <message>
        <source>Tracking.End</source>
        <translation>自動追尾終了</translation>
    </message>
    <message>
        <source>DefocusDetection</source>
        <translation>デフォーカス検知</translation>
    </message>
    <message>
        <source>FogDetection</source>
        <translation>霧検知</translation>
    </message>
    <message>
        <source>AudioAnalytics.Scream</source>
        <translation>音声解析（悲鳴）</translation>
    </message>
    <message>
        <source>AudioAnalytics.Gunshot</source>
        <translation>音声解析（銃声）</translation>
    </message>
    <message>
        <source>AudioAnalytics.Explosion</source>
        <translation>音声解析（爆発音）</translation>
    </message>
    <message>
        <source>AudioAnalytics.GlassBreak</source>
        <translation>音声解析（ガラス破損）</translation>
    </message>
    <message>
        <source>NetworkAlarmInput</source>
        <translation>アラーム入力（カメラ）</translation>
    </message>
    <message>
        <source>AlarmInput</source>
        <translation>アラーム入力</translation>
    </message>
    <message>
        <source>AlertAlarm</source>
        <translation>優先アラーム</translation>
    </message>
    <message>
        <source>VideoAnalytics</source>
        <translation>映像解析</translation>
    </message>
    <message>
        <source>AudioAnalytics</source>
        <translation>音声解析</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>自動追尾</translation>
    </message>
    <message>
        <source>Videoloss</source>
        <translation>ビデオロス</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail</source>
        <translation>デュアル電源システム障害</translation>
    </message>
    <message>
        <source>SystemEvent.FanError</source>
        <translation>ファンエラー</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError</source>
        <translation>CPUファンエラー</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError</source>
        <translation>フレームファンエラー</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError</source>
        <translation>左ファンエラー</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError</source>
        <translation>右ファンエラー</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull</source>
        <translation>ディスクフル</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull</source>
        <translation>SDカードフル</translation>
    </message>
    <message>
        <source>SDFull</source>
        <translation>SDカードフル</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull</source>
        <translation>NASフル</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone</source>
        <translation>ディスクなし</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail</source>
        <translation>ディスク録画エラー</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail</source>
        <translation>SDカード録画エラー</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail</source>
        <translation>NAS録画エラー</translation>
    </message>
    <message>
        <source>SDFail</source>
        <translation>SDカード録画エラー</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError</source>
        <translation>ディスクエラー</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade</source>
        <translation>RAIDデグレード</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart</source>
        <translation>RAIDリビルド中</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail</source>
        <translation>RAIDエラー</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect</source>
        <translation>iSCSI切断</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect</source>
        <translation>NAS切断</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering</source>
        <translation>許容ビットレート超過</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError</source>
        <translation>録画エラー</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload</source>
        <translation>CPU過負荷</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow</source>
        <translation>再送信過負荷</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow</source>
        <translation>ネットワークトラフィック過負荷</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError</source>
        <translation>VPUエラー</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError</source>
        <translation>メモリエラー</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable</source>
        <translation>最新のファームウェアが利用可能</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction</source>
        <translation>接続終了</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade</source>
        <translation>ファームウェアアップグレード</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>ユーザーログイン</translation>
    </message>
    <message>
        <source>Backup Settings</source>
        <translation>設定のエクスポート</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>設定のインポート</translation>
    </message>
    <message>
        <source>Initialize Settings</source>
        <translation>設定の初期化</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>ログ設定</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>ユーザー設定</translation>
    </message>
    <message>
        <source>User Group Settings</source>
        <translation>ユーザーグループ設定</translation>
    </message>
    <message>
        <source>Event Rule Settings</source>
        <translation>イベントルール設定</translation>
    </message>
    <message>
        <source>Schedule Settings</source>
        <translation>スケジュール設定</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>チャンネル設定</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>デバイス状態</translation>
    </message>
    <message>
        <source>Watching Live</source>
        <translation>ライブ視聴</translation>
    </message>
    <message>
        <source>Watching Playback</source>
        <translation>再生視聴</translation>
    </message>
    <message>
        <source>Exporting Video</source>
        <translation>映像のエクスポート</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>ファン（%1）</translation>
    </message>
    <message>
        <source>HDD %1</source>
        <translation>HDD（%1）</translation>
    </message>
    <message>
        <source>SD card %1</source>
        <translation>SDカード（%1）</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>チャンネル（%1）</translation>
    </message>
    <message>
        <source>NAS %1</source>
        <translation>NAS（%1）</translation>
    </message>
    <message>
        <source>RAID Array %1</source>
        <translation>RAIDアレイ（%1）</translation>
    </message>
    <message>
        <source>Alarm input %1</source>
        <translation>アラーム入力（%1）</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedByService.Message</source>
        <translation>ユーザーにより切断されました。</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithError.Message</source>
        <translation>デバイスへの接続で問題が発生しました。ネットワークまたはデバイスの状態を確認してください。</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithUnauthorized.Message</source>
        <translation>デバイスの認証情報に問題があります。デバイスの認証情報を確認してください。</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceDisconnectedWithRestriction.Message</source>
        <translation>ネットワークが不安定なため、映像監視を停止しました。</translation>
    </message>
    <message>
        <source>User login. StartTime: %1 , EndTime: %2</source>
        <translation>ユーザーログイン。ログイン時刻：%1、ログアウト時刻：%2</translation>
    </message>
    <message>
        <source>User login failed.</source>
        <translation>ユーザーのログインに失敗しました。</translation>
    </message>
    <message>
        <source>System configuration has been backed up.</source>
        <translation>システム設定をバックアップしました。</translation>
    </message>
    <message>
        <source>System configuration failed to back up.</source>
        <translation>システム設定のバックアップに失敗しました。</translation>
    </message>
    <message>
        <source>System configuration has been restored.</source>
        <translation>システム設定を復元しました。</translation>
    </message>
    <message>
        <source>System configuration failed to restore.</source>
        <translation>システム設定の復元に失敗しました。</translation>
    </message>
    <message>
        <source>System configuration has been reset.</source>
        <translation>システム設定を初期化しました。</translation>
    </message>
    <message>
        <source>System configuration failed to reset.</source>
        <translation>システム設定の初期化に失敗しました。</translation>
    </message>
    <message>
        <source>User(%1) is deleted.</source>
        <translation>ユーザー（%1）を削除しました。</translation>
    </message>
    <message>
        <source>User(%1) is added.</source>
        <translation>ユーザー（%1）を追加しました。</translation>
    </message>
    <message>
        <source>User(%1) is updated.</source>
        <translation>ユーザー（%1）を更新しました。</translation>
    </message>
    <message>
        <source>User group(%1) is deleted.</source>
        <translation>ユーザーグループ（%1）を削除しました。</translation>
    </message>
    <message>
        <source>User group(%1) is added.</source>
        <translation>ユーザーグループ（%1）を追加しました。</translation>
    </message>
    <message>
        <source>User group(%1) is updated.</source>
        <translation>ユーザーグループ（%1）を更新しました。</translation>
    </message>
    <message>
        <source>EventRule(%1) is deleted.</source>
        <translation>イベントルール（%1）を削除しました。</translation>
    </message>
    <message>
        <source>EventRule(%1) is added.</source>
        <translation>イベントルール（%1）を追加しました。</translation>
    </message>
    <message>
        <source>EventRule(%1) is updated.</source>
        <translation>イベントルール（%1）を更新しました。</translation>
    </message>
    <message>
        <source>Schedule(%1) is deleted.</source>
        <translation>スケジュール（%1）を削除しました。</translation>
    </message>
    <message>
        <source>Schedule(%1) is added.</source>
        <translation>スケジュール（%1）を追加しました。</translation>
    </message>
    <message>
        <source>Schedule(%1) is updated.</source>
        <translation>スケジュール（%1）を更新しました。</translation>
    </message>
    <message>
        <source>Device is deleted.</source>
        <translation>デバイスを削除しました。</translation>
    </message>
    <message>
        <source>Device is added.</source>
        <translation>デバイスを追加しました。</translation>
    </message>
    <message>
        <source>Device is updated.</source>
        <translation>デバイスを更新しました。</translation>
    </message>
    <message>
        <source>Channel is deleted.</source>
        <translation>チャンネルを削除しました。</translation>
    </message>
    <message>
        <source>Channel is added.</source>
        <translation>チャンネルを追加しました。</translation>
    </message>
    <message>
        <source>Channel is updated.</source>
        <translation>チャンネルを更新しました。</translation>
    </message>
    <message>
        <source>Connect Device.</source>
        <translation>デバイスに接続しました。</translation>
    </message>
    <message>
        <source>Disconnect Device.</source>
        <translation>デバイスから切断しました。</translation>
    </message>
    <message>
        <source>PTZcontrol occurred from %1 to %2.</source>
        <translation>%1 から %2 までPTZ制御が行われました。</translation>
    </message>
    <message>
        <source>User watched live video from %1 to %2.</source>
        <translation>ユーザーが %1 から %2 までライブ映像を視聴しました。</translation>
    </message>
    <message>
        <source>User played video from %1 to %2.</source>
        <translation>ユーザーが %1 から %2 までの映像を再生しました。</translation>
    </message>
    <message>
        <source>Exported from %1 to %2.</source>
        <translation>%1 から %2 までの映像をエクスポートしました。</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Do you want to change language? After change language, the program will restart.</source>
        <translation>言語を変更しますか？変更後、プログラムが再起動します。</translation>
    </message>
    <message>
        <source>Do you want to reset it? After reset, the program resumes.</source>
        <translation>初期化しますか？初期化後、プログラムが再起動します。</translation>
    </message>
    <message>
        <source>Please choose a file</source>
        <translation>ファイルの選択</translation>
    </message>
    <message>
        <source>SystemEvent.DualSMPSFail.Message</source>
        <translation>電源ユニットに障害が発生しました。</translation>
    </message>
    <message>
        <source>SystemEvent.FanError.Message</source>
        <translation>ファンが停止したか、異常が発生しています。</translation>
    </message>
    <message>
        <source>SystemEvent.CPUFanError.Message</source>
        <translation>CPUファンが停止したか、異常が発生しています。</translation>
    </message>
    <message>
        <source>SystemEvent.FrameFanError.Message</source>
        <translation>フレームファンが停止したか、異常が発生しています。</translation>
    </message>
    <message>
        <source>SystemEvent.LeftFanError.Message</source>
        <translation>左ファンが停止したか、異常が発生しています。</translation>
    </message>
    <message>
        <source>SystemEvent.RightFanError.Message</source>
        <translation>右ファンが停止したか、異常が発生しています。</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFull.Message</source>
        <translation>ハードディスクの容量がいっぱいです。</translation>
    </message>
    <message>
        <source>SystemEvent.SDFull.Message</source>
        <translation>SDカードの容量がいっぱいです。</translation>
    </message>
    <message>
        <source>SystemEvent.NASFull.Message</source>
        <translation>NASストレージの容量がいっぱいです。</translation>
    </message>
    <message>
        <source>SystemEvent.HDDNone.Message</source>
        <translation>ハードディスクが取り付けられていません。</translation>
    </message>
    <message>
        <source>SystemEvent.HDDFail.Message</source>
        <translation>ハードディスクに障害が発生しました。</translation>
    </message>
    <message>
        <source>SystemEvent.SDFail.Message</source>
        <translation>SDカードに障害が発生しました。</translation>
    </message>
    <message>
        <source>SystemEvent.NASFail.Message</source>
        <translation>NASストレージに障害が発生しました。</translation>
    </message>
    <message>
        <source>SystemEvent.HDDError.Message</source>
        <translation>ハードディスクでエラーが発生しました。</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDDegrade.Message</source>
        <translation>RAIDアレイがデグレード状態です。</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDRebuildStart.Message</source>
        <translation>RAIDアレイのリビルドを開始しました。</translation>
    </message>
    <message>
        <source>SystemEvent.RAIDFail.Message</source>
        <translation>RAIDアレイに障害が発生しました。</translation>
    </message>
    <message>
        <source>SystemEvent.iSCSIDisconnect.Message</source>
        <translation>iSCSIストレージが切断されました。</translation>
    </message>
    <message>
        <source>SystemEvent.NASDisconnect.Message</source>
        <translation>NASストレージが切断されました。</translation>
    </message>
    <message>
        <source>SystemEvent.RecordFiltering.Message</source>
        <translation>録画負荷が高すぎるため、録画をフィルタリングしています。</translation>
    </message>
    <message>
        <source>SystemEvent.RecordingError.Message</source>
        <translation>デバイスで録画できません。</translation>
    </message>
    <message>
        <source>SystemEvent.CpuOverload.Message</source>
        <translation>デバイスのCPUが過負荷状態です。</translation>
    </message>
    <message>
        <source>SystemEvent.NetTxTrafficOverflow.Message</source>
        <translation>ネットワーク送信トラフィックが上限を超えています。</translation>
    </message>
    <message>
        <source>SystemEvent.NetCamTrafficOverFlow.Message</source>
        <translation>カメラからの受信トラフィックが上限を超えています。</translation>
    </message>
    <message>
        <source>SystemEvent.VPUError.Message</source>
        <translation>ビデオ処理ユニットでエラーが発生しました。</translation>
    </message>
    <message>
        <source>SystemEvent.MemoryError.Message</source>
        <translation>デバイスでメモリエラーが発生しました。</translation>
    </message>
    <message>
        <source>SystemEvent.NewFWAvailable.Message</source>
        <translation>デバイスの新しいファームウェアが利用可能です。</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.DeviceConnected.Message</source>
        <translation>デバイスが接続されました。</translation>
    </message>
    <message>
        <source>SystemEvent.CoreService.FirmwareUpgrade.Message</source>
        <translation>デバイスのファームウェアをアップグレードしています。</translation>
    </message>
    <message>
        <source>SDFull.Message</source>
        <translation>SDカードの容量がいっぱいです。</translation>
    </message>
    <message>
        <source>SDFail.Message</source>
        <translation>SDカードに障害が発生しました。</translation>
    </message>
    <message>
        <source>Alarm input occured.</source>
        <translation>アラーム入力が発生しました。</translation>
    </message>
    <message>
        <source>Please check Id and Password.</source>
        <translation>IDとパスワードを確認してください。</translation>
    </message>
    <message>
        <source>Please check product ID.</source>
        <translation>製品IDを確認してください。</translation>
    </message>
    <message>
        <source>Please check port.</source>
        <translation>ポートを確認してください。</translation>
    </message>
    <message>
        <source>Please check IP address.</source>
        <translation>IPアドレスを確認してください。</translation>
    </message>
    <message>
        <source>Please check address.</source>
        <translation>アドレスを確認してください。</translation>
    </message>
    <message>
        <source>InitDevicePassword</source>
        <translation>初期パスワードの設定が必要</translation>
    </message>
    <message>
        <source>IpConflict</source>
        <translation>IP競合</translation>
    </message>
    <message>
        <source>InitDevicePasswordChanging</source>
        <translation>初期パスワード設定中</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>DDNS/P2P register</source>
        <translation>DDNS/P2P登録</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>製品ID</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MACアドレス</translation>
    </message>
    <message>
        <source>Do you want to stop updating firmware?</source>
        <translation>ファームウェアの更新を停止しますか？</translation>
    </message>
    <message>
        <source>The search failed.</source>
        <translation>検索に失敗しました。</translation>
    </message>
    <message>
        <source>The file could not be exported.</source>
        <translation>ファイルをエクスポートできませんでした。</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Select a layout for every step.</source>
        <translation>すべてのステップにレイアウトを選択してください。</translation>
    </message>
    <message>
        <source>Enter an http or https address.</source>
        <translation>httpまたはhttpsのアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Video Status</source>
        <translation>映像の状態</translation>
    </message>
    <message>
        <source>Disconnect Device</source>
        <translation>デバイス未接続</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>昇順で並べ替え</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>降順で並べ替え</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be made.</source>
        <translation>フォルダー「%1」が存在せず、作成できません。</translation>
    </message>
    <message>
        <source>The recording held no complete picture: no file was written.</source>
        <translation>録画に完全な画像が含まれていなかったため、ファイルは書き込まれませんでした。</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>保存先：%1</translation>
    </message>
    <message>
        <source>No video file was saved: the recording stopped before its first key frame.</source>
        <translation>映像ファイルは保存されませんでした。最初のキーフレームより前に録画が停止しました。</translation>
    </message>
    <message>
        <source>The video file could not be written.</source>
        <translation>映像ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>LineCrossing</source>
        <translation>ライン通過</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>徘徊</translation>
    </message>
    <message>
        <source>Export from %1 to %2 failed.</source>
        <translation>%1 から %2 までのエクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Enter the rule name.</source>
        <translation>ルール名を入力してください。</translation>
    </message>
    <message>
        <source>Add an event trigger.</source>
        <translation>イベントトリガーを追加してください。</translation>
    </message>
    <message>
        <source>Event Trigger</source>
        <translation>イベントトリガー</translation>
    </message>
    <message>
        <source>use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Please input user group name.</source>
        <translation>ユーザーグループ名を入力してください。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected event rule?</source>
        <translation>選択したイベントルールを削除しますか？</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>The recorder stopped sending before the end: the file holds only part of the range.</source>
        <translation>NVRが終了前にデータの送信を停止しました。ファイルには範囲の一部のみが含まれます。</translation>
    </message>
    <message>
        <source>A channel switched off loses its bookmarks, its tiles in layouts and the user groups&apos; rights to it. Switching it on again does not bring them back. Do you want to continue?</source>
        <translation>チャンネルを無効にすると、そのブックマーク、レイアウト内のタイル、ユーザーグループの権限が削除されます。再び有効にしても元には戻りません。続行しますか？</translation>
    </message>
    <message>
        <source>Vantora Viewer cannot start: the lock file %1 of its data folder cannot be created or locked.</source>
        <translation>Vantora Viewerを起動できません: データフォルダーのロックファイル %1 を作成またはロックできません。</translation>
    </message>
    <message numerus="yes">
        <source>%1 layout(s)</source>
        <translation>
            <numerusform>%1 個のレイアウト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The user account has been locked. Please try again in %1 second(s).</source>
        <translation>
            <numerusform>ユーザーアカウントがロックされました。%1 秒後にもう一度お試しください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Group</source>
        <comment>make a group of the selection</comment>
        <translation>グループ化</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 チャンネル</numerusform>
        </translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>過去7日間</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>過去30日間</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 件の結果</numerusform>
        </translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>ブザー</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>アラーム出力</translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) that require initial password setting.</source>
        <translation>
            <numerusform>初期パスワードの設定が必要なデバイスが %1 台あります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %1 device(s) with conflict IPs</source>
        <translation>
            <numerusform>IPアドレスが競合しているデバイスが %1 台あります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>アクションを選択</translation>
    </message>
    <message>
        <source>DynamicEvent</source>
        <translation>その他のイベント</translation>
    </message>
</context>
</TS>
