#pragma once

#include <QPushButton>
#include <QTest>

// Clicks the push button of that object name under root; the test fails when there is none.
inline void pressNamed(QWidget* root, const char* name) {
    auto* button = root->findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}
