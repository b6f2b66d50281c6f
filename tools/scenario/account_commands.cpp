/*
 * Runs the runner's "account" commands against a built Program. "limits" and "groups" fill fields
 * of the account risk window, press its save button through program.dispatch and then print the
 * window's status line, escaped and quoted. "risk" prints the open-risk picture, computed inside
 * dispatch, line by line with a prefix per part.
 */
#include "account_commands.h"

#include "script_text.h"

#include "base/text.h"

#include <iostream>
#include <sstream>
#include <stdexcept>

namespace pelorix::scenario {

const char* const kAccountHelp =
    R"(  account limits [KEY=PERCENT ...]
                              set the account's limits as "Сохранить лимиты" keeps them
                              (a key left out has none): total, instrument, group,
                              margin, day, week; PERCENT as typed
  account groups TEXT         the instrument groups, "нефть: BR, CL; банки: SBER"
  account risk                print the open risk («Риск счёта»): now, with the last
                              calculation's ticket, the day's and week's loss, the limits
                              broken, and the main window's limit line
)";

namespace {

void setLimits(Program& program, const std::string& rest) {
    AccountRiskWindow& w = program.AccountRiskView;
    const std::pair<const char*, Edit*> keys[] = {
        {"total", &w.totalRiskEdit}, {"instrument", &w.instrumentRiskEdit},
        {"group", &w.groupRiskEdit}, {"margin", &w.marginEdit},
        {"day", &w.dayLossEdit},     {"week", &w.weekLossEdit}};
    // Every field is cleared first, so a key left out of the command ends with no limit instead of
    // keeping the previous one.
    for (const auto& [key, field] : keys)
        field->setText({});
    std::istringstream in(rest);
    for (std::string pair; in >> pair;) {
        const std::size_t eq = pair.find('=');
        bool known = false;
        for (const auto& [key, field] : keys)
            if (pair.substr(0, eq) == key) field->setText(pair.substr(eq + 1)), known = true;
        // An unknown key or a pair without '=' throws before the save, after earlier pairs have
        // already filled their fields: "total=5 foo=1" fills total, then stops on foo=1.
        if (eq == std::string::npos || !known) throw std::runtime_error("unknown limit " + pair);
    }
    program.dispatch([&] { w.saveLimitsButton.onClick(); });
    std::cout << "status \"" << escape(w.statusLine.text()) << "\"\n";
}

// Splits text on line breaks, so a multi-line risk text prints as several prefixed lines.
void printLines(const std::string& prefix, const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        std::cout << prefix << line << "\n";
}

void printRisk(Program& program) {
    // Every printed figure uses the environment's decimal separator.
    const char sep = program.env().decimalSeparator;
    program.dispatch([&] {
        const Account account = program.account();
        const RiskPicture p = program.accountRisk.picture(account, program.plan.current());
        printLines("now ", openRiskText(p.now, account, sep));
        // The ticket line appears only when the picture carries a risk with the last calculation's
        // ticket.
        if (p.withTicket) printLines("ticket ", openRiskText(*p.withTicket, account, sep));
        std::cout << "loss day=" << twoDecimals(p.loss.day, sep)
                  << " week=" << twoDecimals(p.loss.week, sep) << "\n";
        for (const LimitBreach& b : p.breaches)
            std::cout << "breach " << (b.lossStop() ? "loss-stop " : "") << "\""
                      << breachText(b, sep) << "\"\n";
        std::cout << "limitLine \"" << escape(program.Form1.limitLine.text()) << "\"\n";
    });
}

} // namespace

bool runAccountCommand(Program& program, const std::string& command, const std::string& rest) {
    if (command != "account") return false;
    // The verb is the text up to the first space and the argument everything after it, or empty:
    // "limits total=5" gives "limits" and "total=5".
    const std::string verb = rest.substr(0, rest.find(' '));
    const std::string arg = rest.size() > verb.size() ? rest.substr(verb.size() + 1) : "";
    if (verb == "limits") {
        setLimits(program, arg);
    } else if (verb == "groups") {
        // The groups are saved with the same button as the limits, so the limit fields' current
        // texts are saved with them.
        program.AccountRiskView.groupsEdit.setText(unescape(arg));
        program.dispatch([&] { program.AccountRiskView.saveLimitsButton.onClick(); });
        std::cout << "status \"" << escape(program.AccountRiskView.statusLine.text()) << "\"\n";
    } else if (verb == "risk") {
        printRisk(program);
    } else {
        throw std::runtime_error("unknown command account " + verb);
    }
    return true;
}

} // namespace pelorix::scenario
