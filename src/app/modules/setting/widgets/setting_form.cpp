/*
 * Builds the form for one configuration record and sends each edit to the controller. The
 * constructor copies the record to fill the inputs, and small local helpers bind an input to a
 * field of ConfigModel through a member pointer. A change runs from the input's handler through
 * editConfig into the controller's record, so the form holds no edited record itself. Saving only
 * validates the inputs and asks the controller to store what it already has.
 */
#include "app/modules/setting/widgets/setting_form.h"

#include "app/core/constants/styles.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/switch_button.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/setting/setting_controller.h"
#include "platform/core/task_launcher.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

namespace {

using Edit = std::function<void(ConfigModel&)>;

constexpr int kSettingRowSpacing = 16;

// The record's number as a cashier writes it: 30 and 12.5, never 30.0.
QString settingNumberText(const Number& number) {
    // Whole numbers are printed as integers; the line after this gives others the fewest digits
    // that read back as the same double, so 0.1 stays 0.1.
    if (number.isInteger())
        return QString::number(number.toInteger());
    return QString::number(number.toDouble(), 'g', QLocale::FloatingPointShortest);
}

// The row has no parent yet; the layout it is added to takes it over.
QHBoxLayout* settingRow() {
    auto* row = new QHBoxLayout;
    row->setSpacing(kSettingRowSpacing);
    return row;
}

// A question with its switch beside it; a question longer than its third of the row goes on
// over a second line.
QWidget* settingSwitch(const QString& question, const char* name, bool on,
                       std::function<void(bool)> changed) {
    auto* box = new QWidget;
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    pos::TextStyle style = pos::styles{}.normal;
    style.overflow = pos::TextOverflow::wrap;
    line->addWidget(new pos::labelStyle(question, style));
    // The switch starts from the record's value and reports later changes through the callback.
    auto* button = new pos::SwitchButton({.value = on, .onChanged = std::move(changed)});
    button->setObjectName(QString::fromLatin1(name));
    line->addWidget(button);
    // Takes up the spare width after the switch, so the switch stays next to its question.
    line->addStretch(1);
    return box;
}

} // namespace

