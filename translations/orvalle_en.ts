<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>About Orvalle Game</translation>
    </message>
    <message>
        <source>製品名&#x3000;&#x3000;Orvalle Game</source>
        <translation>Product  Orvalle Game</translation>
    </message>
    <message>
        <source>バージョン  2.0.0.1</source>
        <translation>Version  2.0.0.1</translation>
    </message>
    <message>
        <source>Copyright (C) Orvalle Game の開発者</source>
        <translation>Copyright (C) Orvalle Game developers</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>スタート</source>
        <translation>Spin</translation>
    </message>
    <message>
        <source>登録完</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>メンバー登録</source>
        <comment>button that opens the registration panel</comment>
        <translation>Add players</translation>
    </message>
    <message>
        <source>登録</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>ベットを見る</source>
        <translation>Show bets</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>ベット確定</source>
        <translation>Confirm bets</translation>
    </message>
    <message>
        <source>掛金精算</source>
        <translation>Settle</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>新規ゲーム</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>メンバー登録</source>
        <comment>menu item</comment>
        <translation>Register players</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <comment>menu</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <comment>menu item</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About Orvalle Game</translation>
    </message>
    <message>
        <source>履歴</source>
        <translation>History</translation>
    </message>
    <message>
        <source>乱数を時刻で初期化</source>
        <translation>Seed draw from clock</translation>
    </message>
    <message>
        <source>今のメンバーのベットを確定します</source>
        <translation>Confirm the current player&apos;s bets</translation>
    </message>
    <message>
        <source>ホイールを回します</source>
        <translation>Spin the wheel</translation>
    </message>
    <message>
        <source>出目で全員の掛金を精算します</source>
        <translation>Settle every player&apos;s bets on the winning number</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>レーストラック</source>
        <translation>Racetrack</translation>
    </message>
    <message>
        <source>ホイール</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>戦略ラボ</source>
        <translation>Strategy lab</translation>
    </message>
    <message>
        <source>前回のゲームは記録にありません。</source>
        <translation>The journal holds no earlier game.</translation>
    </message>
    <message>
        <source>前回の続きから</source>
        <translation>Resume Last Game</translation>
    </message>
    <message>
        <source>カジノ式の進行</source>
        <translation>Casino flow</translation>
    </message>
    <message>
        <source>同じベット</source>
        <translation>Rebet</translation>
    </message>
    <message>
        <source>1枚戻す</source>
        <translation>Undo one chip</translation>
    </message>
    <message>
        <source>ベットを消す</source>
        <translation>Clear bets</translation>
    </message>
    <message>
        <source>所持金が%1から動いています。新しいゲームを始めますか？</source>
        <translation>The bankrolls have moved from %1. Start a new game?</translation>
    </message>
    <message>
        <source>所持金が%1から動いています。このゲームを離れますか？（このゲームは保存したゲームに残ります）</source>
        <translation>Bankrolls have moved from %1. Leave this game? (It stays among the saved games.)</translation>
    </message>
    <message>
        <source>保存したゲーム</source>
        <translation>Saved games</translation>
    </message>
    <message>
        <source>選んだゲームを削除しますか？元には戻せません。</source>
        <translation>Delete the selected game? This cannot be undone.</translation>
    </message>
    <message>
        <source>保存したゲーム…</source>
        <translation>Saved games…</translation>
    </message>
    <message>
        <source>%1のベットは受け付けませんでした（ほかのメンバーは回転に参加）：</source>
        <translation>%1&apos;s bets were not taken (the other players&apos; bets play):</translation>
    </message>
    <message>
        <source>%1のベットで倍にできなかったもの：</source>
        <translation>%1&apos;s bets that could not be doubled:</translation>
    </message>
    <message>
        <source>%1: インサイドの最低額は%2です</source>
        <translation>%1: the inside minimum is %2</translation>
    </message>
    <message>
        <source>%1: アウトサイドの最低額は%2です</source>
        <translation>%1: the outside minimum is %2</translation>
    </message>
    <message>
        <source>%1: 1か所の最高額は%2です</source>
        <translation>%1: the maximum per spot is %2</translation>
    </message>
    <message>
        <source>%1: 所持金%2を超えます</source>
        <translation>%1: more than the bankroll of %2</translation>
    </message>
    <message>
        <source>倍にする</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>テーブル設定</source>
        <translation>Table Rules</translation>
    </message>
    <message>
        <source>音を出せる機器が見つかりません。サウンドは使えません。</source>
        <translation>No audio device was found: sound cannot be played.</translation>
    </message>
    <message>
        <source>画面に合わせる</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>全画面</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>ポート %1 で待ち受けられないため、スマホで参加を始められません。</source>
        <translation>Phone seats cannot start: port %1 is not available.</translation>
    </message>
    <message>
        <source>スマホで参加の部品が見つかりません。</source>
        <translation>The phone seats module is missing.</translation>
    </message>
    <message>
        <source>スマホで参加</source>
        <translation>Phone Seats</translation>
    </message>
    <message>
        <source>%1: このホイールでは当たりません</source>
        <translation>%1: no pocket of this wheel pays it</translation>
    </message>
