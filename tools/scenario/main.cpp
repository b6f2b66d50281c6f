// Headless scenario runner: builds the program's windows over a program folder and plays a script
// of user actions against them, printing every box shown and, on request, every control.
#include "account_commands.h"
#include "exchange_commands.h"
#include "form_dump.h"
#include "grid_cells.h"
#include "help.h"
#include "journal_commands.h"
#include "plain_http_link.h"
#include "printing_seams.h"
#include "script_text.h"
#include "statement_commands.h"
#include "volatility_commands.h"

#include "base/user_actions.h"
#include "ui/program.h"

#include <charconv>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <variant>

namespace fs = std::filesystem;
using namespace pelorix;

namespace {

// Thrown for a script line the runner cannot carry out; runScript catches it along with every
// other exception and ends the run.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Maps the names a key command takes to the program's keys; the help text lists the same eighteen
// names, and a name outside the map stops the script.
const std::map<std::string, Key> kKeys = {{"Enter", Key::Enter},
                                          {"Left", Key::Left},
                                          {"Right", Key::Right},
                                          {"Up", Key::Up},
                                          {"Down", Key::Down},
                                          {"ShiftUp", Key::ShiftUp},
                                          {"ShiftDown", Key::ShiftDown},
                                          {"PageUp", Key::PageUp},
                                          {"PageDown", Key::PageDown},
                                          {"Insert", Key::Insert},
                                          {"CtrlDelete", Key::CtrlDelete},
                                          {"Escape", Key::Escape},
                                          {"Delete", Key::Delete},
                                          {"CtrlEnter", Key::CtrlEnter},
                                          {"CtrlS", Key::CtrlS},
                                          {"CtrlA", Key::CtrlA},
                                          {"NextTab", Key::NextTab},
                                          {"PreviousTab", Key::PreviousTab}};

// Holds one program over the environment and plays lines against it. The two HTTP links are fields
// of the runner, not of the program, so a restart builds the new program over the same links. The
// dialogs and the clock are borrowed from runScript.
class Runner {
public:
    // program_ is built from pointers to exchange_ and candleExchange_. These are declared, and so
    // constructed, before program_; moving their declarations below program_ would hand it links
    // not yet built.
    Runner(const Environment& env, scenario::PrintingDialogs& dialogs, FixedClock& clock)
        : env_(env), program_(std::make_unique<Program>(env, &exchange_, &candleExchange_)),
          dialogs_(dialogs), clock_(clock) {}

    // A request for candles an action started (the ticket's stop by ATR) is answered before the
    // next line, as the event loop would answer it.
    void run(const std::string& line) {
        runCommand(line);
        candleExchange_.serveAll();
    }

private:
    // A line is a command and what it acts on: the program's own run, the keyboard, the mouse,
    // the windows and their boxes, printouts, files and the exchange, then the commands of each
    // part of the program.
    void runCommand(const std::string& line) {
        // Command and rest are split at the first space, the same way runJournalCommand splits its
        // verb.
        const std::string command = line.substr(0, line.find(' '));
        const std::string rest =
            line.size() > command.size() ? line.substr(command.size() + 1) : "";
        // The runner's own commands are tried before the parts' commands, and the first one that
        // claims the line ends the search.
        if (runLifeCommand(command) || runKeyboardCommand(command, rest) ||
            runMouseCommand(command, rest) || runWindowCommand(command, rest) ||
            runPrintCommand(command, rest) || runOutsideCommand(command, rest))
            return;
        if (scenario::runJournalCommand(*program_, clock_, command, rest) ||
            scenario::runAccountCommand(*program_, command, rest) ||
            scenario::runStatementCommand(*program_, command, rest) ||
            scenario::runVolatilityCommand(*program_, clock_, candleExchange_, command, rest))
            return;
        throw ScriptError("unknown command " + command);
    }

    // Each step below runs the commands of one kind and says whether the line was one of them.
    bool runLifeCommand(const std::string& command) {
        if (command == "start") {
            start();
        } else if (command == "restart") {
            // The main window closes and ends the program; a new run starts over the same folder.
            if (!program_->close(program_->Form1)) throw ScriptError("the main window stayed open");
            // Replacing program_ destroys the old program before the new one is started over the
            // same environment and folder.
            program_ = std::make_unique<Program>(env_, &exchange_, &candleExchange_);
            start();
        } else {
            return false;
        }
        return true;
    }

