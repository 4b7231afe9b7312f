#pragma once

#include <QMap>
#include <QWidget>

/// By the name of their guide.
inline QMap<QString, void (*)(QWidget& form)> Snippets;
