/*
 * Implements the control model. A control joins its owner window as it is constructed. Each setter
 * stores its property and notifies the repaint subscribers only when the value actually differs.
 * Typing, pasting and editing on a text control pass through the window's key filter or paste rule
 * and all end in `setText`. `setText` also ends any selection, which is counted in code points.
 * Colour roles map to the names scenarios print.
 */
#include "base/controls.h"

#include "base/form.h"
#include "base/text.h"

#include <algorithm>

namespace pelorix {

// Several roles share one name (FieldTooHigh and UnusualMark both print "red"; Warning and Loss
// both print "#C62828"), so a printed name does not identify its role.
std::string Color::name() const {
    switch (role) {
    case Role::Paper:
        return "white";
    case Role::FieldMissing:
        return "menuhighlight";
    case Role::FieldTooHigh:
    case Role::UnusualMark:
        return "red";
    case Role::Window:
        return "#EFEFEF";
    case Role::Text:
        return "#000000";
    case Role::Warning:
    case Role::Loss:
        return "#C62828";
    case Role::Gain:
        return "#2E7D32";
    case Role::RequiredMark:
        return "#FF0000";
    case Role::Title:
        return "#000080";
    case Role::Note:
        return "#808080";
    case Role::LinkHover:
        return "#C7134A";
    case Role::LinkVisited:
        return "#CCCCCC";
    case Role::QuietText:
        return "#616161";
    case Role::ReadOnlyFigure:
        return "#333333";
    case Role::PicturePaper:
        return "#FFFFFF";
    case Role::PictureFrame:
        return "#BDBDBD";
    case Role::EntryLine:
        return "#212121";
    case Role::GuideLine:
        return "#757575";
    case Role::ZeroLine:
        return "#9E9E9E";
    case Role::Curve:
        return "#1565C0";
    case Role::FanOuter:
        return "#90CAF9";
    case Role::FanInner:
        return "#42A5F5";
    case Role::LossZone:
        return "#FFCDD2";
    case Role::ProfitZone:
        return "#C8E6C9";
    }
    // Reached only for a value outside the enumeration.
    return {};
}

Control::Control(Form* owner, ControlKind kind, std::string name)
    : kind_(kind), name_(std::move(name)) {
    // Enrolment runs from the base constructor, so the window receives the control while only its
    // Control part is built.
    if (owner) owner->enrol(*this);
}

void Control::changed() const {
    listeners_.notify();
}

void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    changed();
}

void Control::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    changed();
}

void Control::setColor(Color c) {
    if (color_ == c) return;
    color_ = c;
    changed();
}

void Control::setFontColor(Color c) {
    if (fontColor_ == c) return;
    fontColor_ = c;
    changed();
}

TextControl::TextControl(Form* owner, ControlKind kind, std::string name, std::string text)
    : Control(owner, kind, std::move(name)), text_(std::move(text)) {}

void TextControl::setText(const std::string& text) {
    // The selection ends even when the text is unchanged. Subscribers are told in a fixed order:
    // repaint subscribers first, then change subscribers such as field links, then the window's
    // handler.
    selectionLength_ = 0;
    if (text == text_) return;
    text_ = text;
    changed();
    changeListeners_.notify();
    if (onChange) onChange();
}

std::optional<char32_t> TextControl::filterKey(char32_t ch) const {
    // The handler gets the local copy `ch` by reference, so a replacement it writes there is what
    // gets returned.
    if (onKeyPress && !onKeyPress(ch)) return std::nullopt;
    return ch;
}

void TextControl::typeChar(char32_t ch) {
    const auto accepted = filterKey(ch);
    if (!accepted) return;
    // Example: text "1.25" with start 1 and length 2. Typing '9' gives "1" + "9" + "5" = "195";
    // backspace gives "15".
    if (selectionLength_ > 0) {
        const std::u32string text = decodeUtf8(text_);
        const std::u32string typed = *accepted == kBackspace ? U"" : std::u32string(1, *accepted);
        setText(encodeUtf8(text.substr(0, selectionStart_) + typed +
                           text.substr(selectionStart_ + selectionLength_)));
    } else if (*accepted == kBackspace) {
        // Without a selection, backspace always removes the last code point, not a character at a
        // cursor.
        setText(dropLastCodePoint(text_));
    } else {
        setText(text_ + encodeUtf8(*accepted));
    }
}

void TextControl::paste(const std::string& text) {
    if (!pasteRule) {
        setText(text);
    } else if (const auto kept = pasteRule("", text)) {
        setText(*kept);
    }
}

void TextControl::edit(const std::string& after) {
    if (!pasteRule) {
        setText(after);
    } else if (const auto kept = pasteRule(text_, after)) {
        setText(*kept);
    }
}

void TextControl::select(std::size_t start, std::size_t length) {
    // Example: a 4-code-point text with select(6, 3) becomes start 4, length 0; select(2, 10)
    // becomes start 2, length 2. The early return skips only a repeated empty selection.
    const std::size_t size = codePointCount(text_);
    start = std::min(start, size);
    length = std::min(length, size - start);
    if (start == selectionStart_ && length == selectionLength_ && length == 0) return;
    selectionStart_ = start;
    selectionLength_ = length;
    // The skin shows a selection the model made (Ctrl+A, a field reached by a key), even one the
    // model already held: the field drops its selection on its own (when left, or at a click)
    // and tells the model only at the next typed key, so a selection made again must reach it.
    changed();
}

void TextControl::selectAll() {
    select(0, codePointCount(text_));
}

std::string TextControl::textOutsideSelection() const {
    // Because `setText` resets the length, a non-empty selection always lies within the current
    // text.
    if (selectionLength_ == 0) return text_;
    const std::u32string text = decodeUtf8(text_);
    return encodeUtf8(text.substr(0, selectionStart_) +
                      text.substr(selectionStart_ + selectionLength_));
}

ComboBox::ComboBox(Form* owner, std::string name, std::string text, std::vector<std::string> items)
    : TextControl(owner, ControlKind::ComboBox, std::move(name), std::move(text)),
      items_(std::move(items)) {}

void ComboBox::setItems(std::vector<std::string> items) {
    // Always notifies, even when the new items equal the old ones.
    items_ = std::move(items);
    changed();
}

void ComboBox::addItem(const std::string& item) {
    items_.push_back(item);
    changed();
}

void ComboBox::clearItems() {
    if (items_.empty()) return;
    items_.clear();
    changed();
}

TabControl::TabControl(Form* owner, std::string name, std::vector<std::string> tabs)
    : Control(owner, ControlKind::TabControl, std::move(name)), tabs_(std::move(tabs)) {}

void TabControl::setTabIndex(int index) {
    // Only repaints. Change subscribers and the handler are reached only through `chooseTab`. The
    // index is not checked against the tab count.
    if (index == index_) return;
    index_ = index;
    changed();
}

void TabControl::chooseTab(int index) {
    if (index == index_) return;
    setTabIndex(index);
    changeListeners_.notify();
    if (onChange) onChange();
}

void RadioButton::setChecked(bool c) {
    if (checked_ == c) return;
    checked_ = c;
    changed();
}

void MenuItem::setChecked(bool c) {
    // The first call always notifies, even when `checked_` already equals `c`, because the item
    // turns into a switch at that moment.
    if (checkable_ && checked_ == c) return;
    checkable_ = true;
    checked_ = c;
    changed();
}

void Image::setPicture(const std::string& path) {
    // Paths are compared as plain strings.
    if (picture_ == path) return;
    picture_ = path;
    changed();
}

} // namespace pelorix