// The controller is kept by reference and used by the handlers for as long as the form lives, so
// it must outlive the form.
SettingForm::SettingForm(SettingController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller)
    , form_(new pos::Form) {
    setObjectName(QStringLiteral("settingForm"));
    pos::whiteBackground(this);
    // A snapshot for the starting values only. Later edits go to the controller's record and do
    // not change this copy. Without a record the inputs would start from a default ConfigModel.
    const ConfigModel record = controller.config().value_or(ConfigModel{});
    // Captures only the form's pointer, so the handlers can keep copies of it after the
    // constructor has returned. The helpers below that capture by reference are used only inside
    // the constructor.
    const auto edit = [this](Edit change) { controller_.editConfig(change); };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(kSettingRowSpacing);
    auto* fields = new QVBoxLayout(form_);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(kSettingRowSpacing);
    column->addWidget(form_);

    // The texts go as typed: the back-end holds whatever the vendor writes.
    const auto textField = [&](const QString& caption, const char* name, const QString& value,
                               QString ConfigModel::*key) {
        // The handler copies the edit function and the member pointer, because it runs long after
        // this helper's locals are gone. The inner lambda may refer to the text and the key, as
        // the change is applied before editConfig returns. For "nameField", typing a text sets
        // c.name to it.
        auto* field = new pos::formTextField(
            {.label = caption,
             .initialValue = value,
             .action = [edit,
                        key](const QString& text) { edit([&](ConfigModel& c) { c.*key = text; }); },
             .required = false});
        field->setObjectName(QString::fromLatin1(name));
        fields->addWidget(field);
    };
    textField(QStringLiteral("الاسم"), "nameField", record.name, &ConfigModel::name);
    textField(QStringLiteral("رقم الهاتف"), "phoneField", record.phone, &ConfigModel::phone);
    textField(QStringLiteral("العنوان"), "addressField", record.address, &ConfigModel::address);
    // The slogan is stored in the record's metaDescription.
    textField(QStringLiteral("الشعار الدعائي"), "sloganField", record.metaDescription,
              &ConfigModel::metaDescription);

    // Only text that reads as a number reaches the record; other text keeps "حفظ" from sending
    // and says why under the field. An emptied field stores 0.
    const auto numberField = [&](const QString& caption, const char* name, const Number& value,
                                 Number ConfigModel::*key) {
        // The same binding as for the texts, but for Number members: the field starts from the
        // formatted number and hands over a parsed one, so 12.5 is shown as "12.5" and comes back
        // as a number.
        auto* field = new pos::formTextField({.label = caption,
                                              .initialValue = settingNumberText(value),
                                              .type = pos::KeyboardType::number,
                                              .required = false,
                                              .number = pos::NumberKind::decimal,
                                              .onNumber = [edit, key](const Number& number) {
                                                  edit([&](ConfigModel& c) { c.*key = number; });
                                              }});
        field->setObjectName(QString::fromLatin1(name));
        return field;
    };
    // Turns a bool member into a ready handler for a switch, so each switch below names its member
    // twice: once to read the starting value and once to write the change. The two must match, or
    // the switch would show one setting and change another.
    const auto flag = [edit](bool ConfigModel::*key) {
        return [edit, key](bool on) { edit([&](ConfigModel& c) { c.*key = on; }); };
    };

    // Three parts of equal width. They are aligned to the top so that they stay level when a field
    // grows to show its message.
    auto* numbers = settingRow();
    numbers->addWidget(numberField(QStringLiteral("اقل سعر للتوصيل"), "shippingField",
                                   record.minimumShippingCharge,
                                   &ConfigModel::minimumShippingCharge),
                       1, Qt::AlignTop);
    numbers->addWidget(numberField(QStringLiteral("النسبة المضافة لخدمة الصالة"), "dinningField",
                                   record.addedPercentageOnDinning,
                                   &ConfigModel::addedPercentageOnDinning),
                       1, Qt::AlignTop);
    numbers->addWidget(settingSwitch(QStringLiteral("بيانات المستخدم مطلوبة في التيك اواي؟"),
                                     "takeawayInfoSwitch", record.isCustomerInfoRequiredInTakeaway,
                                     flag(&ConfigModel::isCustomerInfoRequiredInTakeaway)),
                       1, Qt::AlignTop);
    fields->addLayout(numbers);

    // The same thirds as the row above, holding switches only.
    auto* switches = settingRow();
    switches->addWidget(settingSwitch(QStringLiteral("يتم تقييم المخزن تلقائيا؟"),
                                      "stockAutomaticSwitch", record.isStockAutomatic,
                                      flag(&ConfigModel::isStockAutomatic)),
                        1);
    switches->addWidget(settingSwitch(QStringLiteral("يمكن تعديل التيك اواي؟"),
                                      "takeawayEditSwitch", record.isTakeawayCanBeEdited,
                                      flag(&ConfigModel::isTakeawayCanBeEdited)),
                        1);
    switches->addWidget(
        settingSwitch(QStringLiteral("هل الخصم الاضافي متاح للكول سنتر؟"),
                      "callcenterDiscountSwitch", record.isAdditionalDiscountAvailableForCallcenter,
                      flag(&ConfigModel::isAdditionalDiscountAvailableForCallcenter)),
        1);
    fields->addLayout(switches);

    // A store the list does not hold, or none, shows the caption alone until one is chosen.
    std::vector<pos::DropDownItem<qint64>> storeItems;
    // The list is read once, while the form is built. getData sets the stores before it starts
    // loading the configuration, so the first form already finds them.
    for (const MasterCodeModel& store : controller.stores())
        storeItems.push_back({store.id, store.name});
    const auto storeBox = [&](const QString& caption, const char* name, const OptInt& value,
                              OptInt ConfigModel::*key) {
        // Both boxes get their own copy of the items, so the list must not be moved into the first
        // one. A choice hands over a store id, so a box can set or replace a store but does not
        // clear it.
        auto* box = new pos::DropDownButtonWidget<qint64>(
            {.value = value,
             .items = storeItems,
             .onChanged = [edit,
                           key](const qint64& id) { edit([&](ConfigModel& c) { c.*key = id; }); },
             .caption = caption});
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    auto* storesRow = settingRow();
    storesRow->addWidget(
        storeBox(QStringLiteral("مخزن المواد"), "stockBox", record.stockId, &ConfigModel::stockId),
        1);
    storesRow->addWidget(storeBox(QStringLiteral("مخزن الهالك"), "damageStockBox",
                                  record.damageStockId, &ConfigModel::damageStockId),
                         1);
    // An empty third, so the two store boxes are as wide as the columns of the rows above.
    storesRow->addStretch(1);
    fields->addLayout(storesRow);

    column->addWidget(pos::divider());
    auto* save = new pos::appButton({.caption = QStringLiteral("حفظ"),
                                     .onTap = [this] { SettingForm::save(); },
                                     .height = 44,
                                     .style = pos::styles{}.normalCustom(Qt::white)});
    save->setObjectName(QStringLiteral("saveButton"));
    // The controller sets isLoading for a save as well as for a load, so the button is off during
    // both, including the reload that follows a successful save.
    pos::disableWhile(save, controller.isLoading);
    column->addWidget(save);
    // Keeps the inputs together at the top when the form is taller than its content.
    column->addStretch(1);
}

void SettingForm::save() {
    // One input that does not validate stops the save, and nothing is sent.
    if (!form_->validate())
        return;
    // No record is passed, since the edits are already in the controller's copy. The call does not
    // wait for the result; when loading ends, SettingView replaces this form with a new one.
    pos::launch(controller_.storeConfig(), "storing the configuration");
}