</context>
<context>
    <name>app::Application</name>
    <message>
        <source>一つの画面を囲んで一人から五人で遊ぶルーレット</source>
        <translation>Roulette table for one to five players sharing one screen</translation>
    </message>
    <message>
        <source>画面の言語: ja（日本語）または en（英語）。省略するとデスクトップの言語に従います。</source>
        <translation>Language of the table: ja (Japanese) or en (English). Without it, the desktop&apos;s language is used.</translation>
    </message>
    <message>
        <source>--lang に「%1」は使えません。ja か en を指定してください。</source>
        <translation>--lang does not take &quot;%1&quot;; use ja or en.</translation>
    </message>
    <message>
        <source>ゲームの記録ファイル。省略するとユーザーのデータフォルダの journal.sqlite です。</source>
        <translation>The game journal file. Without it, journal.sqlite in the user&apos;s data folder.</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>file</translation>
    </message>
    <message>
        <source>前回のゲームの続きから始めます（「前回の続きから」と同じ）。</source>
        <translation>Start by resuming the last game (as Resume Last Game does).</translation>
    </message>
    <message>
        <source>スマホで参加を有効にして始めます。</source>
        <translation>Start with phone seats on.</translation>
    </message>
    <message>
        <source>スマホで参加のポート番号（省略時 48620）。</source>
        <translation>The port phones join on (48620 if omitted).</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>port</translation>
    </message>
    <message>
        <source>--seats-port に「%1」は使えません。1 から 65535 のポート番号を指定してください。</source>
        <translation>--seats-port cannot be &quot;%1&quot;. Give a port from 1 to 65535.</translation>
    </message>
</context>
<context>
    <name>app::TableRulesDialog</name>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>テーブル設定</source>
        <translation>Table Rules</translation>
    </message>
    <message>
        <source>ほかのベットと同じく負け</source>
        <translation>Lose, like any other bet</translation>
    </message>
    <message>
        <source>ラ・パルタージュ（半額戻し）</source>
        <translation>La partage (half back)</translation>
    </message>
    <message>
        <source>アン・プリズン（次の回転まで保留）</source>
        <translation>En prison (held for the next spin)</translation>
    </message>
    <message>
        <source>チップ1枚の額</source>
        <translation>Chip value</translation>
    </message>
    <message>
        <source>インサイドの最低額</source>
        <translation>Inside minimum</translation>
    </message>
    <message>
        <source>アウトサイドの最低額</source>
        <translation>Outside minimum</translation>
    </message>
    <message>
        <source>1か所の最高額</source>
        <translation>Maximum per spot</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>1か所の最高額は最低額より小さくできません。</source>
        <translation>The maximum per spot cannot be below a minimum.</translation>
    </message>
    <message>
        <source>回転中はテーブル設定を変えられません。</source>
        <translation>The table rules cannot change while the wheel turns.</translation>
    </message>
    <message>
        <source>0での1:1のベット</source>
        <translation>Even money on 0</translation>
    </message>
    <message>
        <source>額は所持金の単位。カジノ式の進行でのみ有効です。</source>
        <translation>Amounts in bankroll units; casino flow only.</translation>
    </message>
</context>
<context>
    <name>banner::Banner</name>
    <message>
        <source>赤の%1</source>
        <translation>Red %1</translation>
    </message>
    <message>
        <source>黒の%1</source>
        <translation>Black %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a member&apos;s name and net in what a reader hears</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>出目 %1。</source>
        <comment>what a reader hears first</comment>
        <translation>Winning number %1. </translation>
    </message>
    <message>
        <source>、</source>
        <comment>between members in what a reader hears</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>games::GamesWindow</name>
    <message>
        <source>保存したゲーム</source>
        <translation>Saved games</translation>
    </message>
    <message>
        <source>最後に遊んだ日時</source>
        <translation>Last played</translation>
    </message>
    <message>
        <source>メンバーと所持金</source>
        <translation>Players and bankrolls</translation>
    </message>
    <message>
        <source>スピン</source>
        <translation>Spins</translation>
    </message>
    <message>
        <source>続きから遊べるゲームはまだありません。</source>
        <translation>No game to continue yet.</translation>
    </message>
    <message>
        <source>続ける</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a member and the bankroll</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1（プレイ中）</source>
        <translation>%1 (playing)</translation>
    </message>
</context>
<context>
    <name>games::StartBar</name>
    <message>
        <source>続ける</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>前回のゲーム（%1）の続きから遊べます: %2</source>
        <translation>Continue the last game (%1): %2</translation>
    </message>
</context>
<context>
    <name>help::GuideWindow</name>
    <message>
        <source>Orvalle Game ヘルプ</source>
        <translation>Orvalle Game Help</translation>
    </message>
    <message>
        <source>← 戻る</source>
        <translation>← Back</translation>
    </message>
    <message>
        <source>進む →</source>
        <translation>Forward →</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
