/*
 * Keeps the Japanese messages, prompts and status texts that the tests look for among the run's
 * messages and trace lines, so that a wording stands in one place. Blanks at the end belong to the
 * texts and count in a comparison.
 */
#pragma once

#include <QString>

// The run's own texts as the users see them.
namespace texts {
inline const QString quitQuestion = QStringLiteral("描画モードを終了しますか");
inline const QString tooLong = QStringLiteral("描画上限の3000行を超えました 3000行までを描画します");
inline const QString backToDrawing = QStringLiteral("描画に戻ります ");
inline const QString lowerRight = QStringLiteral("右下隅をポイントしてください");
inline const QString upperLeft = QStringLiteral("左上隅をポイントしてください");
inline const QString pressAnyKey = QStringLiteral("描画完了何かキーを押してください");
// The end prompt and the step prompt, as their trace lines begin.
inline const QString endPrompt = QStringLiteral("input \"描画完了 描画を続けますか Y or N\n");
// Stops after the first of the prompt's seven lines, so it has to be matched as a beginning, not
// as a whole trace line.
inline const QString stepPrompt = QStringLiteral("input \"Cｸﾘｱｰ  D下げる U上げる R右\u3000L左\n");
inline const QString helpLine = QStringLiteral(
    "[連続描画中コマンド]esc:終了 U D R L:移動 B:拡大 S:縮小 領域選択:V 倍率等初期化:I プログラム表示切替:P ");
// The status line joins this text directly to the speed text, so the two blanks at its end are the
// gap between them.
inline const QString horizontalSkipOn = QStringLiteral("X↑  Z→   ｵﾌﾟｼｮﾅﾙﾌﾞﾛｯｸｽｷｯﾌﾟ:ON  ");
inline const QString verticalSkipOn = QStringLiteral("X→  Z↑   ｵﾌﾟｼｮﾅﾙﾌﾞﾛｯｸｽｷｯﾌﾟ:ON  ");
inline const QString horizontalSkipOff = QStringLiteral("X↑  Z→   ｵﾌﾟｼｮﾅﾙﾌﾞﾛｯｸｽｷｯﾌﾟ:OFF  ");
inline const QString verticalSkipOff = QStringLiteral("X→  Z↑   ｵﾌﾟｼｮﾅﾙﾌﾞﾛｯｸｽｷｯﾌﾟ:OFF  ");
inline const QString fastest = QStringLiteral("描画速度:最高速");
inline const QString panelHidden = QStringLiteral(" プログラム非表示 ");
inline const QString panelShown = QStringLiteral(" プログラム表示 ");
}
