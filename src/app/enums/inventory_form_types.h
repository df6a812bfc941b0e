#pragma once

// How a discount and a tax of an inventory line are given: as a percentage of the line or as an
// amount. An inventory line without them is read as a percentage.
enum class DiscountTypeEnum { percentage, amount };
enum class TaxesTypeEnum { percentage, amount };
