/*
 * Keeps one question box alive and refills it for each new question. Init makes the box from its
 * template when none is live and switches it on; ShowPopup then relies on the buttons and labels
 * that the template has wired up. The shorter forms differ only in which buttons they ask
 * ShowPopup to reveal. The message goes through Wrap, which breaks it by counting characters,
 * while the unbroken text is kept for Describe.
 */
#include "game/menus/ConfirmPopup.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/ConfirmPopupTemplate.h"

namespace game {
namespace {

// A word too long for a line (a file's folder) is cut after a "/" where it has one, else where
// the line ends.
std::vector<std::string> Pieces(const std::string& word, size_t width) {
    std::vector<std::string> pieces;
    size_t at = 0;
    // Needs a `width` of at least 1: with 0 the cut would stay at `at` and the loop would not end.
    // BreakLines raises the value before calling.
    while (word.size() - at > width) {
        // The search starts at the last character that still fits, so a slash ends its piece
        // instead of starting the next. With width 10, "saves/profile/old" becomes "saves/",
        // "profile/" and "old".
        size_t slash = word.rfind('/', at + width - 1);
        size_t cut = slash != std::string::npos && slash > at ? slash + 1 : at + width;
        pieces.push_back(word.substr(at, cut - at));
        at = cut;
    }
    pieces.push_back(word.substr(at));
    return pieces;
}

// Greedy line breaking at spaces, at most `width` characters a line where words allow.
std::vector<std::string> BreakLines(const std::string& text, size_t width) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    // Extraction splits at any whitespace, so line breaks and runs of spaces in the message do not
    // survive wrapping.
    for (std::string word; stream >> word;)
        for (std::string& piece : Pieces(word, std::max<size_t>(width, 1)))
            words.push_back(std::move(piece));
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& word : words) {
        // The 1 counts the joining space. An empty line takes its word untested, because Pieces
        // has already cut it to fit.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// The label draws lines as given (flush left), so long messages are broken at spaces into as
// few lines as fit the box, made about equally long so the block reads as centred.
std::string Wrap(const std::string& text, size_t maxChars) {
    size_t count = BreakLines(text, maxChars).size();
    // The average line length, rounded up: 40 characters that need two lines at 36 start from
    // width 20. An empty text has no lines, so the test on `count` also prevents a division by
    // zero.
    size_t width = count ? (text.size() + count - 1) / count : maxChars;
    // Words seldom divide evenly, so the width grows until the text fits in `count` lines again.
    // At `maxChars` it does by definition, which bounds the search.
    while (width < maxChars && BreakLines(text, width).size() > count)
        ++width;
    std::string out;
    for (const std::string& line : BreakLines(text, width))
        out += (out.empty() ? "" : "\n") + line;
    return out;
}

}  // namespace

ConfirmPopup* ConfirmPopup::Init() {
    if (!_instance) {
        ConfirmPopupTemplate::Get();  // packaged with the game: registers itself under `path`
        // The lookup goes by name, so it has to follow the Get call that registers the template.
        const engine::Template* t = engine::Template::Find(path);
        engine::GameObject* object = engine::World::Current().Instantiate(*t);
        _instance = object->GetComponent<ConfirmPopup>();
    }
    _instance->gameObject().SetActive(true);
    return _instance.Get();
}

void ConfirmPopup::ShowPopup(const std::string& title, const std::string& message, Action yes,
                             Action no, const std::string& stringYes, const std::string& stringNo,
                             Action close, bool isShowClose, bool isShowNo) {
    buttonYes->gameObject().SetActive(true);
    buttonNo->gameObject().SetActive(isShowNo);
    buttonClose->gameObject().SetActive(isShowClose);
    ArrangeButtons(isShowNo);
    // All three are replaced even when empty, so an action left from an earlier question cannot
    // run for this one.
    callBackYes = std::move(yes);
    callBackNo = std::move(no);
    callBackClose = std::move(close);
    textTitle->text = title;
    message_ = message;
    textMessage->text = Wrap(message, ConfirmPopupTemplate::kMessageCharsPerLine);
    textYes->text = stringYes.empty() ? kDefaultYes : stringYes;
    textNo->text = stringNo.empty() ? kDefaultNo : stringNo;
}

void ConfirmPopup::ShowPopupYesNoWithClose(const std::string& title, const std::string& message,
                                           Action yes, Action no, const std::string& stringYes,
                                           const std::string& stringNo, Action close) {
    ShowPopup(title, message, std::move(yes), std::move(no), stringYes, stringNo, std::move(close),
              true, true);
}

void ConfirmPopup::ShowPopupConfirmWithClose(const std::string& title, const std::string& message,
                                             Action yes, Action no, const std::string& stringYes,
                                             const std::string& stringNo, Action close) {
    ShowPopup(title, message, std::move(yes), std::move(no), stringYes, stringNo, std::move(close),
              true, false);
}

void ConfirmPopup::ShowConfirmBox(const std::string& title, const std::string& message, Action yes,
                                  Action no, const std::string& stringYes,
                                  const std::string& stringNo, Action close) {
    // `no` and `close` are still stored although neither button is shown.
    ShowPopup(title, message, std::move(yes), std::move(no), stringYes, stringNo, std::move(close),
              false, false);
}

void ConfirmPopup::ArrangeButtons(bool showNo) {
    // With a spacing of 290, yes goes to -145 and no to 145; without a no button, yes sits at 0.
    // This is redone at each show because the last question may have used a different set.
    float x = showNo ? -ConfirmPopupTemplate::kButtonSpacing / 2 : 0;
    buttonYes->GetComponent<engine::RectTransform>()->anchoredPosition.x = x;
    buttonNo->GetComponent<engine::RectTransform>()->anchoredPosition.x = -x;
}

nlohmann::json ConfirmPopup::Describe() const {
    // The hidden no button still holds a caption, so "no" is reported as null unless the button is
    // switched on.
    return {{"type", "ConfirmPopup"},
            {"title", textTitle->text},
            {"message", message_},
            {"yes", textYes->text},
            {"no", buttonNo->gameObject().activeSelf() ? nlohmann::json(textNo->text) : nullptr},
            {"close", buttonClose->gameObject().activeSelf()}};
}

}  // namespace game
