#pragma once

#include <QObject>

class DailySalesReportController : public QObject {
    Q_OBJECT
public:
    explicit DailySalesReportController(QObject* parent = nullptr);
};

class WeeklySalesReoprtController : public QObject {
    Q_OBJECT
public:
    explicit WeeklySalesReoprtController(QObject* parent = nullptr);
};

class MonthlySalesReportController : public QObject {
    Q_OBJECT
public:
    explicit MonthlySalesReportController(QObject* parent = nullptr);
};

class YearlySalesReportController : public QObject {
    Q_OBJECT
public:
    explicit YearlySalesReportController(QObject* parent = nullptr);
};
