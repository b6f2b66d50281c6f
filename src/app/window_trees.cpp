/*
 * Builds a window's widget tree from its designer form, chosen by the form's name. "Form1" is set
 * up on a QMainWindow and every other form on a plain QWidget. The caller owns the returned root.
 * An unknown name yields null. The help form is also pointed at the page the text catalogue names,
 * so its content follows the windows' language.
 */
#include "app/window_trees.h"
#include "base/say.h"

#include "ui_about_window.h"
#include "ui_account_risk_window.h"
#include "ui_atr_settings_window.h"
#include "ui_column_mapping_window.h"
#include "ui_currency_window.h"
#include "ui_forex_window.h"
#include "ui_help_window.h"
#include "ui_import_preview_window.h"
#include "ui_journal_window.h"
#include "ui_main_window.h"
#include "ui_presets_window.h"
#include "ui_settings_window.h"
#include "ui_trade_analysis_window.h"

#include <QMainWindow>
#include <QTextBrowser>
#include <QWidget>

namespace pelorix {

namespace {

// `setupUi` creates the widgets as Qt children of `root`, so they live as long as the root does.
// The local `Ui` object only held pointers to them and can be dropped on return.
template <class Ui, class Root> std::unique_ptr<QWidget> build() {
    auto root = std::make_unique<Root>();
    Ui ui;
    ui.setupUi(root.get());
    return root;
}

// The help page in the windows' language: the catalogue names the page, as it names any text.
std::unique_ptr<QWidget> buildHelp() {
    std::unique_ptr<QWidget> root = build<Ui::HelpWindow, QWidget>();
    // The first text browser found under the root is taken as the help page.
    auto* page = root->findChild<QTextBrowser*>();
    const QUrl designed = page->source();
    const QUrl said(QString::fromStdString(say("HelpWindow", "qrc:/help/help.html")));
    // The page is reloaded only when the catalogue names a different page from the one the form
    // already loaded.
    if (said != designed) page->setSource(said);
    return root;
}

} // namespace

// The names are matched exactly and in this order. The first match builds the tree.
std::unique_ptr<QWidget> buildWindowTree(const std::string& formName) {
    if (formName == "Form1") return build<Ui::MainWindow, QMainWindow>();
    if (formName == "Form2") return build<Ui::AboutWindow, QWidget>();
    if (formName == "Form3") return build<Ui::ForexWindow, QWidget>();
    if (formName == "Form4") return build<Ui::SettingsWindow, QWidget>();
    if (formName == "Form5") return build<Ui::CurrencyWindow, QWidget>();
    if (formName == "TradeAnalysis") return build<Ui::TradeAnalysisWindow, QWidget>();
    if (formName == "Journal") return build<Ui::JournalWindow, QWidget>();
    if (formName == "Help") return buildHelp();
    if (formName == "ImportPreview") return build<Ui::ImportPreviewWindow, QWidget>();
    if (formName == "AccountRisk") return build<Ui::AccountRiskWindow, QWidget>();
    if (formName == "Presets") return build<Ui::PresetsWindow, QWidget>();
    if (formName == "ColumnMapping") return build<Ui::ColumnMappingWindow, QWidget>();
    if (formName == "AtrSettings") return build<Ui::AtrSettingsWindow, QWidget>();
    return nullptr;
}

} // namespace pelorix
