#pragma once

#include "base/form.h"
#include "base/say.h"

#include <string>

namespace pelorix {

// The About window.
class TForm2 : public Form {
public:
    // `helpWindow`: what the program's name opens, in place of a home page it does not have.
    TForm2(const Environment& env, Form& helpWindow);

    void FormCreate() override;
    // The OK button closes the window.
    void Button1Click();
    void Label2Click();
    void Label2MouseMove();
    void Label2MouseLeave();
    void Label7Click();

    // The licence, as a link to its text.
    static constexpr const char* kLicenceAddress = "https://www.gnu.org/licenses/gpl-3.0.html";
    // Where the user's settings and reference database live.
    static std::string dataFolderText(const Environment& env);

    Image Image1{this, "Image1"};
    Label Label1{this, "Label1", "Pelorix v. 2.0"};
    Label Label2{this, "Label2",
                 say("AboutWindow", "Проект Pelorix — расчёт риска для частного инвестора")};
    Label Label3{this, "Label3", say("AboutWindow", "© Проект Pelorix. Все права защищены.")};
    Label Label17{this, "Label17", say("AboutWindow", "Программа распространяется бесплатно.")};
    Label Label4{this, "Label4", say("AboutWindow", "Ответы на вопросы — в справке (F1).")};
    Label Label5{this, "Label5"};
    Label Label6{this, "Label6", say("AboutWindow", "Разработчики проекта Pelorix")};
    Label Label7{this, "Label7",
                 say("AboutWindow", "Лицензия: GNU GPL версии 3 или более поздней")};
    Label Label8{this, "Label8", ""};
    Button Button1{this, "Button1", say("AboutWindow", "Ок!")};

private:
    Form& helpWindow_;
};

} // namespace pelorix
