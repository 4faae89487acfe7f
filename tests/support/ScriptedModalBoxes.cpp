/*
 * Installs itself as the program's modal boxes on construction and removes itself on destruction;
 * each message or input call first records what was shown, then hands back the front of its own
 * queue, or a default when that queue is empty.
 */
#include "support/ScriptedModalBoxes.h"

namespace quilbo::test {

ScriptedModalBoxes::ScriptedModalBoxes() { quilbo::gui::setModalBoxes(this); }
ScriptedModalBoxes::~ScriptedModalBoxes() { quilbo::gui::setModalBoxes(nullptr); }

QStringList ScriptedModalBoxes::messageTexts() const {
  QStringList texts;
  for (const auto& s : shown_) {
    if (!s.isInput) texts << s.text;
  }
  return texts;
}

ScriptedModalBoxes::Answer ScriptedModalBoxes::message(const QString& text, Icon icon,
                                                       Buttons buttons, const QString& title) {
  shown_.push_back({false, text, icon, buttons, title, QString()});
  // An empty queue answers Ok, so a test queues only the answers that differ.
  if (answers_.empty()) return Answer::Ok;
  const Answer a = answers_.front();
  answers_.pop_front();
  return a;
}

QString ScriptedModalBoxes::input(const QString& prompt, const QString& defaultText,
                                  const QString& title) {
  shown_.push_back({true, prompt, Icon::None, Buttons::Ok, title, defaultText});
  if (inputs_.empty()) return QString();
  const QString t = inputs_.front();
  inputs_.pop_front();
  return t;
}

}  // namespace quilbo::test