</context>
<context>
    <name>history::Csv</name>
    <message>
        <source>アメリカ式</source>
        <translation>American</translation>
    </message>
    <message>
        <source>ヨーロッパ式</source>
        <translation>European</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>手順</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>出目</source>
        <translation>Winning number</translation>
    </message>
    <message>
        <source>ホイール</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>メンバー</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>精算前</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>精算後</source>
        <translation>After</translation>
    </message>
    <message>
        <source>損益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>回転</source>
        <translation>Spin</translation>
    </message>
    <message>
        <source>精算</source>
        <translation>Settlement</translation>
    </message>
</context>
<context>
    <name>history::History</name>
    <message>
        <source>記録ファイルが使えないため、書き出すものがありません。</source>
        <translation>The journal cannot be used, so there is nothing to export.</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>レッド</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>ブラック</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>ゼロ 0・00</source>
        <translation>Zero 0, 00</translation>
    </message>
    <message>
        <source>オッド</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>イーブン</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>ロー 1〜18</source>
        <translation>Low 1–18</translation>
    </message>
    <message>
        <source>ハイ 19〜36</source>
        <translation>High 19–36</translation>
    </message>
    <message>
        <source>ダズン 1〜12</source>
        <translation>Dozen 1–12</translation>
    </message>
    <message>
        <source>ダズン 13〜24</source>
        <translation>Dozen 13–24</translation>
    </message>
    <message>
        <source>ダズン 25〜36</source>
        <translation>Dozen 25–36</translation>
    </message>
    <message>
        <source>カラム 1・4・…・34</source>
        <translation>Column 1, 4 … 34</translation>
    </message>
    <message>
        <source>カラム 2・5・…・35</source>
        <translation>Column 2, 5 … 35</translation>
    </message>
    <message>
        <source>カラム 3・6・…・36</source>
        <translation>Column 3, 6 … 36</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>red</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>black</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>green</translation>
    </message>
    <message>
        <source>履歴</source>
        <translation>History</translation>
    </message>
    <message>
        <source>米</source>
        <translation>A</translation>
    </message>
    <message>
        <source>欧</source>
        <translation>E</translation>
    </message>
    <message>
        <source>アメリカ式</source>
        <translation>American</translation>
    </message>
    <message>
        <source>ヨーロッパ式</source>
        <translation>European</translation>
    </message>
    <message>
        <source>最近の結果</source>
        <translation>Last Results</translation>
    </message>
    <message>
        <source>新しい順</source>
        <translation>newest first</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>回転数</source>
        <translation>Spins</translation>
    </message>
    <message>
        <source>ホットとコールド</source>
        <translation>Hot and Cold</translation>
    </message>
    <message>
        <source>よく出る数字（出た回数）</source>
        <translation>Hot numbers (times drawn)</translation>
    </message>
    <message>
        <source>出ていない数字（経過回転数）</source>
        <translation>Cold numbers (spins since)</translation>
    </message>
    <message>
        <source>所持金の推移</source>
        <translation>Bankrolls</translation>
    </message>
    <message>
        <source>精算</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>所持金</source>
        <translation>Bankroll</translation>
    </message>
    <message>
        <source>所持金の推移のグラフ</source>
        <translation>Chart of the bankrolls</translation>
    </message>
    <message>
        <source>前回の精算</source>
        <translation>Last Settlement</translation>
    </message>
    <message>
        <source>結果なし</source>
        <translation>no result</translation>
    </message>
    <message>
        <source>最新の結果 %1</source>
        <translation>Latest result %1</translation>
    </message>
    <message>
        <source>%1回前の結果 %2</source>
        <translation>Result %1 back %2</translation>
    </message>
    <message>
        <source>回転数 %1</source>
        <translation>Spins %1</translation>
    </message>
    <message>
        <source>%1 %2回 %3</source>
        <translation>%1 %2 times %3</translation>
    </message>
    <message>
        <source>よく出る数字 %1 %2回</source>
        <translation>Hot number %1, %2 times</translation>
    </message>
    <message>
        <source>出ていない数字 %1 %2回転出ていない</source>
        <translation>Cold number %1, not drawn for %2 spins</translation>
    </message>
    <message>
        <source>出ていない数字 %1 まだ一度も出ていない</source>
        <translation>Cold number %1, not drawn yet</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>%1回目の精算</source>
        <translation>Settlement %1</translation>
    </message>
    <message>
        <source>精算するとここに各メンバーの所持金が描かれます</source>
        <translation>Each member&apos;s bankroll is drawn here after a settlement</translation>
    </message>
    <message>
        <source>まだ精算していません</source>
        <translation>No settlement yet</translation>
    </message>
    <message>
        <source>出目 %1</source>
        <translation>Winning number %1</translation>
    </message>
    <message>
        <source>出目</source>
        <translation>Winning number</translation>
    </message>
    <message>
        <source>所持金 %1</source>
        <translation>Bankroll %1</translation>
    </message>
    <message>
        <source>3,000回転ほどになるまでは、よく出る数字も出ていない数字もほとんど偶然です。</source>
        <translation>Until about 3,000 spins, hot and cold numbers are mostly chance.</translation>
    </message>
    <message>
        <source>集計:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>このゲーム</source>
        <translation>This game</translation>
    </message>
    <message>
        <source>全ゲーム</source>
        <translation>All games</translation>
    </message>
    <message>
        <source>記録ファイルに残るすべてのゲームの回転を数えます</source>
        <translation>Counts the spins of every game in the journal</translation>
    </message>
    <message>
        <source>CSVに書き出す</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>選んだ範囲の回転と精算をすべて CSV ファイルに書き出します</source>
        <translation>Writes every spin and settlement of the chosen range to a CSV file</translation>
    </message>
    <message>
        <source>公平さの検定（99%水準）</source>
        <translation>Fairness (99% level)</translation>
    </message>
    <message>
        <source>出目の偏り（カイ二乗検定）</source>
        <translation>Pockets (chi-square test)</translation>
    </message>
    <message>
        <source>赤と黒の並び（連の検定）</source>
        <translation>Red and black (runs test)</translation>
    </message>
    <message>
        <source>回転数がまだ足りません</source>
        <translation>Not enough spins yet</translation>
    </message>
    <message>
        <source>公平なホイールと矛盾しません</source>
        <translation>Consistent with a fair wheel</translation>
    </message>
    <message>
        <source>公平なホイールではまず起こりません</source>
        <translation>Unlikely for a fair wheel</translation>
    </message>
    <message>
        <source>記録ファイルが使えないため、全ゲームは数えられません</source>
        <translation>The journal cannot be used, so all games cannot be counted</translation>
    </message>
    <message>
        <source>CSV ファイル (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>CSV ファイル %1 を書き出せませんでした。
%2</source>
        <translation>Could not write the CSV file %1.
%2</translation>
    </message>
</context>
<context>
    <name>journal::Journal</name>
    <message>
        <source>記録ファイル %1 はこの台の記録ではないか、壊れています。</source>
        <translation>The journal file %1 is not a journal of this table, or it is damaged.</translation>
    </message>
    <message>
        <source>記録ファイル %1 は途中で切れています。</source>
        <translation>The journal file %1 is cut short.</translation>
    </message>
    <message>
        <source>記録ファイル %1 はこの台より新しい版で書かれています。</source>
        <translation>The journal file %1 was written by a newer version of the table.</translation>
    </message>
    <message>
        <source>記録ファイル %1 には書き込めません（読み取り専用です）。</source>
        <translation>The journal file %1 cannot be written (it is read-only).</translation>
    </message>
    <message>
        <source>ディスクがいっぱいで、記録ファイル %1 に書き込めません。</source>
        <translation>The disk is full: the journal file %1 cannot be written.</translation>
    </message>
    <message>
        <source>記録ファイル %1 は別の台が使っています。この台のゲームは記録されず、「前回の続きから」も使えません。</source>
        <translation>Another table is using the journal file %1. The game on this table is not journalled, and Resume Last Game is not offered.</translation>
    </message>
    <message>
        <source>記録ファイル %1 を使えません。</source>
        <translation>The journal file %1 cannot be used.</translation>
    </message>
    <message>
        <source>記録ファイル %1 を使えません（%2）。</source>
        <translation>The journal file %1 cannot be used (%2).</translation>
    </message>
    <message>
        <source>ファイルには手を付けずにそのまま残します。このゲームは記録せずに続けます。</source>
        <translation>The file is left as it is. This game goes on without a journal.</translation>
    </message>
    <message>
        <source>ファイルではありません</source>
        <translation>not a file</translation>
    </message>
</context>
<context>
    <name>lab::LabWindow</name>
    <message>
        <source>レッド</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>ブラック</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>オッド</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>イーブン</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>ロー 1〜18</source>
        <translation>Low 1–18</translation>
    </message>
    <message>
        <source>ハイ 19〜36</source>
        <translation>High 19–36</translation>
    </message>
    <message>
        <source>ダズン 1〜12</source>
        <translation>Dozen 1–12</translation>
    </message>
    <message>
        <source>ダズン 13〜24</source>
        <translation>Dozen 13–24</translation>
    </message>
    <message>
        <source>ダズン 25〜36</source>
        <translation>Dozen 25–36</translation>
    </message>
    <message>
        <source>カラム 1・4・…・34</source>
        <translation>Column 1, 4 … 34</translation>
    </message>
    <message>
        <source>カラム 2・5・…・35</source>
        <translation>Column 2, 5 … 35</translation>
    </message>
    <message>
        <source>カラム 3・6・…・36</source>
        <translation>Column 3, 6 … 36</translation>
    </message>
    <message>
        <source>フラット（毎回同じ額）</source>
        <translation>Flat (same stake)</translation>
    </message>
    <message>
        <source>マーチンゲール</source>
        <translation>Martingale</translation>
    </message>
    <message>
        <source>パーレー（3連勝まで）</source>
        <translation>Paroli (three wins)</translation>
    </message>
    <message>
        <source>ダランベール</source>
        <translation>D&apos;Alembert</translation>
    </message>
    <message>
        <source>フィボナッチ</source>
        <translation>Fibonacci</translation>
    </message>
    <message>
        <source>ラブシェール</source>
        <translation>Labouchère</translation>
    </message>
    <message>
        <source>セッション数</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>破産</source>
        <translation>Busted</translation>
    </message>
    <message>
        <source>目標に到達</source>
        <translation>Reached target</translation>
    </message>
    <message>
        <source>最後まで</source>
        <translation>Played to the end</translation>
    </message>
    <message>
        <source>平均の最終所持金</source>
        <translation>Mean final bankroll</translation>
    </message>
    <message>
        <source>賭けた総額</source>
        <translation>Total staked</translation>
    </message>
    <message>
        <source>賭け金あたりの損失</source>
        <translation>Loss per unit staked</translation>
    </message>
    <message>
        <source>控除率（正確な値）</source>
        <translation>House edge (exact)</translation>
    </message>
    <message>
        <source>最長の連敗</source>
        <translation>Longest losing run</translation>
    </message>
    <message>
        <source>戦略ラボ</source>
        <translation>Strategy lab</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>アメリカ式（0・00）</source>
        <translation>American (0, 00)</translation>
    </message>
    <message>
        <source>ヨーロッパ式（0）</source>
        <translation>European (0)</translation>
    </message>
    <message>
        <source>ホイール</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>ベット</source>
        <translation>Bet</translation>
    </message>
    <message>
        <source>賭け方</source>
        <translation>System</translation>
    </message>
    <message>
        <source>ラブシェールのライン：基本の賭け金の何倍かを空白で区切って</source>
        <translation>Labouchère&apos;s line: multiples of the base stake, separated by spaces</translation>
    </message>
    <message>
        <source>ライン</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>所持金</source>
        <translation>Bankroll</translation>
    </message>
    <message>
        <source>基本の賭け金</source>
        <translation>Base stake</translation>
    </message>
    <message>
        <source>テーブル上限</source>
        <translation>Table limit</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>所持金がこの額に届いたらそのセッションを終えます</source>
        <translation>A session stops when its bankroll reaches this amount</translation>
    </message>
    <message>
        <source>目標</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>1セッションの回転数</source>
        <translation>Spins per session</translation>
    </message>
    <message>
        <source>同じシードと設定からは、いつも同じ結果になります</source>
        <translation>The same seed and settings always give the same results</translation>
    </message>
    <message>
        <source>別のシード</source>
        <translation>New seed</translation>
    </message>
    <message>
        <source>シード</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>進み具合</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>この台の結果で試す</source>
        <translation>Try on this table&apos;s results</translation>
    </message>
    <message>
        <source>このゲームで出た結果の順に、同じ賭け方を1回だけ試します（ホイールは各回のもの）</source>
        <translation>Plays the system once over this game&apos;s results, in order (each on its own wheel)</translation>
    </message>
    <message>
        <source>回転</source>
        <translation>Spin</translation>
    </message>
    <message>
        <source>所持金の推移のグラフ</source>
        <translation>Chart of the bankroll over the spins</translation>
    </message>
    <message>
        <source>最終所持金</source>
        <translation>Final bankroll</translation>
    </message>
    <message>
        <source>最終所持金の分布のグラフ</source>
        <translation>Chart of the final bankrolls</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>期待値 %1
（賭け金100につき平均 %2 の損）</source>
        <translation>Expected value %1
(loses %2 per 100 staked)</translation>
    </message>
    <message>
        <source>テーブル上限は基本の賭け金以上にしてください。</source>
        <translation>The table limit must be at least the base stake.</translation>
    </message>
    <message>
        <source>目標は所持金より大きくしてください（0 は目標なし）。</source>
        <translation>The target must be above the bankroll (0 for none).</translation>
    </message>
    <message>
        <source>セッション数と回転数の積は10億までです。</source>
        <translation>Sessions times spins can be at most one billion.</translation>
    </message>
    <message>
        <source>ラインは1〜1000の数を空白で区切って30個まで入力してください。</source>
        <translation>Type the line as up to 30 numbers from 1 to 1000, separated by spaces.</translation>
    </message>
    <message>
        <source>入力を確かめてください。</source>
        <translation>Check the settings.</translation>
    </message>
    <message>
        <source>実行中…</source>
        <translation>Running…</translation>
    </message>
    <message>
        <source>中止しました。</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>%1セッション（%2回転）を %3 秒で実行しました。</source>
        <translation>Sessions: %1, spins: %2, in %3 s.</translation>
    </message>
    <message>
        <source>この台にはまだ結果がありません。</source>
        <translation>This table has no results yet.</translation>
    </message>
    <message>
        <source>この台の %1 回の結果で試しました。</source>
        <translation>Tried on this table&apos;s results: %1 spins.</translation>
    </message>
    <message>
        <source>「実行」で結果がここに描かれます</source>
        <translation>Press Run to draw the results here</translation>
    </message>
    <message>
        <source>中央の80%のセッション</source>
        <translation>Middle 80% of sessions</translation>
    </message>
    <message>
        <source>セッション%1</source>
        <translation>Session %1</translation>
    </message>
    <message>
        <source>中央値</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>開始時の所持金</source>
        <translation>Starting bankroll</translation>
    </message>
    <message>
        <source>%1回転後、中央値は %2、中央の80%は %3 から %4 です。</source>
        <translation>After %1 spins the median is %2 and the middle 80% lie from %3 to %4.</translation>
    </message>
    <message>
        <source>最も多いのは最終所持金 %1 から %2 未満の %3 セッションです。</source>
        <translation>The tallest bar: %3 sessions ended with %1 to under %2.</translation>
    </message>
    <message>
        <source>目標なし</source>
        <translation>No target</translation>
    </message>
    <message>
        <source>%1回</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>この台の結果で1回だけ試したときの所持金</source>
        <translation>The bankroll over this table&apos;s results, played once</translation>
    </message>
    <message>
        <source>この台の結果</source>
        <translation>This table&apos;s results</translation>
    </message>
    <message>
        <source>%1回の結果で所持金は %2 から %3 になりました。</source>
        <translation>Over %1 results the bankroll went from %2 to %3.</translation>
    </message>
    <message>
        <source>1回だけの試しには分布はありません</source>
        <translation>A single try has no spread</translation>
    </message>
    <message>
        <source>1（この台の結果 %1 回）</source>
        <translation>1 (this table&apos;s %1 results)</translation>
    </message>
    <message>
        <source>どのセッションも最初の賭け金を払えませんでした。</source>
        <translation>No session could pay its first stake.</translation>
    </message>
    <message>
        <source>平均すると所持金は %1 から %2 に増えましたが、それは運によるもので、長く続ければどの賭け方でも賭けた額の %3（控除率）を失っていきます。</source>
        <translation>On average the bankroll grew from %1 to %2, but that was luck: played long enough, every system loses %3 of what it stakes (the house edge).</translation>
    </message>
    <message>
        <source>半数を超えるセッションは少し勝ちましたが、負けたセッションの損が大きく、平均すると所持金は %1 から %2 に減り、賭けた額の %3 を失いました（控除率は %4 で、どの賭け方でも変わりません）。</source>
        <translation>Most sessions won a little, but those that lost lost more: on average the bankroll fell from %1 to %2, and %3 of all money staked was lost (the house edge is %4, whatever the system).</translation>
    </message>
    <message>
        <source>平均すると所持金は %1 から %2 に減り、賭けた額の %3 を失いました（控除率は %4 で、どの賭け方でも変わりません）。</source>
        <translation>On average the bankroll fell from %1 to %2, and %3 of all money staked was lost (the house edge is %4, whatever the system).</translation>
    </message>
    <message>
        <source>この台の結果では、最初の賭け金を払えませんでした。</source>
        <translation>With this table&apos;s results the first stake could not be paid.</translation>
    </message>
    <message>
        <source>この台の %1 回の結果で所持金は %2 から %3 になりました（同じ賭け金で平均して失う額は %4 で、1回きりの結果は運に大きく左右されます）。</source>
        <translation>Over this table&apos;s %1 results the bankroll went from %2 to %3 (these stakes lose %4 on average, and a single run is mostly luck).</translation>
    </message>
    <message>
        <source>破産とは、所持金が次の賭け金に足りなくなり、そのセッションがそこで終わったことです（%1）。平均の最終所持金には、破産で残った端数も入っています。</source>
        <translation>Bust means the bankroll could no longer pay the next stake, so the session ended there (%1). The average final bankroll includes what those sessions had left.</translation>
    </message>
    <message>
        <source>実行中です。中止して閉じますか？</source>
        <translation>A run is under way. Stop it and close?</translation>
    </message>
    <message>
        <source>基本の賭け金とテーブル上限はチップ1枚（%1）の倍数にしてください。</source>
        <translation>Make the base stake and the table limit whole chips of %1.</translation>
    </message>
</context>
<context>
    <name>members::Bankrolls</name>
    <message>
        <source>%1の所持金
掛金精算で書き換わります。入力して変えることもできます。</source>
        <translation>%1: bankroll
Settle rewrites it; you can also type an amount.</translation>
    </message>
    <message>
        <source>%1の色</source>
        <translation>%1: color</translation>
    </message>
    <message>
        <source>%1の所持金</source>
        <comment>a reader&apos;s name for the box</comment>
        <translation>%1 bankroll</translation>
    </message>
    <message>
        <source>%1の色</source>
        <comment>a reader&apos;s name for the mark</comment>
        <translation>%1 color</translation>
    </message>
</context>
<context>
    <name>members::MemberSelector</name>
    <message>
        <source>一人ゲーム</source>
        <translation>One player</translation>
    </message>
    <message>
        <source>メンバー</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>現在のメンバーの色</source>
        <translation>Current player&apos;s color</translation>
    </message>
    <message>
        <source>選んだメンバーの色</source>
        <translation>Color of the selected player</translation>
    </message>
</context>
<context>
    <name>members::Registration</name>
    <message>
        <source>読込に失敗しました。再度登録して下さい。</source>
        <translation>Could not load the players. Please register them again.</translation>
    </message>
    <message>
        <source>書込みに失敗しました。</source>
        <translation>Could not save the number of players.</translation>
    </message>
    <message>
        <source>参加人数以上のコードは登録出来ません。</source>
        <translation>You cannot register more names than the number of players.</translation>
    </message>
    <message>
        <source>メンバー</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>前回データを読み込みますか</source>
        <translation>Load the players from last time?</translation>
    </message>
    <message>
        <source>参加人数</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>メンバー登録</source>
        <comment>label of the name box</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>メンバー名</source>
        <translation>Player name</translation>
    </message>
    <message>
        <source>名前を入れてから登録して下さい。</source>
        <translation>Type a name before you add it.</translation>
    </message>
    <message>
        <source>登録できるのは%1人までです。</source>
        <translation>No more than %1 players can be added.</translation>
    </message>
</context>
<context>
    <name>members::files</name>
    <message>
        <source>ファイル &quot;%1&quot; を開けません。</source>
        <translation>Cannot open the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ファイル &quot;%1&quot; を読み込めません。</source>
        <translation>Cannot read the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ファイル &quot;%1&quot; を作成できません。</source>
        <translation>Cannot create the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ファイル &quot;%1&quot; に書き込めません。</source>
        <translation>Cannot write to the file &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>racetrack::RacetrackWindow</name>
    <message>
        <source>ヴォワザン・デュ・ゼロ</source>
        <translation>Voisins du zéro</translation>
    </message>
    <message>
        <source>ティア</source>
        <translation>Tiers du cylindre</translation>
    </message>
    <message>
        <source>オルフェリン</source>
        <translation>Orphelins</translation>
    </message>
    <message>
        <source>ジュ・ゼロ</source>
        <translation>Jeu zéro</translation>
    </message>
    <message>
        <source>・</source>
        <comment>between the pockets of a bet</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>当たれば（チップ込み）</source>
        <comment>what the bet returns</comment>
        <translation>Returns, chips included:</translation>
    </message>
    <message numerus="yes">
        <source>&#x3000;%1：%n枚</source>
        <comment>pockets: chips returned</comment>
        <translation>
            <numerusform>  %1: %n chip</numerusform>
            <numerusform>  %1: %n chips</numerusform>
        </translation>
    </message>
    <message>
        <source>緑</source>
        <translation>green</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>red</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>black</translation>
    </message>
    <message>
        <source>レーストラック</source>
        <translation>Racetrack</translation>
    </message>
    <message>
        <source>ネイバー</source>
        <translation>Neighbours</translation>
    </message>
    <message>
        <source>数をクリックしたとき、両側に何個ずつネイバーを取るか</source>
        <translation>How many neighbours on each side a click on a number takes</translation>
    </message>
    <message>
        <source>クリックした数と両側のネイバーに、ストレートで1枚ずつ</source>
        <translation>One chip straight up on the number clicked and on each neighbour</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>pocket, its colour</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 とネイバー両側%2個 — チップ %n枚</source>
        <comment>pocket, neighbours on each side</comment>
        <translation>
            <numerusform>%1 and %2 neighbours each side — %n chip</numerusform>
            <numerusform>%1 and %2 neighbours each side — %n chips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 — チップ %n枚</source>
        <comment>pocket alone</comment>
        <translation>
            <numerusform>%1 — %n chip</numerusform>
            <numerusform>%1 — %n chips</numerusform>
        </translation>
    </message>
    <message>
        <source>ストレート %1</source>
        <comment>the pockets of a neighbour bet</comment>
        <translation>Straight up %1</translation>
    </message>
    <message>
        <source>%1 — カジノではシングルゼロのホイール（ヨーロッパ式）でだけコールします</source>
        <comment>sector name</comment>
        <translation>%1 — casinos call it on the single-zero (European) wheel only</translation>
    </message>
    <message numerus="yes">
        <source>%1 — チップ %n枚</source>
        <comment>sector name, its chips</comment>
        <translation>
            <numerusform>%1 — %n chip</numerusform>
            <numerusform>%1 — %n chips</numerusform>
        </translation>
    </message>
    <message>
        <source>・%1 ×%2</source>
        <comment>a bet, its chips</comment>
        <translation>• %1 ×%2</translation>
    </message>
    <message>
        <source>・%1</source>
        <comment>a bet</comment>
        <translation>• %1</translation>
    </message>
</context>
<context>
    <name>seats::SeatsWindow</name>
    <message>
        <source>スマホで参加</source>
        <translation>Phone Seats</translation>
    </message>
    <message>
        <source>同じネットワークのスマホでコードを読み取り、名前と席を選んでください。</source>
        <translation>Scan the code with a phone on the same network, then pick a name and a seat.</translation>
    </message>
    <message>
        <source>受け入れる</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>断る</source>
        <translation>Refuse</translation>
    </message>
    <message>
        <source>解放</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>ルームコード %1</source>
        <translation>Room code %1</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>承認待ち</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>接続中</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>離席中</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>テーブルで参加</source>
        <translation>At the table</translation>
    </message>
    <message>
        <source>全画面</source>
        <translation>Full Screen</translation>
    </message>
</context>
<context>
    <name>spin::Display</name>
    <message>
        <source>出目</source>
        <translation>Winning number</translation>
    </message>
    <message>
        <source>出目：ルーレットが止まった番号です。
掛金精算はここに見える出目で払います。実物のルーレットで遊ぶときは出目を入力できます。</source>
        <translation>Winning number: where the wheel stopped.
Settle pays on the number shown here. Playing with a real wheel, type the number in.</translation>
    </message>
    <message>
        <source>回転の進み（0〜6）</source>
        <translation>Spin progress (0 to 6)</translation>
    </message>
    <message>
        <source>ホイール</source>
        <translation>Wheel</translation>
    </message>
</context>
<context>
    <name>table::HeldMarks</name>
    <message>
        <source>保留%1</source>
        <translation>Held %1</translation>
    </message>
    <message>
        <source>%1の保留中のベット（アン・プリズン）: %2</source>
        <translation>%1&apos;s bet held en prison: %2</translation>
    </message>
</context>
<context>
    <name>table::Layout</name>
    <message>
        <source>テーブル（アメリカ式）</source>
        <translation>Table (American)</translation>
    </message>
    <message>
        <source>テーブル（ヨーロッパ式）</source>
        <translation>Table (European)</translation>
    </message>
</context>
<context>
    <name>table::Overview</name>
    <message>
        <source>%1の確定したベット</source>
        <translation>Confirmed bets of %1</translation>
    </message>
</context>
<context>
    <name>table::WheelSelector</name>
    <message>
        <source>アメリカ式</source>
        <translation>American</translation>
    </message>
    <message>
        <source>ヨーロッパ式</source>
        <translation>European</translation>
    </message>
    <message>
        <source>ルーレットの種類</source>
        <translation>Wheel type</translation>
    </message>
</context>
<context>
    <name>ui::MemberLabel</name>
    <message>
        <source>メンバー%1</source>
        <translation>Player %1</translation>
    </message>
</context>
<context>
    <name>ui::Reader</name>
    <message>
        <source>%1、%2</source>
        <comment>bet name, chips on it</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 のチップ</source>
        <translation>Chips on %1</translation>
    </message>
    <message>
        <source>ベット一覧 %1</source>
        <translation>Bet overview: %1</translation>
    </message>
    <message>
        <source>確定した%1</source>
        <comment>chips</comment>
        <translation>%1 confirmed</translation>
    </message>
    <message>
        <source>チップ %1</source>
        <comment>a count that is no number</comment>
        <translation>%1 chips</translation>
    </message>
    <message>
        <source>チップ %1枚</source>
        <comment>a count below zero</comment>
        <translation>%1 chips</translation>
    </message>
    <message numerus="yes">
        <source>チップ %n枚</source>
        <translation>
            <numerusform>%n chip</numerusform>
            <numerusform>%n chips</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::Report</name>
    <message>
        <source>&apos;%1&apos; は整数ではありません</source>
        <translation>&apos;%1&apos; is not a whole number</translation>
    </message>
    <message>
        <source>メンバー%1の所持金が扱える範囲(-2147483648～2147483647)を超えるため、精算を中止しました。</source>
        <translation>Settlement stopped: player %1&apos;s bankroll would leave the range the table can hold (-2147483648 to 2147483647).</translation>
    </message>
    <message>
        <source>予期しないエラーが発生しました。</source>
        <translation>An unexpected error occurred.</translation>
    </message>
</context>
<context>
    <name>wheel::WheelView</name>
    <message>
        <source>ホイール</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>赤の%1</source>
        <translation>Red %1</translation>
    </message>
    <message>
        <source>黒の%1</source>
        <translation>Black %1</translation>
    </message>
</context>
<context>
    <name>wheel::WheelWindow</name>
    <message>
        <source>ホイール</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>動きを減らす</source>
        <translation>Reduce motion</translation>
    </message>
    <message>
        <source>全画面</source>
        <translation>Full Screen</translation>
    </message>
</context>
<context>
    <name>wording::Spots</name>
    <message>
        <source>ストレート</source>
        <translation>Straight</translation>
    </message>
    <message>
        <source>スプリット</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>トリオ</source>
        <translation>Trio</translation>
    </message>
    <message>
        <source>コーナー</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>ストリート</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>シックスライン</source>
        <translation>Six line</translation>
    </message>
    <message>
        <source>ゼロライン</source>
        <translation>Zero line</translation>
    </message>
    <message>
        <source>カラム</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>ダズン</source>
        <translation>Dozen</translation>
    </message>
    <message>
        <source>ロー</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>ハイ</source>
        <translation>High</translation>
    </message>
    <message>
        <source>イーブン</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>オッド</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>レッド</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>ブラック</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>・</source>
        <comment>between the pockets of a bet</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>この種類のルーレットでは配当なし</source>
        <comment>what a spot pays: nothing under this wheel kind</comment>
        <translation>pays nothing on this wheel</translation>
    </message>
    <message>
        <source>%1倍</source>
        <comment>what a spot pays: the multiplier</comment>
        <translation>%1 for 1</translation>
    </message>
    <message>
        <source>%1は%2倍</source>
        <comment>these pockets pay this multiplier</comment>
        <translation>%2 for 1 on %1</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between the parts of a payout</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <comment>bet name (its pockets)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>bet, what it pays</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 %2〜%3</source>
        <comment>bet name, first and last pocket</comment>
        <translation>%1 %2 to %3</translation>
    </message>
</context>
</TS>
