#include "Form7.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "WindowLook.h"
#include "atten/DisplayedMaterial.h"

namespace quilbo::atten_viewer {

using namespace quilbo::gui;

Form7::Form7(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(QStringLiteral("Form7"));
  setFixedClientSize(this, 6990, 14400);
  list1_ = new QListWidget(this);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setGeometry(twipsRect(120, 5400, 6735, 8880));
  for (int k = 3; k <= 6; ++k) {
    texts_[k] = new QLineEdit(this);
    texts_[k]->setObjectName(QStringLiteral("Text%1").arg(k));
    texts_[k]->setGeometry(twipsRect(2400, 600 * (k - 2), 2400, 360));
  }
  command5_ = makeButton(this, QStringLiteral("Command5"),
                         QStringLiteral("Create data with equal energy intevals"),
                         twipsRect(120, 3600, 5000, 495), windowFont(12), buttonFace());
  connect(list1_, &QListWidget::currentRowChanged, this, [this] { Form7_List1_Click(); });
}

QLineEdit* Form7::text(int k) const { return (k >= 3 && k <= 6) ? texts_[k] : nullptr; }

void Form7::prepareForMaterial() {
  for (int k = 3; k <= 6; ++k) texts_[k]->clear();
  for (int k = 3; k <= 5; ++k) texts_[k]->setEnabled(true);
  command5_->setEnabled(true);
  list1_->clear();
}

void Form7::fillList(const atten::DisplayedMaterial& material) {
  const int n = std::clamp(material.PointCount, 0, atten::kMaxPoints);
  for (int i = 1; i <= n; ++i) {
    list1_->addItem(QString::fromStdString(material.DataLines[static_cast<std::size_t>(i)]));
  }
}

void Form7::selectRow(int row) { list1_->setCurrentRow(row); }

void Form7::Form7_List1_Click() {}

}  // namespace quilbo::atten_viewer
