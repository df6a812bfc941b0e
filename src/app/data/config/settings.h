#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QObject;
class SignedInState;
struct ConfigModel;

// The values the screens, totals and documents take from the vendor's configuration, read from
// the signed-in state registered at the moment a Settings is made. Making one while nobody is
// signed in throws pos::NotRegistered.
class Settings {
public:
    // The one thing Settings asks of the sign-in: the state registered now (also as the QObject
    // the fixed texts are kept for) and its configuration. The signed-in state answers it as it
    // is made, so the request layer needs nothing above it; the answer throws pos::NotRegistered
    // while nobody is signed in, and so does asking before any state was made.
    struct SignIn {
        SignedInState& state;
        QObject& session;
        const std::optional<ConfigModel>& config;
    };
    static inline SignIn (*signIn)() = nullptr;

    Settings();

    QString logo;
    // Percent.
    double taxes = 0;
    double deliveryCharge = 30;
    bool customerInfoRequiredInTakeaway = false;
    bool additionalDiscountForCallcenter = false;
    // The dine-in service percent.
    double addedPercentageOnDinning = 0;
    bool takeawayCanBeEdited = false;

    // The back office's web address, ending in "/". An installation setting: it needs no sign-in.
    static QString website();
    static const QColor& mainColor();
    // The signed-in state registered now. Throws pos::NotRegistered when there is none.
    static SignedInState& signedInState();

    // The receipt and document texts. Each is read at its first use in a sign-in and then kept
    // for that sign-in's lifetime; a new sign-in reads them afresh.
    static QString slogan();
    static QString description();
    static QString phone();
    static QString address();
    // The vendor's name.
    static QString client();
};