    bool runKeyboardCommand(const std::string& command, const std::string& rest) {
        if (command == "type") {
            auto [form, control, text] = target(rest);
            user().type(*form, textControl(control), text);
        } else if (command == "paste") {
            auto [form, control, text] = target(rest);
            user().paste(textControl(control), text);
        } else if (command == "mark") {
            auto [form, control, range] = target(rest);
            std::size_t start = 0;
            std::size_t length = 0;
            // Both numbers must parse; start and length are not checked here against the text's
            // size.
            if (std::sscanf(range.c_str(), "%zu %zu", &start, &length) != 2)
                throw ScriptError("mark takes a start and a length, got " + range);
            user().selectText(*form, textControl(control), start, length);
        } else if (command == "select") {
            auto [form, control, text] = target(rest);
            user().select(*form, textControl(control), text);
        } else if (command == "key") {
            auto [form, control, name] = target(rest);
            const auto key = kKeys.find(name);
            if (key == kKeys.end()) throw ScriptError("unknown key " + name);
            user().key(*form, *control, key->second);
        } else if (command == "cell") {
            auto [form, control, text] = target(rest);
            auto& grid = gridControl(control);
            // The cell typed in is in the grid's first shown column, the same one a dump prints.
            user().typeCell(*form, grid, scenario::shownColumn(grid), text);
        } else if (command == "instrument") {
            TForm1& main = program_->Form1;
            // npos as the length selects the whole text, so what is typed replaces it; an empty
            // rest types a single Backspace, which erases the selection.
            user().selectText(main, main.instrumentBox, 0, std::string::npos);
            user().type(main, main.instrumentBox,
                        rest.empty() ? std::string(1, char(kBackspace)) : rest);
        } else {
            return false;
        }
        return true;
    }

    bool runMouseCommand(const std::string& command, const std::string& rest) {
        if (command == "click") {
            auto [form, control, ignored] = target(rest);
            user().click(*form, *control);
        } else if (command == "row") {
            auto [form, control, text] = target(rest);
            // number rejects negatives, text after the digits and an empty text, so row -1 or row
            // 2x stops the script.
            user().chooseRow(*form, gridControl(control), number(text, "row takes a line number"));
        } else if (command == "sort") {
            auto [form, control, text] = target(rest);
            const int column = number(text, "sort takes a column number");
            // The column is counted among all columns, hidden ones included, so its index can
            // differ from its place in a cells printout.
            user().clickColumn(*form, gridControl(control), static_cast<std::size_t>(column));
        } else if (command == "tab") {
            // std::stoi throws for text that does not start with a number; that exception reaches
            // runScript like a ScriptError.
            user().chooseTab(program_->Form1.TabControl1, std::stoi(rest));
        } else if (command == "menu") {
            // Only a control of kind MenuItem on the main window is accepted, looked up by its
            // name.
            Control* item = program_->Form1.find(rest);
            if (!item || item->kind() != ControlKind::MenuItem)
                throw ScriptError("unknown menu item " + rest);
            user().click(program_->Form1, *item);
        } else {
            return false;
        }
        return true;
    }

    // The windows themselves, and the answers waiting for the boxes and file dialogs they open.
    bool runWindowCommand(const std::string& command, const std::string& rest) {
        if (command == "answer") {
            if (rest != "ok" && rest != "cancel") throw ScriptError("answer ok or cancel");
            // Answers are appended in script order, true for ok.
            dialogs_.answers.push_back(rest == "ok");
        } else if (command == "choose") {
            // An empty path is queued for cancel; any other name is joined to the data folder.
            dialogs_.files.push_back(rest == "cancel" ? fs::path()
                                                      : program_->env().dataFolder() / rest);
        } else if (command == "activate") {
            program_->activate(form(rest));
        } else if (command == "close") {
            // Unlike restart, a window that stays open here is not an error.
            program_->close(form(rest));
        } else {
            return false;
        }
        return true;
    }

