#pragma once

#include <QString>

struct Order;
struct OrderDetailsLine;

// The texts the printed documents and their on-screen preview share.
namespace print_texts {

// The vendor's and the signed-in owner's texts, read from the board registered now; all empty
// without a board.
struct VendorTexts {
    // The owner's display name; empty when an employee is signed in.
    QString owner;
    QString client;
    QString description;
    QString phone;
    QString address;
    QString slogan;

    static VendorTexts current();
};

// The address of the vendor's logo in the board's configuration; empty without one.
QString logoAddress();

// "Powered by Morvek " and the installation's web address.
QString footer();

// Rounded to the nearest whole number, halves away from zero, without decimals; empty for a
// value that is no number (a price over a quantity of 0).
QString wholeNumber(double value);
// The sum of the lines' quantities (a missing one counts 0), with two decimals: "3.00".
QString itemCount(const Order& order);

// The product's name, empty when the line has no product.
QString productName(const OrderDetailsLine& line);
// The product's name followed by "(label)" for each chosen option value that has a label.
QString nameWithOptions(const OrderDetailsLine& line);
// The line's price, rounded; 0 when missing.
QString lineTotal(const OrderDetailsLine& line);
// The price over the quantity (1 when missing), rounded; empty for a quantity of 0.
QString unitPrice(const OrderDetailsLine& line);
// The quantity as received ("2", "1.5"); empty when missing.
QString quantity(const OrderDetailsLine& line);
// The notes of every line that has some, each after its product's name and ": ", then the
// order's note, all run together.
QString notesParagraph(const Order& order);

// The creation date and time as printed; empty when "created_at" cannot be read.
QString dateOrEmpty(const Order& order);
QString timeOrEmpty(const Order& order);

} // namespace print_texts
