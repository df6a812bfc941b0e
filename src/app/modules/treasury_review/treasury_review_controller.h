#pragma once

#include <QObject>

class TreasuryReviewController : public QObject {
    Q_OBJECT
public:
    explicit TreasuryReviewController(QObject* parent = nullptr);
};