    bool runPrintCommand(const std::string& command, const std::string& rest) {
        if (command == "dump") {
            dump(rest);
        } else if (command == "cells") {
            auto [form, control, ignored] = target(rest);
            scenario::printCells(gridControl(control));
        } else if (command == "picture") {
            auto [f, c, ignored] = target(rest);
            if (c->kind() != ControlKind::Picture) throw ScriptError(c->name() + " is no picture");
            // The drawing's description is printed a line at a time, each line indented by two
            // spaces.
            std::istringstream lines(static_cast<const Picture&>(*c).drawing().describe(
                program_->env().decimalSeparator));
            for (std::string shape; std::getline(lines, shape);)
                std::cout << "  " << shape << '\n';
        } else if (command == "file") {
            scenario::printFile(program_->env().dataFolder(), rest);
        } else {
            return false;
        }
        return true;
    }

    // What stands outside the program: a file the user puts into its folder, the exchange.
    bool runOutsideCommand(const std::string& command, const std::string& rest) {
        if (command == "write") {
            const std::string name = rest.substr(0, rest.find(' '));
            const std::string text = rest.size() > name.size() ? rest.substr(name.size() + 1) : "";
            // The name ends at the first space and the text is unescaped; binary mode writes its
            // bytes as they are. The file goes into the data folder whether or not start has run,
            // so settings can be set up before the windows load them.
            std::ofstream(program_->env().dataFolder() / name, std::ios::binary)
                << scenario::unescape(text);
        } else if (command == "exchange" && rest != "fetch") {
            scenario::storeExchangeInstrument(*program_, clock_, rest);
        } else if (command == "exchange") {
            user().click(program_->Form1, program_->Form1.exchangeButton);
            exchange_.serveAll();
        } else {
            return false;
        }
        return true;
    }

    void start() {
        program_->create();
        program_->Form1.show();
        program_->activate(program_->Form1);
    }

    // A new UserActions over the current program each time, so after a restart the actions reach
    // the new program.
    UserActions user() { return UserActions(*program_); }

    Form& form(const std::string& name) const {
        Form* f = program_->findForm(name);
        if (!f) throw ScriptError("unknown window " + name);
        return *f;
    }

    // Splits 'Form1.Edit7 5' into the window Form1, its control Edit7 and the text 5. The text is
    // unescaped, and both the window and the control must exist.
    std::tuple<Form*, Control*, std::string> target(const std::string& rest) const {
        const std::string ref = rest.substr(0, rest.find(' '));
        const std::string text = rest.size() > ref.size() ? rest.substr(ref.size() + 1) : "";
        const auto dot = ref.find('.');
        if (dot == std::string::npos) throw ScriptError("expected FormN.Control, got " + ref);
        Form& f = form(ref.substr(0, dot));
        Control* c = f.find(ref.substr(dot + 1));
        if (!c) throw ScriptError("unknown control " + ref);
        return {&f, c, scenario::unescape(text)};
    }

    // Throws for any control that is not a TextControl.
    static TextControl& textControl(Control* c) {
        auto* t = dynamic_cast<TextControl*>(c);
        if (!t) throw ScriptError(c->name() + " holds no text");
        return *t;
    }

    static int number(const std::string& text, const std::string& what) {
        int n = 0;
        // The whole text must be the digits of an int: from_chars must stop at its end, and n < 0
        // rules out a leading minus.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (error != std::errc() || end != text.data() + text.size() || n < 0)
            throw ScriptError(what + ", got " + text);
        return n;
    }

    static Grid& gridControl(Control* c) {
        if (c->kind() != ControlKind::Grid) throw ScriptError(c->name() + " is not a grid");
        return static_cast<Grid&>(*c);
    }

    // With no argument every window is dumped, a name without a dot dumps one window, and
    // Form.Control dumps one control.
    void dump(const std::string& what) const {
        if (what.empty()) {
            for (const Form* f : program_->forms())
                scenario::dumpForm(*f, dialogs_);
        } else if (what.find('.') == std::string::npos) {
            scenario::dumpForm(form(what), dialogs_);
        } else {
            auto [f, c, ignored] = target(what);
            scenario::dumpControl(*f, *c, dialogs_);
        }
    }

