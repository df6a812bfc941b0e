#pragma once

#include <QObject>

class ConsumptionRateDailyController : public QObject {
    Q_OBJECT
public:
    explicit ConsumptionRateDailyController(QObject* parent = nullptr);
};

class ConsumptionRateWeeklyController : public QObject {
    Q_OBJECT
public:
    explicit ConsumptionRateWeeklyController(QObject* parent = nullptr);
};

class ConsumptionRateYearlyController : public QObject {
    Q_OBJECT
public:
    explicit ConsumptionRateYearlyController(QObject* parent = nullptr);
};

class ConsumptionRateMonthlyController : public QObject {
    Q_OBJECT
public:
    explicit ConsumptionRateMonthlyController(QObject* parent = nullptr);
};

class LeastSoldProductsController : public QObject {
    Q_OBJECT
public:
    explicit LeastSoldProductsController(QObject* parent = nullptr);
};

class MostSoldProductsController : public QObject {
    Q_OBJECT
public:
    explicit MostSoldProductsController(QObject* parent = nullptr);
};

class PeakHoursController : public QObject {
    Q_OBJECT
public:
    explicit PeakHoursController(QObject* parent = nullptr);
};
