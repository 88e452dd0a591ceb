// The pictures of the browser tab's tool row, by icon id.
#pragma once

#include <QIcon>

class QStyle;

// The style's own arrows, house, reload and stop; a book for Study and a star for Favorites.
QIcon ToolIcon(int iconId, const QStyle* style);
