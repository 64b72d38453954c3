#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculators/description.h"
#include "core/messages.h"

namespace kolvanti {

// One category window as the bottom strip knows it.
struct Category {
    int index;                 // tab index on tabAlin
    std::string window;        // "frmKolmiot"
    std::string bottomCaption; // caption on tabAlin ("&&" shows one "&")
    std::string topStrip;      // "tabKolmiot"
    ErrorWording errorWording;  // how its reporter words errors 5 and 11
    bool hasEditMenu;
    int tabsPerRow;
    std::vector<std::string> tabCaptions;  // top strip, in order
    bool jokesOnRootSign = false;          // a double click on a root sign opens the jokes window
};

const std::vector<Category>& Categories();
const Category* FindCategory(std::string_view window);

// Every calculator of the program, in window and tab order.
const std::vector<Calculator>& Registry();
const Calculator* FindCalculator(std::string_view id);
std::vector<const Calculator*> CalculatorsOf(std::string_view window);

}  // namespace kolvanti
