#pragma once
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "gui/ModalBoxes.h"

namespace quilbo::test {

// Modal boxes answered by a script: each message box takes the next queued answer (OK
// when none is queued), each input box the next queued text ("" when none). Every box
// shown is recorded. Installs itself for its lifetime.
class ScriptedModalBoxes : public quilbo::gui::ModalBoxes {
 public:
  struct Shown {
    bool isInput = false;
    QString text;  // message text or input prompt
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    QString title;
    QString defaultText;
  };

  ScriptedModalBoxes();
  ~ScriptedModalBoxes() override;

  void queueAnswer(Answer answer) { answers_.push_back(answer); }
  void queueInput(const QString& text) { inputs_.push_back(text); }

  const std::vector<Shown>& shown() const { return shown_; }
  QStringList messageTexts() const;
  void clear() { shown_.clear(); }

  Answer message(const QString& text, Icon icon, Buttons buttons, const QString& title) override;
  QString input(const QString& prompt, const QString& defaultText, const QString& title) override;

 private:
  std::deque<Answer> answers_;
  std::deque<QString> inputs_;
  std::vector<Shown> shown_;
};

}  // namespace quilbo::test
