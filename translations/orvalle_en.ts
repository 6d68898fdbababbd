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
        <source>所持金が1000から動いています。新しいゲームを始めますか？</source>
        <translation>The bankrolls have moved from 1000. Start a new game?</translation>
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
    <name>game::Table</name>
    <message>
        <source>メンバー%1</source>
        <translation>Player %1</translation>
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
    <name>ui::Reader</name>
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
        <source>ゼロライン</source>
        <translation>Zero line</translation>
    </message>
    <message>
        <source>シックスライン</source>
        <translation>Six line</translation>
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
</TS>
