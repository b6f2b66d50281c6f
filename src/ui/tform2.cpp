/*
 * Builds the About window: it colours the title and the note, and wires the OK button, the project
 * label that opens the help window and the licence label that opens its address through the shell.
 * FormCreate then empties Label3 and writes the data folder line.
 */
#include "ui/tform2.h"
#include "base/say.h"

#include "ui/link_colours.h"

namespace pelorix {

TForm2::TForm2(const Environment& env, Form& helpWindow)
    : Form(env, "Form2", say("AboutWindow", "О программе \"Pelorix\""), 272, 250),
      helpWindow_(helpWindow) {
    Label1.setFontColor(Color::of(Color::Role::Title));
    Label4.setFontColor(Color::of(Color::Role::Note));
    Button1.onClick = [this] { Button1Click(); };
    Label2.onClick = [this] { Label2Click(); };
    Label2.onMouseMove = [this] { Label2MouseMove(); };
    Label2.onMouseLeave = [this] { Label2MouseLeave(); };
    Label7.onClick = [this] { Label7Click(); };
    // Label7 handles its hover here rather than in methods of its own, and turns black again on
    // leave, as Label2 does.
    Label7.onMouseMove = [this] { Label7.setFontColor(kLinkHover); };
    Label7.onMouseLeave = [this] { Label7.setFontColor(Color::black()); };
}

// An empty userDataFolder gives the program-folder wording; any other path fills the %1 slot as it
// is.
std::string TForm2::dataFolderText(const Environment& env) {
    if (env.userDataFolder.empty())
        return say("AboutWindow", "Настройки, база данных и журнал: в папке программы");
    return fill(say("AboutWindow", "Настройки, база данных и журнал: %1"),
                {env.userDataFolder.string()});
}

void TForm2::FormCreate() {
    Label3.setText("");
    Label8.setText(dataFolderText(env()));
}

// Closing only hides the window; the next "О программе" shows it as it was.
void TForm2::Button1Click() {
    hide();
}

void TForm2::Label2Click() {
    helpWindow_.show();
}

void TForm2::Label7Click() {
    openWithShell(env(), kLicenceAddress);
}

void TForm2::Label2MouseMove() {
    Label2.setFontColor(kLinkHover);
}

void TForm2::Label2MouseLeave() {
    Label2.setFontColor(Color::black());
}

} // namespace pelorix
