#pragma once

#include <QWidget>

// A screen that is not drawn yet: the application bar over its route's name.
class PlaceholderPage : public QWidget {
public:
    explicit PlaceholderPage(const QString& routeName, QWidget* parent = nullptr);
};
