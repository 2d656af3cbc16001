<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>Vaxtorin</name>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>Version information</translation>
    </message>
    <message>
        <source>Vaxtorin Team (ヘルプ)</source>
        <translation>Vaxtorin Team (help)</translation>
    </message>
    <message>
        <source>新規ゲーム開始</source>
        <translation>Start a new game</translation>
    </message>
    <message>
        <source>続きから（ファイルを開く）</source>
        <translation>Continue (open a file)</translation>
    </message>
    <message>
        <source>ランキングを見る</source>
        <translation>See the ranking</translation>
    </message>
    <message>
        <source>新規ゲーム</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>盤面を呼び出し</source>
        <translation>Load a board</translation>
    </message>
    <message>
        <source>盤面に名前を付けて保存</source>
        <translation>Save the board as</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>上司対策モード</source>
        <translation>Boss mode</translation>
    </message>
    <message>
        <source>透明化</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>透明化解除</source>
        <translation>Not transparent</translation>
    </message>
    <message>
        <source>透明度変更</source>
        <translation>Change the transparency</translation>
    </message>
    <message>
        <source>ステータスバーの右に手を表示</source>
        <translation>Move count on the right of the status bar</translation>
    </message>
    <message>
        <source>ステータスバーの中央に手を表示</source>
        <translation>Move count in the centre of the status bar</translation>
    </message>
    <message>
        <source>ステータスバーの左に手を表示</source>
        <translation>Move count on the left of the status bar</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>難易度</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>お見事！クリアーです</source>
        <translation>Well done! The board is clear.</translation>
    </message>
    <message>
        <source>プレイ中の盤面がクリアされます。<byte value="xd"/>
よろしいですか？</source>
        <translation>The board in play will be cleared.
Is that all right?</translation>
    </message>
    <message>
        <source>%1行%2列</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>%1行%2列 %3手目</source>
        <translation>Row %1, column %2, move %3</translation>
    </message>
    <message>
        <source>タスクトレイにアイコンを登録できません。</source>
        <translation>The icon cannot be put in the notification area.</translation>
    </message>
    <message>
        <source>薄く</source>
        <translation>Fainter</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>濃く</source>
        <translation>Denser</translation>
    </message>
    <message>
        <source>ランキングクリア</source>
        <translation>Clear the ranking</translation>
    </message>
    <message>
        <source>ランキング</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>%1手</source>
        <translation>moves: %1</translation>
    </message>
    <message>
        <source>最高手数です！名前を入力してください</source>
        <translation>A best score! Please enter your name.</translation>
    </message>
    <message>
        <source>ランキングがクリアされます。<byte value="xd"/>
よろしいですか？</source>
        <translation>The ranking will be cleared.
Is that all right?</translation>
    </message>
    <message>
        <source>予期しないエラーが発生しました</source>
        <translation>An unexpected error occurred.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1手目</source>
        <translation>move %1</translation>
    </message>
    <message>
        <source>名無しさん</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <source>ファイル %s を作成できません</source>
        <translation>The file %s cannot be created.</translation>
    </message>
    <message>
        <source>ファイル %s は開けません</source>
        <translation>The file %s cannot be opened.</translation>
    </message>
    <message>
        <source>%s に書き込めません</source>
        <translation>Cannot write to %s.</translation>
    </message>
    <message>
        <source>別の Vaxtorin が使用中のため、%s に書き込めません</source>
        <translation>Another copy of Vaxtorin is writing, so %s cannot be written.</translation>
    </message>
    <message>
        <source>%s が書き込みの途中でほかのプログラムに置き換えられたため、書き込みませんでした</source>
        <translation>Another program replaced %s while it was being written, so nothing was written.</translation>
    </message>
    <message>
        <source>フォルダー %s はあなた専用ではない（ほかのユーザーのものか、ほかのユーザーも書き込める）ため、書き込みません</source>
        <translation>The folder %s is not yours alone (another account owns it, or others can write it), so nothing is written there.</translation>
    </message>
    <message>
        <source>%s はほかのユーザーのファイルのため、書き込みません</source>
        <translation>%s is another account&apos;s file, so it is not written.</translation>
    </message>
    <message>
        <source>サブメニュー</source>
        <translation>submenu</translation>
    </message>
    <message>
        <source>タスクトレイに隠しました</source>
        <translation>Hidden in the notification area</translation>
    </message>
    <message>
        <source>Alt+F4で閉じます</source>
        <translation>Alt+F4 closes it</translation>
    </message>
    <message>
        <source>名前の入力</source>
        <translation>Name entry</translation>
    </message>
    <message>
        <source>フォルダー %s の中にフォルダーを作成できないため、書き込みません</source>
        <translation>A folder cannot be made in the folder %s, so nothing was written</translation>
    </message>
    <message>
        <source>この Vaxtorin は、もう一度起動しても呼び戻せません。タスクトレイのアイコンをクリックすると戻ります。</source>
        <translation>Starting the game again cannot bring this Vaxtorin back. Click its icon in the notification area to bring it back.</translation>
    </message>
    <message>
        <source>Vaxtorinファイル(*.vxt)</source>
        <translation>Vaxtorin files (*.vxt)</translation>
    </message>
</context>
</TS>
