#pragma once

#include <QPoint>

// Places in the file screen's buttons that fill the simple editor, and in the
// simple editor, in pixels from the top left of their windows.
namespace at {
inline const QPoint simpleEdit{32, 143};
inline const QPoint newText{96, 143};
inline const QPoint memoSave{28, 20};
inline const QPoint memoLarger{142, 20};
inline const QPoint memoSmaller{199, 20};
inline const QPoint memoDraw{256, 20};
inline const QPoint memoEnd{370, 20};
inline const QPoint memoText{300, 200};
} // namespace at