    const Environment& env_;
    // The exchange's link, served only by exchange fetch.
    scenario::PlainHttpLink exchange_;
    // The candle link, served after every line and lent to the volatility commands.
    scenario::PlainHttpLink candleExchange_;
    std::unique_ptr<Program> program_;
    scenario::PrintingDialogs& dialogs_;
    FixedClock& clock_;
};

// One folder per process id under the temp directory. It is removed first so a folder left by an
// earlier run with the same id does not mix in, and then the shipped program folder is copied in
// whole.
fs::path temporaryProgramFolder() {
    const fs::path folder =
        fs::temp_directory_path() / ("pelorix-scenario-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::copy(PELORIX_PROGRAM_DIR, folder, fs::copy_options::recursive);
    return folder;
}

// Defaults: no folder (a temporary copy is used), the script read from standard input, and a comma
// as the decimal separator.
struct Options {
    std::string folder;
    std::string script = "-";
    char separator = ',';
};

// The options of the command line, or the exit status when the runner ends here (help shown
// or an option refused).
std::variant<Options, int> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << scenario::kHelp << "\nThe trade journal and CSV files:\n"
                      << scenario::kJournalHelp << "\nThe account's risk:\n"
                      << scenario::kAccountHelp << "\nCandles and ATR:\n"
                      << scenario::kVolatilityHelp << "\nBrokers' statements:\n"
                      << scenario::kStatementHelp;
            return 0;
        } else if (a == "--folder" && i + 1 < argc) {
            options.folder = argv[++i];
        } else if (a == "--decimal" && i + 1 < argc) {
            const std::string s = argv[++i];
            if (s != "," && s != ".") {
                std::cerr << "pelorix_scenario: --decimal takes , or .\n";
                return 2;
            }
            options.separator = s[0];
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            std::cerr << "pelorix_scenario: unknown option " << a << " (see --help)\n";
            return 2;
        } else {
            // Any other argument, '-' included, names the script, and a later one replaces an
            // earlier one.
            options.script = a;
        }
    }
    return options;
}

// Runs the script's commands one by one, echoing each; the first failing command ends the run
// with status 2.
int runScript(std::istream& in, const fs::path& folder, char separator) {
    scenario::PrintingDialogs dialogs(folder);
    scenario::NullShell shell;
    // The program's clock stands still while a script runs; "journal clock" moves it.
    FixedClock clock(systemClock().now());
    const Environment env{dialogs, shell, folder, separator, "Pelorix", {}, clock};
    // The runner borrows dialogs and clock, which are declared before it here and so outlive it.
    Runner runner(env, dialogs, clock);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // A trailing carriage return is dropped so a script with CRLF line ends reads the same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        // The line is echoed before it runs, so whatever it prints follows its echo.
        std::cout << "> " << line << '\n';
        try {
            runner.run(line);
        } catch (const std::exception& e) {
            // Standard output is flushed first so everything the script printed comes before the
            // error message.
            std::cout.flush();
            // number counts every line read, blank and comment lines included, so it matches the
            // script file's lines.
            std::cerr << "pelorix_scenario: line " << number << ": " << e.what() << "\n";
            return 2;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = parseOptions(argc, argv);
    // An int means the options have already decided the exit: 0 after help, 2 for a refused
    // option.
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const Options& options = std::get<Options>(parsed);

    std::ifstream file;
    // '-' reads standard input; any other name must open, or the runner exits with 2 before any
    // folder is made.
    if (options.script != "-") {
        file.open(options.script);
        if (!file) {
            std::cerr << "pelorix_scenario: cannot read " << options.script << "\n";
            return 2;
        }
    }
    std::istream& in = options.script == "-" ? std::cin : file;

    const bool temporary = options.folder.empty();
    fs::path folder;
    try {
        // A given folder is made absolute and used in place; without one a temporary copy is made,
        // and a failure there exits with 2.
        folder = temporary ? temporaryProgramFolder() : fs::absolute(options.folder);
    } catch (const std::exception& e) {
        std::cerr << "pelorix_scenario: " << e.what() << "\n";
        return 2;
    }
    const int status = runScript(in, folder, options.separator);
    std::cout.flush();
    if (temporary) {
        std::error_code ignored;
        // Only the temporary copy is removed, whatever the script's status, and errors while
        // removing it are ignored; a folder given with --folder keeps what the script wrote.
        fs::remove_all(folder, ignored);
    }
    return status;
}
