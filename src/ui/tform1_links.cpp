#include "ui/link_colours.h"
#include "ui/tform1.h"

namespace pelorix {

// The title opens the help: there is no site to go to.
void TForm1::Label10Click() {
    links_.helpWindow.show();
}

void TForm1::Label10MouseMove() {
    Label10.setFontColor(kLinkHover);
}

// Once left, the link stays lighter than its designed grey.
void TForm1::Label10MouseLeave() {
    Label10.setFontColor(Color::of(Color::Role::LinkVisited));
}

} // namespace pelorix
